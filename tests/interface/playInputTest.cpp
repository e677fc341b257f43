// Steering and attacking by fingers, keys and controller.

#include "frame/moreMath.h"
#include "interface/button.h"
#include "interface/dialog.h"
#include "interface/moveStick.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using enum TouchPhase;

class PlayInputTest : public GameTest {
protected:
    // A test that needs other saved values calls startRunWith() again, which launches the game
    // anew.
    void SetUp() override { startRunWith({}); }

    void startRunWith(const Record& saved) {
        launch(saved);
        startRun();
        wait(600);  // for the controls to slide in
    }

    // The direction in which the hero moves over the next moment, or none.
    Vec2 heading() {
        // The first wait lets a change of steering take effect; only the movement after it is
        // measured.
        wait(300);
        const Vec2 from = g_hero->position();
        wait(100);
        const Vec2 way = g_hero->position() - from;
        // Less than one unit counts as standing still, which also keeps a zero vector from being
        // normalized.
        return length(way) < 1 ? Vec2{} : vectorNormalized(way);
    }

    static Vec2 stick() { return g_ui->moveStick().restPosition(); }
    // Static, so that the waiting lambdas can call it without capturing the test.
    static bool isAttacking() { return g_hero->state == State::ATTACK; }
};

MATCHER_P2(Heads, x, y, "") {
    *result_listener << "heads " << arg.x << ", " << arg.y;
    // The expected direction is brought to length 1 first, so Heads(1, 1) means about 0.71, 0.71,
    // and Heads(0, 0) means a hero at rest. The tolerance of 0.1 allows for roughly six degrees.
    return lengthBetween(arg, vectorNormalizedSafe({x, y})) < 0.1;
}

TEST_F(PlayInputTest, TheStickTurnsInsideItsDeadZoneAndRunsBeyondIt) {
    game->touch(BEGAN, 1, stick());
    // Five units off the centre turn the hero without moving him; ten, further down, make him run.
    game->touch(MOVED, 1, stick() + Vec2{-5, 0});
    EXPECT_THAT(heading(), Heads(0, 0));
    EXPECT_EQ(g_hero->facing, Facing::LEFT);

    game->touch(MOVED, 1, stick() + Vec2{10, 0});
    EXPECT_THAT(heading(), Heads(1, 0));

    // A finger that bounces carries on from the old centre.
    game->touch(ENDED, 1, stick() + Vec2{10, 0});
    // If the stick took this new finger as its centre, the offset would be zero and the hero would
    // stand.
    game->touch(BEGAN, 2, stick() + Vec2{0, 12});
    EXPECT_THAT(heading(), Heads(0, 1));

    // A cancelled touch must let go just as a lifted one does.
    game->touch(CANCELLED, 2, stick());
    EXPECT_THAT(heading(), Heads(0, 0));
}

TEST_F(PlayInputTest, OneFingerSteersWhileAnotherAttacks) {
    for (const bool isFixed : {true, false}) {
        SCOPED_TRACE(isFixed ? "fixed stick" : "free stick");
        startRunWith({{"fixedJoystick", isFixed}});
        // The free stick takes its centre from the first touch, so any point in its starting area
        // will do.
        const Vec2 thumb = isFixed ? stick() : Vec2{90, 180};
        game->touch(BEGAN, 1, thumb);
        game->touch(MOVED, 1, thumb + Vec2{0, 40});

        game->touch(BEGAN, 2, g_ui->attackButton().position());
        EXPECT_TRUE(isAttacking());
        game->touch(ENDED, 2, g_ui->attackButton().position());
        // The hero heads on only after the swing. The first finger has not moved since, so its
        // direction must have been kept.
        ASSERT_TRUE(waitUntil([] { return !isAttacking(); }));
        EXPECT_THAT(heading(), Heads(0, 1));

        // A stray finger neither steers nor lets go, even on the stick itself.
        game->touch(BEGAN, 3, thumb + Vec2{0, 20});
        game->touch(MOVED, 3, {400, 100});
        game->touch(ENDED, 3, {400, 100});
        EXPECT_THAT(heading(), Heads(0, 1));

        game->touch(ENDED, 1, thumb);
        EXPECT_THAT(heading(), Heads(0, 0));
    }
}

