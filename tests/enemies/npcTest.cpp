/*
 * Spawns enemies into a running game and checks what the spawn parameters, the kind and the way of
 * dying make of them. Each test moves the game on, by waiting or through the fixture's helpers,
 * and then reads the enemy or the shared globals such as g_score and g_game. Scores and counts are
 * compared exactly, so an enemy counted twice fails the test.
 */
#include "enemies/enemyTest.h"

namespace zelkor {
namespace {

using NpcTest = EnemyTest;

TEST_F(NpcTest, AShieldRaisesScoreAndLootForTheKindsThatCanCarryOne) {
    Npc& bearer = spawnStill(SpawnType::SOLDIER2, {100, 0}, {.hasShield = true});
    EXPECT_EQ(bearer.shieldHealth, 6);
    hit(bearer, 4);
    wait(300);
    EXPECT_EQ(g_score, 300);
    EXPECT_EQ(powerOnPillar(), 35);
    EXPECT_EQ(count(ItemName::SHIELD), 1);

    EXPECT_FALSE(spawn(SpawnType::FANATIC, {-100, 0}, {.hasShield = true}).hasShield);
    EXPECT_FALSE(spawn(SpawnType::GOLEM, {0, 100}, {.hasShield = true}).hasShield);
}

// What a wave or a boss gives replaces the kind's own number, and the kind works out from it whatever follows.
TEST_F(NpcTest, WhatTheCallerGivesReachesTheEnemy) {
    // Returns a checker that copies its limits, since it runs after this call has ended. For the
    // red slime, given 500 and 3000, the start must land in 600 to 700 and the end exactly 550
    // later, so at most 1250: the given end does not survive.
    const auto leapsAfter = [](double earliest, double latest, double armedTime) {
        return [=](Npc& slime) {
            EXPECT_GE(slime.params.attackStart, earliest);
            EXPECT_LE(slime.params.attackStart, latest);
            EXPECT_EQ(slime.params.attackEnd, slime.params.attackStart + armedTime);
        };
    };
    const auto bleedsWhenHurt = [](bool bleeds) {
        return [=](Npc& enemy) {
            hit(enemy, 1);
            bool isBleeding = false;
            for (int index = 0; index < enemy.view->numChildren(); ++index) {
                // Children of other classes cast to null, which the test on the next line has to
                // catch before it reads the image.
                const auto* image = dynamic_cast<const Image*>(&enemy.view->child(index));
                isBleeding |= image && image->isVisible && image->path().find("blood") != std::string::npos;
            }
            EXPECT_EQ(isBleeding, bleeds);
        };
    };
    struct Case {
        SpawnType type;
        SpawnParams given;
        std::function<void(Npc&)> holds;
    };
    const Case cases[] = {
        {SpawnType::SOLDIER, {.speed = 60}, [](Npc& soldier) { EXPECT_EQ(soldier.params.speed, 60); }},
        {SpawnType::SOLDIER,
         {.hasShield = true, .score = 80},
         [](Npc& soldier) { EXPECT_EQ(soldier.params.score, 120); }},
        {SpawnType::SLIME, {.attackStart = 500}, leapsAfter(600, 900, 600)},
        {SpawnType::RED_SLIME, {.attackStart = 500, .attackEnd = 3000}, leapsAfter(600, 700, 550)},
        {SpawnType::BIG_SLIME, {.attackStart = 500, .attackEnd = 3000}, leapsAfter(600, 600, 500)},
        {SpawnType::BIG_RED_SLIME, {.attackStart = 500, .attackEnd = 3000}, leapsAfter(500, 500, 400)},
        {SpawnType::BOSS_BAT, {.bleeds = true}, bleedsWhenHurt(true)},
        {SpawnType::BOSS_BAT, {}, bleedsWhenHurt(false)},
    };
    // A new fight per row keeps the enemies of earlier rows out of the way.
    for (const auto& [type, given, holds] : cases) {
        startFight();
        holds(spawnStill(type, {100, 0}, given));
    }
}

TEST_F(NpcTest, AFallScoresHalfAsMuchAgainAndDropsTheLootOnce) {
    // The Ref turns false once the soldier is gone, which the wait below relies on; a plain
    // reference would dangle there.
    const Ref soldier = &spawnStill(SpawnType::SOLDIER, {100, 0});
    soldier->setPosition({Level::radius - 1, 10});
    wait(300);
    EXPECT_EQ(g_score, 150);
    EXPECT_EQ(powerOnPillar(), 15);
    EXPECT_TRUE(waitUntil([soldier] { return !soldier; }));
    EXPECT_EQ(g_game->deadEnemies, 1);
}

TEST_F(NpcTest, ItStandsForItsMoveDelayAfterItHasAppeared) {
    const double start = g_game->time;
    spawn(SpawnType::SOLDIER, {100, 0}, {.spawnDelay = 100, .moveDelay = 1000});
    // The two delays make 1100; the remaining 500 is the time it takes to appear.
    EXPECT_NEAR(g_game->time - start, 1600, 50);
}

TEST_F(NpcTest, TheHeroCannotWalkAStandingEnemyAside) {
    const Npc& soldier = spawnStill(SpawnType::SOLDIER, {40, 0});
    game->key("d", KeyPhase::DOWN);
    wait(1500);
    // Shows that the hero did walk up to the soldier; without it, a hero who never moved would
    // pass the next check.
    EXPECT_GT(g_hero->x, 15);
    EXPECT_NEAR(soldier.x, 40, 2);
}

TEST_F(NpcTest, AnInstaKillCountsEveryEnemyOnceAndSparesBosses) {
    spawnStill(SpawnType::SOLDIER, {100, 0});
    hit(spawnStill(SpawnType::SKELETON, {-100, 0}), 1);
    // This archer is still waiting out its delay when the kill comes, yet it counts among the
    // three dead.
    game->spawn(SpawnType::ARCHER, {.spawnDelay = 5000});
    const Ref boss = dynamic_cast<Npc*>(game->spawn(SpawnType::BLUE_SOLDIER, {.spawnDelay = 500}));

    g_game->stopAllEnemies();
    g_game->instaKillEnemies();
    // The second call must find nothing more to count: three dead and the boss alive, as after
    // one.
    g_game->instaKillEnemies();
    EXPECT_EQ(g_game->liveEnemies, 1);
    EXPECT_EQ(g_game->deadEnemies, 3);
    // Stopping the enemies must not keep a boss that is still due from arriving.
    EXPECT_TRUE(waitUntil([boss] { return boss->hasBody(); }));
}

TEST_F(NpcTest, ABossThatKillsTheHeroTauntsHim) {
    g_invincible = false;
    // One point of health lets the first blow kill, so the dark knight is sure to be the slayer.
    g_hero->health = 1;
    spawn(SpawnType::DARK_KNIGHT, {40, 0});
    ASSERT_TRUE(waitUntil([] { return g_hero->isDead; }));
    EXPECT_EQ(g_hero->slainBy, CreatureName::DARK_KNIGHT);
    EXPECT_TRUE(waitUntil([&] { return game->shows("I am the zelkor"); }, 3500));
}

}  // namespace
}  // namespace zelkor
