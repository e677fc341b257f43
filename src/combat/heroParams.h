// The hero's numbers: what he starts a run with, and what his abilities and traits are built on. Times are in ms.
#pragma once

#include "combat/characters.h"
#include "combat/creatureParams.h"

namespace zelkor {

// What the profile says about the hero of the coming run, before his class has its say.
struct HeroLoadout {
    int health = 8;
    int shieldHealth = 8;
    double spawnDelay = 0;
    bool hasShield = false;
    bool hasEagle = false;
    double energyBoost = 0;  // the share taken off cooldowns
    bool hasSword = false;
};

struct HeroParams : CreatureParams {
    ClassName className = ClassName::HERO;
    bool hasEagle = false;
    double energyBoost = 0;
    SpriteDescriptor noSwordSprite;
    SpriteDescriptor noSwordShieldSprite;

    // Abilities, before upgrades.
    double abilityCastingTime = 250;
    double pushForce = 12;
    double pushDistance = 87;
    double pushStun = 1200;
    double freezeRadius = 45;
    double freezeDistance = 50;
    double whirlwindPushForce = 8;
    double whirlwindRadius = 28;
    double whirlwindSlowddown = 0.7;
    double dartThrowDelay = 800;
    double dartPushForce = 15;
    double dartImpulse = 12;  // for each unit of the sword's mass
    double dartTimeToReturn = 800;
    double infernoCastTime = 800;
    double infernoDistance = 65;
    double infernoDuration = 10000;  // for which a victim burns
    double infernoScale = 0.8;

    // Traits.
    double mightPushForceMultiplier = 1.5;
    double mightAdditionalStun = 390;
    double regenTime = 8000;
    double bloodLustDuration = 2500;
    double bloodLustSpeedMultiplier = 1.25;
    double bloodLustAttackSpeedMultiplier = 0.5;
    double crippleDuration = 20000;
};

// What the abilities come to with the upgrades that the player has bought.
struct AbilityStats {
    double pushForce = 0;
    double pushDistance = 0;
    double freezeTime = 0;
    double bubbleDuration = 0;
    double whirlwindDuration = 0;
    double infernoScale = 0;
};

HeroParams heroParams(const HeroLoadout& loadout, ClassName className);

}  // namespace zelkor