TEST_F(PlayInputTest, TheFreeStickStartsOnlyInTheLowerLeftQuarter) {
    startRunWith({{"fixedJoystick", false}});
    // The area ends just before x = 120, so 119 starts the stick and 120 does not. The last point
    // is far enough left but too high up.
    for (const auto& [point, starts] : {std::pair{Vec2{119, 150}, true}, {{120, 150}, false}, {{60, 75}, false}}) {
        game->touch(BEGAN, 1, point);
        EXPECT_EQ(g_ui->moveStick().isHeld(), starts) << point.x << ", " << point.y;
        game->touch(ENDED, 1, point);
        wait(300);
        // Unlike the fixed stick, the free one is invisible while nobody holds it.
        EXPECT_EQ(g_ui->moveStick().alpha, 0);
    }
}

TEST_F(PlayInputTest, AFingerLiftedWhileTheInterfaceIsBusyLetsGoOfTheStick) {
    game->touch(BEGAN, 1, stick() + Vec2{20, 0});
    g_ui->busy = true;
    // The lift arrives while input is held back. If it were dropped, the stick would stay held and
    // the hero would run on with no finger on the screen.
    game->touch(ENDED, 1, stick());
    g_ui->busy = false;
    EXPECT_THAT(heading(), Heads(0, 0));
}

TEST_F(PlayInputTest, HeldKeysCombineAndOutlastADialog) {
    game->key("d", KeyPhase::DOWN);
    game->key("down", KeyPhase::DOWN);
    EXPECT_THAT(heading(), Heads(1, 1));
    game->key("d", KeyPhase::UP);
    EXPECT_THAT(heading(), Heads(0, 1));

    // The dialog stops the hero but must not forget the key, which stays down throughout.
    g_dialog->show("Title", "");
    EXPECT_THAT(heading(), Heads(0, 0));
    g_dialog->hide(true);
    EXPECT_THAT(heading(), Heads(0, 1));

    game->key("down", KeyPhase::UP);
    EXPECT_THAT(heading(), Heads(0, 0));
}

TEST_F(PlayInputTest, AnAttackWaitsForItsCooldownOnTheGameClock) {
    game->key("space");
    ASSERT_TRUE(isAttacking());
    const double firstSwing = g_game->time;
    ASSERT_TRUE(waitUntil([] { return !isAttacking(); }));

    g_ui->busy = true;
    // A full cooldown passes here, but not on the game clock, which stands still while the
    // interface is busy. The next press is therefore too early.
    wait(g_attackCoolDown);
    g_ui->busy = false;
    game->key("space");
    EXPECT_FALSE(isAttacking());

    // Waits for what is left on the game clock: with a swing at 1000, a cooldown of 500 and the
    // clock at 1300, that is 200.
    wait(firstSwing + g_attackCoolDown - g_game->time);
    game->key("buttonA");
    EXPECT_TRUE(isAttacking());
}

TEST_F(PlayInputTest, AControllerThatIsUnpluggedInMidRunHandsBackToKeysAndStick) {
    game->send(ControllerEvent{7, true});
    game->send(AxisEvent{7, 1, 0.6});
    // So small a tilt must be ignored. Counted against 0.6 sideways, it would turn the heading by
    // 0.15, more than the matcher allows.
    game->send(AxisEvent{7, 2, 0.09});
    // Controller 8 was never announced, so its full tilt must have no effect.
    game->send(AxisEvent{8, 2, 1});
    // With a controller plugged in, a held key does not steer, and the stick on the screen is
    // hidden.
    game->key("w", KeyPhase::DOWN);
    EXPECT_THAT(heading(), Heads(1, 0));
    EXPECT_EQ(g_ui->moveStick().alpha, 0);
    game->key("w", KeyPhase::UP);

    game->send(ControllerEvent{7, false});
    // No event returns the axis to zero before the controller goes, so unplugging itself has to
    // clear the tilt.
    EXPECT_THAT(heading(), Heads(0, 0));
    EXPECT_EQ(g_ui->moveStick().alpha, 1);

    game->key("a", KeyPhase::DOWN);
    EXPECT_THAT(heading(), Heads(-1, 0));
    game->key("a", KeyPhase::UP);
    game->touch(BEGAN, 1, stick() + Vec2{0, 20});
    EXPECT_THAT(heading(), Heads(0, 1));
}

}  // namespace
}  // namespace zelkor
