// The words in which wave tables are written: `burst(soldier(40, 0).shield(), slime(0, 60), archer)`.
#pragma once

#include "arena/waves.h"

namespace zelkor::waveNotation {

// A kind's bare name leaves it to find its own place. Each word below answers a changed copy.
struct Spawn : SpawnEntry {
    constexpr Spawn operator()(double x, double y) const { return with(&SpawnParams::position, Vec2{x, y}); }
    constexpr Spawn shield() const { return with(&SpawnParams::hasShield, true); }
    // It carries the key to the level's chest.
    constexpr Spawn key() const { return with(&SpawnParams::treasureKey, true); }
    // In place of the random part of its delay.
    constexpr Spawn after(double ms) const { return with(&SpawnParams::spawnDelay, ms); }
    // It holds still once it has appeared.
    constexpr Spawn waits(double ms) const { return with(&SpawnParams::moveDelay, ms); }
    // It greets the hero with this sound, for which it stands `ms`.
    constexpr Spawn says(std::string_view sound, std::optional<double> ms = std::nullopt) const {
        return with(&SpawnParams::spawnAudio, sound).with(&SpawnParams::spawnAudioDur, ms);
    }
    // The wave that a cake's end releases, which must be a named constant.
    constexpr Spawn hides(const WaveEntry* wave) const { return with(&SpawnParams::spawnOnDestroy, wave); }

private:
    template <class Field, class Value>
    constexpr Spawn with(Field SpawnParams::*field, Value value) const {
        Spawn changed = *this;
        changed.params.*field = value;
        return changed;
    }
};

inline constexpr Spawn soldier{{SpawnType::SOLDIER}};
inline constexpr Spawn slime{{SpawnType::SLIME}};
inline constexpr Spawn bat{{SpawnType::BAT}};
inline constexpr Spawn archer{{SpawnType::ARCHER}};
inline constexpr Spawn soldier2{{SpawnType::SOLDIER2}};
inline constexpr Spawn redSlime{{SpawnType::RED_SLIME}};
inline constexpr Spawn soldier3{{SpawnType::SOLDIER3}};
inline constexpr Spawn fanatic{{SpawnType::FANATIC}};
inline constexpr Spawn wizard{{SpawnType::WIZARD}};
inline constexpr Spawn berserker{{SpawnType::BERSERKER}};
inline constexpr Spawn golem{{SpawnType::GOLEM}};
inline constexpr Spawn skeleton{{SpawnType::SKELETON}};
inline constexpr Spawn skeletonArcher{{SpawnType::SKELETON_ARCHER}};
inline constexpr Spawn blueSoldier{{SpawnType::BLUE_SOLDIER}};
inline constexpr Spawn bigSlime{{SpawnType::BIG_SLIME}};
inline constexpr Spawn bossFanatic{{SpawnType::BOSS_FANATIC}};
inline constexpr Spawn longshot{{SpawnType::LONGSHOT}};
inline constexpr Spawn bossBat{{SpawnType::BOSS_BAT}};
inline constexpr Spawn brawler{{SpawnType::BRAWLER}};
inline constexpr Spawn redWizard{{SpawnType::RED_WIZARD}};
inline constexpr Spawn bigRedSlime{{SpawnType::BIG_RED_SLIME}};
inline constexpr Spawn darkKnight{{SpawnType::DARK_KNIGHT}};
inline constexpr Spawn necromancer{{SpawnType::NECROMANCER}};
inline constexpr Spawn cake{{SpawnType::CAKE}};
inline constexpr Spawn treasureChest{{SpawnType::TREASURE_CHEST}};
inline constexpr Spawn lootGnome{{SpawnType::LOOT_GNOME}};
inline constexpr Spawn bear{{SpawnType::BEAR}};
inline constexpr Spawn flappy{{SpawnType::FLAPPY}};

inline constexpr std::string_view DIE = "Sound/die.mp3";

// They come one by one, half a second apart and up to a few seconds late.
WaveGroup trickle(const auto&... spawns) {
    return {.spawns = {spawns...}};
}

// They come spread over `ms`.
WaveGroup over(double ms, const auto&... spawns) {
    return {.spawns = {spawns...}, .spawnDelay = ms};
}

// They all come within about a second.
WaveGroup burst(const auto&... spawns) {
    return over(1, spawns...);
}

}  // namespace zelkor::waveNotation
