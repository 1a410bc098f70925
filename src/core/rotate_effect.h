#pragma once

#include "engine/component.h"

namespace velmora {

/// Spins its node: `icon.ensure<RotateEffect>().StartRotate()`.
class RotateEffect : public engine::Component {
public:
    void StartRotate();
    /// Also turns the node upright again.
    void StopRotate();

    bool isBlinkStart = false;
    double RotateAngle = 1.5; ///< degrees a frame

private:
    void onUpdate(double frameTime) override;
};

} // namespace velmora
