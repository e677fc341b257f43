/*
 * Sets up a heavy fighter almost wholly through its table of numbers. The class adds only two
 * answers of its own, and everything else it does comes from Npc.
 */
#include "enemies/mobGolem.h"

#include "combat/figures.h"

namespace zelkor {
namespace {

SpriteDescriptor golemSprite() {
    // The three frame lists of a pose lie six frames apart, one list for each facing. The block
    // frames 4, 10 and 16 are also the first frames of the attack, so a change to the sheet
    // touches both.
    return figureSprite("Art/golem.png", 23,
                        {{"idle{}", {1}, {7}, {13}},
                         {"move{}", {1, 2, 1, 3}, {7, 8, 7, 9}, {13, 14, 13, 15}, 500, FOREVER, 100},
                         {"attack{}", {4, 5}, {10, 11}, {16, 17}, 400},
                         {"block{}", {4}, {10}, {16}},
                         {"hurt{}", {6}, {12}, {18}}},
                        {{"die", {19, 20, 21}, g_deathAnimationTime, ONCE}, {"fall", {22, 23}, 200}});
}

NpcParams golemParams() {
    NpcParams p;
    p.name = CreatureName::GOLEM;
    p.xp = 80;
    p.score = 800;
    // The table is built anew on each call, so each golem gets its own result from variedSpeed.
    p.speed = variedSpeed(50);
    p.health = 11;
    p.density = 1.5;
    p.radius = 16;
    p.linearDamping = 14;
    p.stunLinearDamping = 14;
    p.stunTime = 100;
    p.resistance = 0.8;
    p.bleeds = false;
    p.canCatchFire = false;
    p.persistance = 90;
    p.desiredAttackDistance = 5;
    p.moraleFlee = 10;
    p.moraleGain = 20;
    p.thinkPeriod = 150;
    p.outOfBounds = 140;
    p.canParry = true;
    p.attackRadius = 19;
    p.attackForce = 17;
    p.attackStart = 600;
    p.attackEnd = 90;
    p.attackRest = 100;
    p.attackRestRandom = 100;
    p.defaultSprite = golemSprite();
    p.scale = 1.2;
    p.shadowOffset = 3;
    p.shadowScale = 2.5;
    p.moveSound = g_sounds->golemFootsteps;
    p.painSound = {};
    p.deathSound = AM->load("Sound/deathHeavy.mp3");
    p.fallingSound = AM->load("Sound/fallingBear.mp3");
    return p;
}

class Golem final : public Npc {
public:
    using Npc::Npc;
    // This holds for every blow, whatever stunTime the table gives.
    bool canBeStunned() const override { return false; }

private:
    double endSpawn() override { return params.moveDelay; }
};

}  // namespace

Npc& createGolem(const SpawnParams& overrides) {
    return createNPC<Golem>(golemParams(), overrides);
}

}  // namespace zelkor
