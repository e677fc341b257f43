/*
 * Checks that a run stays consistent when events overlap: objects removed during a step, pauses,
 * rival endings, and resets with work still pending. Most tests start a run, set something going,
 * wait on the test's clock, and then compare counters, positions or the game's state. The last two
 * cover the choice of songs and the saving of the profile.
 */
#include "support/gameTest.h"

#include "arena/item.h"
#include "arena/pillar.h"
#include "arena/treasureChest.h"
#include "interface/uiGameOverMenu.h"
#include "platform/display/stage.h"
#include "platform/time/scheduler.h"

namespace zelkor {
namespace {

using enum SpawnType;

// Counts its steps, and takes another object away in the first.
struct Stepper : GameObject {
    void enterFrame() override {
        ++steps;
        removeIfPresent(victim);
    }
    int steps = 0;
    Ref<GameObject> victim;
};

TEST_F(GameTest, EachObjectIsSteppedOnceWhateverTheOthersRemove) {
    startRun();
    // `last` removes the object between the other two, so a walk that loses its place would skip a
    // neighbour or step it twice. The victim's own steps are not read, since it may be gone.
    auto& first = g_objGroup->add<Stepper>();
    auto& victim = g_objGroup->add<Stepper>();
    auto& last = g_objGroup->add<Stepper>();
    last.victim = &victim;
    wait(FRAME_MS);
    EXPECT_EQ(first.steps, 1);
    EXPECT_EQ(last.steps, 1);
}

TEST_F(GameTest, APauseStopsTheWorldAndABusyInterfaceOnlyTheClock) {
    startRun();
    Npc& soldier = spawn(SOLDIER, {0, 150});
    // The soldier must be walking first, or standing still during the pause would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return soldier.isMoving(); }));
    const double time = g_game->time;
    const Vec2 position = soldier.position();

    g_game->pause(true);
    wait(500);
    EXPECT_EQ(soldier.position(), position);
    g_game->pause(false);
    g_ui->busy = true;
    wait(300);
    EXPECT_NE(soldier.position(), position);
    EXPECT_EQ(g_game->time, time);

    g_game->gameOver();
    // Neither pausing nor resuming may put a finished run back into play.
    for (const bool on : {true, false}) {
        g_game->pause(on);
        EXPECT_TRUE(g_game->isGameOver());
    }
}

TEST_F(GameTest, ARunHasOneEnding) {
    startRun();
    g_hero->die();
    // The hero's death comes first, so neither giving up the run nor the later win may replace its
    // menu or its result.
    g_game->abandonRun();
    wait(1000);
    const Ref<GameOverMenu> menu = g_ui->gameOverMenu;
    g_game->gameOver(true);
    wait(10'000);
    // Without this check, two null pointers would pass as the same menu on the next line.
    ASSERT_TRUE(menu);
    EXPECT_EQ(g_ui->gameOverMenu.get(), menu.get());
    EXPECT_FALSE(g_game->isWon());
}

TEST_F(GameTest, NothingOfARunActsAfterAReset) {
    // The cake gets a pointer to this wave, so it is static and outlives whatever the run still
    // has pending.
    static const WaveEntry ambush{{.spawns = {{SLIME}}}};
    startRun(5);
    // The count is taken right after a start, so that it can be compared with the one right after
    // the second start.
    const int nodes = g_stage->nodeCount();
    game->spawn(CAKE, {.position = Vec2{100, 0}, .spawnOnDestroy = &ambush});
    game->spawn(TREASURE_CHEST, {.spawnDelay = 2000});
    spawn(SOLDIER, {0, 100}).die();
    g_currentLevel->pillar->spitOutXP(200);
    g_currentLevel->pillar->earthQuake();
    g_currentLevel->setTemporarySpawnTimeDelay(9000);
    g_currentLevel->defeatBoss({"You have defeated", "Nobody"});
    g_currentLevel->gameWin();
    g_hero->die();

    startRun(5);
    EXPECT_EQ(g_stage->nodeCount(), nodes);
    // The wait outlasts the longest delay set before the reset, 9000 ms.
    wait(14'000);
    EXPECT_EQ(g_game->state, GameState::PLAY);
    EXPECT_EQ(g_player->currentLevel, 5);
    EXPECT_EQ(g_score + g_game->liveEnemies + g_game->deadEnemies, 0);
    EXPECT_TRUE(g_game->itemsGroup.empty());
    EXPECT_FALSE(g_ui->busy || g_currentLevel->pillar->isQuaking());
}

TEST_F(GameTest, AFrozenEnemyAndAnOpenedChestWaitInVainAcrossAReset) {
    startRun();
    spawn(SOLDIER, {-100, 0}).freeze(5000);
    // The key opens the chest under his feet, which then waits a moment before it spills.
    game->spawn(TREASURE_CHEST, {.position = g_hero->position()});
    g_hero->pickUpTreasureKey();
    ASSERT_TRUE(waitUntil([] { return !g_hero->treasureKey; }, 1000));

    startRun();
    // The freeze of 5000 ms would have ended by now, had the enemy survived the reset.
    wait(6000);
    EXPECT_EQ(g_game->liveEnemies + g_game->deadEnemies, 0);
    EXPECT_TRUE(g_game->itemsGroup.empty());
    EXPECT_FALSE(g_treasureChestInstance);
}

TEST_F(GameTest, TheSweepsCountEachEnemyOnceAndSpareABoss) {
    startRun();
    spawn(SOLDIER, {0, 100});
    game->spawn(SLIME, {.spawnDelay = 300});
    const Ref boss = static_cast<Npc*>(game->spawn(BLUE_SOLDIER, {.spawnDelay = 300}));
    // Two of the three spawns are still waiting out their 300 ms here, and arrive during the wait
    // that follows.
    g_game->stopAllEnemies();
    wait(600);
    g_game->instaKillEnemies();
    // The second sweep must add nothing: the soldier and the slime make 2, and the boss is the one
    // left alive.
    g_game->instaKillEnemies();
    EXPECT_EQ(g_game->deadEnemies, 2);
    EXPECT_EQ(g_game->liveEnemies, 1);
    EXPECT_TRUE(boss->hasBody());
}

TEST_F(GameTest, NoSongFollowsItself) {
    launch();
    // If four songs were drawn with equal chances, 40 rounds without a repeat would have a chance
    // of 0.75 to the power of 40, about one in 100'000.
    for (int i = 0; i < 40; ++i) {
        const auto last = AM->getCurrentStream();
        g_game->playNextSong();
        EXPECT_NE(AM->getCurrentStream(), last);
    }
}

TEST_F(GameTest, SuspendingAndQuittingSaveTheProfile) {
    startRun();
    g_player->xp = 120;
    game->suspend();
    EXPECT_EQ(g_storage->load(std::string(g_saveFileName)).at("xp"), StoredValue(120.0));
    game->resume();
    // The new value differs from the 120 saved above, so only a save made on quitting can bring it
    // back.
    g_player->xp = 345;
    game->relaunch();
    EXPECT_EQ(g_player->xp, 345);
}

}  // namespace
}  // namespace zelkor
