/*
 * Builds the bat boss: the common bat's table with larger numbers, its own flight parameters, and
 * a subclass of Bat that changes what happens on a hurt and on death. The subclass does its own
 * part first and then leaves the rest to Bat, except for a hurt without blood, which it shows by
 * itself.
 */
#include "enemies/bossBat.h"

#include "arena/game.h"
#include "enemies/mobBat.h"

namespace zelkor {
namespace {

class Fangz final : public Bat {
public:
    Fangz(NpcParams table, const FlightParams& flight, bool bleedsWhenHurt)
        : Bat(std::move(table), flight), bleedsWhenHurt_(bleedsWhenHurt) {}

    void die() override {
        // Asked before Bat::die, so that a second call on a dead boss does not kill the enemies
        // again.
        if (!isDead) g_game->instaKillEnemies();
        Bat::die();
    }

private:
    void showDamage() override {
        // Set ahead of the branch, so a hurt drives it off whether it bleeds or puffs.
        forceFlee_ = true;
        if (bleedsWhenHurt_) {
            Bat::showDamage();
            return;
        }
        // This path skips Bat::showDamage, so flicker and facing have to be started here. A frozen
        // bat keeps its pose.
        startDamageFlicker();
        if (!frozen) setHurtFacing();
        g_effects->play(EffectType::PUFF, *this);
    }

    // Its hurts puff unless whoever made it asks for blood.
    bool bleedsWhenHurt_;
};

}  // namespace

Npc& createBossBat(const SpawnParams& overrides) {
    NpcParams p = batParams();
    p.bossName = "Fangz";
    p.xp = 220;
    p.score = 1500;
    p.health = 10;
    p.speed = 150;
    p.density = 2.1;
    p.radius = 14;
    p.airHeight = 55;
    p.resistance = 0.9;
    p.stunTime = 800;
    p.agroDistance = 300;
    p.moraleFlee = 45;
    p.thinkPeriod = 100;
    p.persistance = 97;
    p.outOfBounds = 200;
    p.desiredAttackDistance = 3;
    p.attackRadius = 18;
    p.attackStart = 220;
    p.attackRest = 450;
    p.shadowScale = 2.4;
    p.defaultSprite = batSprite("Art/bossBat.png", 64, 1.25);

    const FlightParams flight{.airMaxHeight = 80,
                              .flapImpulse = 4.6,
                              .fallingMultiplier = 1.8,
                              .groundDropRate = 0.8,
                              .idleDelay = 100,
                              .stunAnglurImpulse = 30};
    // A spawn that says nothing about bleeding gets false, and so the puff.
    return createNPC<Fangz>(std::move(p), overrides, flight, overrides.bleeds.value_or(false));
}

}  // namespace zelkor
