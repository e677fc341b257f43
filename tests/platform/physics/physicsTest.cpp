/*
 * Runs bodies attached to stage nodes through the global physics world, and checks how node and
 * body move each other, when contacts are reported and what handlers may remove. Tests add nodes
 * with bodies, advance the world with step, and compare positions or the list of contact phases
 * that watch collects. One physics unit is 30 stage units, which the expected masses and distances
 * rest on, and 60 steps make one second.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

using enum ContactPhase;
using testing::ElementsAre;
using testing::IsEmpty;

// Far enough from the origin that a body left here touches none of those that the tests place
// around it.
constexpr Vec2 PARKED{-10000, -10000};
const BodyParams BALL{.radius = 10};
const BodyParams SENSOR{.type = BodyType::STATIC, .radius = 10, .isSensor = true};

class PhysicsTest : public PlatformTest {
protected:
    PhysicsTest() { g_physics->start(); }

    static Node& add(Vec2 position, const BodyParams& params) {
        Node& node = g_stage->add<Circle>(1);
        // The position is set before the body is added, so the body begins where the node stands
        // and not at the origin.
        node.setPosition(position);
        node.addBody(params);
        return node;
    }

    void watch(Node& node) {
        // Phases from all watched nodes go into one list in the order of their arrival, so a test
        // that watches several must clear it between rounds.
        node.body()->onCollision = [this](ContactPhase phase, Node&) { phases.push_back(phase); };
    }

    std::vector<ContactPhase> phases;
};

TEST_F(PhysicsTest, ASteeredCreatureSettlesJustBelowItsSpeed) {
    Node& node = add({}, {.radius = 9.8, .density = 1.1});
    Body& body = *node.body();
    // The radius is 9.8 / 30 physics units, so the mass is 1.1 * pi * 0.3267 * 0.3267 = 0.369.
    EXPECT_NEAR(body.mass(), 0.369, 0.001);

    body.setLinearDamping(16.5);
    // Under a steady force the speed settles at force / (mass * damping), here 66 * 0.032 = 2.112
    // physics units, or 63.4 stage units a second. Mass and damping cancel out.
    const Vec2 steering{66 * body.mass() * 0.032 * body.linearDamping(), 0};
    node.everyFrame([&] { body.applyForce(steering); });
    // The first second brings the body up to its final speed, so that the distance measured in the
    // next one holds no acceleration.
    step(60);
    const double start = node.x;
    step(60);
    EXPECT_NEAR(node.x - start, 63.4, 0.1);
}

TEST_F(PhysicsTest, NodeAndBodyMoveEachOtherUnlessPaused) {
    Node& node = add({0.1, 0.1}, BALL);
    step();
    // The comparison is exact: a node at rest must not pick up rounding from the conversion to
    // physics units and back.
    EXPECT_EQ(node.position(), Vec2(0.1, 0.1));

    // An impulse of twice the mass gives a speed of 2 physics units, so one second takes x from
    // 0.1 to 60.1. The y and rotation written to the node afterwards move the body without
    // stopping it: rotation goes from 10 to 100.
    node.body()->applyLinearImpulse({2 * node.body()->mass(), 0});
    node.body()->setAngularVelocity(90);
    node.y = 50;
    node.rotation = 10;
    step(60);
    g_physics->pause();
    // If the pause did not hold, this second would carry x on to about 120.
    step(60);
    EXPECT_NEAR(node.x, 60.1, 0.01);
    EXPECT_NEAR(node.y, 50, 0.01);
    EXPECT_NEAR(node.rotation, 100, 0.01);
}

TEST_F(PhysicsTest, AParkedColliderReportsOnTheStepAfterItIsMoved) {
    const BodyParams solid{.type = BodyType::STATIC, .radius = 25};
    // The tip is at the node's origin and the cone opens upwards. Turned by 90 degrees it reaches
    // to x = 40 and so covers the target at 30, which it would miss if the rotation came a step
    // late.
    const BodyParams cone{.type = BodyType::STATIC, .polygon = {{0, 0}, {-5, -40}, {5, -40}}, .isSensor = true};
    for (const BodyParams& params : {solid, cone}) {
        Node& target = add({30, 0}, BALL);
        Node& collider = add(PARKED, params);
        watch(collider);
        phases.clear();
        // The target has long been at rest when the collider arrives, and the contact must be
        // found all the same.
        step(120);

        collider.setPosition({});
        collider.rotation = 90;
        step();
        EXPECT_THAT(phases, ElementsAre(BEGAN));
        // The solid circle of 25 and the ball of 10 need 35 between their centres but have 30, so
        // the ball is pushed away. The sensor reports the contact and moves nothing.
        EXPECT_EQ(target.x > 30, !params.isSensor);
        collider.setPosition(PARKED);
        step();
        EXPECT_THAT(phases, ElementsAre(BEGAN, ENDED));
        target.remove();
    }
}

TEST_F(PhysicsTest, BodiesTouchOnlyWhenBothMasksAgree) {
    // Take the first number as a body's own bits and the second as those it accepts. The sensor
    // accepts 4, but the ball {4, 1} does not accept 2. The ball {8, 2} accepts the sensor, which
    // does not accept 8. With {4, 2} both agree.
    watch(add({}, {.type = BodyType::STATIC, .radius = 10, .filter = {2, 4}, .isSensor = true}));
    add({}, {.radius = 5, .filter = {4, 1}});
    add({}, {.radius = 5, .filter = {8, 2}});
    step();
    EXPECT_THAT(phases, IsEmpty());
    add({}, {.radius = 5, .filter = {4, 2}});
    step();
    EXPECT_THAT(phases, ElementsAre(BEGAN));
}

TEST_F(PhysicsTest, ASensorSwitchedSolidPushesWhatIsInside) {
    Node& wall = add({}, SENSOR);
    Node& ball = add({5, 0}, BALL);
    step(30);
    EXPECT_EQ(ball.x, 5);
    wall.body()->setSensor(false);
    step(30);
    // Two radii of 10 leave the centres 20 apart.
    EXPECT_NEAR(ball.x, 20, 0.5);
}

TEST_F(PhysicsTest, AHandlerMayRemoveAnythingAndTheRemovedHearNoMore) {
    const std::function<void(Node&, Node&)> removals[] = {
        [](Node& self, Node&) { self.remove(); },
        [](Node&, Node& other) { other.remove(); },
        [](Node& self, Node&) { self.removeBody(); },
        [](Node& self, Node&) {
            // Puts a new body in place of the one whose handler is running; its mask of 0 lets it
            // touch nothing.
            self.addBody({.type = BodyType::STATIC, .radius = 1, .filter = {1, 0}});
        },
        [](Node&, Node&) { g_stage->removeChildren(); },
    };
    for (const auto& removal : removals) {
        phases.clear();
        for (Node* node : {&add({}, SENSOR), &add({}, BALL)}) {
            // The handler holds its own copy of the removal and still uses its captures
            // afterwards, so it has to outlive the body that it was set on.
            node->body()->onCollision = [this, node, removal](ContactPhase phase, Node& other) {
                removal(*node, other);
                phases.push_back(phase);
            };
        }
        step(3);
        // Both bodies listen, but the first to hear removes one side of the contact. Neither the
        // other's BEGAN nor a later ENDED may follow.
        EXPECT_THAT(phases, ElementsAre(BEGAN));
        g_stage->removeChildren();
        EXPECT_EQ(g_physics->bodyCount(), 0);
    }
}

TEST_F(PhysicsTest, ARemovedNodeCannotReturnToTheWorld) {
    Node& node = add({}, BALL);
    node.remove();
    node.addBody(BALL);
    EXPECT_EQ(g_physics->bodyCount(), 0);
}

TEST_F(PhysicsTest, NonsenseIsAnErrorRatherThanAnAbort) {
    Node& node = add({}, BALL);
    // Neither a radius nor a polygon is given; in the next line the three points lie on one line
    // and enclose no area.
    EXPECT_THROW(node.addBody({}), Error);
    EXPECT_THROW(node.addBody({.polygon = {{0, 0}, {5, 5}, {10, 10}}}), Error);
    EXPECT_THROW(node.body()->applyForce({NAN, 0}), Error);
}

TEST_F(PhysicsTest, DebugDrawingOutlinesBodiesWhereTheyAppear) {
    Group& world = g_stage->add<Group>();
    world.setPosition({100, 50});
    world.setScale(2);
    world.insert(add({20, 0}, BALL));
    g_physics->setDebugDraw(true);
    step(2);
    const Box outline = g_stage->overlay().contentBounds();
    // The group's place and scale apply to the outline: 100 + 2 * 20 = 140, and the ball's
    // diameter of 20 becomes 40.
    EXPECT_NEAR(outline.center().x, 140, 1);
    EXPECT_NEAR(outline.width(), 40, 1.5);

    g_physics->setDebugDraw(false);
    // The outlines go at once, without another step.
    EXPECT_EQ(g_stage->overlay().numChildren(), 0);
}

}  // namespace
}  // namespace zelkor
