/*
 * Sends touches and wheel turns at screen positions and checks which nodes hear them, in what
 * order, and how far a ScrollView moves. listen() gives a node a handler that logs its name, and
 * offered() sends one touch and returns the names it drew. The scroll view's tests build on the
 * same fixture and read the movement from pastTop(), which falls below 0 as the content scrolls
 * on.
 */
#include <gmock/gmock.h>

#include <utility>

#include "platform/display/scrollView.h"
#include "platform/display/shapes.h"
#include "support/pictureTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

class TouchTest : public PictureTest {
protected:
    template <class T>
    T& listen(T& node, std::string name, bool consumes = false) {
        node.onTouch = [this, name, consumes](const TouchEvent&) {
            log_.push_back(name);
            return consumes;
        };
        return node;
    }

    Rect& addPad(Group& parent, std::string name, bool consumes = false) {
        return listen(addAt<Rect>(parent, {100, 100}, Vec2{40, 40}), std::move(name), consumes);
    }

    // Who was offered the touch, in order.
    std::vector<std::string> offered(TouchPhase phase, Vec2 position, int id = 0) {
        log_.clear();
        touch(phase, position, id);
        return log_;
    }

private:
    std::vector<std::string> log_;
};

TEST_F(TouchTest, ATouchGoesFromFrontToBackAndUpThroughParentsUntilItIsConsumed) {
    addPad(g_stage->overlay(), "overlay");
    addPad(*g_stage, "covered");
    addPad(*g_stage, "consumer", true);
    auto& group = listen(g_stage->add<Group>(), "group");
    addPad(group, "back");
    addPad(group, "front");
    addPad(group, "hidden").isVisible = false;
    addPad(group, "transparent").alpha = 0;
    addPad(group, "flat").xScale = 0;
    addPad(group, "turned away").rotation = 45;
    // The pads span 80 to 120. The one turned by 45 degrees reaches only 20 from its centre along
    // the diagonal, while the touch is 18 * sqrt(2), about 25.5, away. The consumer ends the
    // search before "covered" is offered anything.
    EXPECT_THAT(offered(TouchPhase::BEGAN, {118, 118}), ElementsAre("overlay", "front", "group", "back", "consumer"));
    EXPECT_THAT(offered(TouchPhase::MOVED, {300, 300}), ElementsAre());
}

TEST_F(TouchTest, EachTouchHasItsOwnFocusUntilItIsOverReleasedOrItsNodeIsRemoved) {
    g_input->enableMultitouch();
    addPad(*g_stage, "under", true);
    // An empty group has no area to hit, so touches reach it by focus alone.
    auto& holder = listen(g_stage->add<Group>(), "holder");
    const auto hold = [&] {
        EXPECT_THAT(offered(TouchPhase::BEGAN, {100, 100}, 1), ElementsAre("under"));
        g_input->setFocus(holder, 1);
    };

    hold();
    EXPECT_THAT(offered(TouchPhase::BEGAN, {100, 100}, 2), ElementsAre("under"));
    EXPECT_THAT(offered(TouchPhase::ENDED, {100, 100}, 1), ElementsAre("holder"));
    hold();
    g_input->releaseFocus(holder);
    EXPECT_THAT(offered(TouchPhase::ENDED, {100, 100}, 1), ElementsAre("under"));
    hold();
    holder.remove();
    EXPECT_THAT(offered(TouchPhase::ENDED, {100, 100}, 1), ElementsAre("under"));
}

// The window runs from 50 to 150 down the screen, and the content can scroll by 320.
class ScrollViewTest : public TouchTest {
protected:
    ScrollViewTest() {
        // A rectangle is placed by its centre, so y = 200 spreads its 400 from 0 to 400. The limit
        // of 320 is 400 + 20 - 100.
        view.content().add<Rect>(Vec2{100, 400}).y = 200;
        view.onScroll = [this] { ++scrolls; };
    }

    static constexpr double TOP = -50;
    double pastTop() const { return view.offset() - TOP; }

    void drag(double from, double to, int moves) {
        touch(TouchPhase::BEGAN, {100, from});
        // Spaces the moves evenly and leaves the finger down: drag(140, 20, 4) moves to 110, 80,
        // 50 and 20. The caller ends the touch.
        for (int i = 1; i <= moves; ++i) touch(TouchPhase::MOVED, {100, from + (to - from) * i / moves});
    }

    ScrollView& view =
        addAt<ScrollView>(*g_stage, {100, 100}, Vec2{100, 100}, makePicture(100, std::vector(10000, WHITE_PIXEL)), 20);
    int scrolls = 0;
};

TEST_F(ScrollViewTest, FollowsADragBeyondItsWindowAndStaysWhereARestingFingerLeftIt) {
    drag(140, 20, 4);
    EXPECT_EQ(pastTop(), -120);
    // The finger rests before it lifts, so the speed of the drag must not turn into a glide.
    wait(300);
    touch(TouchPhase::ENDED, {100, 20});
    wait(1000);
    EXPECT_NEAR(pastTop(), -120, 0.01);
    EXPECT_GT(scrolls, 0);
    EXPECT_EQ(pixelAt({100, 51}), WHITE_PIXEL);
    EXPECT_EQ(pixelAt({100, 49}), BLACK_PIXEL);
}

TEST_F(ScrollViewTest, GlidesOnAfterAFlickAndComesToRestAtEitherEnd) {
    drag(140, 60, 3);
    // Released without a rest, the drag of 80 must glide on over the remaining 240.
    touch(TouchPhase::ENDED, {100, 60});
    wait(3000);
    EXPECT_EQ(pastTop(), -320);

    view.jumpTo(TOP);
    // Past the top the content follows by less than the finger's 80, and the end of the touch
    // brings it back to exactly 0.
    drag(60, 140, 8);
    EXPECT_GT(pastTop(), 0);
    EXPECT_LT(pastTop(), 80);
    touch(TouchPhase::CANCELLED, {100, 140});
    wait(1000);
    EXPECT_EQ(pastTop(), 0);
}

TEST_F(ScrollViewTest, ItsContentIsTouchedOnlyInsideTheWindowAndCanHandATouchOver) {
    listen(view.content().child(0), "button", true);
    EXPECT_THAT(offered(TouchPhase::BEGAN, {100, 160}), ElementsAre());
    EXPECT_THAT(offered(TouchPhase::MOVED, {100, 140}), ElementsAre("button"));
    // The view takes the touch over at 140, so the move to 110 scrolls by 30 and the button hears
    // no more of it.
    view.takeFocus({TouchPhase::MOVED, 0, {100, 140}});
    EXPECT_THAT(offered(TouchPhase::MOVED, {100, 110}), ElementsAre());
    EXPECT_EQ(pastTop(), -30);
}

TEST_F(ScrollViewTest, TheWheelScrollsItWithinItsLimitsUnlessItIsLocked) {
    send(WheelEvent{{300, 100}, -1});
    EXPECT_EQ(pastTop(), 0);
    // A turn far beyond the end stops at -320 and calls onScroll once; the earlier turn, outside
    // the view, called nothing.
    send(WheelEvent{{100, 100}, -100});
    EXPECT_EQ(pastTop(), -320);
    EXPECT_EQ(scrolls, 1);

    view.isLocked = true;
    send(WheelEvent{{100, 100}, 1});
    drag(60, 140, 2);
    EXPECT_EQ(pastTop(), -320);
}

}  // namespace
}  // namespace zelkor
