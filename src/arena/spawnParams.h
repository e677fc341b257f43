// What a wave, a boss or the endless spawner may say about something that it has the object factory build.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/color.h"

namespace zelkor {

struct WaveGroup;
// One of the groups is picked at random.
using WaveEntry = std::vector<WaveGroup>;

// Whatever is given replaces the kind's own value.
struct SpawnParams {
    std::optional<Vec2> position;
    std::optional<double> spawnDelay;
    std::optional<double> moveDelay;
    std::optional<bool> hasShield;
    bool treasureKey = false;
    std::string_view spawnAudio;
    std::optional<double> spawnAudioDur;
    std::optional<bool> spawnInstant;
    std::optional<double> spawnAlphaTime;
    std::optional<Vec2> spawnVel;
    std::optional<Color> spawnSpriteColor;
    std::optional<double> agroDistance;
    std::optional<double> persistance;
    std::optional<int> xp;
    std::optional<int> health;
    std::optional<int> score;
    std::optional<double> speed;
    std::optional<double> attackStart;
    std::optional<double> attackEnd;
    std::optional<bool> bleeds;
    // Makes it a minion of the boss with this title.
    std::string_view bossSpawnOf;
    // The wave that a cake's end releases; it lies in a wave table.
    const WaveEntry* spawnOnDestroy = nullptr;
};

}  // namespace zelkor
