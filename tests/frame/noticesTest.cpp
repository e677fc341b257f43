/*
 * Checks the notices that come and go by themselves: labels, the flash text and the floating
 * texts. A label removes itself when its time is up, the flash text is one shared object whose
 * message is replaced, and floating texts take slots from a small pool in turn. Most cases start a
 * second notice while the first is still under way, and make sure that the timing of the first no
 * longer counts.
 */
#include "frame/clock.h"
#include "frame/flashText.h"
#include "frame/floatingText.h"
#include "frame/kitTest.h"
#include "frame/label.h"

namespace zelkor {
namespace {

using LabelTest = KitTest;
using FlashTextTest = KitTest;

TEST_F(LabelTest, GoesAfterItsLatestDuration) {
    const Ref label = &createLabel(layer);
    label->show(true, 100);
    wait(300);
    // The first 100 ms are long over, but the label still exists. The new times take its place: it
    // is at full alpha 2350 ms later, still there at 2700 and gone at 2900.
    label->show(true, 2000, 500);
    wait(2350);
    EXPECT_EQ(label->alpha, 1);
    wait(350);
    EXPECT_TRUE(label);
    wait(200);
    EXPECT_FALSE(label);
}

TEST_F(LabelTest, PulsesAboutItsCentreAndRestartsAfterALongFrame) {
    Label& label = createLabel(layer, {.text = {"two", "lines"}, .position = {50, 60}, .bmFont = true});
    // The frame length is set by hand and enterFrame() called directly, so the pulse is read at an
    // exact moment.
    g_msPerFrame = 300;
    label.enterFrame();
    EXPECT_DOUBLE_EQ(label.xScale, 1.12);
    EXPECT_DOUBLE_EQ(label.yScale, 1.05);
    EXPECT_NEAR(label.contentBounds().center().x, 50, 1e-9);
    EXPECT_NEAR(label.contentBounds().center().y, 60, 1e-9);
    // 300 + 450 = 750 ms runs past the end of the pulse, which must start again at 1 instead of
    // overshooting.
    g_msPerFrame = 450;
    label.enterFrame();
    EXPECT_EQ(label.xScale, 1);
}

TEST_F(FlashTextTest, ANewMessageReplacesTheOldWithItsOwnHoldTime) {
    loadFlashText();
    g_flashText->show("first");
    wait(100);
    g_flashText->show("second", FlashColor::GREEN, {.y = 60});
    // An empty text is refused and leaves "second" standing.
    EXPECT_FALSE(g_flashText->show(""));
    // This is 1950 ms after "second" but 2050 after "first", so a leftover timer of the first
    // message would show here.
    wait(1950);
    EXPECT_EQ(g_flashText->xScale, 1);
    EXPECT_EQ(g_flashText->position(), Vec2(240, 60));
    wait(450);
    EXPECT_FALSE(g_flashText->isShowing());

    g_flashText->show("stays", FlashColor::BLUE, {.alwaysOn = true});
    wait(5000);
    EXPECT_TRUE(g_flashText->isShowing());
}

class FloatingTextTest : public KitTest {
protected:
    FloatingTextTest() { pool.initialize(); }

    // Three slots, child(0) to child(2); a fourth text has to take the first slot again.
    FloatingText& pool = newFloatingText(layer, gameTime, {.cacheSize = 3});
};

TEST_F(FloatingTextTest, RisingTextsStackUnlessTheyAreFarApart) {
    pool.drawFloatingText({0, 200}, 10);
    pool.drawFloatingText({0, 205}, 20);
    pool.drawFloatingText({0, 82}, 30);
    // 205 is too close to the text at 200, so it moves to 212. The text at 82 is far enough away
    // to stay.
    EXPECT_EQ(pool.child(1).y, 212);
    EXPECT_EQ(pool.child(2).y, 82);
    wait(2050);
    // The text has risen by 80, from 200 to 120, and is then hidden.
    EXPECT_EQ(pool.child(0).y, 120);
    EXPECT_FALSE(pool.child(0).isVisible);
}

TEST_F(FloatingTextTest, FallingTextsTakeTurns) {
    pool.floatDown();
    pool.delay = 0;
    for (int i = 0; i < 3; ++i) pool.drawFloatingText({}, i);
    // After 750 ms the first text has fallen below the second, and the third has not yet appeared.
    wait(750);
    EXPECT_GT(pool.child(0).y, pool.child(1).y);
    EXPECT_EQ(pool.child(1).alpha, 1);
    EXPECT_EQ(pool.child(2).alpha, 0);
}

TEST_F(FloatingTextTest, ASlotTakenInFlightShowsItsNewTextInFull) {
    for (int i = 0; i < 3; ++i) pool.drawFloatingText({}, i);
    wait(1500);
    // Slot 0 is still in flight. When the test looks, 2500 ms have passed since its first text,
    // and the end of that old flight must not have hidden the new one.
    pool.drawFloatingText({0, 200}, "new");
    wait(1000);
    EXPECT_EQ(pool.child(0).shownText(), "new");
    EXPECT_TRUE(pool.child(0).isVisible);
    EXPECT_EQ(pool.child(0).alpha, 1);
}

}  // namespace
}  // namespace zelkor
