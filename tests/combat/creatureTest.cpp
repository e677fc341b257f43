/*
 * Sets motionless dummies against the hero to check how a creature appears, walks, is pushed,
 * stunned, shielded, burnt, frozen, dropped off the pillar and cleared away. SetUp starts a run
 * with the plain hero and no powers, so his place, facing and four hearts are known when a test
 * begins. Blows are dealt by calling meleeHit or takeDamage directly, then game time is moved on
 * and the outcome compared, within SLACK where it is a duration. A creature whose removal is
 * awaited is held in a Ref, which turns null once it is gone.
 */
#include "combat/combatTest.h"

namespace zelkor {
namespace {

class CreatureTest : public CombatTest {
protected:
    void SetUp() override { begin(); }

    // The speed that a push of this force gives a body that is not heavy, in units a second.
    static double speedOfPush(double force) { return force * 1.4 * 30; }
    static double speedOf(const Creature& creature) { return length(creature.body()->linearVelocity()); }
};

TEST_F(CreatureTest, AppearsAfterItsDelayAndThenTurnsSolid) {
    NpcParams params = dummyParams();
    params.spawnDelay = 300;
    params.linearDamping = 13;
    params.stunLinearDamping = 20;
    Npc& enemy = addDummy({80, 0}, params);
    // A second dummy asked for at the same spot does not end up on top of the first.
    EXPECT_NE(addDummy({80, 0}).position(), enemy.position());
    // 13 comes out a tenth higher, as 14.3. The stun damping, given as 20, ends at the same 14.3
    // and not at 22.
    EXPECT_DOUBLE_EQ(enemy.params.linearDamping, 14.3);
    EXPECT_DOUBLE_EQ(enemy.params.stunLinearDamping, 14.3);

    // The stages add up: 300 ms until there is a body, 500 more until it is idle, 200 more until
    // it is solid. The blow in between is refused because the body is still a sensor.
    EXPECT_NEAR(timeUntil([&] { return enemy.hasBody(); }), 300, SLACK);
    EXPECT_FALSE(g_hero->meleeHit(enemy, 1, 5));
    EXPECT_NEAR(timeUntil([&] { return enemy.isIdle(); }), 500, SLACK);
    EXPECT_NEAR(timeUntil([&] { return !enemy.body()->isSensor(); }), 200, SLACK);
}

TEST_F(CreatureTest, TurnsSolidWhenStunnedOutOfSpawn) {
    Npc& enemy = addDummy({80, 0});
    waitUntil([&] { return enemy.hasBody(); });
    enemy.stun(300, true);
    // Left alone, a dummy turns solid about 500 + 200 = 700 ms after it gets its body. Being solid
    // after 400 shows that the stun cut the spawn short.
    wait(400);
    EXPECT_FALSE(enemy.body()->isSensor());
    EXPECT_TRUE(enemy.canBeAttacked());
}

TEST_F(CreatureTest, WalksToAPointAndStops) {
    Npc& enemy = dummy({80, 0});
    // A target at its own position gives no direction, so both calls return false and the facing
    // stays as it was.
    EXPECT_FALSE(enemy.goTo(enemy.position()));
    EXPECT_FALSE(enemy.faceTarget(enemy.position()));
    EXPECT_EQ(enemy.facing, Facing::LEFT);

    ASSERT_TRUE(enemy.goTo({80, -60}));
    ASSERT_TRUE(waitUntil([&] { return enemy.isIdle(); }));
    // Arrival is loose: it may stop up to 8 units short. It walked towards negative y, which is
    // up, hence the idle picture that looks up.
    EXPECT_LT(lengthBetween(enemy.position(), {80, -60}), 8);
    EXPECT_EQ(enemy.sprite->sequence(), "idleUp");
}

TEST_F(CreatureTest, IsHitAtMostOnceIn400Ms) {
    Npc& enemy = dummy({80, 0});
    EXPECT_TRUE(g_hero->meleeHit(enemy, 1, 5));
    // A force of 5 gives 5 * 1.4 * 30 = 210 units a second.
    EXPECT_NEAR(speedOf(enemy), speedOfPush(5), 0.1);
    wait(380);
    EXPECT_FALSE(g_hero->meleeHit(enemy, 1, 5));
    // 380 + 40 = 420 ms since the first blow, just past the gate. The refused blow at 380 did not
    // start the gate again.
    wait(40);
    EXPECT_TRUE(g_hero->meleeHit(enemy, 1, 5));
    EXPECT_EQ(enemy.health, 3);

    EXPECT_FALSE(enemy.meleeHit(dummy({-80, 0}), 1, 5)) << "enemies don't strike each other";
    // The impulse grows with the mass, 0.35 * 5 * 1.4 = 2.45, but a mass of 2 counts as 0.7,
    // giving 4.9. Heavy bodies are therefore pushed more slowly than speedOfPush says.
    EXPECT_DOUBLE_EQ(pushImpulse(0.35, 5), 2.45);
    EXPECT_DOUBLE_EQ(pushImpulse(2, 5), 4.9);
}

TEST_F(CreatureTest, StrongBlowsAndMightStunForLonger) {
    struct Case {
        double force;
        bool might;
        bool boss;
        double stunTime;
    };
    // A force of 6 leaves the dummy's 550 as it is, even with Might. At 8.25 it becomes 550 * 1.24
    // = 682; Might then adds 390 to make 1072, but 156 against a boss, to make 838.
    for (const Case& each : {Case{6, true, false, 550}, Case{8.25, false, false, 682}, Case{8.25, true, false, 1072},
                             Case{8.25, true, true, 838}}) {
        // The traits are replaced in each round, so Might does not leak from one case into the
        // next.
        g_hero->traits = each.might ? std::set{Power::MIGHT} : std::set<Power>{};
        NpcParams params = dummyParams();
        if (each.boss) params.bossName = "BOSS";
        Npc& enemy = dummy({60, 0}, params);
        g_hero->meleeHit(enemy, 1, each.force);
        EXPECT_DOUBLE_EQ(enemy.stunTime, each.stunTime);
        EXPECT_NEAR(timeUntil([&] { return enemy.isIdle(); }), each.stunTime, SLACK);
        enemy.destroy();
    }
}

TEST_F(CreatureTest, ASecondStunRunsOnAndEndsSoonerForTheBig) {
    for (const auto& [hearts, headStart] : {std::pair{5, 0}, std::pair{6, 200}}) {
        NpcParams params = dummyParams();
        params.health = hearts;
        Npc& enemy = dummy({60, 10 * hearts}, params);
        enemy.stun(1000);
        wait(300);
        const double before = enemy.stateTime;
        enemy.stun(1000);
        // The clock of the state is not set back by the second stun. With five hearts it stays
        // near 300; with six it jumps ahead by 200, to about 500, so less of the stun is left.
        EXPECT_DOUBLE_EQ(enemy.stateTime, before + headStart);
    }
}

TEST_F(CreatureTest, ASwingParriesABlowFromTheFront) {
    Npc& front = dummy({60, 0});
    Npc& behind = dummy({-60, 0});
    behind.changeFacing(RIGHT);
    g_hero->attack();
    // Puts the hero in the middle of his swing, the moment at which a blow from the front can be
    // parried.
    wait(50);

    front.meleeHit(*g_hero, 1, 5);
    EXPECT_EQ(g_hero->health, 4);
    // The parry saves the heart but not the footing: he is still pushed with 0.6 of the force, 3 *
    // 42 = 126 units a second.
    EXPECT_NEAR(speedOf(*g_hero), speedOfPush(0.6 * 5), 0.1);
    EXPECT_EQ(speedOf(front), 0);

    g_hero->meleeHit(behind, 1, 5);
    EXPECT_EQ(behind.health, 5) << "a parried swing is spent";

    // Opens his damage gate again, so that the next blow is judged by its direction and not
    // refused for coming too soon.
    g_hero->lastDamageTime = 0;
    behind.meleeHit(*g_hero, 1, 5);
    EXPECT_EQ(g_hero->health, 3);
}

TEST_F(CreatureTest, AShieldTakesBlowsFromTheFrontUntilItBreaks) {
    Npc& enemy = dummy({60, 0}, shieldedParams(2));
    g_hero->meleeHit(enemy, 1, 5);
    EXPECT_EQ(enemy.state, State::BLOCK);
    EXPECT_EQ(enemy.shieldHealth, 1);
    // The blocked push is shared out: 0.4 of it moves the bearer, at 84 units a second, and 0.1
    // throws the striker back, at 21.
    EXPECT_NEAR(speedOf(enemy), speedOfPush(0.4 * 5), 0.1);
    EXPECT_NEAR(speedOf(*g_hero), speedOfPush(0.1 * 5), 0.1);

    waitOutDamageGate();
    g_hero->meleeHit(enemy, 1, 5);
    EXPECT_FALSE(enemy.hasShield);
    EXPECT_EQ(enemy.state, State::IDLE);
    EXPECT_EQ(enemy.sprite->path(), enemy.params.defaultSprite.name);
    // The blow that breaks the shield is used up by it and costs no heart.
    EXPECT_EQ(enemy.health, 5);
}

TEST_F(CreatureTest, AShieldIsNoHelpFromBehind) {
    Npc& enemy = dummy({24, 0}, shieldedParams());
    enemy.changeFacing(RIGHT);
    swing();
    EXPECT_EQ(enemy.health, 4);
    EXPECT_EQ(enemy.shieldHealth, 4);
}

TEST_F(CreatureTest, FireCostsOneHeartAndIsShortForTheBig) {
    NpcParams params = dummyParams();
    params.health = 6;
    Npc& big = dummy({60, 0}, params);
    big.catchFire(10000);
    // With six hearts the creature burns for a quarter of the 10000 ms asked for.
    EXPECT_NEAR(timeUntil([&] { return !big.onFire; }), 2500, SLACK);
    EXPECT_EQ(big.health, 5);

    Npc& justHit = dummy({-60, 0});
    g_hero->meleeHit(justHit, 1, 0);
    justHit.catchFire(10000);
    EXPECT_TRUE(justHit.onFire);
    // The blow took it from 5 to 4. Fire caught straight afterwards still burns, but takes no
    // further heart at that moment.
    EXPECT_EQ(justHit.health, 4);
}

TEST_F(CreatureTest, FireAndFrostUndoEachOther) {
    Npc& burning = dummy({60, 0});
    burning.catchFire(10000);
    // Frost on a burning creature is spent on putting the fire out, so it returns false and leaves
    // neither effect. Fire on a frozen one likewise just thaws it, at no cost in hearts.
    EXPECT_FALSE(burning.freeze(2000));
    EXPECT_FALSE(burning.onFire || burning.frozen);

    Npc& frozen = dummy({-60, 0});
    ASSERT_TRUE(frozen.freeze(2000));
    frozen.catchFire(10000);
    EXPECT_FALSE(frozen.onFire || frozen.frozen);
    EXPECT_EQ(frozen.health, 5);
}

TEST_F(CreatureTest, KilledWhileFrozenItStandsUntilTheThaw) {
    Npc& enemy = dummy({60, 0});
    enemy.freeze(1000);
    // The blow reports the kill at once, but isDead follows only with the thaw, and until then the
    // push of 10 does not move the body.
    EXPECT_EQ(enemy.takeDamage({RIGHT, 5, 10}), HitResult::KILLED);
    EXPECT_NEAR(timeUntil([&] { return enemy.isDead; }), 1000, SLACK);
    EXPECT_NEAR(enemy.x, 60, 0.01);
}

TEST_F(CreatureTest, PushedOffTheEdgeItScoresHalfAsMuchAgainAndIsGone) {
    NpcParams params = dummyParams();
    params.score = 15;
    const Ref far = &dummy({0, -170}, params);
    const Ref near = &dummy({0, 150}, params);
    far->takeDamage({UP, 1, 10});
    near->takeDamage({DOWN, 1, 10});
    wait(700);
    EXPECT_TRUE(far->behindPillar);
    EXPECT_FALSE(near->behindPillar);
    EXPECT_EQ(near->death, DeathCause::FALLING);
    // Half as much again of 15 is 22.5, which is cut to 22 for each of the two.
    EXPECT_EQ(g_score, 2 * 22);
    EXPECT_TRUE(waitUntil([&] { return !far && !near; }));
}

TEST_F(CreatureTest, WhatCannotFallDoesOnceItIsNearlyBeaten) {
    NpcParams params = dummyParams();
    params.canFall = false;
    Npc& enemy = dummy({150, 0}, params);
    enemy.takeDamage({RIGHT, 1, 12});
    wait(600);
    EXPECT_FALSE(enemy.isFalling);
    // It is stopped one and a half of its own radii inside the edge.
    EXPECT_NEAR(enemy.x, Level::radius - 1.5 * enemy.radius, 1);

    // The first blow left 4 of 5 hearts and it was held. This one leaves 2, and the same push now
    // carries it over.
    enemy.takeDamage({RIGHT, 2, 12});
    wait(600);
    EXPECT_TRUE(enemy.isFalling);
}

TEST_F(CreatureTest, ACorpseSinksIntoTheBackgroundLosesItsBodyAndFadesAway) {
    NpcParams params = dummyParams();
    params.decayTime = 24000;
    const Ref enemy = &dummy({60, 0}, params);
    const Ref view = enemy->view.get();
    enemy->die();
    wait(500);
    EXPECT_EQ(view->parent(), g_backgroundLayer);
    // The body is gone 500 + 5500 = 6000 ms after death, a quarter of decayTime. Creature and view
    // follow within 4000 more.
    EXPECT_NEAR(timeUntil([&] { return !enemy->hasBody(); }), 5500, SLACK);
    EXPECT_TRUE(waitUntil([&] { return !enemy && !view; }, 4000));
}

TEST_F(CreatureTest, ACorpseThatNeverFadesLeavesTheWorldAfterAMinuteButStaysInSight) {
    NpcParams params = dummyParams();
    params.decayTime = 10'000'000;
    const Ref enemy = &dummy({60, 0}, params);
    const Ref view = enemy->view.get();
    enemy->die();
    // The limit is raised because timeUntil gives up after 20 seconds by default. The view must
    // outlive its creature here, so it has a Ref of its own.
    EXPECT_NEAR(timeUntil([&] { return !enemy; }, 70'000), 60'000, SLACK);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), g_backgroundLayer);
    EXPECT_TRUE(view->isVisible);
}

}  // namespace
}  // namespace zelkor
