/*
 * Casts each of the hero's abilities in a running fight and checks whom it reaches, what it does
 * to shots, how long it lasts and what remains when he dies. AbilityTest runs each case with no
 * upgrades and with three, and isUpgraded picks the expected value. CastingTest covers cooldowns,
 * achievements and interruptions, and InterruptedAbilityTest compares what is left in the arena
 * with a run in which nothing was cast. Dummies are placed around a hero who, unless moved, stands
 * at the origin and faces right.
 */
#include "combat/combatTest.h"
#include "combat/flyingSword.h"

namespace zelkor {
namespace {

// Each test runs without upgrades and with all three.
class AbilityTest : public CombatTest, public testing::WithParamInterface<int> {
protected:
    void equip(Power ability) { begin({ability}, GetParam()); }
    void cast() { game->key("1"); }
    static bool isUpgraded() { return GetParam() > 0; }

    // An arrow on its way to the hero, about 30 units off.
    Ref<Projectile> incomingArrow() {
        // The Ref outlives the shot and turns false once it is gone, so tests can ask about a shot
        // that may have been removed. The shooter stays in the arena as an enemy.
        const Ref shot = &shootProjectile(dummy({150, 0}), ProjectileKind::ARROW);
        waitUntil([shot] { return shot->x < 40; });
        return shot;
    }
};

INSTANTIATE_TEST_SUITE_P(Upgrades, AbilityTest, testing::Values(0, 3));

TEST_P(AbilityTest, PushStunsAndHurlsWhatIsAheadAndInReach) {
    equip(Power::PUSH);
    Npc& near = dummy({40, 0});
    Npc& far = dummy({120, 30});
    Npc& behind = dummy({-40, 0});
    cast();
    game->key("w");
    EXPECT_TRUE(g_hero->isIdle()) << "the cast holds him";
    wait(500);

    // Upgrades multiply the force by 1.6, but the near dummy is carried twice as far, 64 units
    // instead of 32. The far one, about 124 units off, is within reach only when upgraded.
    EXPECT_DOUBLE_EQ(g_hero->stats.pushForce, isUpgraded() ? 19.2 : 12);
    EXPECT_EQ(near.state, State::STUNNED);
    EXPECT_EQ(near.stunTime, 1200);
    EXPECT_EQ(near.health, 5);
    EXPECT_NEAR(near.x, isUpgraded() ? 104 : 72, 5);
    EXPECT_EQ(far.state == State::STUNNED, isUpgraded());
    EXPECT_TRUE(behind.isIdle());
}

TEST_P(AbilityTest, PushTurnsAShotBack) {
    equip(Power::PUSH);
    const Ref shot = incomingArrow();
    cast();
    wait(100);
    // The arrow was flying towards negative x, so a positive speed means that it was turned back.
    EXPECT_GT(shot->body()->linearVelocity().x, 90);
    wait(500);
    EXPECT_EQ(g_hero->health, 4);
}

TEST_P(AbilityTest, FreezeHoldsWhatIsInTheBlastAndEndsShots) {
    equip(Power::FREEZE);
    Npc& centre = dummy({50, 0});
    Npc& rim = dummy({50, 40});
    Npc& outside = dummy({50, -50});
    const Ref shot = &shootProjectile(dummy({130, 15}), ProjectileKind::ARROW);
    cast();

    EXPECT_NEAR(timeUntil([&] { return centre.frozen; }), 150, SLACK);
    // Counted from the freezing of the centre, so the rim, 40 units from it, follows 450 ms after
    // the cast. The dummy 50 units from the centre stays free, with upgrades or without.
    EXPECT_NEAR(timeUntil([&] { return rim.frozen; }), 300, SLACK);
    EXPECT_FALSE(outside.frozen);
    // The shot is switched off first and removed later, which is why its Ref is tested again
    // further down.
    EXPECT_FALSE(shot->on);
    EXPECT_NEAR(timeUntil([&] { return !rim.frozen; }), isUpgraded() ? 3480 : 2400, SLACK);
    EXPECT_FALSE(shot);
}

TEST_P(AbilityTest, FreezeLandsOnThePillarWhenCastAtItsEdge) {
    equip(Power::FREEZE);
    Npc& enemy = dummy({90, 0});
    // The blast otherwise lands about 50 units ahead, which would be at 210, beyond the arena's
    // radius of 174 and 120 units from the enemy. Freezing him shows that it was brought inward.
    g_hero->setPosition({160, 0});
    cast();
    wait(500);
    EXPECT_TRUE(enemy.frozen);
}

TEST_P(AbilityTest, WhirlwindStrikesAllRoundAndTakesNoHarm) {
    equip(Power::WHIRLWIND);
    Npc& behind = dummy({-24, 0});
    Npc& blocker = dummy({24, 0}, shieldedParams());
    Npc& outside = dummy({0, 35});
    cast();
    // No time has passed since the cast: the protection and the first strike both have to come
    // with it.
    EXPECT_EQ(g_hero->takeDamage({LEFT, 1, 5}), HitResult::IGNORED);
    EXPECT_EQ(behind.health, 4);
    EXPECT_EQ(blocker.shieldHealth, 3);
    EXPECT_EQ(blocker.state, State::STUNNED);

    EXPECT_NEAR(timeUntil([] { return g_hero->isIdle(); }), isUpgraded() ? 2280 : 1500, SLACK);
    EXPECT_EQ(outside.health, 5);
    EXPECT_EQ(g_hero->timesHit, 0);
}

TEST_P(AbilityTest, WhirlwindTurnsAShotAndCanBeSteered) {
    equip(Power::WHIRLWIND);
    const Ref shot = incomingArrow();
    cast();
    wait(200);
    EXPECT_GT(shot->body()->linearVelocity().x, 0);

    game->key("w", KeyPhase::DOWN);
    // Brings the time since the cast to 900 ms, still inside the 1500 of a spin without upgrades.
    // Up is negative y, so the expected speed is about -44.4.
    wait(700);
    EXPECT_EQ(g_hero->sprite->sequence(), "whirlwind");
    EXPECT_NEAR(g_hero->body()->linearVelocity().y, -0.7 * 63.4, 1);
}

TEST_P(AbilityTest, DartIsAimedThrownAndCaught) {
    equip(Power::DART);
    Npc& enemy = dummy({0, -80});
    cast();
    game->key("w");
    wait(550);
    // The throw comes about 650 ms after the cast, so the aim is fixed from 450 on. The turn to
    // the left at 550 comes too late, while the turn up just after the cast still counted.
    game->key("a");
    EXPECT_EQ(g_hero->facing, Facing::UP) << "the aim is fixed for the last 200 ms";
    EXPECT_EQ(g_hero->position(), Vec2(0, 0));

    EXPECT_NEAR(timeUntil([] { return !g_hero->hasSword; }), 100, SLACK);
    EXPECT_EQ(g_hero->sprite->path(), "Art/heroNoSword.png");
    EXPECT_GT(timeUntil([] { return g_hero->hasSword; }), 800);
    EXPECT_EQ(enemy.health, 3);
    EXPECT_LT(enemy.y, -120);
    EXPECT_EQ(g_player->getItemCooldown(Power::DART), isUpgraded() ? 11500 : 16000);
}

TEST_P(AbilityTest, DartBreaksAShieldUnlessItIsABosses) {
    equip(Power::DART);
    NpcParams params = shieldedParams();
    // The upgrade parameter also chooses the target: an ordinary enemy without upgrades, a boss
    // with them. The two mixed cases are not run.
    if (isUpgraded()) params.bossName = "BOSS";
    Npc& enemy = dummy({60, 0}, params);
    cast();
    wait(1200);
    EXPECT_EQ(enemy.hasShield, enemy.isBoss());
    EXPECT_EQ(enemy.health, enemy.isBoss() ? 5 : 4);
}

TEST_P(AbilityTest, BubbleTurnsBlowsAndShotsIntoPushes) {
    equip(Power::BUBBLE);
    const Ref shot = incomingArrow();
    cast();
    wait(500);
    EXPECT_FALSE(shot->on);
    EXPECT_LT(g_hero->x, -5);
    // The blow counts as a hit and returns true, yet costs no health. The enemy is the dummy that
    // shot the arrow.
    EXPECT_TRUE(enemies().front()->meleeHit(*g_hero, 1, 5));
    EXPECT_EQ(g_hero->health, 4);
    // The bubble is timed from the cast, so the 500 ms already waited are taken off.
    EXPECT_NEAR(timeUntil([] { return !g_hero->invincible; }), (isUpgraded() ? 10500 : 6000) - 500, SLACK);
}

TEST_P(AbilityTest, InfernoLightsWhatIsInItsConeAndLetsShotsPass) {
    equip(Power::INFERNO);
    Npc& near = dummy({45, -25});
    Npc& far = dummy({95, -16});
    Npc& behind = dummy({-40, -30});
    const Ref shot = &shootProjectile(dummy({140, 0}), ProjectileKind::ARROW);
    cast();

    EXPECT_NEAR(timeUntil([] { return g_hero->isMobile; }), 800, SLACK);
    EXPECT_TRUE(near.onFire);
    EXPECT_EQ(near.health, 4);
    // The far dummy is closer to the cone's axis than the near one but about 96 units away, so it
    // is the reach that upgrades extend here.
    EXPECT_EQ(far.onFire, isUpgraded());
    EXPECT_FALSE(behind.onFire);
    EXPECT_TRUE(shot->on);
}

class CastingTest : public CombatTest {
protected:
    // While it is out of his hand.
    static FlyingSword* thrownSword() {
        for (int i = 0; i < g_backgroundLayer->numChildren(); ++i) {
            if (auto* sword = dynamic_cast<FlyingSword*>(&g_backgroundLayer->child(i))) return sword;
        }
        return nullptr;
    }
};

TEST_F(CastingTest, AButtonCastsAndThenWaitsForItsCooldownWhichEnergyShortens) {
    begin({Power::PUSH, Power::ENERGY});
    const std::string button = "UI/buttonSheet.png#" + std::to_string(g_player->getItem(Power::PUSH).imageIndex);
    // A cast shows at once in the hero losing his mobility, so this both presses the button and
    // tells whether it worked.
    const auto casts = [&] {
        game->press(button);
        return !g_hero->isMobile;
    };
    EXPECT_TRUE(casts());
    // The cooldown of 16,000 is cut to 12,800. The press at 12,500 must be refused, and must not
    // start the wait again, for the one at 12,800 to succeed.
    wait(0.8 * 16000 - 300);
    EXPECT_FALSE(casts());
    wait(300);
    EXPECT_TRUE(casts());
}

TEST_F(CastingTest, ThreePushedOffOrSevenFrozenAtOnceEarnAnAchievement) {
    struct Case {
        Power ability;
        int crowd;
        std::string title;
    };
    for (const Case& each : {Case{Power::PUSH, 3, "Mass Push"}, Case{Power::FREEZE, 7, "Mass Freeze"}}) {
        // One short of the crowd must earn nothing and the full crowd must earn the title, each
        // after a fresh launch.
        for (const int crowd : {each.crowd - 1, each.crowd}) {
            launch({}, {.device = "iphone"});
            begin({each.ability}, 3);
            g_hero->setPosition({90, 0});
            NpcParams small = dummyParams();
            small.radius = 4;
            // Lines the dummies up 9 units apart, wider than their diameter of 8, so that they do
            // not overlap. Seven of them span y from -27 to 27.
            for (int i = 0; i < crowd; ++i) addDummy({135, 9 * (i - crowd / 2)}, small);
            wait(1000);
            game->key("1");
            EXPECT_EQ(waitUntil([&] { return game->shows(each.title); }, 1500), crowd == each.crowd) << each.title;
        }
    }
}

TEST_F(CastingTest, AChargerIsShovedByTheThrownSword) {
    begin({Power::DART});
    Npc& enemy = dummy({60, 0});
    enemy.changeState(State::CHARGE);
    game->key("1");
    wait(1100);
    EXPECT_EQ(enemy.hitBy, HitKind::PUSH);
    EXPECT_EQ(enemy.stunTime, 400);
}

TEST_F(CastingTest, ARefusedPushRenewsTheWait) {
    begin();
    Npc& enemy = dummy({60, 0});
    // The third push comes 1000 ms after the accepted one and is still refused, though 650 ms
    // after a refusal are enough. So the wait runs from the last attempt, not from the last
    // success.
    for (const auto& [pause, pushes] : {std::pair{0, true}, {500, false}, {500, false}, {650, true}}) {
        wait(pause);
        EXPECT_EQ(g_hero->pushEnemy(enemy, 1, 100), pushes);
    }
}

TEST_F(CastingTest, ASwingCutsTheInfernoShortThoughItsEmbersStillBurn) {
    begin({Power::INFERNO});
    Npc& early = dummy({100, 60});
    Npc& late = dummy({100, -60});
    game->key("1");
    game->key("space");
    EXPECT_TRUE(g_hero->isMobile);
    // Moved in right after the swing, this one is still lit. The other is moved in 550 ms later
    // and is not.
    early.setPosition({45, -16});
    wait(550);
    late.setPosition({40, -36});
    wait(300);
    EXPECT_TRUE(early.onFire);
    EXPECT_FALSE(late.onFire);
}

TEST_F(CastingTest, ASpinIsDrawnTheSameWayRoundWhicheverWayHeFaces) {
    begin({Power::WHIRLWIND});
    g_hero->changeFacing(LEFT);
    EXPECT_LT(g_hero->sprite->xScale, 0);
    game->key("1");
    // A negative xScale mirrors the sprite, which would turn the spin the other way round. The
    // mirroring must stay off while he steers left and return when the spin ends.
    EXPECT_GT(g_hero->sprite->xScale, 0);
    game->key("a", KeyPhase::DOWN);
    wait(300);
    EXPECT_GT(g_hero->sprite->xScale, 0) << "steering left";
    ASSERT_TRUE(waitUntil([] { return g_hero->isMoving() || g_hero->isIdle(); }));
    EXPECT_LT(g_hero->sprite->xScale, 0);
}

// The push wave, the flame and the spin end with him; a blast and a sword already on their way do not.
TEST_F(CastingTest, WhatIsOnItsWayAtHisDeathGoesOnWithoutHim) {
    begin({Power::FREEZE});
    Npc& frozen = dummy({50, 0});
    g_hero->useAbility(Power::FREEZE);
    g_hero->die();
    EXPECT_TRUE(waitUntil([&] { return frozen.frozen; }, 500));

    begin({Power::DART});
    Npc& bystander = dummy({-60, 60});
    g_hero->useAbility(Power::DART);
    // The sword leaves his hand at about 650 ms, so at 900 it is in flight. In the last part he
    // dies at 300, while still aiming.
    wait(900);
    const Ref sword = thrownSword();
    ASSERT_TRUE(sword);
    g_hero->die();
    const Vec2 where = sword->position();
    wait(1000);
    // Asserted again because the sword could have been removed during the wait, and the next line
    // reads it.
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->position(), where) << "it is left where it was";
    bystander.setPosition(where);
    wait(500);
    EXPECT_EQ(bystander.health, bystander.maxHealth) << "and cuts no one";

