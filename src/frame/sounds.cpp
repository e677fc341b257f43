/*
 * Fills one `Sound` member after another through the audio manager `AM`, then publishes the
 * finished set as `g_sounds`, through which other code reaches it. A single path gives a sound
 * with one recording, a braced list a group with several. `AM` has to be set before the
 * constructor runs, since each load goes through it. The pointer serves one instance at a time: a
 * constructor takes it over and a destructor clears it.
 */
#include "frame/sounds.h"

namespace zelkor {

// Null before a `Sounds` is constructed and again after it is destroyed, so code that may run
// outside that span has to test it.
Sounds* g_sounds = nullptr;

Sounds::Sounds() {
    bubble = AM->load("Sound/bubbleUp.mp3");
    bubbleHit = AM->load("Sound/bubbleHit.mp3");
    punch = AM->load({"Sound/punch1.mp3", "Sound/punch2.mp3"});
    pop = AM->load("Sound/pop.mp3");
    warpLightning = AM->load("Sound/warpLightning.mp3");
    // These paths say `swhoosh`, while those of `pushWhoosh` say `whoosh`. They name different
    // files, so neither spelling can be changed without renaming the files too.
    swoosh = AM->load({"Sound/swhoosh1.mp3", "Sound/swhoosh2.mp3", "Sound/swhoosh3.mp3"});
    lunge = AM->load({"Sound/lunge1.mp3", "Sound/lunge2.mp3", "Sound/lunge3.mp3"});
    lungeHeavy = AM->load({"Sound/lungeHeavy1.mp3", "Sound/lungeHeavy2.mp3", "Sound/lungeHeavy3.mp3"});
    death = AM->load({"Sound/death1.mp3", "Sound/death2.mp3", "Sound/death3.mp3"});
    footSteps = AM->load({"Sound/footSteps1.mp3", "Sound/footSteps2.mp3", "Sound/footSteps3.mp3"});
    pain = AM->load({"Sound/pain1.mp3", "Sound/pain2.mp3", "Sound/pain3.mp3"});
    stab = AM->load({"Sound/stab1.mp3", "Sound/stab2.mp3", "Sound/stab3.mp3"});
    // The file isn't named after the member here, nor for `stabGore`, `warpGate` and some others.
    // Search by path when a recording is replaced.
    dullHit = AM->load("Sound/swordSmack.mp3");
    stabGore = AM->load("Sound/gore.mp3");
    deathFalling = AM->load({"Sound/falling.mp3", "Sound/falling2.mp3", "Sound/falling3.mp3"});
    parryMetal = AM->load({"Sound/parryMetal1.mp3", "Sound/parryMetal2.mp3", "Sound/parryMetal3.mp3"});
    parryRock = AM->load("Sound/parryRock.mp3");
    scatter = AM->load("Sound/scatter.mp3");
    shieldBlock = AM->load({"Sound/shieldBlock1.mp3", "Sound/shieldBlock2.mp3"});
    shieldBreak = AM->load("Sound/shieldBreak.mp3");

    pickUpSound = AM->load("Sound/pickup.mp3");
    whirlwind = AM->load("Sound/whirlwind.mp3");
    pushWhoosh = AM->load({"Sound/whoosh1.mp3", "Sound/whoosh2.mp3"});
    bloodLust = AM->load("Sound/bloodLust.mp3");
    cripple = AM->load("Sound/cripple.mp3");
    pushWave = AM->load("Sound/pushWave.mp3");
    freezeStart = AM->load("Sound/freezeStart.mp3");
    freezeEnemies = AM->load("Sound/freeze.mp3");

    facePulse = AM->load("Sound/facePulse.mp3");
    // The one .wav among the paths; the extension is part of the path and has to match the file.
    facePulseFast = AM->load("Sound/facePulseFast.wav");
    desertSound = AM->load("Sound/desertSound.mp3");
    pickUpHeart = AM->load("Sound/pickupHeart.mp3");
    pickUpShield = AM->load("Sound/equipShield.mp3");
    treasureOpen = AM->load("Sound/treasureOpen.mp3");

    batFlap1 = AM->load("Sound/batFlap1.mp3");
    batPreAttack = AM->load("Sound/batPreAttack.mp3");
    // The same two files as `punch`, and so is `berserkerPunch`. Each has its own list, so a new
    // recording added to one isn't added to the others.
    bearPunch = AM->load({"Sound/punch1.mp3", "Sound/punch2.mp3"});
    berserkerPunch = AM->load({"Sound/punch1.mp3", "Sound/punch2.mp3"});
    angryScream = AM->load({"Sound/angryScream1.mp3", "Sound/angryScream2.mp3"});
    fanaticSounds = AM->load({"Sound/heretic.mp3", "Sound/shame.mp3", "Sound/heathen.mp3"});
    // A list of one, whose file is also the first in `fanaticSounds`. Replacing heretic.mp3
    // therefore changes both.
    threat = AM->load({"Sound/heretic.mp3"});
    laugh = AM->load({"Sound/laught1.mp3", "Sound/laught2.mp3"});
    golemFootsteps = AM->load("Sound/footstepsGolem.mp3");
    shatter = AM->load("Sound/shatter.mp3");
    skeletonDie = AM->load("Sound/skeletonDie.mp3");
    skeletonReanimate = AM->load("Sound/skeletonReanimate.mp3");
    boneRattle = AM->load("Sound/boneRattle.mp3");
    gnomeLaught = AM->load({"Sound/laughtShortGnome1.mp3", "Sound/laughtShortGnome2.mp3"});
    gnomeSteal = AM->load({"Sound/laughtGnome1.mp3", "Sound/laughtGnome2.mp3"});
    gnomeFall = AM->load({"Sound/fallingGnome1.mp3"});
    gnomeHurt = AM->load({"Sound/painGnome1.mp3", "Sound/painGnome2.mp3"});
    gnomeDeath = AM->load({"Sound/deathGnome1.mp3"});
    gnomeBagDrop = AM->load("Sound/gnomeBagDrop.mp3");
    gnomeWalk = AM->load("Sound/footStepsGnome.mp3");
    warpGate = AM->load("Sound/auraLoop.mp3");

    click = AM->load("Sound/click1.mp3");
    whooshUI = AM->load("Sound/whooshUI.mp3");

    // Comes last, so that whoever finds `g_sounds` set finds every member loaded.
    g_sounds = this;
}

Sounds::~Sounds() {
    g_sounds = nullptr;
}

}  // namespace zelkor
