// The gates of pausing, the back key, and what the end of a run closes.

#include "interface/bigMessage.h"
#include "interface/button.h"
#include "interface/dialog.h"
#include "interface/uiGameOverMenu.h"
#include "interface/uiPauseScreen.h"
#include "platform/input/input.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

constexpr std::string_view POPUP_TITLE = "Your sword has grown in power!";

class UiTest : public GameTest {
protected:
    void SetUp() override {
        startRun();
        wait(600);  // for the controls to slide in
    }

    static void reachMilestone() {
        // The record is set along with the level, so that the level-up to 6 counts as a new best
        // and brings the popup.
        g_player->currentLevel = g_player->maxLevel = 5;
        g_player->levelUp();
    }
};

TEST_F(UiTest, ThePausePanelClosesByItsButtonItsKeyOrAFingerLiftedOutsideIt) {
    const Vec2 outside{240, 2};
    const auto liftOutside = [&] {
        game->touch(TouchPhase::BEGAN, 1, outside);
        // The touch alone must not close the panel; the lift does. Otherwise the rest of the same
        // touch would reach the game underneath.
        EXPECT_TRUE(g_game->isPaused());
        game->touch(TouchPhase::ENDED, 1, outside);
    };
    const Callback ways[] = {[&] { game->tap(g_ui->pauseButton().position()); }, [&] { game->key("p"); }, liftOutside};
    for (const Callback& close : ways) {
        // Opened by the controller in each round, so that the ways of closing are compared from
        // the same start.
        game->key("buttonStart");
        wait(200);
        ASSERT_TRUE(g_game->isPaused() && g_ui->isMenuON());
        close();
        wait(200);
        EXPECT_EQ(g_game->state, GameState::PLAY);
        EXPECT_FALSE(g_ui->isMenuON() || g_ui->pauseMenu->isVisible);
        // The button's picture must come back to its resting size, and not stay as the press left
        // it.
        EXPECT_DOUBLE_EQ(g_ui->pauseButton().xScale, 0.5);
    }
}

TEST_F(UiTest, PausingIsRefusedWhenTheScreenIsNotThePlayers) {
    const std::pair<const char*, Callback> cases[] = {
        {"a dialog", [] { g_dialog->show("Title", ""); }},
        {"a cut-scene", [] { g_ui->pauseForCutScene(true); }},
        {"a falling hero", [] { g_hero->isFalling = true; }},
    };
    for (const auto& [name, begin] : cases) {
        // A fresh launch clears away the obstacle of the case before. SetUp() then starts the run
        // and waits for the controls, without which the tap could miss.
        launch();
        SetUp();
        begin();
        game->key("p");
        game->key("back");
        game->tap(g_ui->pauseButton().position());
        // A refused pause does not even create the panel, so its pointer stays null.
        EXPECT_FALSE(g_game->isPaused() || g_ui->pauseMenu) << name;
    }
}

TEST_F(UiTest, ThePauseKeyEndsNoPauseButItsOwn) {
    launch();
    // The title has a state of its own, which the key must leave as it is.
    const GameState duringTitle = g_game->state;
    game->key("p");
    EXPECT_EQ(g_game->state, duringTitle);
    EXPECT_FALSE(g_ui->isMenuON());

    startRun();
    reachMilestone();
    ASSERT_TRUE(waitUntil([] { return g_game->isPaused(); }));
    // The game is paused here by the popup, not by the panel, so the key must neither resume it
    // nor open anything over it.
    game->key("p");
    EXPECT_TRUE(g_game->isPaused());
    EXPECT_TRUE(game->shows(POPUP_TITLE));
}

TEST_F(UiTest, TheBackKeyPausesAndThenAsksToQuit) {
    game->key("back");
    ASSERT_TRUE(g_game->isPaused());
    // With the game paused already, the key asks its question. The answer No leads back to a state
    // in which the key can ask again.
    game->key("back");
    game->press("No");
    EXPECT_FALSE(game->hasQuit());
    game->key("back");
    game->press("Yes");
    EXPECT_TRUE(game->hasQuit());
}

TEST_F(UiTest, ABackKeyHeldWhenTheWindowLosesItsFocusIsNoPress) {
    game->key("back", KeyPhase::DOWN);
    // The key goes down but never up. Losing the focus ends the hold, and that end must not be
    // taken for a release that completes a press.
    g_input->post(FocusLost{});
    wait(100);
    EXPECT_FALSE(g_game->isPaused() || g_ui->isMenuON());
    EXPECT_FALSE(game->hasQuit());
}

TEST_F(UiTest, GameOverClosesADialogThatIsStillPoppingIn) {
    g_dialog->show("Title", "");
    // No time passes between the two calls, so the dialog is closed in the middle of its entrance.
    // The busy flag must go with it, or the game-over menu could not be used.
    g_game->gameOver();
    EXPECT_FALSE(g_dialog->isShowing() || g_ui->busy);
    // The cast gives null for a focus of another kind, so this also checks which menu took over.
    EXPECT_TRUE(dynamic_cast<GameOverMenu*>(g_ui->currentFocus.get()));
}

TEST_F(UiTest, ThePopupOfNewPowersDoesNotOutliveItsRun) {
    const Callback endings[] = {[] { g_game->gameOver(); }, [this] { startRun(); }};
    for (const Callback& endRun : endings) {
        // The delays end the run at different points of the popup's way. The wait after it is long
        // enough for a leftover step to show itself.
        for (const double delay : {100, 2000, 4500}) {
            launch();
            startRun();
            reachMilestone();
            // Read after the milestone, so that the gift is already in it; ending the run must
            // neither take it back nor pay it again.
            const int power = g_player->xp;
            wait(delay);
            endRun();
            wait(4500);
            EXPECT_FALSE(g_ui->isGrowingInPower() || g_game->isPaused() || g_ui->busy) << delay;
            EXPECT_EQ(g_player->xp, power);
        }
    }
}

TEST_F(UiTest, ACutSceneThatEndsMeanwhileDoesNotLeaveTheGameRunningUnderThePopup) {
    g_ui->pauseForCutScene(true);
    reachMilestone();
    wait(2000);
    // The end of the cut-scene falls between the milestone and its popup. By the last check 4500
    // have passed since the milestone, and the pause must be the popup's.
    g_ui->pauseForCutScene(false);
    wait(2500);
    EXPECT_TRUE(g_game->isPaused());
}

TEST_F(UiTest, TheBigMessageCallsBackWhenItHasFadedButNotIntoTheNextRun) {
    int calls = 0;
    showIntermissionMsg({"One", "Two"}, [&calls] { ++calls; });
    // Two texts take between 3600 and 3800 in all, and the callback comes once, at the end.
    wait(3600);
    EXPECT_EQ(calls, 0);
    wait(200);
    EXPECT_EQ(calls, 1);

    showIntermissionMsg({"One"}, [&calls] { ++calls; });
    // A new run removes the message at once, and its callback is dropped with it: the count stays
    // at 1 long after it was due.
    startRun();
    EXPECT_FALSE(game->shows("One"));
    wait(4000);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zelkor
