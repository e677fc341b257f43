/*
 * Drives timers, tweens, blinks and scene changes through simulated time with wait() and step(),
 * and checks when callbacks run and what values are left. Callbacks made by note() append to one
 * log, so its order is the order of the calls. The work is started on a node or an Owner and then
 * ended, paused or resumed through it, through the returned Tween or through g_tweens. The Easing
 * tests need no fixture and call ease() directly.
 */
#include <gmock/gmock.h>

#include "platform/display/scene.h"
#include "platform/display/stage.h"
#include "platform/time/scheduler.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

class TimeTest : public PlatformTest {
protected:
    Callback note(std::string word) {
        return [this, word] { log.push_back(word); };
    }

    Group& node = g_stage->add<Group>();
    std::vector<std::string> log;
};

TEST_F(TimeTest, TimersFireEarliestFirstOnTheFirstFrameAtOrPastTheirTime) {
    node.after(100, note("100"));
    node.after(90, note("90"));
    node.after(100, note("100 again"));
    node.after(101, note("101"));
    node.after(95, note("cancelled")).cancel();
    step(5);
    EXPECT_THAT(log, ElementsAre());
    // Five frames end before 90, and the sixth reaches 100 but not 101. The three timers due in it
    // fire by time, the two at 100 in the order they were made, and 101 is the one still counted.
    step();
    EXPECT_THAT(log, ElementsAre("90", "100", "100 again"));
    EXPECT_EQ(g_scheduler->timerCount(), 1);
}

TEST_F(TimeTest, ATimerNeverFiresInTheFrameThatMadeIt) {
    g_input->onKey = [this](const KeyEvent&) {
        node.after(0, note("fired"));
        return true;
    };
    send(KeyEvent{"a", KeyPhase::DOWN});
    EXPECT_THAT(log, ElementsAre());
    step();
    EXPECT_THAT(log, ElementsAre("fired"));
}

TEST_F(TimeTest, RenewingAnOwnerEndsWhatItStartedEvenIfDueInTheSameFrame) {
    Owner run;
    // Made before the run's own timer and due at the same moment, so it fires first, and renew()
    // must still stop what was waiting in that frame.
    node.after(10, [&run] { run.renew(); });
    run.after(10, note("timer"));
    run.everyFrame(note("listener"));
    run.tween(node, {.time = 10, .x = 5, .onComplete = note("tween")});
    step(2);
    run.after(0, note("next run"));
    step();
    EXPECT_THAT(log, ElementsAre("next run"));
    EXPECT_EQ(node.x, 0);
}

TEST_F(TimeTest, ATweenTakesItsStartValuesWhenItsDelayEndsAndLandsExactly) {
    const Tween tween = node.tween(
        {.time = 200, .delay = 100, .x = 30.1, .scale = 3, .onStart = note("start"), .onComplete = note("complete")});
    wait(50);
    // Moved during the delay, so the tween must run from 10.1 and not from 0: halfway, at 200, x
    // is 10.1 + 20 / 2 = 20.1. The end is compared exactly, so no rounding may remain in it.
    node.x = 10.1;
    EXPECT_THAT(log, ElementsAre());
    wait(150);
    EXPECT_NEAR(node.x, 20.1, 1e-6);
    EXPECT_NEAR(node.yScale, 2, 1e-6);
    wait(100);
    EXPECT_EQ(node.x, 30.1);
    EXPECT_THAT(log, ElementsAre("start", "complete"));
    EXPECT_FALSE(tween.isRunning());
}

TEST_F(TimeTest, ATweenStartedByATimerTakesItsFullTime) {
    double value = 0;
    node.after(100, [&] { node.tweenValue(value, 6, {.time = 100}); });
    wait(150);
    EXPECT_NEAR(value, 3, 1e-6);
}

TEST_F(TimeTest, PausingAllSparesLaterTweensTimersAndThoseThatResumeThemselves) {
    node.tween({.time = 100, .x = 1});
    // Declared first because its own onPause refers to it; pauseAll() calls that, and the tween
    // goes on.
    Tween restless;
    restless = node.tween({.time = 100, .y = 1, .onPause = [&restless] { restless.resume(); }});
    node.after(50, note("timer"));
    g_tweens->pauseAll();
    node.tween({.time = 100, .rotation = 1});
    wait(100);
    EXPECT_EQ(node.position(), Vec2(0, 1));
    EXPECT_EQ(node.rotation, 1);
    EXPECT_THAT(log, ElementsAre("timer"));

    g_tweens->resumeAll();
    wait(100);
    EXPECT_EQ(node.x, 1);
}

