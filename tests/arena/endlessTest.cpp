/*
 * Plays the endless mode to check when enemies come, what they cost, and whether a long run leaves
 * nodes behind. The fixture launches the game and starts a run with an invincible hero. Two tests
 * use `sweepUntil`, which clears the field as time passes and records first arrivals, while the
 * last one lets enemies gather between sweeps.
 */
#include <map>

#include "platform/display/stage.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

class EndlessTest : public GameTest {
protected:
    EndlessTest() {
        launch();
        g_invincible = true;
        game->start({.mode = GameMode::ENDLESS});
    }

    // Takes each enemy away as it is made, and notes the second in which each kind first came.
    void sweepUntil(double seconds) {
        // The condition does the work each time `waitUntil` tries it. `emplace` ignores a kind
        // that is already in the map, so the first time stands.
        const auto sweep = [&] {
            for (const Npc* enemy : enemies()) firstSeen.emplace(enemy->params.name, g_game->time / 1000);
            g_game->instaKillEnemies();
            return g_game->time >= seconds * 1000;
        };
        ASSERT_TRUE(waitUntil(sweep, seconds * 1000 + 2000));
    }

    std::map<CreatureName, double> firstSeen;
};

using LongEndlessTest = EndlessTest;

TEST_F(EndlessTest, TheFirstPoolIsSpentAfterThreeSecondsAndTheTimeStopsAtDeath) {
    sweepUntil(2.9);
    EXPECT_EQ(g_game->deadEnemies, 0);
    // At 1.25 to 1.5 points each, 13.8 points buy between 9 and 11 enemies, which is the range
    // allowed below.
    sweepUntil(14);
    // 13.8 points have come in, and the open kinds cost from 1.25 to 1.5.
    EXPECT_NEAR(g_game->deadEnemies, 10, 1);
    EXPECT_EQ(g_player->currentLevel, 1);

    g_hero->die();
    wait(1000);
    // Had the clock run on after his death, the second waited above would have made this about
    // 15'000.
    EXPECT_NEAR(g_bestTime, 14'000, 20);
    EXPECT_EQ(g_player->endlessBestTime, g_bestTime);
}

TEST_F(LongEndlessTest, EachKindComesOnlyAfterItsTime) {
    using enum CreatureName;
    sweepUntil(900);
    for (const auto& [name, minTime] : {std::pair{SLIME, 3},
                                        {ARCHER, 30},
                                        {SKELETON, 60},
                                        {BAT, 90},
                                        {WIZARD, 280},
                                        {BERSERKER, 360},
                                        {GOLEM, 550}}) {
        // The presence is checked first because `firstSeen[name]` would insert a missing kind with
        // the time 0.
        ASSERT_TRUE(firstSeen.contains(name)) << minTime;
        EXPECT_GT(firstSeen[name], minTime);
    }
}

TEST_F(LongEndlessTest, AQuarterOfAnHourOfFightingLeavesNothingBehind) {
    int nodesAfterAMinute = 0;
    for (int minute = 1; minute <= 15; ++minute) {
        for (int round = 0; round < 4; ++round) {
            // The comma makes the result false, so each wait lasts its full 15 seconds with the
            // hero held at the centre. Four rounds make up the minute.
            const auto holdHero = [] { return g_hero->setPosition({}), false; };
            waitUntil(holdHero, 15'000);
            g_game->instaKillEnemies();
        }
        ASSERT_TRUE(liveHero()) << minute;
        EXPECT_EQ(g_game->liveEnemies, std::ssize(enemies()));
        if (minute == 1) nodesAfterAMinute = g_stage->nodeCount();
    }
    // New waves are held back for 40 seconds before the nodes are counted against the first
    // minute's number.
    holdWaves(true);
    wait(40'000);
    EXPECT_GT(g_game->deadEnemies, 150);
    EXPECT_LT(g_stage->nodeCount(), nodesAfterAMinute + 300);
}

}  // namespace
}  // namespace zelkor
