/*
 * Checks the arena's bounds, the timing of waves, the intermission after a boss, the win at level
 * 100 and the building of each kind of spawn. The timing tests drive a running game and measure
 * each stage from the moment the one before was seen, so their numbers add up along a test. Test
 * and game share their state through globals such as g_game, g_player and g_currentLevel, which
 * the tests both set and read.
 */
#include <set>

#include "application.h"
#include "arena/pillar.h"
#include "arena/waveNotation.h"
#include "frame/clock.h"
#include "platform/time/scheduler.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using namespace waveNotation;
using testing::Contains;

// Tolerance in ms for the timed expectations, since an event is noticed a little after it is due.
constexpr double A_FEW_FRAMES = 70;

class LevelTest : public GameTest {
protected:
    // The ms of frames until it is true.
    double timeUntil(const std::function<bool()>& isDone) {
        // A timeout is a non-fatal failure, because gtest's ASSERT macros need a function that
        // returns void. The caller then gets roughly 25,000 and goes on.
        const double began = g_time;
        EXPECT_TRUE(waitUntil(isDone, 25'000));
        return g_time - began;
    }
    // Returns about 0 if an enemy is already alive, so the wave before has to be killed first.
    double timeUntilWave() {
        return timeUntil([] { return g_game->liveEnemies > 0; });
    }
    double timeUntilMessage() {
        return timeUntil([this] { return game->shows("You have defeated"); });
    }

    // The boss is a BLUE_SOLDIER at whatever level is passed, so it is the level that decides what
    // follows: an intermission at 10, the win at 100.
    void defeatBossAt(int level) {
        launch({{"maxLevel", 100.0}});
        startRun(level);
        spawn(SpawnType::BLUE_SOLDIER, {0, 140}).die();
        holdWaves(false);
    }
};

TEST(Arena, ItsEdgeCountsAsInsideAndTheInnerCirclesAsOutside) {
    EXPECT_FALSE(Level::outOfBounds({174, 0}));
    EXPECT_TRUE(Level::outOfBounds({174.01, 0}));
    // The distance is a difference of squares, negative inside: at the centre 0 - 174 * 174 =
    // -30276.
    EXPECT_EQ(Level::outOfBoundsDistance({}), -30276);
    // A point beyond the inner circle is drawn back onto it in its own direction, here from 200 to
    // 134. A point exactly on that circle already counts as out, unlike one on the outer edge.
    EXPECT_EQ(Level::adjustForOutOfBoundsFirm({200, 0}).point, Vec2(134, 0));
    EXPECT_TRUE(Level::adjustForOutOfBoundsFirm({134, 0}).wasOut);
    EXPECT_FALSE(Level::adjustForOutOfBoundsFirm({100, 0}).wasOut);
}

TEST_F(LevelTest, WhatFallsOffTheFarSideGoesBehindThePillar) {
    launch();
    Group& thing = g_creatureLayer->add<Group>();
    thing.y = 10;
    // Positive y is the near side: the object is refused there, while at -10 it is moved below the
    // first child of the background layer.
    EXPECT_FALSE(g_currentLevel->insertFallingObject(thing));
    thing.y = -10;
    EXPECT_TRUE(g_currentLevel->insertFallingObject(thing));
    EXPECT_TRUE(thing.isWithin(g_backgroundLayer->child(0)));
}

TEST_F(LevelTest, AWaveComesAfterItsCountdownAndItsEndRaisesTheLevel) {
    launch({{"maxLevel", 7.0}});
    game->start({.level = 1});
    EXPECT_NEAR(timeUntilWave(), 1000 + 4800, A_FEW_FRAMES);

    // The longer delay holds for one wave. The next one below comes after 1000 + 2000 = 3000 ms in
    // which the interface is not busy, against 12,000 here.
    g_currentLevel->setTemporarySpawnTimeDelay(9000);
    g_game->instaKillEnemies();
    EXPECT_NEAR(timeUntilWave(), 12'000, A_FEW_FRAMES);
    EXPECT_EQ(g_player->currentLevel, 2);

    g_game->instaKillEnemies();
    wait(1000);
    // No wave may start while the interface is busy. Had one come in these 3000 ms, the time
    // measured afterwards would be about 0 instead of 2000.
    g_ui->busy = true;
    wait(3000);
    g_ui->busy = false;
    EXPECT_NEAR(timeUntilWave(), 2000, A_FEW_FRAMES);
    EXPECT_EQ(g_player->currentLevel, 3);
}

// Each spawn's delay should be first + index * step + a random part between 0 and spread. For
// over(900, ...) with three slimes the step is 900 / 3 = 300, and after(40) turns a first delay of
// 600 into 640 with no random part at all.
TEST_F(LevelTest, AGroupsDelaysFollowItsPace) {
    const struct {
        int level;
        WaveGroup group;
        double first, step, spread;
    } cases[] = {{7, burst(slime, slime), 100, 50, 800},
                 {20, trickle(slime, slime), 600, 500, 3000},
                 {20, trickle(slime, slime, slime, slime, slime, slime, slime, slime), 600, 500, 3500},
                 {9, over(900, slime, slime, slime), 600, 300, 300},
                 {9, trickle(slime.after(40), slime.after(40)), 640, 500, 0}};
    startRun();
    for (const auto& [level, group, first, step, spread] : cases) {
        g_player->currentLevel = level;
        std::vector<double> randomParts;
        for (int round = 0; round < 20; ++round) {
            g_currentLevel->spawnWave({group});
            double earliest = first;
            for (const Npc* enemy : enemies()) {
                // Takes the fixed part off the delay and moves it on by one step, so 600, 1100,
                // 1600 for a step of 500. This relies on enemies() listing them in the order of
                // the group.
                randomParts.push_back(enemy->spawnDelay - std::exchange(earliest, earliest + step));
            }
            // Survivors would turn up in the next round's enemies() and be measured twice.
            g_game->instaKillEnemies();
        }
        // Also keeps min and max below from being called on an empty range, which is undefined.
        ASSERT_EQ(randomParts.size(), 20 * group.spawns.size());
        // The smallest part must lie in the lowest fifth of the spread and the largest in the
        // highest: 0 to 600 and 2400 to 3000 for a spread of 3000. A spread of 0 leaves no
        // tolerance, so those delays must be exact.
        EXPECT_NEAR(std::ranges::min(randomParts), 0.1 * spread, 0.1 * spread);
        EXPECT_NEAR(std::ranges::max(randomParts), 0.9 * spread, 0.1 * spread);
    }
}

TEST_F(LevelTest, AfterABossTheHeroMustStandAtTheChargedFace) {
    defeatBossAt(10);
    EXPECT_NEAR(timeUntilMessage(), 5300, A_FEW_FRAMES);
    EXPECT_TRUE(g_ui->busy);
    EXPECT_NEAR(timeUntil([] { return !g_ui->busy; }), 4700, A_FEW_FRAMES);
    EXPECT_EQ(g_player->currentLevel, 11);

    g_hero->setPosition({0, 100});
    wait(7000);
    EXPECT_FALSE(AM->isPlayingStream());
    g_hero->setPosition({0, 40});
    wait(2000);
    // Stepping away for a moment starts the count again. If the 2000 ms already spent at the face
    // still counted, only about 500 would be left, not 2500.
    g_hero->setPosition({0, 50});
    wait(100);
    g_hero->setPosition({0, 40});
    EXPECT_NEAR(timeUntil([] { return !g_currentLevel->isIntermission(); }), 2500, A_FEW_FRAMES);
    EXPECT_TRUE(AM->isPlayingStream());

    // A wave without enemies counts as cleared, so the level rises with nothing killed.
    g_noEnemies = true;
    EXPECT_NEAR(timeUntil([] { return g_player->currentLevel == 12; }), 3000, A_FEW_FRAMES);
}

TEST_F(LevelTest, TheHerosDeathEndsAnIntermission) {
    defeatBossAt(10);
    // The death falls before the message, which is due at 5300 ms, and the check at 6000 comes
    // after it, so a sequence that ran on would be seen.
    wait(4000);
    g_hero->die();
    wait(2000);
    EXPECT_FALSE(g_currentLevel->isIntermission() || g_ui->busy);
    EXPECT_EQ(g_player->currentLevel, 10);
}

TEST_F(LevelTest, TheLastBossBringsTheWinWhichADeathCannotUndo) {
    defeatBossAt(100);
    EXPECT_NEAR(timeUntilMessage(), 8000, A_FEW_FRAMES);
    wait(1000);
    g_hero->die();
    wait(12'000);
    EXPECT_THAT(game->texts(), Contains("zelkor"));
    EXPECT_TRUE(g_ui->busy);
    EXPECT_NEAR(timeUntil([] { return g_game->isGameOver(); }), 5000, 200);
    EXPECT_TRUE(g_game->isWon() && g_fadeRect->isVisible);

    // Visibility alone does not settle the order: the focused panel must be the last child of the
    // scene and the fade rectangle the one just before it.
    const Group& scene = *g_game;
    EXPECT_EQ(&scene.child(scene.numChildren() - 1), g_ui->currentFocus.get());
    EXPECT_EQ(&scene.child(scene.numChildren() - 2), g_fadeRect.get());
}

TEST_F(LevelTest, ClearingTheLastLevelWithoutABossWinsToo) {
    launch();
    g_noEnemies = true;
    game->start({.level = 100});
    // The first 5800 ms are the 1000 + 4800 that a first wave takes. The sum of 23,600 stays just
    // under the 25,000 at which timeUntil gives up.
    EXPECT_NEAR(timeUntil([] { return g_game->isWon(); }), 5800 + 17'800, 200);
}

TEST_F(LevelTest, GivingUpDuringTheWinEndsIt) {
    startRun(100);
    g_currentLevel->gameWin();
    wait(8000);
    g_game->abandonRun();
    wait(11'000);
    EXPECT_FALSE(g_game->isWon() || g_fadeRect->isVisible);
}

TEST_F(LevelTest, TheFactoryBuildsEveryKindByItsExactName) {
    startRun();
    // Names are matched with their case, so a capital letter finds nothing.
    EXPECT_FALSE(spawnTypeNamed("Soldier"));
    for (const auto& [name, title] : {std::pair{"blueSoldier", "Sir Steadfast"},
                                      {"bigSlime", "The Big Green One"},
                                      {"bossFanatic", "Grand Zealot"},
                                      {"longshot", "Longshot"},
                                      {"bossBat", "Fangz"},
                                      {"brawler", "Mc Fisto"},
                                      {"redWizard", "El Scorcho"},
                                      {"bigRedSlime", "The Big Red One"},
                                      {"darkKnight", "The Dark Knight"},
                                      {"necromancer", "SkullRaiser"}}) {
        // The cast is unchecked, so this list may hold only names whose spawn is an Npc.
        EXPECT_EQ(static_cast<Npc*>(game->spawn(spawnTypeNamed(name).value()))->params.bossName, title);
    }
    std::set<SpawnType> named;
    for (const std::string_view name :
         {"soldier",    "slime",       "bat",       "archer",        "soldier2",  "redSlime",       "soldier3",
          "fanatic",    "wizard",      "berserker", "golem",         "skeleton",  "skeletonArcher", "blueSoldier",
          "bigSlime",   "bossFanatic", "longshot",  "bossBat",       "brawler",   "redWizard",      "bigRedSlime",
          "darkKnight", "necromancer", "cake",      "treasureChest", "lootGnome", "bear",           "flappy"}) {
        const std::optional type = spawnTypeNamed(name);
        ASSERT_TRUE(type) << name;
        named.insert(*type);
    }
    // The set drops duplicates, so 28 also proves that no two names lead to the same kind.
    EXPECT_EQ(named.size(), 28U);
    // FLAPPY has to stay the last enumerator, or kinds added behind it go untested. The chest is
    // the one kind for which spawn returns null.
    for (int type = 0; type <= static_cast<int>(SpawnType::FLAPPY); ++type) {
        EXPECT_EQ(game->spawn(SpawnType{type}) == nullptr, SpawnType{type} == SpawnType::TREASURE_CHEST) << type;
    }
}

}  // namespace
}  // namespace zelkor
