/*
 * Steps a Box2D world in time with the nodes on the stage. Each running frame lets the bodies
 * follow their nodes, steps the world, moves the nodes after the bodies, and last tells the
 * collision handlers, which therefore run with the nodes already moved. Contacts that the listener
 * gathers during the step wait in a list until then.
 */
#include "platform/physics/physics.h"

#include <utility>

#include "platform/display/stage.h"
#include "platform/physics/world.h"
#include "platform/time/scheduler.h"

namespace zelkor {
namespace {

constexpr float STEP_SECONDS = 1.0F / FRAMES_PER_SECOND;
constexpr int POSITION_ITERATIONS = 3;

template <class Action>
void forEachBody(PhysicsWorld& world, Action action) {
    // The next body is read after the action has run, so an action must not destroy the body it is
    // given.
    for (b2Body* body = world.space.GetBodyList(); body; body = body->GetNext()) {
        if (body->IsEnabled()) action(bodyOf(*body));
    }
}

}  // namespace

Physics* g_physics = nullptr;

PhysicsWorld::PhysicsWorld() {
    // A static body that is moved onto a sleeping one would report no contact.
    space.SetAllowSleeping(false);
    space.SetContinuousPhysics(false);
    // Box2D keeps this bare pointer, so the object must stay at one address while the world is in
    // use.
    space.SetContactListener(this);
}

void PhysicsWorld::record(ContactPhase phase, b2Contact& contact) {
    // Outside a step, a contact ends only because one of its bodies is being removed.
    if (!space.IsLocked()) return;
    contacts.push_back({phase, &bodyOf(*contact.GetFixtureA()->GetBody()), &bodyOf(*contact.GetFixtureB()->GetBody())});
}

Physics::Physics() : world_(std::make_shared<PhysicsWorld>()) {}

void Physics::start() {
    isRunning_ = true;
}

void Physics::pause() {
    isRunning_ = false;
}

void Physics::setVelocityIterations(int iterations) {
    velocityIterations_ = iterations;
}

void Physics::setDebugDraw(bool on) {
    // Taking the old layer away first keeps a second call with `true` from leaving two.
    removeIfPresent(debugLayer_);
    if (on) debugLayer_ = &g_stage->overlay().add<Group>();
}

int Physics::bodyCount() const {
    int count = 0;
    forEachBody(*world_, [&](const Body&) { ++count; });
    return count;
}

void Physics::step() {
    if (isRunning_) {
        forEachBody(*world_, [](Body& body) { body.followNode(); });
        world_->space.Step(STEP_SECONDS, velocityIterations_, POSITION_ITERATIONS);
        forEachBody(*world_, [](Body& body) { body.moveNode(); });
        deliverContacts();
    }
    if (debugLayer_) drawBodies();
}

void Physics::deliverContacts() {
    const auto tell = [](ContactPhase phase, const Body* body, const Body* other) {
        if (!body || !other) return;
        // A copy, because the handler may remove the body that holds it.
        if (const auto handler = body->onCollision) handler(phase, other->state_->node);
    };
    // The list is emptied before a handler runs, and each call of `tell` reads the references
    // afresh, so a body removed by the first handler stops the second call.
    for (const Contact& contact : std::exchange(world_->contacts, {})) {
        tell(contact.phase, contact.first, contact.second);
        tell(contact.phase, contact.second, contact.first);
    }
}

void Physics::drawBodies() {
    debugLayer_->removeChildren();
    forEachBody(*world_,
                [this](const Body& body) { drawOutline(*debugLayer_, body.state_->node, *body.state_->body); });
}

}  // namespace zelkor
