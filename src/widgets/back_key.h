#pragma once

#include "core/prelude.h"

namespace velmora {

/// The one rule of the back key, the same in every scene: it closes the front-most open pop-up or panel (see
/// `frontPanel` and `closeByBackKey`), does nothing while a panel in front holds it, and only when nothing is open runs
/// the scene's own rule. Every scene has it, on its root.
///
/// A back key that comes while a tap is on its way (see `pressUnderWay`) waits for what the tap does, and then acts on
/// what is in front; a tap that leads to another scene takes the key with its own.
class BackKey : public Component {
    void onBackKey() override;
    void onUpdate(double frameTime) override;
    void closeFront();

    /// The key is given one frame more after the tap's action, for a scene that the action asks for to come.
    enum class Waiting { No, ForTheTap, ForTheNextFrame } m_waiting = Waiting::No;
};

/// The scene's own rule, on the one component of a scene that has one. A scene without one ignores the back key once
/// nothing is open.
class SceneBackRule {
public:
    /// The back key went down with no pop-up or panel open.
    virtual void onBackWithNothingOpen() = 0;
    /// The back key has just closed `panel`.
    virtual void onClosedByBackKey(Node& /*panel*/) {}

protected:
    ~SceneBackRule() = default;
};

} // namespace velmora
