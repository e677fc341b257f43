// The screen between two runs, worked by touches as a player would.
#include <set>

#include "frame/ctrans.h"
#include "interface/dialog.h"
#include "interface/uiBoostBar.h"
#include "interface/uiGameOverMenu.h"
#include "support/storeTest.h"

namespace zelkor {
namespace {

constexpr auto CONTINUE = "UI/buttonContinue.png";
constexpr auto LEVEL_SELECT = "UI/buttonLevelSelect.png";
constexpr auto ENDLESS = "UI/buttonEndless.png";
constexpr auto CLASS = "UI/buttonBlank.png";
constexpr auto DAILY = "UI/sacrificesButton.png";
constexpr auto CHECKMARK = "UI/buttonCheckmark.png";

class GameOverMenuTest : public StoreTest {
protected:
    // The saved level is 1 whatever maxLevel is, so a later start elsewhere comes from the menu.
    // The factor 1.0 turns the counts into the doubles that a record holds.
    void playWith(int maxLevel, int xp = 0) {
        launch({{"maxLevel", 1.0 * maxLevel}, {"currentLevel", 1.0}, {"xp", 1.0 * xp}, {"sessions", 5.0}});
        game->start({1});
    }
    // Needs a run to abandon, so a test that opens the menu again has to start one in between. The
    // wait gives the menu time to take presses.
    void openMenu() {
        g_game->abandonRun();
        wait(1400);
    }
    void expectRunAt(int level) {
        EXPECT_FALSE(g_ui->isMenuON() || g_ui->busy || g_game->isGameOver());
        EXPECT_EQ(g_game->mode, GameMode::NORMAL);
        EXPECT_EQ(g_player->currentLevel, level);
    }
};

TEST_F(GameOverMenuTest, AFallIsCommentedOnBeforeTheMenuTakesAnyStart) {
    startRun();
    wait(4100);
    // 30 past the level's radius he has no ground under him, and no blow has touched him.
    g_hero->setPosition({Level::radius + 30, 0});
    ASSERT_TRUE(waitUntil([] { return g_game->isGameOver(); }));
    wait(200);
    std::string shown;
    // A message may be shown as several texts, so they are joined with line breaks, "a" and "b" to
    // "a\nb", before the whole is looked up among the messages for this ending.
    for (const std::string& line : game->texts()) shown += (shown.empty() ? "" : "\n") + line;
    EXPECT_THAT(messagesFor(Ending::UNHURT_FALL), testing::Contains(shown));

    ASSERT_TRUE(waitUntil([] { return g_ui->gameOverMenu != nullptr; }));
    // The menu exists by now but isn't ready, so the shortcut must not start a run. After the
    // further wait the button does.
    game->key("p");
    EXPECT_TRUE(g_game->isGameOver());

    wait(1200);
    press(CONTINUE);
    expectRunAt(1);
}

TEST_F(GameOverMenuTest, OffersMoreAsThePlayerGetsFurther) {
    struct Case {
        int maxLevel;
        bool hasFullMenu;
        bool hasEndless;
        int continueLevel;
    };
    // The cases sit on both sides of each threshold: 10 and 11 for the full menu, 24 and 25 for
    // endless. Continue goes back to the first level of the current ten: 24 gives 21, and 100
    // gives 91, not 101.
    for (const Case& c : {Case{10, false, false, 1},
                          {11, true, false, 11},
                          {24, true, false, 21},
                          {25, true, true, 21},
                          {100, true, true, 91}}) {
        SCOPED_TRACE(c.maxLevel);
        playWith(c.maxLevel);
        openMenu();
        EXPECT_EQ(game->shows(LEVEL_SELECT), c.hasFullMenu);
        // The daily button has two pictures, and either one counts as shown.
        EXPECT_EQ(game->shows(DAILY) || game->shows("UI/sacrificesButtonOn.png"), c.hasFullMenu);
        EXPECT_EQ(game->shows(buttonImage(ButtonFrame::PRO_TIP)), c.hasFullMenu);
        EXPECT_EQ(game->shows(ENDLESS), c.hasEndless);
        press(CONTINUE);
        expectRunAt(c.continueLevel);
    }
}

TEST_F(GameOverMenuTest, ItsTimersAreStashedUntilTheNextRunBegins) {
    playWith(25);
    g_player->currentLevel = 12;  // so that the walk passes a boss
    openMenu();
    // The match is exact but for the order: a third timer left in the stash fails as well.
    EXPECT_THAT(timerStash, testing::UnorderedElementsAre(testing::Key("menuStart"), testing::Key("progressTimer")));
    press(CONTINUE);
    EXPECT_TRUE(timerStash.empty());
}

TEST_F(GameOverMenuTest, AReachedLevelIsFreeAndTheNextIsBoughtForGood) {
    playWith(20, 999);
    openMenu();
    press(LEVEL_SELECT);
    // With 20 reached, the list goes one step past the player's own, to 21, and no further.
    EXPECT_FALSE(game->shows("31"));
    press("21");
    EXPECT_TRUE(game->shows("Unlock Level 21 now\nCOST: 1000 @"));
    press(ButtonFrame::CHECK);
    EXPECT_TRUE(g_game->isGameOver()) << "one short";
    // The refused purchase takes a second press before the list can be used again. Level 11 is
    // below the 20 reached, so it starts without a purchase.
    press(ButtonFrame::CHECK);
    press("11");
    expectRunAt(11);

    // 999 and 51 make 1050, so 50 are left after the price of 1000, and the relaunch below must
    // find just those.
    g_player->addXP(51);
    openMenu();
    press(LEVEL_SELECT);
    press("21");
    press(ButtonFrame::CHECK);
    expectRunAt(21);

    game->relaunch();
    game->waitForScene();
    EXPECT_EQ(g_player->maxLevel, 21);
    EXPECT_EQ(g_player->xp, 50);
}

TEST_F(GameOverMenuTest, EndlessModeIsAnnouncedInPlaceOfTheGiftsAndKeepsItsBestTime) {
    playWith(41);
    // Two gifts and the endless notice are due at once, and the notice has to win.
    g_player->nags = {.boost2 = true, .boost3 = true, .endless = true};
    openMenu();
    EXPECT_EQ(g_dialog->title(), "Endless");
    press(CHECKMARK);
    EXPECT_FALSE(g_dialog->isShowing());
    // The player began with 0, so all 800 come with the notice. The same figure after the endless
    // run shows that they are paid only once.
    EXPECT_EQ(g_player->xp, 800);

    press(ENDLESS);
    ASSERT_EQ(g_game->mode, GameMode::ENDLESS);
    // Waiting until just past 2000 ms makes the menu read 0:02.
    ASSERT_TRUE(waitUntil([] { return g_bestTime > 2000; }));
    openMenu();
    EXPECT_TRUE(game->shows("Endless Battle") && game->shows("Time 0:02"));
    EXPECT_FALSE(g_dialog->isShowing());
    EXPECT_EQ(g_player->xp, 800);

    game->relaunch();
    game->waitForScene();
    EXPECT_GT(g_player->endlessBestTime, 2000);
}

TEST_F(GameOverMenuTest, TheFirstBoostIsAGiftThatLastsOneRun) {
    playWith(11);
    g_player->nags.boost1 = true;
    openMenu();
    EXPECT_EQ(g_dialog->title(), "Boosts!");
    press(CHECKMARK);
    press(g_player->getItem(Power::SHIELD).imageIndex);
    press(ButtonFrame::CHECK);
    // He had 0 before and has 0 after, so the shield was covered by the gift.
    EXPECT_EQ(g_player->xp, 0);

    // The first run has the shield and the second must not. Each pass ends by opening the menu,
    // which the next pass needs for its first press.
    for (const bool isBoosted : {true, false}) {
        press(CONTINUE);
        holdWaves(true);
        wait(3000);
        EXPECT_EQ(g_hero->hasShield, isBoosted);
        openMenu();
    }
}

TEST_F(GameOverMenuTest, AChosenClassIsPlayedAndRemembered) {
    playWith(3);
    openMenu();
    press(CLASS);
    EXPECT_FALSE(game->shows(CONTINUE));
    press("Art/dwarf.png");
    EXPECT_FALSE(game->shows(buttonImage(ButtonFrame::BACK))) << "it would stand between the check and the cross";
    // The cross leaves the class as it was; only the check, pressed for the ninja below, changes
    // it.
    press(ButtonFrame::CROSS);
    EXPECT_EQ(g_player->currentClass, ClassName::HERO);
    EXPECT_TRUE(game->shows(buttonImage(ButtonFrame::BACK)));

    press("Art/ninja.png");
    EXPECT_EQ(g_dialog->title(), "ninja");
    press(ButtonFrame::CHECK);
    // The ninja is already chosen when his page opens again, so only the check is offered.
    press("Art/ninja.png");
    EXPECT_FALSE(game->shows(buttonImage(ButtonFrame::CROSS))) << "there is nothing left to decide";
    press(ButtonFrame::CHECK);
    press(ButtonFrame::BACK);
    EXPECT_TRUE(game->shows("Art/ninja.png"));
    press(CONTINUE);
    EXPECT_EQ(g_hero->characterClass().id, ClassName::NINJA);

    game->relaunch();
    game->waitForScene();
    EXPECT_EQ(g_player->currentClass, ClassName::NINJA);
}

TEST_F(GameOverMenuTest, TipsArePaidForAndCarryOnFromMenuToMenu) {
    playWith(11, 299);
    // 299 pays for two tips at 100 each. The 99 left are too few for a third, which opens no
    // dialog and takes nothing.
    std::set<std::string> tips;
    for (int menu = 0; menu < 2; ++menu) {
        openMenu();
        press(ButtonFrame::PRO_TIP);
        EXPECT_EQ(g_dialog->title(), "PRO TIP");
        // Takes the tip to be the last of the visible texts. Two entries in the set at the end
        // mean that the second menu didn't repeat the first one's tip.
        tips.insert(game->texts().back());
        press(ButtonFrame::CHECK);
        press(CONTINUE);
    }
    EXPECT_EQ(tips.size(), 2u);

    openMenu();
    press(ButtonFrame::PRO_TIP);
    EXPECT_FALSE(g_dialog->isShowing());
    EXPECT_EQ(g_player->xp, 99);
}

TEST_F(GameOverMenuTest, ShortcutsWorkOnlyWhileTheMenuIsVisibleAndFree) {
    playWith(21, 500);
    openMenu();
    // The loadout covers the menu here, so neither key may act, though the game is over and the
    // menu still exists.
    press(ButtonFrame::LOADOUT);
    wait(200);
    game->key("p");
    game->key("space");
    EXPECT_TRUE(g_game->isGameOver());
    EXPECT_FALSE(g_dialog->isShowing());

    press(ButtonFrame::BACK);
    EXPECT_TRUE(game->shows("500")) << "the power label is back";
    game->key("space");
    wait(DIALOG_TIME);
    EXPECT_EQ(g_dialog->title(), "Buy SHIELD");
    // Now an open dialog holds the menu, so the same key is ignored again until the cross has
    // closed it.
    game->key("p");
    EXPECT_TRUE(g_game->isGameOver());

    press(ButtonFrame::CROSS);
    game->key("p");
    expectRunAt(21);
    EXPECT_TRUE(waitUntil([] { return g_game->state == GameState::PLAY; }));
}

}  // namespace
}  // namespace zelkor
