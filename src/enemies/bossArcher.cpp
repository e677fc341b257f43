/*
 * Builds the archer boss out of data alone: it starts from the common archer's table, overwrites
 * the fields that set him apart and hands the result to createNPC together with the spawn's
 * overrides. He has no class of his own here, so a change to his fighting is a change to these
 * numbers.
 */
#include "enemies/bossArcher.h"

#include "enemies/mobArcher.h"

namespace zelkor {

Npc& createBossArcher(const SpawnParams& overrides) {
    // A field not set below keeps the common archer's value, so a change to archerParams can reach
    // this boss too.
    NpcParams p = archerParams();
    p.name = CreatureName::LONGSHOT;
    p.bossName = "Longshot";
    p.xp = 200;
    p.score = 2000;
    p.speed = variedSpeed(110);
    p.startSpeed = 60;
    p.acceleration = 260;
    p.health = 7;
    p.shieldHealth = 0;
    p.density = 1;
    p.canFall = false;
    p.stunTime = 40;
    p.resistance = 0.75;
    p.thinkPeriod = 100;
    p.agroDistance = 350;
    p.desiredAttackDistance = 250;
    p.fleeDistance = 100;
    p.outOfBounds = 125;
    p.attackProbability = 97;
    p.standAndFightProbability = 25;
    p.moraleFlee = 10;
    p.moraleGain = 6.5;
    p.canParry = true;
    p.attackRadius = 3;
    p.attackForce = 11;
    p.attackShots = 3;
    p.attackShotTime = 250;
    p.attackDelay = 380;
    p.attackStart = 400;
    p.attackEnd = 450;
    p.attackRest = 250;
    p.attackRestRandom = 600;
    p.projectileSpeed = 4.3;
    p.projectileInaccuracy = 10;
    p.killedHeroMsgs = {"Right between the eyes!"};
    p.defaultSprite = archerSprite("Art/bossArcher.png",
                                   {.move = 380, .sidewaysExtra = 50, .release = 250, .releaseUp = {11, 11, 12, 7}});
    return createNPC(std::move(p), overrides);
}

}  // namespace zelkor
