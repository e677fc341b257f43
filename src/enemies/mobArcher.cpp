/*
 * Describes the archer with a table of numbers and a sheet layout. He has no class of his own:
 * what sets him apart is rangedAttack and the distances in the table.
 */
#include "enemies/mobArcher.h"

#include "combat/figures.h"

namespace zelkor {

// The pace alters the walk, the release time and the middle facing's release frames; the rest of
// the layout is fixed, so a sheet has to follow it.
SpriteDescriptor archerSprite(std::string path, const BowPace& pace) {
    return figureSprite(
        std::move(path), 30,
        {{"idle{}", {1}, {7}, {13}},
         {"move{}", {1, 2, 1, 3}, {7, 8, 7, 9}, {14, 15, 14, 16}, pace.move, FOREVER, pace.sidewaysExtra},
         {"attack{}", {4, 5, 5}, {10, 11, 11}, {17, 18, 18}, 350},
         {"attack{}2", {5, 5, 5, 6, 1}, pace.releaseUp, {19, 19, 19, 20, 13}, pace.release},
         {"block{}", {2}, {10}, {16}},
         {"hurt{}", {6}, {12}, {20}}},
        {{"die1", {22, 22, 23}, 800, ONCE},
         {"die2", {24, 25, 26}, 800, ONCE},
         {"fall", {27, 28}, 200},
         {"sayDie", {1, 29, 29, 30}, 1200, ONCE}});
}

// Built afresh for each archer, so variedSpeed() is called once for each of them.
NpcParams archerParams() {
    NpcParams p;
    p.name = CreatureName::ARCHER;
    p.xp = 20;
    p.score = 160;
    p.speed = variedSpeed(61);
    p.health = 2;
    p.shieldHealth = 8;
    p.density = 0.8;
    p.radius = 9;
    p.thinkPeriod = 300;
    p.agroDistance = 220;
    p.desiredAttackDistance = 120;
    p.fleeDistance = 90;
    p.outOfBounds = 120;
    p.rangedAttack = true;
    p.attackRadius = 2;
    p.attackStart = 700;
    p.attackEnd = 900;
    p.attackRest = 500;
    p.projectile = "Art/arrow.png";
    p.projectileSpeed = 3.2;
    p.projectileInaccuracy = 20;
    p.talker = true;
    p.attackSound = AM->load("Sound/bowShot.mp3");
    // releaseUp has five frames, as have the other two facings of that sequence.
    p.defaultSprite = archerSprite(
        "Art/archerSprite.png", {.move = 550, .sidewaysExtra = 100, .release = 700, .releaseUp = {11, 11, 11, 12, 7}});
    return p;
}

Npc& createArcher(const SpawnParams& overrides) {
    return createNPC(archerParams(), overrides);
}

}  // namespace zelkor