TEST_F(TimeTest, TweensArePickedOutByTagAndByTarget) {
    Group& other = g_stage->add<Group>();
    node.tween({.time = 100, .x = 1, .tag = "paused"});
    node.tween({.time = 100, .y = 1, .tag = "cancelled", .onComplete = note("complete")});
    other.tween(node, {.time = 100, .rotation = 1});
    node.tween(other, {.time = 100, .x = 1});
    g_tweens->pause("paused");
    g_tweens->cancel("cancelled");
    // Cancels by target, not by starter: the x tween on other ends though node made it, while the
    // rotation that other gave node runs on.
    other.cancelTweens();
    wait(100);
    EXPECT_EQ(node.position(), Vec2(0, 0));
    EXPECT_EQ(node.rotation, 1);
    EXPECT_EQ(other.x, 0);

    g_tweens->resume("paused");
    wait(100);
    EXPECT_EQ(node.position(), Vec2(1, 0));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(TimeTest, ABlinkFadesOutAndInUntilItIsCancelled) {
    Tween blink = node.blink(200);
    // A whole blink takes 200, half of it down and half up; the fifth sample shows that it starts
    // over.
    for (const double alpha : {0.5, 0.0, 0.5, 1.0, 0.5}) {
        wait(50);
        EXPECT_NEAR(node.alpha, alpha, 1e-6);
    }
    blink.cancel();
    EXPECT_EQ(g_tweens->count(), 0);
}

TEST_F(TimeTest, AChangeOfSceneFadesOutThenInWhateverHappensToTweens) {
    struct Shown : Scene {
        void show() override { isShowing = true; }
        void hide() override { isShowing = false; }
        bool isShowing = false;
    };
    auto& scenes = g_stage->add<SceneManager>();
    auto& first = scenes.load<Shown>();
    auto& second = scenes.load<Shown>();
    scenes.goTo(first, 100);
    g_tweens->cancelAll();
    wait(100);
    EXPECT_TRUE(first.isShowing);
    EXPECT_FALSE(second.isVisible);

    scenes.goTo(second, 100);
    // This covers 100 to fade the first out and 50 of the second's 100 to fade in, hence alpha
    // 0.5. hide() has been called by now, but show() waits until the fade-in ends.
    wait(150);
    EXPECT_FALSE(first.isShowing || first.isVisible || second.isShowing);
    EXPECT_NEAR(second.alpha, 0.5, 1e-6);
    wait(50);
    EXPECT_TRUE(second.isShowing);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    constexpr int STEPS = 10'000;  // fine enough for the circular curve, which starts straight up
    for (int curve = 0; curve <= static_cast<int>(Easing::IN_OUT_BOUNCE); ++curve) {
        const auto at = [curve](int step) { return ease(static_cast<Easing>(curve), step / double{STEPS}); };
        // The circular curve's first step rises by sqrt(1 - 0.9999 * 0.9999), about 0.014, which
        // stays under 0.02; with 1,000 steps it would be about 0.045.
        for (int step = 0; step < STEPS; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.02) << curve << " at " << step;
    }
}

TEST(Easing, CurvesHaveTheirShapes) {
    EXPECT_DOUBLE_EQ(ease(Easing::OUT_QUAD, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(ease(Easing::IN_OUT_QUAD, 0.25), 0.125);
    EXPECT_NEAR(ease(Easing::IN_EXPO, 0.5), 0.03, 0.001);
    EXPECT_NEAR(ease(Easing::OUT_BACK, 0.58), 1.1, 0.001);
    EXPECT_GT(ease(Easing::OUT_ELASTIC, 0.15), 1.3);
    EXPECT_NEAR(ease(Easing::OUT_BOUNCE, 1.5 / 2.75), 0.75, 1e-9);
}

}  // namespace
}  // namespace zelkor
