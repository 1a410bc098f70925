#include "core/rotate_effect.h"

#include "engine/node.h"

#include <cmath>

namespace velmora {

void RotateEffect::StartRotate()
{
    isBlinkStart = true;
    RotateAngle = 1.5;
}

void RotateEffect::StopRotate()
{
    isBlinkStart = false;
    node().setRotation(0);
}

void RotateEffect::onUpdate(double)
{
    // A hidden spinner that turned would have the window drawn again for every frame.
    if (isBlinkStart && node().isVisible())
        node().setRotation(std::fmod(node().rotation() + RotateAngle, 360.0));
}

} // namespace velmora
