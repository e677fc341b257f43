/*
 * Builds the knight boss with the ordinary Soldier class but a table and a sprite sheet of his
 * own. Unlike the blue soldier he takes nothing from soldierParams, so a change to the common
 * soldier's numbers does not reach him, while a change to the Soldier class does.
 */
#include "enemies/bossDarkKnight.h"

#include "combat/figures.h"
#include "enemies/mobSoldier.h"

namespace zelkor {
namespace {

SpriteDescriptor darkKnightSprite() {
    // The first list gives three rows of frames under one name with a gap; the second holds
    // sequences with a plain name and a single row. Blocking borrows the first frame of each
    // attack row: 5, 11 and 18.
    return figureSprite("Art/darkKnight.png", 28,
                        {{"idle{}", {1}, {8}, {14}},
                         {"move{}", {1, 2, 1, 3}, {9, 8, 10, 8}, {15, 16, 15, 17}, 450, FOREVER, 100},
                         {"attack{}", {5, 6, 7}, {11, 12, 13}, {18, 19, 20}, 400},
                         {"block{}", {5}, {11}, {18}},
                         {"hurt{}", {7}, {13}, {21}}},
                        {{"die", {25, 26, 27, 28}, g_deathAnimationTime, ONCE},
                         {"fall", {23, 24}, 200},
                         {"raiseSword", {1, 22}, 500, ONCE}});
}

}  // namespace

Npc& createDarkKnight(const SpawnParams& overrides) {
    // Starts from the defaults of NpcParams, so a field left out below has the general default,
    // not the soldier's value.
    NpcParams p;
    p.name = CreatureName::DARK_KNIGHT;
    p.bossName = "The Dark Knight";
    p.xp = 500;
    p.score = 10000;
    p.speed = 124;
    p.acceleration = 300;
    p.health = 16;
    p.density = 1.8;
    p.radius = 11;
    p.linearDamping = 20;
    p.stunLinearDamping = 30;
    p.stunTime = 150;
    p.resistance = 0.45;
    p.canFall = false;
    p.agroDistance = 400;
    p.thinkPeriod = 150;
    p.attackProbability = 97;
    p.desiredAttackDistance = 3.3;
    p.persistance = 95;
    // Far below the other bosses' thresholds, which lie between 0 and 45 where they are set, so
    // his morale has to sink very deep before he runs.
    p.moraleFlee = -100;
    p.runningAwayTime = 750;
    p.alwaysUsesReach = true;
    p.fleesWhenShaken = false;
    p.canParry = true;
    p.attackDistance = 11;
    p.attackRadius = 11.5;
    p.attackForce = 17;
    p.attackDelay = 130;
    p.attackStart = 130;
    p.attackRest = 301;
    p.talker = true;
    p.killedHeroMsgs = {"I am the zelkor"};
    p.defaultSprite = darkKnightSprite();
    return createNPC<Soldier>(std::move(p), overrides);
}

}  // namespace zelkor
