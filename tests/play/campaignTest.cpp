// The bot plays the campaign with the full build, and can't be wounded. It can still be thrown off the pillar,
// and then tries again; what fails a test is a level that never ends.

#include <fmt/core.h>

#include <set>

#include "interface/uiGameOverMenu.h"
#include "playtest/balance/builds.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/popups.h"
#include "playtest/state.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

// The last boss can take the bot ten minutes.
constexpr double LEVEL_TIME_LIMIT = 40 * 60'000;

class LongCampaign : public GameTest {
protected:
    void SetUp() override {
        launch();
        buyBuildFor(FULL_BUILD);
        game->relaunch();
        game->waitForScene();
        g_invincible = true;
    }

    // Plays until the next level or the end of the run, and answers whether either came.
    bool playLevel() {
        const int level = g_player->currentLevel;
        return playBot(*game, LEVEL_TIME_LIMIT, [this, level] {
            if (g_currentLevel->isIntermission() && level % LEVELS_PER_BLOCK == 0) bossesBeaten.insert(level);
            return g_player->currentLevel > level || g_game->isGameOver();
        });
    }

    bool waitForMenu() {
        return waitUntil([] { return g_ui->gameOverMenu && g_ui->gameOverMenu->isReady(); }, 30'000);
    }

    // The menu may have a boost or the endless mode to announce first.
    void continueFromMenu() {
        for (int presses = 0; presses < 5 && g_game->isGameOver(); ++presses) {
            wait(1000);
            bot::isInterrupted() ? bot::answerInterruption(*game) : game->key("buttonStart");
        }
    }

    std::set<int> bossesBeaten;
};

TEST_F(LongCampaign, GoesFromANewLaunchThroughEveryBossToTheWin) {
    constexpr int MOST_FALLS = 100;
    while (!g_game->isWon()) {
        ASSERT_TRUE(playLevel()) << "stalled in " << describeState(*game);
        if (!g_game->isGameOver() || g_game->isWon()) continue;

        ASSERT_LT(g_player->timesDead, MOST_FALLS) << "stuck at level " << g_player->maxLevel;
        ASSERT_TRUE(waitForMenu());
        continueFromMenu();
        ASSERT_FALSE(g_game->isGameOver()) << describeState(*game);
    }
    EXPECT_THAT(bossesBeaten, testing::ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
    EXPECT_TRUE(waitForMenu());
}

class LongBlock : public LongCampaign, public testing::WithParamInterface<int> {
protected:
    void clear(int level, const WaveGroup& group) {
        constexpr int MOST_TRIES = 40;
        for (int tries = 0; tries < MOST_TRIES; ++tries) {
            game->start({.level = level});
            g_currentLevel->spawnWave({group});
            ASSERT_TRUE(playLevel()) << "stalled in " << describeState(*game);
            if (g_player->currentLevel > level || g_game->isWon()) return;
            ASSERT_TRUE(waitForMenu());
        }
        FAIL() << "the bot fell every time";
    }
};

TEST_P(LongBlock, EveryAlternativeOfEveryLevelCanBeCleared) {
    g_noEnemies = true;  // but for the group under test
    for (int level = firstLevelOf(GetParam()); level < firstLevelOf(GetParam() + 1); ++level) {
        int alternative = 0;
        for (const WaveGroup& group : g_waves.at(static_cast<std::size_t>(level - 1))) {
            SCOPED_TRACE(fmt::format("level {}, alternative {}", level, ++alternative));
            clear(level, group);
        }
    }
    EXPECT_THAT(bossesBeaten, testing::ElementsAre(GetParam() * LEVELS_PER_BLOCK));
}

INSTANTIATE_TEST_SUITE_P(Blocks, LongBlock, testing::Range(1, BLOCKS + 1));

}  // namespace
}  // namespace zelkor
