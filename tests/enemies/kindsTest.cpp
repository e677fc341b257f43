// What single kinds do that no other does.

#include "arena/treasureChest.h"
#include "combat/projectile.h"
#include "enemies/charge.h"
#include "enemies/enemyTest.h"
#include "enemies/mobBerserker.h"

namespace zelkor {
namespace {

// The fixture leaves the hero unhurt and in the middle, so what changes on the pillar comes from
// the enemies or from the blows that a test deals itself.
class KindsTest : public EnemyTest {
protected:
    // The position is overwritten whatever the caller passes, so the gnome appears at (100, 0).
    // The call returns once it has finished spawning, with a Ref because it may be killed or
    // escape.
    Ref<Npc> spawnGnome(SpawnParams params = {}) {
        params.position = Vec2{100, 0};
        const Ref gnome = dynamic_cast<Npc*>(game->spawn(SpawnType::LOOT_GNOME, params));
        EXPECT_TRUE(waitUntil([gnome] { return gnome->state != State::SPAWN; }));
        return gnome;
    }
};

TEST_F(KindsTest, ASkeletonFelledByAPlainBlowStandsUpAgainAndDropsLootOnlyOnce) {
    Npc& skeleton = spawnStill(SpawnType::SKELETON, {100, 0});
    hit(skeleton, 1);
    wait(4900);
    EXPECT_TRUE(skeleton.isDead);
    // While it lies there it still counts as alive and has scored nothing. It gets up between 4900
    // and 5100 ms after the blow.
    EXPECT_EQ(g_game->liveEnemies, 1);
    EXPECT_EQ(g_score, 0);
    wait(200);
    EXPECT_FALSE(skeleton.isDead);
    const auto drawOrder = [&skeleton](const Node* node) {
        for (int index = 0; index < skeleton.view->numChildren(); ++index) {
            if (&skeleton.view->child(index) == node) return index;
        }
        return -1;
    };
    // Standing up must leave the sprite in front of its shadow, which means a later place among
    // the children of the view.
    EXPECT_GT(drawOrder(skeleton.sprite), drawOrder(skeleton.shadow));

    // The kind of blow decides: a flying sword fells it for good, and score and orbs are given
    // once, not once for each fall.
    hit(skeleton, 1, HitKind::FLYING_SWORD);
    wait(300);
    EXPECT_EQ(g_game->liveEnemies, 0);
    EXPECT_EQ(g_score, 100);
    EXPECT_EQ(powerOnPillar(), 15);
}

TEST_F(KindsTest, ABossesSkeletonEndsTheFightOnlyWhenItIsGoneForGood) {
    Npc& skeleton = spawn(SpawnType::SKELETON, {100, 0}, {.bossSpawnOf = "Bag of Bones"});
    hit(skeleton, 1);
    wait(1000);
    // Like every minion it outlasts the sweep that clears the pillar.
    g_game->instaKillEnemies();
    // A felled skeleton that will rise is still a live enemy, so the fight is not yet won and no
    // message may appear.
    EXPECT_EQ(g_game->liveEnemies, 1);
    EXPECT_FALSE(game->shows("You have defeated"));

    ASSERT_TRUE(waitUntil([&skeleton] { return !skeleton.isDead; }));
    hit(skeleton, 1, HitKind::FLYING_SWORD);
    EXPECT_TRUE(waitUntil([this] { return game->shows("You have defeated"); }));
    EXPECT_TRUE(game->shows("Bag of Bones"));
}

TEST_F(KindsTest, FireFrostAndTheEdgeEndASkeletonForGood) {
    const std::function<void(Npc&)> ends[] = {
        [](Npc& skeleton) { skeleton.catchFire(1000); },
        [](Npc& skeleton) {
            // Frost alone does not end it; it is the plain blow struck while it is frozen that
            // does.
            skeleton.freeze(1000);
            hit(skeleton, 1);
        },
        [](Npc& skeleton) {
            // It is felled first and then put 5 units outside the edge, so this is a skeleton lost
            // while it lies waiting to rise.
            hit(skeleton, 1);
            skeleton.x = Level::radius + 5;
        },
    };
    for (const auto& end : ends) {
        const Ref skeleton = &spawnStill(SpawnType::SKELETON, {100, 0});
        end(*skeleton);
        EXPECT_TRUE(waitUntil([skeleton] { return !skeleton; }));
        EXPECT_EQ(g_game->liveEnemies, 0);
    }
    // Each of the three ends pays the full 100.
    EXPECT_EQ(g_score, 300);
}

TEST_F(KindsTest, TheSlimeBossesSplitAsTheyAreHurt) {
    for (const auto& [type, splits] : {std::pair{SpawnType::BIG_SLIME, 4}, {SpawnType::BIG_RED_SLIME, 10}}) {
        startFight();
        Npc& boss = spawnStill(type, {100, 0});
        while (hit(boss, 1) != HitResult::KILLED) continue;
        // The loop strikes one heart at a time until the boss is dead, so the splits left alive
        // are what is counted, without the boss itself.
        EXPECT_EQ(g_game->liveEnemies, splits);
        EXPECT_TRUE(std::ranges::all_of(enemies(), &Npc::isBossSpawn));
    }
}

TEST_F(KindsTest, ThreeBossesTakeTheirEscortsWithThem) {
    for (const SpawnType type : {SpawnType::BOSS_FANATIC, SpawnType::BOSS_BAT, SpawnType::NECROMANCER}) {
        startFight();
        spawnStill(SpawnType::SOLDIER, {-100, 0});
        // This one is a minute away from appearing. The count of 0 shows that the boss's death
        // also calls off enemies that are yet to come.
        game->spawn(SpawnType::FANATIC, {.spawnDelay = 60'000});
        hit(spawn(type, {100, 0}), 20);
        EXPECT_EQ(g_game->liveEnemies, 0);
    }
}

// A greeting given by a wave would hold back a zealot's first step, as it does any other enemy's.
TEST_F(KindsTest, TheZealotsSayNothingButTheirThreat) {
    for (const SpawnType zealot : {SpawnType::FANATIC, SpawnType::BOSS_FANATIC}) {
        // The greeting is passed in as a wave would do it. If it held the zealot back, it would
        // still be idle when the 800 ms are over.
        const Npc& enemy = spawn(zealot, {50, 0}, {.spawnAudio = "Sound/die.mp3"});
        EXPECT_TRUE(waitUntil([&] { return enemy.state != State::IDLE; }, 800)) << enemy.params.bossName;
    }
}

TEST_F(KindsTest, AWizardPushedOffBlinksBackOnlyWhenItsBlinkIsReady) {
    Npc& wizard = spawnStill(SpawnType::WIZARD, {100, 0});
    // Gives the blink time to become ready, so that the first push over the edge can be answered
    // with it.
    wait(1500);
    wizard.x = Level::radius + 5;
    wait(1000);
    EXPECT_FALSE(wizard.isDead);
    EXPECT_FALSE(Level::outOfBounds(wizard.position()));

    // The second push comes no more than a second after that blink, too soon for another, so the
    // wizard falls.
    wizard.x = Level::radius + 5;
    wait(100);
    EXPECT_TRUE(wizard.isDead);
}

TEST_F(KindsTest, ElScorchoThrowsThreeFireballsAndLongshotAVolleyOfThree) {
    for (const SpawnType type : {SpawnType::RED_WIZARD, SpawnType::LONGSHOT}) {
        startFight();
        // Hero and enemy stand 220 apart, which leaves room for the first shot to be still in the
        // air when they are counted.
        g_hero->setPosition({-110, 0});
        spawn(type, {110, 0});
        ASSERT_TRUE(waitUntil([] { return !all<Projectile>().empty(); }, 20'000));
        // The wait above ends at the first shot; the rest of the three have 600 ms to follow.
        wait(600);
        EXPECT_EQ(all<Projectile>().size(), 3U);
    }
}

TEST_F(KindsTest, TheNecromancersBubbleLastsAsLongAsHisSkeletons) {
    Npc& boss = spawn(SpawnType::NECROMANCER, {50, 0});
    ASSERT_TRUE(waitUntil([&] { return boss.invincible; }, 20'000));
    // Keeps the boss from acting, so that the bubble in question is the one just raised and not a
    // later one.
    boss.holdBack();
    wait(4000);
    // The boss and his four skeletons.
    EXPECT_EQ(g_game->liveEnemies, 5);
    EXPECT_TRUE(boss.invincible);

    g_game->instaKillEnemies();
    boss.holdBack();
    // The bubble does not burst with the sweep: it still stands after 1400 ms and is gone by 1800.
    wait(1400);
    EXPECT_TRUE(boss.invincible);
    wait(400);
    EXPECT_FALSE(boss.invincible);
}

TEST_F(KindsTest, AChargeDoesNotStunTheDeadBackToLife) {
    const Npc& bear = spawnStill(SpawnType::BEAR, {100, 0});
    Npc& victim = spawnStill(SpawnType::SOLDIER, {-100, 0});
    sweepAside(bear, victim, 18, {});
    // It dies right after being swept aside. The stun that belongs to the charge must not take it
    // out of the dead state in the 50 ms that follow.
    victim.die();
    wait(50);
    EXPECT_EQ(victim.state, State::DEAD);
}

// It turns back only once the air has slowed it below its own speed.
TEST_F(KindsTest, ABatFlungAwayFromItsPointIsCarriedOnAndOneFlungTowardsItSlows) {
    // Its point lies over the middle of the pillar, to its left.
    for (const auto& [across, isCarriedOn] : {std::pair{200.0, true}, {-200.0, false}}) {
        startFight();
        Npc& bat = spawnStill(SpawnType::BAT, {100, 0});
        bat.body()->setLinearVelocity({across, 0});
        // Held still, it brakes for one more frame; then only the air slows it, by a hundredth in 100 ms.
        game->step();
        const double flying = std::abs(bat.body()->linearVelocity().x);
        wait(100);
        const double speed = std::abs(bat.body()->linearVelocity().x);
        // Air alone leaves about 0.99 of the speed, well above the mark of 0.95. A bat that brakes
        // to turn falls below it. Its point is to the left, so +200 flings it away and -200
        // towards it.
        EXPECT_EQ(speed > 0.95 * flying, isCarriedOn) << across << ": " << flying << " became " << speed;
    }
}

TEST_F(KindsTest, TheBirdEscapesWithoutAScore) {
    game->spawn(SpawnType::FLAPPY);
    // An escape takes it off the count of live enemies just as a death would, but earns nothing.
    ASSERT_TRUE(waitUntil([] { return g_game->liveEnemies == 0; }, 20'000));
    EXPECT_TRUE(all<Npc>().empty());
    EXPECT_EQ(g_score, 0);
}

TEST_F(KindsTest, ABirdKnockedToTheGroundFliesOn) {
    const Ref bird = dynamic_cast<Npc*>(game->spawn(SpawnType::FLAPPY));
    const double cruisingHeight = bird->y;
    ASSERT_TRUE(waitUntil([bird] { return std::abs(bird->x) < 30; }));
    // The ground line follows it up, and it comes to rest there, too high to feel the need to flap.
    bird->stun(3000);
    for (const double rise : {90, 25}) {
        // Up is negative, so this lifts it 90 above its cruising height, then sets it 65 lower, at
        // 25 above.
        bird->y = cruisingHeight - rise;
        bird->body()->setLinearVelocity({});
        // A step after each height is needed for the ground line to follow it up before it is set
        // down.
        game->step();
    }
    EXPECT_TRUE(waitUntil([bird] { return !bird; }, 20'000));
}

TEST_F(KindsTest, ACrippledBerserkerChargesAtFullSpeed) {
    Npc& berserker = spawnStill(SpawnType::BERSERKER, {130, 0});
    g_hero->setPosition({-130, 10});
    // Lasts far longer than the 3500 ms allowed below, so it is still crippled when it reaches the
    // full charging speed.
    berserker.cripple(10'000);
    berserker.changeState(State::CHARGE);
    EXPECT_TRUE(waitUntil([&] { return berserker.currentSpeed == ChargeParams{}.chargeSpeed; }, 3500));
}

TEST_F(KindsTest, TheGnomeStealsOrbsButNoCakeAndGivesThemUpWhenKilled) {
    const Ref<Npc> gnome = spawnGnome();
    // The cake lies 10 units from the gnome and the orb more than 30, so it is not distance that
    // saves the cake.
    game->spawn(SpawnType::CAKE, {.position = Vec2{100, 10}});
    const Ref orb = &createXP({90, -30}, 50);
    ASSERT_TRUE(waitUntil([orb] { return !orb; }, 8000));
    EXPECT_EQ(count(ItemName::CAKE), 1);

    // Taken after the theft, so the stolen 50 is not in it and counts as new when the gnome drops
    // it. In all 70 + 50 + 20 = 140 must come out.
    const int before = powerOnPillar();
    hit(*gnome, 6);
    wait(250);
    // Its own 70, what it stole, and the four pickups that blows would have knocked out of it.
    EXPECT_EQ(powerOnPillar() - before, 70 + 50 + 4 * 5);
}

TEST_F(KindsTest, TheGnomeGivesUpATheftWhenTheItemIsGone) {
    const Ref<Npc> gnome = spawnGnome();
    Item& orb = createXP({90, -30}, 50);
    ASSERT_TRUE(waitUntil([gnome] { return gnome->state == State::STEAL; }));
    orb.removeItem();
    wait(50);
    // With its target gone the gnome has to drop the plan at once, rather than go on after an item
    // that no longer exists.
    EXPECT_EQ(gnome->state, State::IDLE);
}

TEST_F(KindsTest, AGnomeThatEscapesIsGoneAtOnceAndItsKeyDoomsTheChest) {
    const Ref<Npc> gnome = spawnGnome({.treasureKey = true});
    ASSERT_TRUE(waitUntil([gnome] { return gnome->state == State::WARP; }, 60'000));
    // The chest is set down while the gnome is already warping away with the key, so it is there
    // to see the key lost.
    game->spawn(SpawnType::TREASURE_CHEST, {.position = Vec2{-100, 0}});
    ASSERT_TRUE(waitUntil([] { return g_game->liveEnemies == 0; }));
    // An escape is entered among the dead, although nobody killed it.
    EXPECT_EQ(g_game->deadEnemies, 1);
    // Out of sight and out of reach, it is cleared away a second later.
    ASSERT_TRUE(gnome);
    // For about a second the object outlives the enemy: it has no body, is not seen and is missing
    // from enemies(), but the Ref still holds.
    EXPECT_FALSE(gnome->view->isVisible || gnome->hasBody() || g_treasureKeyInstance);
    EXPECT_TRUE(enemies().empty());
    EXPECT_TRUE(waitUntil([gnome] { return !gnome; }, 1100));
    EXPECT_TRUE(waitUntil([] { return !g_treasureChestInstance; }, 3000));
}

}  // namespace
}  // namespace zelkor
