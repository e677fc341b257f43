// What an enemy is built from, beyond what every creature is.
#pragma once

#include <string_view>
#include <vector>

#include "arena/spawnParams.h"
#include "combat/creatureParams.h"

namespace zelkor {

struct NpcParams : CreatureParams {
    NpcParams();

    // Loot.
    int xp = 10;
    bool dropHealth = true;

    // Appearing.
    double moveDelay = 0;  // for the kinds that stand still a while
    std::string_view spawnAudio;
    double spawnAudioDur = 500;

    // Thinking. Chances are in percent.
    double thinkPeriod = 210;
    double agroDistance = 160;
    double fleeDistance = 80;
    double desiredAttackDistance = 8;  // the gap wanted between the two bodies
    double outOfBounds = 130;          // the radius to which its move targets are pulled in
    double persistance = 75;
    int attackProbability = 90;
    int standAndFightProbability = 130;
    double moraleFlee = 40;
    double moraleGain = 2;
    bool chaser = true;            // winds up quickly against a hero who runs away
    double runningAwayTime = 900;  // for which the hero must keep his back turned to count as running away
    bool alwaysUsesReach = false;  // strikes at full reach even at a hero who touches it or runs
    bool fleesWhenShaken = true;

    // Attacking.
    double attackDelay = 300;  // in its present state before a planned attack starts
    double attackRestRandom = 300;
    bool rangedAttack = false;
    int attackShots = 1;
    double attackShotTime = 0;
    bool attackWithBody = false;
    double jumpForce = 0;
    double attackLinearDamping = 0;
    double jumpShadowOffset = 0;

    // Speech.
    bool talker = false;
    std::vector<std::string_view> killedHeroMsgs;
};

// A kind's numbers with the caller's over them.
NpcParams overridden(NpcParams params, const SpawnParams& overrides);

// A speed that differs a little from one enemy to the next.
double variedSpeed(double speed);

}  // namespace zelkor
