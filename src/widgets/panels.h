#pragma once

#include "core/prelude.h"

/// A panel is shown by standing at (0, 0) and hidden by being parked far to the left.
namespace velmora {

/// To (0, 0), keeping its place among its siblings.
void placePanel(Node& panel);
/// To (0, 0), in front of its siblings.
void showPanel(Node& panel);
void hidePanel(Node& panel);
bool isPanelOpen(const Node& panel);

/// The same for a panel of the scene, by name. Placing or showing a `Deferred` panel creates it; one that has not
/// been created is closed, and hiding it or asking about it leaves it so.
void placePanel(const QString& name);
void showPanel(const QString& name);
void hidePanel(const QString& name);
/// False also when the scene has no such panel.
bool isPanelOpen(const QString& name);

/// How the back key treats a panel while it is open, as the scene says by the panel's `backKey`: it "closes" it (the
/// default), it "holds" (the panel leads on by its own buttons, and the back key does nothing while it is in front), or
/// it "passes" it over (the scene's ground, or a cover such as the loading view). Any node that carries
/// `ClosablePanel` is a panel; a panel without the property closes.
enum class BackKeyUse { Closes, Holds, Passes };
BackKeyUse backKeyUse(const Node& panel);

/// The front-most panel of the active scene that is open, on screen (its panels around it open too) and not passed
/// over by the back key; pop-ups are panels too. Null when there is none. Nothing is listed: a panel that a scene gains
/// is found as it is.
Node* frontPanel();

/// The open panel among these that is drawn over the others, or null when none is open. The order of the names does
/// not matter, and a name that the scene lacks or has not created is passed over.
Node* frontPanel(const QStringList& names);
/// Closes the front panel among these by `closeByBackKey` and returns it, or null when none is open.
Node* closeFrontPanel(const QStringList& names);

/// On a component of a panel that has more to do than step aside when the back key closes it.
class ClosesItself {
public:
    /// Closes the panel as its own close button would, hiding it too, at once or after the button's delay; a panel that
    /// is busy (a step that records) may stay.
    virtual void closeItself() = 0;

protected:
    ~ClosesItself() = default;
};

/// Closes the panel as the back key does: by its own `ClosesItself`, or else by hiding it.
void closeByBackKey(Node& panel);

void showLoading();
void hideLoading();

/// Panels appear and leave at once, without animation.
namespace MoveActionMgmt {

inline void StartMoveToAppear(Node& panel, QPointF start = {})
{
    panel.setPos(start);
}

inline void StartMoveToClose(Node& panel)
{
    hidePanel(panel);
}

} // namespace MoveActionMgmt

/// On every panel. Offers the handler "closePanel" to a close button that has nothing else to do.
class ClosablePanel : public Component {
    void onCreate() override { EXPOSE(closePanel); }
    void closePanel() { hidePanel(node()); }
};

/// A full-screen node that swallows every touch between the two calls.
class touch_block_window_control : public Component {
public:
    void SetBlockStart();
    void SetBlockEnd();
};

} // namespace velmora
