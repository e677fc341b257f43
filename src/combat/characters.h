// The six classes in which the hero can be played.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zelkor {

struct SpriteDescriptor;

// In the order of the class select screen.
enum class ClassName { HERO, BARBARIAN, VALKYRIE, NINJA, DWARF, ZELKOR };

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
};

extern const std::vector<CharacterClass> g_characters;

const CharacterClass& characterClass(ClassName id);
std::optional<ClassName> classNamed(std::string_view name);

// The animated figure of the class select screen, in its December costume when that is in season.
SpriteDescriptor classSelectSprite(ClassName id);

}  // namespace zelkor
