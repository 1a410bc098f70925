#pragma once

#include "engine/component.h"

#include <QPointF>

class b2Body;
class b2World;

namespace engine {

/// Makes its node's rectangle solid, at the place the node has when the component starts or `sync` is called.
/// Scenes name it "Collider".
class Collider : public Component {
public:
    /// Takes over the node's present place and size.
    void sync();
    /// Runs when another collider begins to touch this one.
    void onCollision(std::function<void(Node& other)> handler) { m_onCollision = std::move(handler); }

protected:
    void onCreate() override;
    void onStart() override { sync(); }
    void onDestroy() override;

    b2Body* m_body = nullptr;

private:
    friend class Physics;
    std::function<void(Node&)> m_onCollision;
};

/// A collider that falls and moves its node. It begins kinematic, that is left where it is put. Speeds are in
/// metres a second, and a metre is 100 canvas units. Scenes name it "RigidBody".
class RigidBody : public Collider {
public:
    /// Switching physics on takes over the node's present place; either switch stops the body.
    void setKinematic(bool kinematic);
    void setGravityScale(float scale);
    void setAngularDamping(float damping);
    void setFixedRotation(bool fixed);
    void setVelocity(QPointF velocity);
    void setAngularVelocity(float radiansPerSecond);
    void addImpulse(QPointF impulse);

protected:
    void onCreate() override;
};

/// The 2D world of the colliders. It lies in the canvas plane, y up.
class Physics {
public:
    Physics();
    ~Physics();

    void step(double frameTime);
    /// The node whose collider holds this canvas point, or null.
    Node* nodeAt(QPointF canvasPoint);

private:
    friend class Collider;
    class Contacts;
    std::unique_ptr<Contacts> m_contacts;
    std::unique_ptr<b2World> m_world;
};

} // namespace engine
