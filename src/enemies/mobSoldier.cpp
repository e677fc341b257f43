/*
 * Builds the number tables and sprite sheets of three soldier ranks and has createNPC turn them
 * into Soldiers. The first rank's table is the base: the higher ranks copy it and overwrite what
 * differs, so a change to it reaches them wherever they don't set the field themselves. A rank's
 * file name suffix and pace go through one helper to both its sheets, bare and shielded. The
 * caller's overrides are laid over the finished table last.
 */
#include "enemies/mobSoldier.h"

#include "combat/figures.h"
#include "profile/player.h"

namespace zelkor {
namespace {

SpriteDescriptor soldierSprite(const std::string& rank, Pace pace) {
    return figureSprite(
        "Art/soldier" + rank + ".png", 30,
        {{"idle{}", {30}, {7}, {13}},
         {"move{}", {1, 2, 1, 3}, {7, 8, 7, 9}, {14, 15, 14, 16}, pace.move, FOREVER, pace.sidewaysExtra},
         {"attack{}", {4, 5, 6}, {10, 11, 12}, {17, 20, 18, 19, 18}, pace.attack},
         {"block{}", {4}, {10}, {17}},
         {"hurt{}", {6}, {12}, {18}}},
        {{"die1", {21, 22, 23}, pace.die, ONCE},
         {"die2", {24, 25, 26}, pace.die, ONCE},
         {"fall", {27, 28}, 200},
         {"sayDie", {1, 29, 29, 29}, 1200, ONCE}});
}

// Sets both sheets from one rank and pace, so that a shield doesn't change the timing. Rank "2"
// gives Art/soldier2.png and Art/soldierShield2.png, and both files have to exist.
void dress(NpcParams& p, const std::string& rank, Pace pace) {
    p.defaultSprite = soldierSprite(rank, pace);
    p.shieldSprite = shieldBearerSprite("Art/soldierShield" + rank + ".png", pace);
}

NpcParams soldier2Params() {
    // The base comes already dressed as the first rank, so the dress call below has to replace
    // both sheets. What isn't set here, such as the radius of 9.5, canParry and talker, carries
    // over.
    NpcParams p = soldierParams();
    p.xp = 25;
    p.score = 200;
    p.speed = variedSpeed(70);
    p.health = 4;
    p.shieldHealth = 6;
    p.resistance = 0.83;
    p.stunTime = 700;
    p.agroDistance = 180;
    p.persistance = 90;
    p.desiredAttackDistance = 11;
    p.moraleFlee = 30;
    p.thinkPeriod = 250;
    p.outOfBounds = 155;
    p.attackForce = 6;
    p.attackDelay = 500;
    p.attackStart = 450;
    p.attackRest = 880;
    p.attackRestRandom = 500;
    dress(p, "2", {.move = 450, .sidewaysExtra = 50, .attack = 430});
    return p;
}

NpcParams soldier3Params() {
    // Starts from the first rank, not the second: a number that only soldier2Params sets, such as
    // attackRestRandom, doesn't reach this one.
    NpcParams p = soldierParams();
    p.xp = 30;
    p.score = 350;
    p.speed = variedSpeed(85);
    p.health = 6;
    p.shieldHealth = 9;
    p.density = 1.2;
    p.resistance = 0.75;
    p.linearDamping = 14;
    p.stunLinearDamping = 14;
    p.stunTime = 500;
    p.agroDistance = 180;
    p.persistance = 95;
    p.desiredAttackDistance = 9;
    p.moraleFlee = 20;
    p.moraleGain = 4;
    p.thinkPeriod = 220;
    p.outOfBounds = 155;
    p.attackForce = 7;
    p.attackDelay = 400;
    p.attackStart = 360;
    p.attackRest = 800;
    dress(p, "3", {.move = 450, .sidewaysExtra = 50, .attack = 420});
    return p;
}

}  // namespace

SpriteDescriptor shieldBearerSprite(std::string path, Pace pace) {
    return figureSprite(
        std::move(path), 33,
        {{"idle{}", {1}, {7}, {13}},
         {"move{}", {1, 2, 1, 3}, {7, 8, 7, 9}, {14, 15, 14, 16}, pace.move, FOREVER, pace.sidewaysExtra},
         {"attack{}", {4, 5, 6}, {10, 11, 12}, {17, 18, 19, 20}, pace.attack},
         {"block{}", {30}, {31}, {32}},
         {"hurt{}", {6}, {12}, {18}}},
        {{"die1", {21, 22, 23}, pace.die, ONCE},
         {"die2", {24, 25, 26}, pace.die, ONCE},
         {"fall", {27, 28}, 200},
         {"sayDie", {1, 29, 29, 1}, 1000, ONCE}});
}

NpcParams soldierParams() {
    NpcParams p;
    p.name = CreatureName::SOLDIER;
    p.xp = 15;
    p.speed = variedSpeed(54);
    p.health = 2;
    p.shieldHealth = 4;
    p.density = 1.1;
    p.radius = 9.5;
    p.stunLinearDamping = 8;
    p.stunTime = 800;
    p.outOfBounds = 158;
    p.attackRadius = 8.5;
    p.attackForce = 5.5;
    p.canParry = true;
    p.talker = true;
    // Reads g_player at each call, so the player has to exist before any soldier is made. The
    // holiday sheets show on the first rank alone, since the others dress themselves again.
    dress(p, g_player->holidays ? "1Holidays" : "1", {.move = 500, .sidewaysExtra = 100, .attack = 450});
    return p;
}

Npc& createSoldier(const SpawnParams& overrides) {
    return createNPC<Soldier>(soldierParams(), overrides);
}

Npc& createSoldier2(const SpawnParams& overrides) {
    return createNPC<Soldier>(soldier2Params(), overrides);
}

Npc& createSoldier3(const SpawnParams& overrides) {
    return createNPC<Soldier>(soldier3Params(), overrides);
}

}  // namespace zelkor
