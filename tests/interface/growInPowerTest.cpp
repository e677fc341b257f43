/*
 * Drives the popup that announces a stronger sword, from the level-up that triggers it to the
 * purchase or button that ends it. The fixture's reach() sets up a run and triggers the popup,
 * waitForPopup() lets time pass until the game pauses for it, and expectPlay() checks that nothing
 * of it is left. The popup comes some time after the level-up, so a test that wants its buttons
 * has to wait first.
 */
#include "support/storeTest.h"

namespace zelkor {
namespace {

constexpr auto HEADLINE = "Your sword has grown in power!";

class GrowInPowerTest : public StoreTest {
protected:
    void reach(int level, Record saved = {}) {
        // Replaces a maxLevel passed in. The run starts at the saved record, so a single level-up
        // beats it: reach(6) saves 5, starts at 5 and climbs to 6.
        saved["maxLevel"] = level - 1.0;
        launch(saved);
        startRun(level - 1);
        wait(600);
        g_player->levelUp();
    }
    void waitForPopup() {
        // A failed ASSERT leaves this helper alone; the calling test runs on.
        ASSERT_TRUE(waitUntil([] { return g_game->isPaused(); }));
    }
    void expectPlay() {
        EXPECT_FALSE(game->shows(HEADLINE));
        EXPECT_EQ(g_game->state, GameState::PLAY);
        EXPECT_FALSE(g_ui->busy);
        EXPECT_FALSE(g_ui->isMenuON());
    }
};

TEST_F(GrowInPowerTest, LeadsAFirstUserToBuyAnAbilityWithTheGift) {
    reach(6);
    waitForPopup();
    EXPECT_TRUE(game->shows("You Gain 5000 power"));
    // While the gift can still buy something there is no check button, and neither a stray tap nor
    // togglePause() gets past the popup.
    EXPECT_FALSE(game->shows(buttonImage(ButtonFrame::CHECK)));
    game->tap({240, 300});
    togglePause();
    EXPECT_TRUE(g_game->isPaused());

    buy(Power::FREEZE);
    expectPlay();
    EXPECT_TRUE(isOnHud(Power::FREEZE));
    game->relaunch();
    game->waitForScene();
    // The gift of 5000 is spent whole, and reading it after a relaunch proves that purchase and
    // balance were saved.
    EXPECT_EQ(g_player->xp, 0);
    EXPECT_TRUE(g_player->hasAbility(Power::FREEZE));
}

TEST_F(GrowInPowerTest, LetsAFirstUserOutWhenNothingIsAffordableAndShowsTheWayToTheStore) {
    reach(16, {{"HEARTS", 1.0}, {"maxHealth", 5.0}, {"SHIELDS", 1.0}, {"maxShields", 5.0}});
    waitForPopup();
    press(ButtonFrame::CHECK);
    EXPECT_EQ(g_dialog->title(), "ABILITIES");
    EXPECT_TRUE(g_game->isPaused());
    press(ButtonFrame::CHECK);
    expectPlay();
    EXPECT_TRUE(g_ui->pauseButton().arrow);

    // Opening the panel uses up the arrow and brings an explanation, which must not come back when
    // the panel is closed and opened again.
    togglePause();
    EXPECT_FALSE(g_ui->pauseButton().arrow);
    EXPECT_EQ(g_dialog->title(), "Abilities Screen");
    press(ButtonFrame::CHECK);
    togglePause();
    togglePause();
    EXPECT_EQ(g_ui->pauseMenu->getState(), PauseScreen::State::ABILITIES);
    EXPECT_EQ(g_player->firstUserExplanation, 1);
}

// The gift pays for a first heart, not for a second.
TEST_F(GrowInPowerTest, PointsAFirstUserAtTheBuyOptionAffordableOrNot) {
    for (const double hearts : {0.0, 1.0}) {
        reach(16, {{"HEARTS", hearts}, {"maxHealth", 4 + hearts}});
        waitForPopup();
        const StoreItem& tile = *findTile(Power::HEARTS);
        EXPECT_EQ(canBuy(tile.item), hearts == 0);
        game->tap(tile.localToContent({}));
        wait(DIALOG_TIME);
        const std::vector<Button*> options = allWithin<Button>(tile);
        EXPECT_TRUE(std::ranges::any_of(options, [](const Button* option) { return option->arrow; })) << hearts;
    }
}

TEST_F(GrowInPowerTest, StaysOpenAfterARefusedPurchaseAndOutlastsAnotherCutScene) {
    reach(25);
    wait(2000);
    // Ends a cut-scene while the popup is on its way, which must not cancel it.
    g_ui->pauseForCutScene(false);
    waitForPopup();
    buy(Power::INFERNO);
    EXPECT_EQ(g_dialog->title(), "Not enough power");
    // The first check closes the refusal, the second the popup beneath it.
    press(ButtonFrame::CHECK);
    EXPECT_TRUE(game->shows(HEADLINE));
    EXPECT_TRUE(g_game->isPaused());
    press(ButtonFrame::CHECK);
    expectPlay();
}

TEST_F(GrowInPowerTest, NeverOutlivesAHeroWhoDiesWhileItIsOnItsWay) {
    for (const double delay : {100, 1700, 3900}) {
        reach(6);
        wait(delay);
        g_hero->die();
        ASSERT_TRUE(waitUntil([] { return g_game->isGameOver(); })) << delay;
        // Gives a popup that is still scheduled the time to come up.
        wait(4200);
        EXPECT_FALSE(game->shows(HEADLINE));
        EXPECT_TRUE(g_game->isGameOver());
        // The gift is credited although its popup is never seen.
        EXPECT_EQ(g_player->xp, 5000);
    }
}

}  // namespace
}  // namespace zelkor
