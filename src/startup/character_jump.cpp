#include "startup/character_jump.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/physics.h"

namespace velmora {

using engine::RigidBody;

namespace {
constexpr double secondsBetweenHops = 1;
constexpr QPointF takeOffVelocity{0, 2};
} // namespace

void CharacterJump::onStart()
{
    node().get<RigidBody>().setFixedRotation(true);
    node().get<RigidBody>().setKinematic(false);
}

void CharacterJump::onUpdate(double frameTime)
{
    ElaspedTime += frameTime;
    if (ElaspedTime > secondsBetweenHops) {
        ElaspedTime = 0;
        node().get<RigidBody>().setVelocity(takeOffVelocity);
    }
    engine::Engine::instance().announceChange(secondsBetweenHops - ElaspedTime);
}

} // namespace velmora
