#pragma once

#include "core/prelude.h"

namespace velmora {

/// The one rule of the back key, the same in every scene: it closes the front-most open pop-up or panel (see
/// `frontPanel` and `closeByBackKey`), does nothing while a panel in front holds it, and only when nothing is open runs
/// the scene's own rule. Every scene has it, on its root.
class BackKey : public Component {
    void onBackKey() override;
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
