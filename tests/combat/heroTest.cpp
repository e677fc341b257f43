/*
 * Checks the hero's class numbers, swing, powers, pickups, death and rescue by the eagle. A test
 * calls begin itself, since powers, upgrade and class have to be chosen before the run starts, and
 * may call it again for a fresh run in the same game. Some tests press keys and others call the
 * hero's methods directly, which leaves aiming and input out of the matter. Expected values rest
 * on the plain hero's four hearts, speed of 66 and push of 5.5.
 */
#include "arena/item.h"
#include "combat/combatTest.h"
#include "profile/dailySacrifice.h"

namespace zelkor {
namespace {

class HeroTest : public CombatTest {
protected:
    // A wound without attacker, direction or push, so he loses a heart but stays where he is.
    static void hurt() { g_hero->takeDamage({.damage = 1}); }
    // The hearts that one blow takes from a dummy that faces this way.
    int damageTo(Vec2 facing, NpcParams params = dummyParams()) {
        // A new dummy is made for each call, so the damage gate of an earlier one cannot swallow
        // the blow. Destroying it afterwards clears the spot for the next.
        Npc& enemy = dummy({60, 0}, std::move(params));
        enemy.changeFacing(facing);
        g_hero->meleeHit(enemy, 1, 0);
        enemy.destroy();
        return enemy.maxHealth - enemy.health;
    }
    void collect(Item& item) {
        // The item lies where he stands; the Ref turns null once it has been taken and removed.
        const Ref lying = &item;
        EXPECT_TRUE(waitUntil([lying] { return !lying; }, 2000));
    }
};

TEST_F(HeroTest, EachClassHasItsOwnNumbersAndLook) {
    struct Case {
        ClassName className;
        int hearts, shields;
        double coolDown, attackRest, attackForce, speed;
    };
    // The plain hero is the measure for the others. The barbarian's push is 1.25 * 5.5 = 6.875,
    // the ninja's speed 1.1 * 66 = 72.6 and his cool-down 0.8 * 720 = 576. attackRest is a third
    // of the cool-down throughout, as in 756 / 3 = 252.
    for (const Case& each :
         {Case{ClassName::BARBARIAN, 6, 4, 756, 252, 6.875, 66}, Case{ClassName::VALKYRIE, 4, 6, 720, 240, 5.5, 66},
          Case{ClassName::NINJA, 4, 1, 576, 192, 5.5, 72.6}, Case{ClassName::DWARF, 5, 5, 720, 240, 5.5, 62.7},
          Case{ClassName::ZELKOR, 4, 4, 612, 204, 5.5, 66}, Case{ClassName::HERO, 4, 4, 720, 240, 5.5, 66}}) {
        const std::string name(characterClass(each.className).name);
        SCOPED_TRACE(name);
        begin({Power::SHIELD}, 0, each.className);
        EXPECT_EQ(g_hero->health, each.hearts);
        EXPECT_EQ(g_hero->shieldHealth, each.shields);
        EXPECT_DOUBLE_EQ(g_attackCoolDown, each.coolDown);
        EXPECT_DOUBLE_EQ(g_hero->params.attackRest, each.attackRest);
        EXPECT_DOUBLE_EQ(g_hero->params.attackForce, each.attackForce);
        EXPECT_DOUBLE_EQ(g_hero->speed, each.speed);
        EXPECT_EQ(g_hero->sprite->path(), "Art/" + name + "Shield.png");
        g_hero->looseSword();
        EXPECT_EQ(g_hero->sprite->path(), "Art/" + name + "NoSwordShield.png");
        // One blow worth all the points of the shield breaks it, which leaves the picture with
        // neither sword nor shield.
        dummy({60, 0}).hitShield(*g_hero, {LEFT, each.shields, 0});
        EXPECT_EQ(g_hero->sprite->path(), "Art/" + name + "NoSword.png");
    }
}

TEST_F(HeroTest, OnlyThePlainHeroDressesUpInDecember) {
    // The date has to be set before begin, which launches a game of its own if there is none yet.
    launch({}, {.date = "2026-12-20T12:00:00"});
    begin();
    EXPECT_EQ(g_hero->sprite->path(), "Art/heroHolidays.png");
    EXPECT_EQ(classSelectSprite(ClassName::NINJA).name, "Art/ninja.png");
}

TEST_F(HeroTest, ASwingStrikesOnceWithinItsWindow) {
    begin();
    Npc& enemy = dummy({24, 0});
    // The key is pressed and not let go, so the single heart lost by the end shows that holding it
    // does not strike twice in one swing.
    game->key("space", KeyPhase::DOWN);
    EXPECT_NEAR(timeUntil([&] { return enemy.health < 5; }), 100, SLACK);
    EXPECT_NEAR(g_hero->stateTime + timeUntil([] { return g_hero->isIdle(); }), 440, SLACK);
    EXPECT_EQ(enemy.health, 4);
}

TEST_F(HeroTest, SparePickupsAreWorthPoints) {
    begin();
    collect(createShield({}));
    EXPECT_EQ(g_hero->shieldHealth, 4);
    EXPECT_EQ(g_score, 0);
    // The first shield was needed and scored nothing. This one finds his shield whole and the
    // heart finds him unhurt, so they turn into 400 and 150 points.
    collect(createShield({}));
    collect(createHealth({}));
    EXPECT_EQ(g_score, 400 + 150);
    EXPECT_EQ(g_hero->health, 4);
}

TEST_F(HeroTest, BackstabAndLastStandAddOneBetweenThemAndTheValkyrieAnother) {
    begin({Power::BACKSTAB, Power::LASTSTAND});
    NpcParams bloodless = dummyParams();
    bloodless.bleeds = false;
    EXPECT_EQ(damageTo(LEFT), 1);
    EXPECT_EQ(damageTo(RIGHT), 2);
    // Stabbing in the back adds its heart only against a creature that bleeds.
    EXPECT_EQ(damageTo(RIGHT, bloodless), 1);
    g_hero->health = 1;
    EXPECT_EQ(damageTo(LEFT), 2);
    // Both powers apply here, from behind and with one heart left, yet the blow takes 1 + 1 = 2
    // and not 3.
    EXPECT_EQ(damageTo(RIGHT), 2);

    // begin itself takes no powers away. The valkyrie's 3 is one more than the hero's 2 from
    // behind.
    begin({}, 0, ClassName::VALKYRIE);
    EXPECT_EQ(damageTo(RIGHT), 3);
}

TEST_F(HeroTest, MightLastsWhileHeIsUnhurt) {
    begin({Power::MIGHT});
    Npc& first = dummy({24, 0});
    swing();
    // 1072 is the stun of a blow of 8.25 with Might, which is 1.5 times his usual 5.5.
    EXPECT_DOUBLE_EQ(first.stunTime, 1072);
    first.destroy();

    hurt();
    Npc& second = dummy(g_hero->position() + Vec2{24, 0});
    swing();
    // Once he is hurt the blow still takes its heart, but the stun is back at the dummy's own 550.
    EXPECT_EQ(second.health, 4);
    EXPECT_DOUBLE_EQ(second.stunTime, 550);
}

TEST_F(HeroTest, CrippleHalvesASoldiersSpeedForTwentySecondsFromTheFirstBlow) {
    begin({Power::CRIPPLE});
    Npc& enemy = dummy({60, 0});
    g_hero->meleeHit(enemy, 1, 0);
    wait(1000);
    g_hero->meleeHit(enemy, 1, 0);
    EXPECT_DOUBLE_EQ(enemy.speed, enemy.params.speed / 2);
    // 1000 + 19000 makes 20 seconds from the first blow. The second neither halves the speed again
    // nor starts the time anew.
    EXPECT_NEAR(timeUntil([&] { return enemy.speed == enemy.params.speed; }), 19000, SLACK);
}

TEST_F(HeroTest, ReflektorHurtsASlimeThatHitsTheShield) {
    begin({Power::SHIELD, Power::REFLEKTOR});
    NpcParams params = dummyParams();
    // The name in the params decides who is hurt. Both enemies are plain dummies and strike the
    // same blow, yet the soldier keeps his five hearts.
    params.name = CreatureName::SLIME;
    Npc& slime = dummy({60, 0}, params);
    Npc& soldier = dummy({60, 30});
    slime.hitShield(*g_hero, {LEFT, 1, 5});
    soldier.hitShield(*g_hero, {LEFT, 1, 5});
    EXPECT_EQ(slime.health, 4);
    EXPECT_EQ(soldier.health, 5);
}

TEST_F(HeroTest, MagnetDrawsInWhatIsOutOfReach) {
    begin();
    createXP({35, 0}, 5);
    wait(2500);
    EXPECT_EQ(g_player->xpGained, 0);
    // The trait is added in mid-run, so the orb that lay out of reach for 2500 ms is the same one
    // that is now drawn in.
    g_hero->traits.insert(Power::MAGNET);
    EXPECT_TRUE(waitUntil([] { return g_player->xpGained > 0; }, 3000));
}

TEST_F(HeroTest, BloodLustQuickensHimAfterAHeartEvenASpareOne) {
    begin({Power::BLOODLUST});
    createHealth({});
    ASSERT_TRUE(waitUntil([] { return g_hero->speed > 66; }));
    // A quarter faster: 1.25 * 66 = 82.5, although he had his four hearts already.
    EXPECT_DOUBLE_EQ(g_hero->speed, 82.5);
    g_hero->attack();
    const double swingTime = timeUntil([] { return g_hero->isIdle(); });
    EXPECT_NEAR(swingTime, 270, SLACK);
    // The swing has used up part of the 2500 ms, so its length is added back to measure from the
    // pickup.
    EXPECT_NEAR(swingTime + timeUntil([] { return g_hero->speed == 66; }), 2500, SLACK);
}

TEST_F(HeroTest, RegenGivesAHeartBackUnlessHeIsHitAgain) {
    begin({Power::REGEN});
    hurt();
    wait(5000);
    hurt();
    wait(4000);
    // 9000 ms have passed since the first wound but 4000 since the second, so the second must have
    // started the 8000 ms again.
    EXPECT_EQ(g_hero->health, 2);
    hurt();
    EXPECT_NEAR(timeUntil([] { return g_hero->health == 2; }), 8000, SLACK);
}

TEST_F(HeroTest, HeHoistsTheSwordHeCatchesWhateverHeIsDoing) {
    begin();
    for (const State state : {State::IDLE, State::MOVE, State::STUNNED, State::WHIRLWIND, State::EAGLE}) {
        g_hero->looseSword();
        // The state is set between losing and catching the sword, so the catch has to break into
        // each of these.
        g_hero->changeState(state);
        g_hero->returnSword();
        EXPECT_EQ(g_hero->sprite->sequence(), "hoistSword") << static_cast<int>(state);
        EXPECT_TRUE(g_hero->hasSword);
    }
}

TEST_F(HeroTest, TheDailyChallengeHearsOfHisSpawnAndOfTheBlowsThatReachHim) {
    launch();
    EXPECT_FALSE(g_dailySacrifices->hasStarted);
    begin();
    EXPECT_TRUE(g_dailySacrifices->hasStarted);

    const int before = g_dailySacrifices->hitsReceived;
    hurt();
    // Without this wait the second wound could be refused for coming too soon, and the test would
    // not show that the whirlwind is what keeps it out.
    waitOutDamageGate();
    g_hero->changeState(State::WHIRLWIND);
    hurt();
    EXPECT_EQ(g_dailySacrifices->hitsReceived, before + 1);
    EXPECT_EQ(g_hero->timesHit, 1);
}

TEST_F(HeroTest, DeathEndsTheRunFourSecondsLaterButNotTheNextOne) {
    begin();
    dummy({60, 0}).meleeHit(*g_hero, 4, 5);
    EXPECT_EQ(g_hero->slainBy, CreatureName::SOLDIER);
    EXPECT_EQ(g_player->timesDead, 1);
    EXPECT_NEAR(timeUntil([] { return g_game->isGameOver(); }), 4000, SLACK);

    begin();
    g_hero->die();
    // The end of the run is still pending from the death just before. It must not strike the new
    // run when the 4000 ms are over.
    begin();
    wait(4000);
    EXPECT_EQ(g_game->state, GameState::PLAY);
}

TEST_F(HeroTest, TheCakeBringsTheFistDownWhateverProtectsHim) {
    begin({Power::BUBBLE, Power::EAGLE});
    // Raises the bubble, so both protections are in place when he takes the cake.
    game->key("1");
    const Ref cake = &createCake({.position = Vec2{0, 0}});
    ASSERT_TRUE(waitUntil([cake] { return cake->canPickUp; }));
    // Taken means either that the item is gone or that it can no longer be picked up; the Ref is
    // tested first, before it is used.
    ASSERT_TRUE(waitUntil([cake] { return !cake || !cake->canPickUp; }));
    EXPECT_NEAR(timeUntil([] { return g_hero->isDead; }), 920, SLACK);
    wait(300);
    EXPECT_EQ(g_hero->death, DeathCause::CAKE);
    EXPECT_EQ(g_hero->sprite->sequence(), "dead");

    g_hero->setPosition({0, 200});
    wait(100);
    EXPECT_EQ(g_hero->state, State::DEAD) << "the eagle does not come for the dead";
}

TEST_F(HeroTest, TheEagleSavesHimOnceFromAnySide) {
    struct Case {
        std::string key;
        Vec2 start;
        bool behindPillar;
        Vec2 setDown;
    };
    for (const Case& each : {Case{"a", {-120, 100}, false, {0, 10}}, Case{"s", {20, 150}, false, {0, 10}},
                             Case{"w", {-20, -170}, true, {0, -15}}, Case{"d", {120, -110}, true, {0, -15}}}) {
        SCOPED_TRACE(each.key);
        begin({Power::EAGLE});
        g_hero->setPosition(each.start);
        walkOff(each.key);
        EXPECT_EQ(g_hero->behindPillar, each.behindPillar);
        // A stun in mid-fall must not stop the rescue.
        g_hero->stun(500, true);

        // From behind the pillar he is first lifted over its rim.
        double highest = g_hero->y;
        ASSERT_TRUE(waitUntil([&highest] {
            // Up is negative, so the smallest y is the highest point he reaches.
            highest = std::min(highest, g_hero->y);
            return g_hero->isIdle();
        }));
        // From the far side he must rise beyond y = -200, above both starting points there; from
        // the near side he must not.
        EXPECT_EQ(highest < -200, each.behindPillar) << highest;
        wait(1000);
        EXPECT_LT(lengthBetween(g_hero->position(), each.setDown), 15);
        EXPECT_EQ(g_hero->view->parent(), g_heroLayer);
        EXPECT_EQ(g_hero->view->xScale, 1);
        EXPECT_FALSE(g_hero->invincible || g_hero->body()->isSensor());

        walkOff(each.key);
        EXPECT_EQ(g_hero->death, DeathCause::HIT);
    }
}

TEST_F(HeroTest, OverTheFarSideHeFallsInFrontOfWhatFellBefore) {
    begin();
    const Ref enemy = &dummy({40, -165});
    enemy->takeDamage({UP, 1, 10});
    ASSERT_TRUE(waitUntil([enemy] { return enemy->behindPillar; }));
    g_hero->setPosition({-20, -170});
    walkOff("w");

    const Group* behind = enemy->view->parent();
    // Positions among children can be compared only within one group, so the test stops here if
    // the parents differ.
    ASSERT_EQ(g_hero->view->parent(), behind);
    const auto depth = [behind](const Node& view) {
        for (int i = 0; i < behind->numChildren(); ++i) {
            if (&behind->child(i) == &view) return i;
        }
        return -1;
    };
    // Later children are drawn over earlier ones, so the greater index is the one in front.
    EXPECT_GT(depth(*g_hero->view), depth(*enemy->view));
}

TEST_F(HeroTest, ABubbleOutlastsARescue) {
    begin({Power::BUBBLE, Power::EAGLE}, 3);
    game->key("1");
    g_hero->setPosition({0, 200});
    // He has to leave the idle state first, or the next wait would be over before the rescue
    // began.
    wait(100);
    ASSERT_TRUE(waitUntil([] { return g_hero->isIdle(); }));
    // A rescue without the bubble ends with him vulnerable again, so this can only come from the
    // bubble.
    EXPECT_TRUE(g_hero->invincible);
}

}  // namespace
}  // namespace zelkor
