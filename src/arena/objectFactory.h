// Builds any enemy, boss, cake or chest by its type.
#pragma once

#include <optional>
#include <string_view>

#include "arena/spawnParams.h"

namespace zelkor {

class GameObject;

enum class SpawnType {
    SOLDIER,
    SLIME,
    BAT,
    ARCHER,
    SOLDIER2,
    RED_SLIME,
    SOLDIER3,
    FANATIC,
    WIZARD,
    BERSERKER,
    GOLEM,
    SKELETON,
    SKELETON_ARCHER,
    BLUE_SOLDIER,
    BIG_SLIME,
    BOSS_FANATIC,
    LONGSHOT,
    BOSS_BAT,
    BRAWLER,
    RED_WIZARD,
    BIG_RED_SLIME,
    DARK_KNIGHT,
    NECROMANCER,
    CAKE,
    TREASURE_CHEST,
    LOOT_GNOME,
    BEAR,
    FLAPPY,
};

// The type that a string such as "skeletonArcher" names, matched exactly.
std::optional<SpawnType> spawnTypeNamed(std::string_view name);

// Answers the new object, or null for a chest, which comes after its delay.
GameObject* objectFactoryCreate(SpawnType type, const SpawnParams& params = {});

}  // namespace zelkor
