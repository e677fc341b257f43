// The six classes in which the hero can be played.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zelkor {

struct CreatureParams;
struct SpriteDescriptor;

// In the order of the class select screen.
enum class ClassName { HERO, BARBARIAN, VALKYRIE, NINJA, DWARF, ZELKOR };

// The paths of what a class says. One that names no file is silent.
struct ClassVoices {
    std::string_view IWillBecomeZelkorVoice = "Sound/IWillBecomeZelkor.mp3";
    std::string_view IAmZelkorVoice = "Sound/IAmZelkor.mp3";
    std::string_view growInPowerVoice = "Sound/iGrowInPower.mp3";
};

struct CharacterClass {
    ClassName id;
    std::string_view name;  // as it is saved and shown, and the name of its sheet
    std::vector<std::string_view> description;
    int health = 0;
    int shield = 0;
    double attackSpeed = 1;  // a factor on the attack's times, so below 1 is faster
    double attackForce = 1;
    double movementSpeed = 1;
    double abilityCooldown = 1;
    bool damageSoldier = false;
    int bonusPower = 0;
    ClassVoices voices;
    // Replaces the usual grunts and cries, for a class that has its own.
    void (*loadSounds)(CreatureParams& params) = nullptr;
};

extern const std::vector<CharacterClass> g_characters;

const CharacterClass& characterClass(ClassName id);
std::optional<ClassName> classNamed(std::string_view name);

// Both wear the December costume when that is in season. `look` is "", "Shield", "NoSword" or "NoSwordShield".
SpriteDescriptor classArenaSprite(ClassName id, std::string_view look);
SpriteDescriptor classSelectSprite(ClassName id);

}  // namespace zelkor
