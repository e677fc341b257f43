// What the physics sources share: the Box2D world and its units. Nothing outside this folder includes it.
#pragma once

#include <box2d/box2d.h>

#include <numbers>
#include <vector>

#include "platform/physics/physics.h"

namespace zelkor {

inline constexpr double UNITS_PER_METRE = 30;
inline constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;

inline Vec2 toUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * UNITS_PER_METRE;
}

inline Body& bodyOf(b2Body& body) {
    return *reinterpret_cast<Body*>(body.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr): Box2D's way
}

struct Contact {
    ContactPhase phase;
    Ref<Body> first;
    Ref<Body> second;
};

// Box2D forbids changing the world from its callbacks, so contacts wait here for the end of the step.
struct PhysicsWorld final : b2ContactListener {
    PhysicsWorld();

    void BeginContact(b2Contact* contact) override { record(ContactPhase::BEGAN, *contact); }
    void EndContact(b2Contact* contact) override { record(ContactPhase::ENDED, *contact); }
    void record(ContactPhase phase, b2Contact& contact);

    b2World space{b2Vec2_zero};
    std::vector<Contact> contacts;
};

struct Body::State {
    Node& node;
    std::shared_ptr<PhysicsWorld> world;
    b2Body* body = nullptr;

    // Where node and body last agreed, in each one's own terms, so that rounding never passes for movement.
    Vec2 nodePosition;
    double nodeRotation = 0;
    b2Vec2 bodyPosition = b2Vec2_zero;
    float bodyAngle = 0;

    void markAgreed();
};

// Draws the body's shape into `layer`, where its node stands on the screen.
void drawOutline(Group& layer, const Node& node, const b2Body& body);

}  // namespace zelkor