    begin({Power::DART});
    g_hero->useAbility(Power::DART);
    wait(300);
    g_hero->die();
    wait(800);
    EXPECT_FALSE(thrownSword()) << "a dead man throws nothing";
    EXPECT_TRUE(g_hero->hasSword);
    EXPECT_FALSE(g_hero->isAiming());
}

class InterruptedAbilityTest : public CombatTest, public testing::WithParamInterface<Power> {
protected:
    // Counts the active channels from 3 up; the first two are left out.
    static int soundsPlaying() {
        int count = 0;
        for (int channel = 3; channel <= Audio::CHANNELS; ++channel) count += g_audio->isActive(channel);
        return count;
    }
    static int nodesInArena() {
        return g_backgroundLayer->numChildren() + g_creatureLayer->numChildren() + g_heroLayer->numChildren();
    }
};

INSTANTIATE_TEST_SUITE_P(Each, InterruptedAbilityTest,
                         testing::Values(Power::PUSH, Power::FREEZE, Power::WHIRLWIND, Power::DART, Power::BUBBLE,
                                         Power::INFERNO, Power::EAGLE),
                         [](const auto& each) { return std::string(nameOf(each.param)); });

// Runs the same steps three times: with no cast, with a cast, and with a cast followed by death.
// The counts of nodes, bodies and sounds are compared with the first run, so no absolute number
// has to be known.
TEST_P(InterruptedAbilityTest, LeavesNothingBehindAHeroWhoDiesOrIsRemoved) {
    const auto whatIsLeft = [this](const Callback& meanwhile) {
        begin({GetParam()});
        meanwhile();
        g_hero->unspawn();
        wait(3500);
        return std::tuple(nodesInArena(), g_physics->bodyCount(), soundsPlaying());
    };
    const auto use = [this] {
        // The eagle is used from y 200, outside the arena's radius of 174.
        if (GetParam() == Power::EAGLE) g_hero->setPosition({0, 200});
        game->key("1");
        // Long enough for the sword to have been thrown. The others are interrupted in the very
        // moment of the cast.
        wait(GetParam() == Power::DART || GetParam() == Power::EAGLE ? 1100 : 0);
    };

    const auto nothing = whatIsLeft([] {});
    EXPECT_EQ(whatIsLeft(use), nothing);
    EXPECT_EQ(whatIsLeft([&] {
                  use();
                  g_hero->die();
                  const int thrown = GetParam() == Power::DART ? 1 : 0;
                  // The baseline was taken after the hero was removed, so his own body adds one
                  // here and a sword in flight adds another.
                  EXPECT_EQ(g_physics->bodyCount(), std::get<1>(nothing) + 1 + thrown) << "his own, and his sword's";
                  wait(300);
              }),
              nothing);
}

}  // namespace
}  // namespace zelkor
