// The catalogue of what power buys: six abilities, eight traits, four stats and three boosts.
#pragma once

#include <string_view>
#include <vector>

namespace zelkor {

// In the order of the abilities screen, two to a row; the boosts come last.
enum class Power {
    PUSH,
    FREEZE,
    LASTSTAND,
    MIGHT,
    HEARTS,
    SHIELDS,
    INFERNO,
    BUBBLE,
    MAGNET,
    REFLEKTOR,
    WHIRLWIND,
    DART,
    ATTACK,
    MOVEMENT,
    BACKSTAB,
    CRIPPLE,
    BLOODLUST,
    REGEN,
    SHIELD,
    ENERGY,
    EAGLE,
};

// As it is saved and shown: "LASTSTAND".
std::string_view nameOf(Power power);

enum class PowerType { ABILITY, TRAIT, STAT, BOOST };

enum class PowerState {
    LOCKED,
    UNLOCKED,  // can be bought
    ACTIVE,    // equipped; a stat at its maximum; a boost bought for the coming run
    INACTIVE,  // bought, but in no slot
};

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): grouped by meaning, and there are few
struct PowerItem {
    Power name;
    PowerType type;
    int level = 0;  // at which it unlocks
    int xpCost = 0;
    int imageIndex = 0;  // its frame of the button sheet
    int x = 0;           // its column and row on the abilities screen
    int y = 0;
    std::string_view label;  // where it is shown by another name than its own
    std::string_view description;

    // Abilities.
    double cooldown = 0;
    double duration = 0;
    double cooldownDecrease = 0;
    int maxUpgrade = 0;
    int upgradeCost = 0;
    double upgradePercentIncrease = 0;
    std::string_view upgradeDescription;
    int pic = 0;

    // Stats and boosts.
    int maxAmount = 0;
    int costMultiplier = 1;
    std::string_view image;
    int imageSize = 0;
    double scale = 0;  // of its icon; 0 leaves it to the tile
    double boostValue = 0;

    // What the player has done with it.
    PowerState state = PowerState::LOCKED;
    int upgrade = 0;
    int amount = 0;
    bool enabled = false;
    bool isNew = false;

    bool isBought() const { return state == PowerState::ACTIVE || state == PowerState::INACTIVE; }
    bool takesSlot() const { return type == PowerType::ABILITY || type == PowerType::TRAIT; }
    // Its place in the catalogue, from 1: its bit in the profile's `newPowersMask`.
    int i() const { return static_cast<int>(name) + 1; }
};

// The rows as a new player has them, in the order of `Power`.
std::vector<PowerItem> newInventory();
std::vector<PowerItem> newBoosts();

}  // namespace zelkor
