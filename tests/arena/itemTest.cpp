/*
 * Checks pickups, cakes and treasure chests from their creation to their end. Many of the tests
 * wait until just before an effect is due and then just after it, so the waiting times are part of
 * what they check. `openChest` plays the whole route of a key, from the soldier who carries it to
 * the chest it opens.
 */
#include <numeric>
#include <set>

#include "arena/treasureChest.h"
#include "enemies/enemyTest.h"

namespace zelkor {
namespace {

class ItemTest : public EnemyTest {
protected:
    // The hero gets the key from a soldier, and takes it to a chest.
    Ref<TreasureChest> openChest() {
        game->spawn(SpawnType::TREASURE_CHEST, {.position = Vec2{0, 60}});
        // The soldier is worth no xp, so that he adds nothing to the power counted after the chest
        // has opened.
        hit(spawnStill(SpawnType::SOLDIER, {100, 0}, {.treasureKey = true, .xp = 0}), 2);
        wait(600);
        g_hero->setPosition(g_treasureKeyInstance->position());
        EXPECT_TRUE(waitUntil([] { return g_hero->treasureKey; }));

        g_hero->setPosition({0, 60});
        EXPECT_TRUE(waitUntil([] { return !g_hero->treasureKey; }, 700));
        // He leaves the spot at once, so that he is not standing in whatever the chest releases.
        g_hero->setPosition({0, -140});
        return g_treasureChestInstance;
    }

    const WaveEntry ambush{{.spawns = {{SpawnType::SLIME}, {SpawnType::SLIME}}}};
};

TEST_F(ItemTest, PowerIsCutIntoOrbsThatAddUpToItRoundedUp) {
    // Sums are rounded up to a multiple of five: 12 becomes 15, while 15 and 525 stay as they are.
    for (const auto& [amount, total] : {std::pair{0, 0}, {12, 15}, {15, 15}, {525, 525}}) {
        const std::vector<int> orbs = splitPowerIntoOrbs(amount);
        EXPECT_EQ(std::accumulate(orbs.begin(), orbs.end(), 0), total);
    }
    std::vector<int> large = splitPowerIntoOrbs(500, 4, 6);
    // The last orb is left out because it may be smaller than the others.
    large.pop_back();
    EXPECT_THAT(large, testing::Each(testing::Ge(20)));
}

TEST_F(ItemTest, PickupsTakeEffectWhenTheyReachTheHud) {
    g_hero->health = 1;
    createXP({}, 20);
    createXP({}, 100, true);
    createHealth({});
    createShield({});
    wait(500);
    EXPECT_EQ(g_player->xp, 0);
    EXPECT_EQ(g_hero->health, 1);

    wait(800);
    // The plain orb of 20 counts twice, and the one made with `true` counts once, which gives 140.
    EXPECT_EQ(g_player->xp, 2 * 20 + 100);
    EXPECT_EQ(g_hero->health, 2);
    EXPECT_TRUE(g_hero->hasShield);
    EXPECT_TRUE(g_game->itemsGroup.empty());
}

TEST_F(ItemTest, AtTheEdgeAnOrbIsNudgedBackWhereAHeartFalls) {
    // The orb starts 4 inside the edge, and the heart 2 beyond it.
    const Ref orb = &createXP({0, Level::radius - 4}, 5);
    const Ref heart = &createHealth({Level::radius + 2, -20});
    wait(3500);
    EXPECT_FALSE(heart);
    ASSERT_TRUE(orb);
    EXPECT_FALSE(orb->isFalling);
    EXPECT_TRUE(waitUntil([orb] { return !orb; }));
}

TEST_F(ItemTest, AStruckCakeLeavesOneOrbAndReleasesItsWaveOnce) {
    auto& cake =
        dynamic_cast<Item&>(*game->spawn(SpawnType::CAKE, {.position = Vec2{100, 0}, .spawnOnDestroy = &ambush}));
    cake.takeDamage(*g_hero);
    // The second blow must change nothing: there is one orb of 50, and two slimes rather than
    // four.
    cake.takeDamage(*g_hero);
    wait(1100);
    EXPECT_EQ(powerOnPillar(), 50);
    EXPECT_EQ(g_game->liveEnemies, 2);
    EXPECT_FALSE(g_currentLevel->surprise);
}

TEST_F(ItemTest, ACakeLeftLyingReleasesNothingIntoTheNextRun) {
    game->spawn(SpawnType::CAKE, {.position = Vec2{100, 0}, .spawnOnDestroy = &ambush});
    game->start({.level = 1});
    wait(500);
    EXPECT_EQ(g_game->liveEnemies, 0);
    EXPECT_FALSE(g_currentLevel->surprise);
}

TEST_F(ItemTest, AnOpenedChestSpillsLootOrSpringsItsTrapAndThenGoes) {
    std::set<bool> wasTrap;
    // Chance decides between loot and trap, so new fights are started until both have been seen,
    // or 60 have been tried.
    for (int tries = 0; tries < 60 && wasTrap.size() < 2; ++tries) {
        startFight();
        const Ref<TreasureChest> chest = openChest();
        wait(3300);
        const bool isTrap = g_game->liveEnemies > 0;
        EXPECT_EQ(powerOnPillar() >= 20, !isTrap);
        // `insert` reports false for an outcome seen before, so the slow checks below run once for
        // each.
        if (!wasTrap.insert(isTrap).second) continue;
        // The chest is still there 9000 ms after `openChest` returns, and gone by 10'300.
        wait(5700);
        EXPECT_TRUE(g_treasureChestInstance);
        wait(1300);
        EXPECT_FALSE(chest);
    }
    EXPECT_EQ(wasTrap.size(), 2U);
}

TEST_F(ItemTest, ALostKeyDoomsTheChestAndAnExpiredChestTakesItsKey) {
    game->spawn(SpawnType::TREASURE_CHEST, {.position = Vec2{0, 60}});
    createTreasureKey({100, 0});
    wait(11'100);
    EXPECT_FALSE(g_treasureChestInstance);

    game->spawn(SpawnType::TREASURE_CHEST, {.position = Vec2{0, 60}});
    const Npc& carrier = spawnStill(SpawnType::SOLDIER, {100, 0}, {.treasureKey = true});
    // The chest outlasts 34 seconds but not 35, and the soldier keeps his key exactly as long.
    wait(34'000);
    EXPECT_TRUE(carrier.treasureKey);
    wait(1000);
    EXPECT_FALSE(g_treasureChestInstance);
    EXPECT_FALSE(carrier.treasureKey);
}

}  // namespace
}  // namespace zelkor
