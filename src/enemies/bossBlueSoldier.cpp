/*
 * Builds the shield-bearing boss from the common soldier's table and the ordinary Soldier class,
 * so that only his numbers and his picture are his own.
 */
#include "enemies/bossBlueSoldier.h"

#include "enemies/mobSoldier.h"

namespace zelkor {

Npc& createBlueSoldier(const SpawnParams& overrides) {
    NpcParams p = soldierParams();
    p.bossName = "Sir Steadfast";
    p.xp = 60;
    p.score = 500;
    p.speed = 76;
    p.acceleration = 300;
    p.health = 6;
    p.hasShield = true;
    // Far beyond what a fight can wear down, next to a health of 6; his shield has to be got
    // round, not broken.
    p.shieldHealth = 80000;
    p.density = 4;
    p.radius = 10;
    p.linearDamping = 16;
    p.canFall = false;
    p.stunTime = 250;
    p.agroDistance = 180;
    p.persistance = 88;
    p.desiredAttackDistance = 10;
    p.moraleFlee = 10;
    p.moraleGain = 6;
    p.thinkPeriod = 320;
    p.attackProbability = 92;
    p.outOfBounds = 150;
    p.attackStart = 500;
    p.attackRest = 600;
    p.attackRestRandom = 700;
    p.attackForce = 10;
    p.killedHeroMsgs = {"Zelkor my butt"};
    // One sheet fills both fields, so he looks the same whichever of the two is shown.
    p.shieldSprite = p.defaultSprite = shieldBearerSprite(
        "Art/blueSoldierShieldSprite.png", {.move = 500, .sidewaysExtra = 100, .attack = 500, .die = 800});
    return createNPC<Soldier>(std::move(p), overrides);
}

}  // namespace zelkor
