// The button, and the dialog that is built on it.

#include "interface/button.h"

#include "interface/dialog.h"
#include "platform/display/scrollView.h"
#include "platform/display/stage.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using enum TouchPhase;

// The place of the test button, clear of the dialog's own buttons, so that a tap here is meant for
// nothing else.
constexpr Vec2 SPOT{240, 40};
// Long enough for the dialog's pop to end; until then it refuses to be hidden.
constexpr double POP_TIME = 350;

// Starts a run and puts one button on the stage whose releases are counted. The dialog tests share
// this fixture.
class ButtonTest : public GameTest {
protected:
    void SetUp() override {
        startRun();
        button = &g_stage->add<Button>(ButtonFrame::INFO, ButtonOptions{.position = SPOT, .onRelease = count()});
    }

    // Callbacks made here all feed the same counter, so a test with several buttons sees their
    // sum. They hold the fixture by pointer and must not outlive it.
    Callback count() {
        return [this] { ++releases; };
    }

    Ref<Button> button;
    int releases = 0;
};

TEST_F(ButtonTest, AReleaseCountsOnlyInsideAnEnabledButton) {
    game->touch(BEGAN, 1, SPOT);
    EXPECT_GT(button->xScale, 1);
    // Sliding 60 to the side leaves the button: it drops its pressed size at once, and the release
    // out there does not count.
    game->touch(MOVED, 1, SPOT + Vec2{60, 0});
    EXPECT_EQ(button->xScale, 1);
    game->touch(ENDED, 1, SPOT + Vec2{60, 0});
    button->setEnabled(false);
    game->tap(SPOT);
    EXPECT_EQ(releases, 0);

    button->setEnabled(true);
    game->tap(SPOT);
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, TwoFingersOnOneButtonLeaveItItsSize) {
    // Both fingers go down before either is lifted. The pair must count as one release, and the
    // size must come back to exactly 1, not be enlarged twice.
    for (const TouchPhase phase : {BEGAN, ENDED}) {
        for (const int finger : {1, 2}) game->touch(phase, finger, SPOT);
    }
    EXPECT_EQ(button->xScale, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, APanelThatTakesTheFocusShutsOutOtherButtonsEvenInMidPress) {
    game->touch(BEGAN, 1, SPOT);
    // The dialog takes the focus between press and release, so the button must give up the press
    // and its enlarged size.
    g_dialog->show("Title", "");
    game->touch(ENDED, 1, SPOT);
    game->tap(SPOT);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(button->xScale, 1);

    // A button that ignores the focus still answers while the dialog is open.
    button->ignoreFocus = true;
    game->tap(SPOT);
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, ADragHandsTheTouchToTheScrollView) {
    auto& view = g_stage->add<ScrollView>(Vec2{100, 100}, "UI/abilityUsageMask.png", 500);
    view.setPosition({240, 160});
    const Button& row = view.content().add<Button>(
        ButtonFrame::INFO, ButtonOptions{.position = {0, 50}, .scrollView = &view, .onRelease = count()});
    // A drag of 5 still counts as a tap and makes the one release. At 6 the scroll view takes the
    // touch over, so the count stays at 1 in the second round.
    for (const double drag : {5, 6}) {
        game->touch(BEGAN, 1, view.position());
        game->touch(MOVED, 1, view.position() - Vec2{0, drag});
        game->touch(ENDED, 1, view.position() - Vec2{0, drag});
        EXPECT_EQ(releases, 1) << drag;
        EXPECT_EQ(row.xScale, 1);
    }
}

using DialogTest = ButtonTest;

TEST_F(DialogTest, GivesBackTheBusyFlagAndTheFocusAsItFoundThem) {
    Panel& panel = g_stage->add<Panel>();
    // With the flag already set beforehand, closing the dialog must leave it set and not simply
    // clear it.
    for (const bool wasBusy : {false, true}) {
        g_ui->busy = wasBusy;
        g_ui->currentFocus = &panel;
        g_dialog->show("Title", "Text");
        g_dialog->hide(true);  // refused in mid-pop
        wait(POP_TIME);
        EXPECT_TRUE(g_ui->busy);
        game->press("UI/buttonSheet.png#1");
        EXPECT_FALSE(g_dialog->isShowing());
        EXPECT_EQ(g_ui->busy, wasBusy);
        EXPECT_EQ(g_ui->currentFocus, &panel);
    }
}

TEST_F(DialogTest, ASecondShowReplacesAllOfTheFirst) {
    // The Ref tells whether the picture is still alive; the second show must destroy it along with
    // the rest of the first.
    const Ref content = &g_dialog->add<Image>("UI/dialogBG.png");
    g_dialog->show("First", "", {.content = content});
    g_dialog->show("Second", "");
    // The game is paused while the dialog is up, and after hiding it neither the busy flag nor a
    // menu may be left over.
    g_game->pause(true);
    wait(POP_TIME);
    EXPECT_FALSE(content);
    g_dialog->hide();
    wait(POP_TIME);
    EXPECT_FALSE(g_dialog->isShowing() || g_ui->busy || g_ui->isMenuON());
}

TEST_F(DialogTest, TheControllerPressesTheFirstTwoButtonsOnceEach) {
    g_dialog->show("Title", "", {.buttons = {{.onComplete = count()}, {.imageIndex = ButtonFrame::CROSS}}});
    wait(POP_TIME);
    // The key goes down and is not let go: held over several frames, it must still count as one
    // press.
    game->key("buttonA", KeyPhase::DOWN);
    wait(100);
    EXPECT_EQ(releases, 1);
    game->key("buttonB");
    EXPECT_FALSE(g_dialog->isShowing());
}

}  // namespace
}  // namespace zelkor
