// A player who has only the screen to touch fights, falls and shops, and finds the results after a relaunch.
#include "frame/moreMath.h"
#include "interface/moveStick.h"
#include "platform/native/system.h"
#include "profile/dailySacrifice.h"
#include "support/storeTest.h"

namespace zelkor {
namespace {

class TouchScenario : public StoreTest {
protected:
    static constexpr int THUMB = 7;

    void relaunch() {
        game->relaunch();
        game->waitForScene();
    }

    void pushStick(Vec2 direction) {
        const Vec2 rest = g_ui->moveStick().restPosition();
        game->touch(TouchPhase::BEGAN, THUMB, rest);
        game->touch(TouchPhase::MOVED, THUMB, rest + vectorNormalizedSafe(direction) * 30);
    }
    void liftThumb() { game->touch(TouchPhase::ENDED, THUMB, g_ui->moveStick().restPosition()); }

    // Steps towards the oldest enemy and swings, again and again. The hero can't be hurt, and keeps off the edge.
    bool fightUntil(const std::function<bool()>& isDone) {
        constexpr double PATIENCE = 120'000;

        g_invincible = true;
        for (const double start = game->now(); !isDone() && game->now() - start < PATIENCE;) {
            const std::vector<Npc*> foes = enemies();
            const bool isNearEdge = lengthBetween({}, g_hero->position()) > 0.7 * Level::radius;
            pushStick((foes.empty() || isNearEdge ? Vec2{} : foes.front()->position()) - g_hero->position());
            wait(100);
            liftThumb();
            game->tap(g_ui->attackButton().position());
            wait(100);
        }
        g_invincible = false;
        return isDone();
    }

    void walkOffTheEdge() {
        pushStick({1, 0});
        ASSERT_TRUE(waitUntil([] { return g_game->isGameOver(); }));
        liftThumb();
        ASSERT_TRUE(waitUntil([] { return g_ui->gameOverMenu != nullptr; }));
        wait(1200);  // the buttons slide in
    }
};

TEST_F(TouchScenario, WinningLevelFiveBringsTheFirstAbility) {
    launch({{"maxLevel", 5.0}});
    startRun(5);
    holdWaves(false);
    ASSERT_TRUE(fightUntil([] { return g_ui->isGrowingInPower(); }));
    ASSERT_TRUE(waitUntil([] { return g_game->isPaused(); }));
    buy(Power::PUSH);

    relaunch();
    EXPECT_EQ(g_player->maxLevel, 6);
    EXPECT_TRUE(g_player->hasAbility(Power::PUSH));
}

TEST_F(TouchScenario, AFallIsCountedAndABoostIsPaidFor) {
    launch({{"maxLevel", 11.0}, {"xp", 250.0}});
    startRun(11);
    wait(600);
    walkOffTheEdge();
    select(Power::SHIELD);
    press(ButtonFrame::CHECK);
    press("UI/buttonContinue.png");
    EXPECT_TRUE(waitUntil([] { return g_hero && g_hero->hasShield; }));

    relaunch();
    EXPECT_EQ(g_player->timesDead, 1);
    EXPECT_EQ(g_player->xp, 50);
}

TEST_F(TouchScenario, AChallengeIsFinishedTheNextIsRushedAndADayLaterReplaced) {
    constexpr int SWORDMEN = 16;
    const int steps = sacrificeRow(SWORDMEN)->amount;
    launch({{"maxLevel", 60.0}, {"xp", 500.0}});
    g_player->currentSacrificeIndex = SWORDMEN;
    g_player->sacrificeCompletion = (steps - 1.0) / steps;
    g_player->dailySacrificeTimeStamp = g_system->calendarTime();
    startRun(51);
    spawn(SpawnType::SOLDIER, {40, 0});
    ASSERT_TRUE(fightUntil([this] { return game->shows("Sacrifice Complete"); }));
    ASSERT_TRUE(waitUntil([] { return g_player->currentSacrificeIndex == 0; }));
    relaunch();
    EXPECT_EQ(g_player->currentSacrificeIndex, 0);
    EXPECT_EQ(g_player->lastSacrificeIndex, SWORDMEN);

    startRun(51);
    wait(600);
    walkOffTheEdge();
    const int powerLeft = g_player->xp - 500;
    press("UI/sacrificesButton.png");
    press("Rush New Sacrifice 500 @");
    const int rushed = g_player->currentSacrificeIndex;
    ASSERT_NE(rushed, 0);
    relaunch();
    EXPECT_EQ(g_player->currentSacrificeIndex, rushed);
    EXPECT_EQ(g_player->xp, powerLeft);

    game->setDate("2026-03-02T13:00:00");
    startRun(51);
    relaunch();
    EXPECT_EQ(g_player->lastSacrificeIndex, rushed);
    EXPECT_THAT(g_player->currentSacrificeIndex, testing::Not(testing::AnyOf(0, rushed)));
}

}  // namespace
}  // namespace zelkor
