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

/// The open panel among these that is drawn over the others, or null when none is open. The order of the names does
/// not matter, and a name that the scene lacks or has not created is passed over.
Node* frontPanel(const QStringList& names);
/// What the back key does in every scene: closes the front panel among these by `closeByBackKey` and returns it, or
/// null when none is open.
Node* closeFrontPanel(const QStringList& names);

/// On a component of a panel that has more to do than step aside when the back key closes it.
class ClosesItself {
public:
    /// Closes the panel, hiding it too.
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
