/*
 * Settles the numbers of an enemy in layers. The constructor lays the defaults of enemies over
 * those of all creatures, and overridden() puts whatever the caller has given on top of a kind's
 * numbers, working on its own copy so that the kind stays unchanged. variedSpeed() shifts a speed
 * by up to 5 either way.
 */
#include "enemies/npcParams.h"

#include "platform/random.h"

namespace zelkor {

NpcParams::NpcParams() {
    // These members are inherited, so they can't get their defaults in the struct's declaration as
    // the others do.
    alignment = Alignment::ENEMY;
    score = 100;
    spawnDelay = 100;
    attackStart = 790;
    attackEnd = 100;
    attackRest = 850;
}

NpcParams overridden(NpcParams params, const SpawnParams& overrides) {
    const auto take = [](auto& value, const auto& given) {
        if (given) value = *given;
    };
    take(params.position, overrides.position);
    take(params.spawnDelay, overrides.spawnDelay);
    take(params.moveDelay, overrides.moveDelay);
    take(params.spawnAudioDur, overrides.spawnAudioDur);
    take(params.spawnInstant, overrides.spawnInstant);
    take(params.spawnAlphaTime, overrides.spawnAlphaTime);
    take(params.spawnVel, overrides.spawnVel);
    take(params.spawnSpriteColor, overrides.spawnSpriteColor);
    take(params.agroDistance, overrides.agroDistance);
    take(params.persistance, overrides.persistance);
    take(params.xp, overrides.xp);
    take(params.health, overrides.health);
    take(params.score, overrides.score);
    take(params.speed, overrides.speed);
    take(params.attackStart, overrides.attackStart);
    take(params.attackEnd, overrides.attackEnd);
    take(params.bleeds, overrides.bleeds);
    // A kind without shield points has no use for a shield.
    if (params.shieldHealth > 0) take(params.hasShield, overrides.hasShield);
    // These two are copied even when they are empty, so a kind's own values for them don't
    // survive.
    params.treasureKey = overrides.treasureKey;
    params.spawnAudio = overrides.spawnAudio;
    if (!overrides.bossSpawnOf.empty()) {
        params.bossName = overrides.bossSpawnOf;
        params.bossSpawn = true;
    }
    return params;
}

double variedSpeed(double speed) {
    return speed + random(-5, 5);
}

}  // namespace zelkor
