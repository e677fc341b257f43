/*
 * Checks how a shot flies, hits, is blocked or turned back, and is removed. Shots are fired at a
 * hero who stands at the middle, facing right, and are held in a Ref because they remove
 * themselves. A hit shows first in the shot's on flag going false, then in hearts or shield
 * points.
 */
#include "combat/combatTest.h"

namespace zelkor {
namespace {

class ProjectileTest : public CombatTest {
protected:
    static Ref<Projectile> shoot(Npc& shooter, ProjectileKind kind = ProjectileKind::ARROW) {
        return &shootProjectile(shooter, kind);
    }
    void waitForHit(const Ref<Projectile>& shot) {
        // A shot is switched off on contact. The two frames after that let the hit take effect
        // before it is checked.
        EXPECT_TRUE(waitUntil([&shot] { return !shot->on; }));
        wait(2 * FRAME_MS);
    }
};

TEST_F(ProjectileTest, EveryKindWoundsOnceAndIsRemoved) {
    struct Case {
        ProjectileKind kind;
        std::string_view picture;
        double lingers;
    };
    begin();
    Npc& archer = dummy({60, 0});
    for (const Case& each : {Case{ProjectileKind::ARROW, "Art/arrow.png", 600},
                             Case{ProjectileKind::FIREBALL, "Art/fireballSprite.png", 200},
                             Case{ProjectileKind::DEATH_SPHERE, "Art/deathSphere.png", 200}}) {
        const int before = g_hero->health;
        archer.params.projectile = each.picture;
        const Ref shot = shoot(archer, each.kind);
        waitForHit(shot);
        EXPECT_NEAR(timeUntil([&] { return !shot; }), each.lingers, SLACK);
        // Three wounds take him from 4 hearts to 1, so he lives through all the kinds.
        EXPECT_EQ(g_hero->health, before - 1);
    }
}

TEST_F(ProjectileTest, AMissFliesAtItsAngleForTenSecondsOfPlay) {
    begin();
    const Ref shot = &shootProjectile(dummy({60, 0}), ProjectileKind::ARROW, std::nullopt, 90);
    // An angle of 90 is straight up, which is negative y. The speed of 3 comes to 3 * 30 = 90
    // units a second.
    EXPECT_NEAR(shot->body()->linearVelocity().y, -90, 0.01);
    g_game->pause(true);
    wait(1000);
    g_game->pause(false);
    // The second spent paused is not taken off the ten: the full 10000 ms are still to come.
    EXPECT_NEAR(timeUntil([&] { return !shot; }), 10000, SLACK);
}

TEST_F(ProjectileTest, AScatteredShotStraysToTheSideThatItsShooterFaces) {
    begin();
    NpcParams params = dummyParams();
    params.projectileInaccuracy = 25;
    Npc& archer = dummy({60, 100}, params);
    // Both directions are almost straight up, where a small stray could easily cross to the other
    // side. Exactly up counts as facing right.
    for (const double leaning : {0.0, -0.05}) {
        archer.changeFacing(vectorNormalized({leaning, -1}));
        for (int i = 0; i < 12; ++i) {
            const Ref shot = shoot(archer);
            EXPECT_GE(shot->dir.x * (leaning < 0 ? -1 : 1), 0) << leaning;
            shot->destroy();
        }
    }
}

TEST_F(ProjectileTest, IsSpentOnSomeoneWhoHasJustBeenHit) {
    begin();
    const Ref shot = shoot(dummy({40, 0}));
    // Shuts his damage gate as if he had just been hit. The arrow is used up on him all the same,
    // without a wound.
    g_hero->resetDamageTime();
    waitForHit(shot);
    EXPECT_EQ(g_hero->health, 4);
}

TEST_F(ProjectileTest, OutlivesItsShooterAndHitsWithHisValues) {
    begin({Power::SHIELD});
    NpcParams params = dummyParams();
    params.name = CreatureName::ARCHER;
    params.attackDmg = 4;
    Npc& archer = dummy({150, 0}, params);
    const Ref first = shoot(archer);
    wait(700);
    // The first arrow's 4 damage breaks the shield of 4 and leaves his hearts alone. The second,
    // 700 ms behind, takes all four, though the archer is gone by then.
    const Ref second = shoot(archer);
    archer.destroy();

    waitForHit(first);
    EXPECT_FALSE(g_hero->hasShield);
    EXPECT_EQ(g_hero->health, 4);
    waitForHit(second);
    EXPECT_TRUE(g_hero->isDead);
    EXPECT_EQ(g_hero->slainBy, CreatureName::ARCHER);
}

TEST_F(ProjectileTest, ReflektorSendsABlockedArrowBack) {
    begin({Power::SHIELD, Power::REFLEKTOR});
    Npc& archer = dummy({80, 0});
    const Ref shot = shoot(archer);
    waitForHit(shot);
    EXPECT_EQ(g_hero->shieldHealth, 3);
    // The blocked arrow flies back to the right at one and a half times its speed, 135 units a
    // second, and wounds the archer who shot it.
    EXPECT_NEAR(shot->body()->linearVelocity().x, 1.5 * 90, 1);
    waitForHit(shot);
    EXPECT_EQ(archer.health, 4);
}

TEST_F(ProjectileTest, TurnedAtOnceItIsHarmlessForAWhile) {
    begin();
    const Ref shot = shoot(dummy({80, 0}));
    g_hero->pushEnemy(*shot, 8);
    // Turning it switches it off, and it can hit again only after about 400 ms.
    EXPECT_NEAR(timeUntil([&] { return shot->on; }), 400, SLACK);
}

}  // namespace
}  // namespace zelkor
