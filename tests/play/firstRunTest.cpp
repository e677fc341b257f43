// A new player's first minutes, from the title to a death, by input alone.

#include <set>

#include "arena/pillar.h"
#include "interface/uiGameOverMenu.h"
#include "playtest/bot/bot.h"
#include "playtest/state.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

// The parameter is the seed.
class FirstRunTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // A test body starts with the hero idle on level 1, sword in hand; if a fatal assertion here
    // fails, the body is skipped.
    void SetUp() override {
        launch({}, {.seed = static_cast<std::uint64_t>(GetParam())});
        ASSERT_TRUE(waitUntil([this] { return game->shows("zelkor"); }));
        // The pillar must still be above 0 here, or the next wait could pass without its ever
        // having come down.
        ASSERT_GT(g_currentLevel->pillar->y, 0);
        ASSERT_TRUE(waitUntil([] { return g_currentLevel->pillar->y == 0 && g_hero->isIdle(); }, MINUTE_MS));
        ASSERT_FALSE(g_hero->hasSword);
        ASSERT_TRUE(playBot(*game, MINUTE_MS, [] { return g_player->currentLevel == 1; }));
        ASSERT_TRUE(g_hero->hasSword);
    }

    // Answers false on a timeout, so callers have to assert the result.
    bool waitForDeath() {
        return waitUntil([] { return g_hero->isDead; }, 2 * MINUTE_MS);
    }

    // A fatal assertion leaves only this helper and not the test that called it, hence the
    // ASSERT_NO_FATAL_FAILURE in the loop below.
    void continueFromMenu() {
        ASSERT_TRUE(waitUntil([] { return g_ui->gameOverMenu && g_ui->gameOverMenu->isReady(); }, MINUTE_MS));
        game->press("UI/buttonContinue.png");
        ASSERT_TRUE(waitUntil([] { return liveHero() && g_hero->isIdle(); }));
        EXPECT_EQ(g_player->currentLevel, 1);
        EXPECT_EQ(g_hero->health, g_hero->maxHealth);
        EXPECT_TRUE(g_hero->hasSword);
    }
};

INSTANTIATE_TEST_SUITE_P(Seeds, FirstRunTest, testing::Values(1, 2));

TEST_P(FirstRunTest, FightsThroughTheFirstSevenLevels) {
    constexpr int MOST_DEATHS = 3;
    constexpr int FEWEST_ENEMIES = 11;
    // Watched on every frame: the blows that met a parry, and the enemies that went over the edge.
    int parries = 0;
    // A parry can stay set for several frames, so only the change from false to true counts:
    // false, true, true, false, true makes 2.
    bool wasParried = false;
    // A falling enemy is seen on many frames, and the set keeps it from being counted more than
    // once.
    std::set<const Npc*> fallen;
    const auto watchUntilLevelEight = [&] {
        if (liveHero()) {
            if (g_hero->parried && !wasParried) ++parries;
            wasParried = g_hero->parried;
        }
        for (const Npc* enemy : all<Npc>()) {
            if (enemy->isFalling) fallen.insert(enemy);
        }
        return g_player->currentLevel > 7;
    };
    // The bot gets ten fresh minutes after each death. It also answers false when time runs out,
    // which the first assertion tells apart from a death.
    while (!playBot(*game, 10 * MINUTE_MS, watchUntilLevelEight)) {
        ASSERT_TRUE(g_game->isGameOver()) << "stalled in " << describeState(*game);
        ASSERT_LE(g_player->timesDead, MOST_DEATHS);
        ASSERT_NO_FATAL_FAILURE(continueFromMenu());
    }
    EXPECT_GE(g_game->deadEnemies, FEWEST_ENEMIES);
    EXPECT_GT(g_score, 0);
    EXPECT_GT(g_player->xpGained, 0) << "no loot was picked up";
    EXPECT_GT(parries, 0);
    EXPECT_FALSE(fallen.empty()) << "nobody was pushed off the edge";
}

TEST_P(FirstRunTest, StandingStillHeIsSlainByTheFirstSoldier) {
    ASSERT_TRUE(waitForDeath());
    EXPECT_EQ(g_hero->health, 0);
    EXPECT_EQ(g_hero->death, DeathCause::SLAIN);
    EXPECT_EQ(g_hero->slainBy, CreatureName::SOLDIER);
    continueFromMenu();
}

TEST_P(FirstRunTest, WalkingOnHeFallsOffThePillar) {
    // The key stays down until he is dead, and is let go before the menu so that it doesn't steer
    // the next run.
    game->key("down", KeyPhase::DOWN);
    ASSERT_TRUE(waitForDeath());
    game->key("down", KeyPhase::UP);
    EXPECT_TRUE(g_hero->isFalling);
    // A fall kills without taking health, unlike the soldier's blows above, which leave 0.
    EXPECT_EQ(g_hero->health, g_hero->maxHealth);
    continueFromMenu();
}

}  // namespace
}  // namespace zelkor
