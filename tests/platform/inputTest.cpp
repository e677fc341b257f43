/*
 * Posts keys, touches, axes and system events to the platform and compares what the game hears, as
 * short texts in an InputLog, with what is expected. Taking the log empties it, so each check
 * covers only what came since the last one. The alert cases use the same fixture and check two
 * things: the answers that came back, and that the game heard nothing of the keys and touches that
 * gave them.
 */
#include <gmock/gmock.h>

#include "platform/display/stage.h"
#include "platform/native/system.h"
#include "platform/time/scheduler.h"
#include "support/inputLog.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public PlatformTest {
protected:
    // The first frame reports the start. Taking it here lets each case begin with an empty log.
    InputTest() {
        step();
        EXPECT_THAT(log.take(), ElementsAre("start"));
    }

    // Leaves a key, an axis of controller 7 and a touch held, and drops their log entries so that
    // a case sees only the releases.
    void holdEverything() {
        send(ControllerEvent{7});
        send(KeyEvent{"left"});
        send(AxisEvent{7, 2, 1});
        touch(TouchPhase::BEGAN, {1, 1});
        log.take();
    }

    InputLog log;
};

TEST_F(InputTest, AReleaseWaitsUntilTwoFramesAfterItsPress) {
    g_input->post(KeyEvent{"space", KeyPhase::DOWN});
    g_input->post(KeyEvent{"space", KeyPhase::UP});
    g_input->post(TouchEvent{TouchPhase::BEGAN});
    g_input->post(TouchEvent{TouchPhase::ENDED});
    // The key goes down in the first frame and up in the third. The touch queued behind it waits
    // too, beginning in the third frame and ending in the fifth.
    step(2);
    EXPECT_THAT(log.take(), ElementsAre("space down"));
    step(2);
    EXPECT_THAT(log.take(), ElementsAre("space up", "began 0"));
    step();
    EXPECT_THAT(log.take(), ElementsAre("ended 0"));
}

TEST_F(InputTest, ASecondFingerNeedsMultitouchAndEachTouchKeepsItsStart) {
    touch(TouchPhase::BEGAN, {10, 20}, 1);
    touch(TouchPhase::BEGAN, {30, 40}, 2);
    // Finger 2 was turned away before this, so its later move is not heard either, while finger 3
    // is let in.
    g_input->enableMultitouch();
    touch(TouchPhase::MOVED, {31, 41}, 2);
    touch(TouchPhase::BEGAN, {50, 60}, 3);
    touch(TouchPhase::ENDED, {11, 21}, 1);
    EXPECT_THAT(log.take(), ElementsAre("began 1", "began 3", "ended 1"));
    EXPECT_EQ(log.lastTouch.start, Vec2(10, 20));
}

TEST_F(InputTest, LosingTheFocusReleasesWhatIsHeldOnce) {
    holdEverything();
    send(FocusLost{});
    // Both were already released by the loss of focus, so the real releases that follow must not
    // be heard again.
    send(KeyEvent{"left", KeyPhase::UP});
    touch(TouchPhase::ENDED, {1, 1});
    EXPECT_THAT(log.take(), ElementsAre("left up", "cancelled 0", "axis 2 0"));
}

TEST_F(InputTest, TimeStandsStillWhileSuspendedButTheCalendarRunsOn) {
    holdEverything();
    send(SystemEvent::SUSPEND);
    const double time = g_scheduler->now();
    const std::int64_t date = g_system->calendarTime();
    send(SystemEvent::SUSPEND);
    wait(5000);
    send(SystemEvent::RESUME);
    send(SystemEvent::RESUME);
    EXPECT_THAT(log.take(), ElementsAre("left up", "cancelled 0", "axis 2 0", "suspend", "resume"));
    // Of the five seconds spent suspended the game's clock sees a single frame, while the
    // calendar, which counts seconds, moves on by 5.
    EXPECT_DOUBLE_EQ(g_scheduler->now(), time + FRAME_MS);
    EXPECT_EQ(g_system->calendarTime(), date + 5);
}

TEST_F(InputTest, AnUnpluggedControllerLetsGoAndTheNextTakesItsPlace) {
    holdEverything();
    // A second controller does not displace the one in use. It is only remembered until controller
    // 7 is gone.
    send(ControllerEvent{3});
    EXPECT_EQ(g_input->controller(), 7);
    send(ControllerEvent{7, false});
    EXPECT_THAT(log.take(), ElementsAre("axis 2 0"));
    EXPECT_EQ(g_input->controller(), 3);
}

