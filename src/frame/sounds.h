// The sounds that are shared across the game. All who play one of these groups share its gap between two plays.
#pragma once

#include "frame/audioManager.h"

namespace zelkor {

struct Sounds {
    // Loads every sound through `AM`, and is `g_sounds` for as long as it lives.
    Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;
    ~Sounds();

    // Creatures
    Sound bubble;
    Sound bubbleHit;
    Sound punch;
    Sound pop;
    Sound warpLightning;
    Sound swoosh;
    Sound lunge;
    Sound lungeHeavy;
    Sound death;
    Sound footSteps;
    Sound pain;
    Sound stab;
    Sound dullHit;
    Sound stabGore;
    Sound deathFalling;
    Sound parryMetal;
    Sound parryRock;
    Sound scatter;
    Sound shieldBlock;
    Sound shieldBreak;

    // The hero
    Sound pickUpSound;
    Sound whirlwind;
    Sound pushWhoosh;
    Sound bloodLust;
    Sound cripple;
    Sound pushWave;
    Sound freezeStart;
    Sound freezeEnemies;

    // The arena and its items
    Sound facePulse;
    Sound facePulseFast;
    Sound desertSound;
    Sound pickUpHeart;
    Sound pickUpShield;
    Sound treasureOpen;

    // Enemies
    Sound batFlap1;
    Sound batPreAttack;
    Sound bearPunch;
    Sound berserkerPunch;
    Sound angryScream;
    Sound fanaticSounds;
    Sound threat;
    Sound laugh;
    Sound golemFootsteps;
    Sound shatter;
    Sound skeletonDie;
    Sound skeletonReanimate;
    Sound boneRattle;
    Sound gnomeLaught;
    Sound gnomeSteal;
    Sound gnomeFall;
    Sound gnomeHurt;
    Sound gnomeDeath;
    Sound gnomeBagDrop;
    Sound gnomeWalk;
    Sound warpGate;

    // The interface
    Sound click;
    Sound whooshUI;
};

extern Sounds* g_sounds;

}  // namespace zelkor
