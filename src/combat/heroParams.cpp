/*
 * Merges what the profile grants with what the class adds or scales into the one set of numbers
 * that a hero is built from; whatever is not set here keeps its default from the struct.
 */
#include "combat/heroParams.h"

namespace zelkor {

HeroParams heroParams(const HeroLoadout& loadout, ClassName className) {
    const CharacterClass& character = characterClass(className);
    HeroParams p;
    p.name = CreatureName::HERO;
    p.alignment = Alignment::HERO;
    p.className = className;
    p.position = {0, -60};
    p.spawnDelay = loadout.spawnDelay;
    p.hasEagle = loadout.hasEagle;
    p.energyBoost = loadout.energyBoost;

    p.radius = 9.8;
    p.density = 1.1;
    p.linearDamping = 15;

    p.health = loadout.health + character.health;
    p.hasShield = loadout.hasShield;
    p.shieldHealth = loadout.shieldHealth + character.shield;
    p.stunTime = 250;
    p.blockTime = 400;

    p.canParry = true;
    // The class factor scales times, so a smaller one is quicker: 0.5 gives a start of 50 and a
    // rest of 120.
    p.attackStart = 100 * character.attackSpeed;
    p.attackEnd = 100;
    p.attackRest = 240 * character.attackSpeed;
    p.attackForce = 5.5 * character.attackForce;
    p.attackRadius = 10.5;
    p.attackDistance = 9.5;

    p.defaultSprite = classArenaSprite(className, "");
    p.shieldSprite = classArenaSprite(className, "Shield");
    p.noSwordSprite = classArenaSprite(className, "NoSword");
    p.noSwordShieldSprite = classArenaSprite(className, "NoSwordShield");
    p.fallingSound = AM->load("Sound/falling.mp3");
    // Optional, and run last, when the other parameters are already filled in.
    if (character.loadSounds) character.loadSounds(p);
    return p;
}

}  // namespace zelkor
