#pragma once

#include "engine/component.h"

namespace velmora {

/// Makes its node, which has a rigid body and stands on a collider, hop once a second. Between hops the window may
/// rest.
class CharacterJump : public engine::Component {
    void onStart() override;
    void onUpdate(double frameTime) override;

    double ElaspedTime = 0;
};

} // namespace velmora
