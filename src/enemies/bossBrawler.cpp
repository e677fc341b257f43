/*
 * Builds the brawler boss from the common berserker's table and class. Two sets of numbers shape
 * him: the parameter table for walking and punching, and the charge parameters, which go to the
 * Berserker constructor as an extra argument of createNPC.
 */
#include "enemies/bossBrawler.h"

#include "enemies/mobBerserker.h"

namespace zelkor {

Npc& createBrawler(const SpawnParams& overrides) {
    NpcParams p = berserkerParams();
    p.name = CreatureName::BRAWLER;
    p.bossName = "Mc Fisto";
    p.xp = 250;
    p.score = 3000;
    p.speed = 92;
    p.startSpeed = 22;
    p.acceleration = 320;
    p.health = 10;
    p.density = 1.6;
    p.linearDamping = 18;
    p.stunLinearDamping = 18;
    p.resistance = 0.38;
    p.canFall = false;
    p.agroDistance = 350;
    p.persistance = 96;
    p.desiredAttackDistance = 6;
    p.moraleGain = 10;
    p.thinkPeriod = 130;
    p.outOfBounds = 150;
    // The berserker's table is written for a fighter with a weapon, so weapon and parrying are
    // switched off explicitly.
    p.hasWeapon = false;
    p.canParry = false;
    p.attackDelay = 20;
    p.attackStart = 125;
    p.attackRest = 250;
    p.attackRestRandom = 100;
    p.attackForce = 13;
    p.killedHeroMsgs = {"Do you even lift?"};
    p.defaultSprite = berserkerSprite("Art/brawler.png", {.move = 450, .sidewaysExtra = 0, .attack = 400});

    // His charge outdoes his ordinary attack: speed 210 against 92 and force 16 against 13. The
    // chance set for charging instead of pursuing, 24, is twice that for charging instead of
    // attacking.
    const ChargeParams charge{.chargeVsAttackProb = 12,
                              .chargeVsPursueProb = 24,
                              .chargeRecharge = 6200,
                              .chargeDelay = 850,
                              .chargeDelayRandom = 200,
                              .chargeSpeed = 210,
                              .chargeForce = 16};
    return createNPC<Berserker>(std::move(p), overrides, charge);
}

}  // namespace zelkor