TEST_F(InputTest, OnlyAnUnhandledBackEndsTheApplicationAndExitComesOnce) {
    pressKey("back");
    g_input->onKey = [](const KeyEvent&) { return false; };
    // This key goes unhandled as well, yet the application must go on.
    pressKey("volumeUp");
    EXPECT_FALSE(platform->hasExited());
    pressKey("back");
    // The exit has already happened, so this call must not log a second one.
    platform->exit();
    EXPECT_THAT(log.take(), ElementsAre("back down", "back up", "exit"));
}

class AlertTest : public InputTest {
protected:
    void ask(int safeButton = 1) {
        g_system->showAlert(
            asker, "Title", "Sure?", {"Yes", "No"}, [this](int answer) { answers.push_back(answer); }, safeButton);
    }

    // Gives the middle of the button, or the origin where no node shows the label.
    static Vec2 button(std::string_view label) { return find(label, g_stage->overlay()).value_or(Vec2{}); }

    // Searches depth first, testing a node's own text before going into its children, and gives
    // nothing if no node matches.
    static std::optional<Vec2> find(std::string_view label, const Group& group) {
        for (int index = 0; index < group.numChildren(); ++index) {
            const Node& node = group.child(index);
            if (node.shownText() == label) return node.contentBounds().center();
            if (const Group* inner = node.asGroup()) {
                if (const auto found = find(label, *inner)) return found;
            }
        }
        return std::nullopt;
    }

    // Answers are tied to this owner: once it is renewed, an alert that is still open has nobody
    // to tell.
    Owner asker;
    std::vector<int> answers;
};

TEST_F(AlertTest, IsAnsweredByKeysAndControllerWithoutTheGameHearing) {
    const std::vector<std::vector<std::string>> ways{
        {"enter"}, {"right", "right", "space"}, {"p", "right", "left", "buttonA"}, {"back"}, {"buttonB"}};
    for (const auto& keys : ways) {
        ask();
        for (const std::string& key : keys) pressKey(key);
    }
    ask();
    send(AxisEvent{0, 1, 0.9});
    pressKey("buttonA");
    // Buttons count from 1, and 0 means dismissed by back or buttonB. The second "right" in a row
    // stays on the last button, and the pushed axis moves the choice as "right" does.
    EXPECT_THAT(answers, ElementsAre(1, 2, 1, 0, 0, 2));
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(AlertTest, StartsOnTheSafeButtonAndTakesNoKeyThatWasHeldAsItOpened) {
    for (const int safeButton : {1, 2}) {
        ask(safeButton);
        pressKey("enter");
    }
    EXPECT_THAT(answers, ElementsAre(1, 2));
    for (const std::string key : {"space", "buttonA", "enter"}) {
        answers.clear();
        send(KeyEvent{key, KeyPhase::DOWN});
        ask(2);
        // Time passes with the key still down, so that neither the old press nor its release may
        // answer.
        step(3);
        send(KeyEvent{key, KeyPhase::UP});
        EXPECT_THAT(answers, IsEmpty()) << key << " was held before the alert opened";
        pressKey(key);
        EXPECT_THAT(answers, ElementsAre(2)) << "a fresh " << key << " answers the safe button";
    }
}

TEST_F(AlertTest, IsAnsweredByATouchThatBeginsAndEndsOnOneButton) {
    ask();
    tap({5, 5});
    // Pressing one button and letting go over the other must choose neither.
    touch(TouchPhase::BEGAN, button("No"));
    touch(TouchPhase::ENDED, button("Yes"));
    EXPECT_THAT(answers, IsEmpty());
    tap(button("No"));
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_EQ(g_stage->overlay().numChildren(), 0);
}

TEST_F(AlertTest, ReleasesWhatIsHeldAndHandsTheInputBackAfterTheLastOne) {
    holdEverything();
    ask();
    ask();
    // Answers one of the two alerts. The next enter closes the other without an answer, and only
    // then does x reach the game.
    pressKey("enter");
    asker.renew();
    pressKey("enter");
    pressKey("x");
    EXPECT_THAT(answers, ElementsAre(1)) << "an asker that is gone gets no answer";
    EXPECT_THAT(log.take(), ElementsAre("left up", "cancelled 0", "axis 2 0", "x down", "x up"));
}

}  // namespace
}  // namespace zelkor
