/*
 * Checks what changes over time on the layer: stashed timers, transitions, the endless pulse and
 * the particles of an emitter. The fixture keeps a Transitions object alive for each test, and the
 * tests work through ctrans. They let time run in steps and compare values with some slack, since
 * time advances in whole frames.
 */
#include "frame/ctrans.h"
#include "frame/emitter.h"
#include "frame/kitTest.h"
#include "frame/moreMath.h"
#include "frame/pulse.h"

namespace zelkor {
namespace {

class MotionTest : public KitTest {
protected:
    Transitions transitions;
};

TEST_F(MotionTest, TheStashCancelsOnlyTheTimersThatItStillHolds) {
    std::string fired;
    timerStash["menuStart"] = layer.after(50, [&] { fired += "replaced"; });
    // The same key again: the first timer drops out of the stash but keeps running, so
    // cancelAllTimers() reaches just the second.
    timerStash["menuStart"] = layer.after(50, [&] { fired += "stashed"; });
    cancelAllTimers();
    wait(100);
    EXPECT_EQ(fired, "replaced");
    EXPECT_TRUE(timerStash.empty());
}

TEST_F(MotionTest, TransitionsStandStillWhilePausedOrSuspended) {
    ctrans->to(layer, {.time = 1000, .properties = {{&layer.x, 100}}, .group = "slide"});
    ctrans->to(layer, {.time = 1000, .properties = {{&layer.y, 100}}});
    wait(250);
    ctrans->pause("slide");
    wait(250);
    ctrans->resume();
    send(SystemEvent::SUSPEND);
    wait(5000);
    send(SystemEvent::RESUME);
    // x moved for 250 of 1000 ms before its group was paused, hence 25. y, outside the group,
    // moved for 500 ms, hence 50. The 5000 ms of suspension add nothing. A slack of 4 is worth 40
    // ms.
    EXPECT_NEAR(layer.x, 25, 4);
    EXPECT_NEAR(layer.y, 50, 4);
}

TEST_F(MotionTest, TransitionsRepeatUntilTheyAreDoneOrCancelled) {
    std::string calls;
    const auto note = [&](char letter) { return [&calls, letter](Transitions::Id) { calls += letter; }; };
    ctrans->to(layer,
               {.time = 100, .repeatCount = 3, .onStart = note('s'), .onRepeat = note('r'), .onComplete = note('c')});
    ctrans->cancel(ctrans->performWithDelay(layer, 50, note('x')));
    wait(1000);
    // A repeatCount of 3 means three runs in all: one start, two repeats, one completion. The
    // cancelled delay leaves no "x".
    EXPECT_EQ(calls, "srrc");
}

TEST_F(MotionTest, TheEndlessPulseSwingsBetweenItsScales) {
    pulseScaleOBJForever(layer, 0.4, 0.7, 600);
    // Each swing takes 600 ms, so the scale is read at the turning points.
    for (const double scale : {0.7, 0.4, 0.7}) {
        wait(600);
        EXPECT_NEAR(layer.xScale, scale, 0.03);
    }
}

TEST_F(MotionTest, AParticleFliesOutAndIsRemoved) {
    const Emitter emitter{.radiusRange = 100, .particleDuration = 300};
    emitter.emit(layer, {});
    wait(280);
    // 20 ms before its end the particle must be between 69 and 131 units out.
    EXPECT_NEAR(length(layer.child(0).position()), 100, 31);
    wait(100);
    EXPECT_EQ(layer.numChildren(), 0);
}

}  // namespace
}  // namespace zelkor
