// The physics world, seen from above. Positions, sizes and velocities are in content units, 30 to the metre; masses,
// forces and impulses are in the world's own units.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/owner.h"

namespace zelkor {

class Group;
class Node;
struct PhysicsWorld;

// Two bodies touch when each one's mask holds the other's category.
struct CollisionFilter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
};

enum class BodyType { DYNAMIC, STATIC };

struct BodyParams {
    BodyType type = BodyType::DYNAMIC;
    double radius = 0;
    std::vector<Vec2> polygon;  // convex, in place of the circle; the node's scale and anchor do not change it
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    CollisionFilter filter;
    bool isSensor = false;
};

enum class ContactPhase { BEGAN, ENDED };

// Belongs to a node, and never sleeps.
class Body : public Owner {
public:
    // Made by `Node::addBody`. A shape without an area is an `Error`.
    Body(Node& node, const BodyParams& params);
    ~Body() override;

    // Contacts are delivered after the step, to both sides, as long as both still have the bodies that touched.
    std::function<void(ContactPhase phase, Node& other)> onCollision;

    double mass() const;
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    void setAngularVelocity(double degreesPerSecond);
    double linearDamping() const;
    void setLinearDamping(double damping);
    void setAngularDamping(double damping);
    void setFixedRotation(bool fixed);
    bool isSensor() const;
    void setSensor(bool sensor);

    // Both act at the centre.
    void applyForce(Vec2 force);
    void applyLinearImpulse(Vec2 impulse);
    void applyAngularImpulse(double impulse);

private:
    friend class Node;
    friend class Physics;
    struct State;

    // Takes the body out of the simulation for good.
    void retire();
    // Before and after each step.
    void followNode();
    void moveNode();

    std::unique_ptr<State> state_;
};

// Takes one fixed step a frame while it runs. It has no gravity and no continuous collision.
class Physics {
public:
    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The host calls it once a frame; it also delivers the step's contacts.
    void step();

    void start();
    void pause();
    void setVelocityIterations(int iterations);
    // Draws every body over the scene.
    void setDebugDraw(bool on);

    int bodyCount() const;

private:
    friend class Body;

    void deliverContacts();
    void drawBodies();

    std::shared_ptr<PhysicsWorld> world_;  // shared with the bodies, which may be the last to go
    bool isRunning_ = false;
    int velocityIterations_ = 8;
    Ref<Group> debugLayer_;
};

extern Physics* g_physics;

}  // namespace zelkor
