/*
 * Runs a Box2D world beside the scene and carries places between the two. Each collider creates a
 * body that points back to it, and `sync` gives that body a box at the node's place. A step
 * advances the world, copies awake dynamic bodies to their visible nodes, and only then runs the
 * collision handlers. For other bodies the node leads, so nodeAt syncs them before it tests a
 * point. Lengths are scaled by unitsPerMetre on the way, and angles change sign.
 */
#include "engine/physics.h"

#include "engine/engine.h"
#include "engine/viewport.h"

#include <QtMath>
#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr float unitsPerMetre = 100;
constexpr float gravity = -9.81F;
/// In canvas units and degrees: far less than a pixel.
constexpr qreal trifle = 0.01;

// Does not scale: callers with canvas units divide by unitsPerMetre first, while velocities and
// impulses are already in metres.
b2Vec2 vec(QPointF point)
{
    return {float(point.x()), float(point.y())};
}

QPointF canvasCentre(const Node& node)
{
    return Engine::instance().viewport().toCanvas(node.mapToScene(node.boundingRect().center()));
}

Collider& colliderOf(b2Body& body)
{
    return *reinterpret_cast<Collider*>(body.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

/// Handlers may change the world, which is locked during a step, so contacts are told afterwards.
class Physics::Contacts : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override
    {
        Collider& a = colliderOf(*contact->GetFixtureA()->GetBody());
        Collider& b = colliderOf(*contact->GetFixtureB()->GetBody());
        begun.insert(begun.end(), {{&a, &b}, {&b, &a}});
    }

    std::vector<std::pair<Collider*, Collider*>> begun;
};

Physics::Physics() : m_contacts(std::make_unique<Contacts>()), m_world(std::make_unique<b2World>(b2Vec2(0, gravity)))
{
    m_world->SetContactListener(m_contacts.get());
}

// Defined here because unique_ptr needs the complete Contacts and b2World, which the header only
// declares.
Physics::~Physics() = default;

void Physics::step(double frameTime)
{
    constexpr int velocityIterations = 8, positionIterations = 3;
    constexpr double longestStep = 1.0 / 30;
    if (m_world->GetBodyCount() == 0)
        return;
    // A frame of 0.2 s advances the world by only 1/30 s: after a hitch, bodies slow down rather
    // than leap.
    m_world->Step(float(std::min(frameTime, longestStep)), velocityIterations, positionIterations);

    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
        Node& node = colliderOf(*body).node();
        // A hidden panel is parked far away; its bodies must not drag their nodes back on screen.
        if (body->GetType() != b2_dynamicBody || !body->IsAwake() || !node.isVisible())
            continue;
        // A body at rest still trembles by a trifle, which would redraw the window for every frame.
        const b2Vec2 centre = unitsPerMetre * body->GetPosition();
        if (const QPointF offset = QPointF(centre.x, centre.y) - canvasCentre(node); offset.manhattanLength() > trifle)
            node.setPos(node.pos() + offset);
        // Box2D turns counter-clockwise in radians, the node clockwise in degrees: 0.5 rad becomes
        // about -28.6.
        if (const qreal angle = -qRadiansToDegrees(body->GetAngle()); std::abs(angle - node.rotation()) > trifle)
            node.setRotation(angle);
    }
    // The list is emptied before any handler runs, so contacts recorded later wait for the next
    // step.
    for (const auto& [collider, other] : std::exchange(m_contacts->begun, {})) {
        if (collider->isAlive() && collider->m_onCollision)
            collider->m_onCollision(other->node());
    }
}

// Box2D lists the newest body first, so where colliders overlap the latest created wins, whatever
// the drawing order.
Node* Physics::nodeAt(QPointF canvasPoint)
{
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
        Collider& collider = colliderOf(*body);
        if (!collider.isAlive() || !collider.node().isVisible())
            continue;
        if (body->GetType() != b2_dynamicBody)
            collider.sync();
        if (body->GetFixtureList() && body->GetFixtureList()->TestPoint(vec(canvasPoint / unitsPerMetre)))
            return &collider.node();
    }
    return nullptr;
}

void Collider::onCreate()
{
    b2BodyDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = Engine::instance().physics().m_world->CreateBody(&definition);
}

void Collider::onDestroy()
{
    m_body->GetWorld()->DestroyBody(m_body);
}

void Collider::sync()
{
    if (b2Fixture* old = m_body->GetFixtureList())
        m_body->DestroyFixture(old);
    m_body->SetTransform(vec(canvasCentre(node()) / unitsPerMetre), float(-qDegreesToRadians(node().rotation())));
    // An empty side counts as one unit, since Box2D needs a box with area: 250 by 0 gives halves
    // of 1.25 and 0.005 m.
    const QSizeF half = node().size().expandedTo({1, 1}) / (2 * unitsPerMetre);
    b2PolygonShape shape;
    shape.SetAsBox(float(half.width()), float(half.height()));
    m_body->CreateFixture(&shape, 1);
}

void RigidBody::onCreate()
{
    Collider::onCreate();
    m_body->SetType(b2_kinematicBody);
}

void RigidBody::setKinematic(bool kinematic)
{
    m_body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    m_body->SetLinearVelocity({0, 0});
    m_body->SetAngularVelocity(0);
    // `step` passes over sleeping bodies, so one switched to dynamic must be awake to move its
    // node.
    m_body->SetAwake(true);
    sync();
}

void RigidBody::setGravityScale(float scale)
{
    m_body->SetGravityScale(scale);
}

void RigidBody::setAngularDamping(float damping)
{
    m_body->SetAngularDamping(damping);
}

void RigidBody::setFixedRotation(bool fixed)
{
    m_body->SetFixedRotation(fixed);
}

void RigidBody::setVelocity(QPointF velocity)
{
    m_body->SetLinearVelocity(vec(velocity));
}

void RigidBody::setAngularVelocity(float radiansPerSecond)
{
    m_body->SetAngularVelocity(radiansPerSecond);
}

void RigidBody::addImpulse(QPointF impulse)
{
    // Density is 1, so a 200 by 100 node has a mass of 2, and an impulse of 4 adds 2 m/s.
    m_body->ApplyLinearImpulseToCenter(vec(impulse), true);
}

} // namespace engine
