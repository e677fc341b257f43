/*
 * Holds the catalogue of powers as constant rows and builds from them the lists that a profile
 * changes as it plays. Each table holds one kind of power, and `append` copies its rows and stamps
 * the kind on the copies. The inventory mixes abilities, traits and stats, sorted by `Power` and
 * laid out in a grid, while boosts stay in a list of their own. Prices, levels and limits set here
 * drive the buying, refunding and unlocking done by `Player`.
 */
#include "profile/powerItem.h"

#include <algorithm>
#include <array>
#include <span>

namespace zelkor {

namespace {

using enum Power;

// Indexed by the value of `Power`, so the order must be that of the enum. A name out of place
// would mislabel powers without any error, and a missing one would leave an empty name at the end.
constexpr std::array<std::string_view, 21> NAMES{
    "PUSH",     "FREEZE",  "LASTSTAND", "MIGHT",     "HEARTS", "SHIELDS", "INFERNO",
    "BUBBLE",   "MAGNET",  "REFLEKTOR", "WHIRLWIND", "DART",   "ATTACK",  "MOVEMENT",
    "BACKSTAB", "CRIPPLE", "BLOODLUST", "REGEN",     "SHIELD", "ENERGY",  "EAGLE"};

// Given to abilities alone, in `newInventory`. `isSoldOut` stops the sale of upgrades at this
// count.
constexpr int MAX_UPGRADE = 3;

// clang-format off
constexpr PowerItem ABILITIES[] = {
    {.name = PUSH, .level = 6, .xpCost = 5000, .imageIndex = 17,
     .description = "push enemies and projectiles away from you",
     .cooldown = 16000, .upgradeCost = 1200, .upgradePercentIncrease = 0.2,
     .upgradeDescription = "increase push by 20% per level", .pic = 1},
    {.name = FREEZE, .level = 6, .xpCost = 5000, .imageIndex = 18,
     .description = "freeze enemies in front of you",
     .cooldown = 22000, .duration = 2400, .upgradeCost = 1200, .upgradePercentIncrease = 0.15,
     .upgradeDescription = "increase freeze duration 15% per level", .pic = 2},
    {.name = INFERNO, .level = 25, .xpCost = 6500, .imageIndex = 22,
     .description = "sets enemies on fire doing 1 damage and making some flee",
     .cooldown = 40000, .duration = 10000, .upgradeCost = 1500, .upgradePercentIncrease = 0.2,
     .upgradeDescription = "increases inferno size by 20%", .pic = 3},
    {.name = BUBBLE, .level = 25, .xpCost = 6500, .imageIndex = 19,
     .description = "protective bubble shields you from attacks",
     .cooldown = 62000, .duration = 6000, .upgradeCost = 1500, .upgradePercentIncrease = 0.25,
     .upgradeDescription = "increase bubble duration 25% per level", .pic = 4},
    {.name = WHIRLWIND, .level = 45, .xpCost = 8500, .imageIndex = 20,
     .description = "attack everything around you",
     .cooldown = 36000, .duration = 1300, .upgradeCost = 1600, .upgradePercentIncrease = 0.2,
     .upgradeDescription = "increase whirlwind duration 20% per level", .pic = 5},
    {.name = DART, .level = 45, .xpCost = 8500, .imageIndex = 21,
     .description = "throw your sword at a target doing 2 damage, breaks shields",
     .cooldown = 16000, .cooldownDecrease = 1500, .upgradeCost = 1600,
     .upgradeDescription = "reduces dart cooldown 1.5 seconds per level", .pic = 6},
};

// Traits have no cooldown and no upgrade price, for they work without being triggered. Each
// `level` has to agree with the milestone that presents the trait: 13, 35, 65 and 75. `levelUp`
// unlocks by the level given here.
constexpr PowerItem TRAITS[] = {
    {.name = LASTSTAND, .level = 13, .xpCost = 3000, .imageIndex = 25, .label = "LAST STAND",
     .description = "PASSIVE ABILITY\ndo 1 extra damage when you have one heart remaining"},
    {.name = MIGHT, .level = 13, .xpCost = 3000, .imageIndex = 29,
     .description = "PASSIVE ABILITY\nwhen at full health you hit enemies with more force and cause more stun"},
    {.name = MAGNET, .level = 35, .xpCost = 4000, .imageIndex = 30,
     .description = "PASSIVE ABILITY\npull loot closer towards you"},
    {.name = REFLEKTOR, .level = 35, .xpCost = 4000, .imageIndex = 31,
     .description = "PASSIVE ABILITY\nshield damages slimes and reflects arrows back at enemies"},
    {.name = BACKSTAB, .level = 65, .xpCost = 6500, .imageIndex = 27,
     .description = "PASSIVE ABILITY\ndo 1 extra damage when attacking a target from behind"},
    {.name = CRIPPLE, .level = 65, .xpCost = 6000, .imageIndex = 33,
     .description = "PASSIVE ABILITY\nattacks on soldiers, berserkers and archers slow them down by 50% for 20 seconds"},
    {.name = BLOODLUST, .level = 75, .xpCost = 6500, .imageIndex = 32, .label = "BLOODLUST",
     .description = "PASSIVE ABILITY\npicking up hearts makes you move and attack faster for 2.5 seconds"},
    {.name = REGEN, .level = 75, .xpCost = 6000, .imageIndex = 28,
     .description = "PASSIVE ABILITY\nregenerates one heart after being hit if you do not get hit again in 8 seconds"},
};

// `maxAmount` counts bought units on top of the base: HEARTS has 4 + 6 = 10, SHIELDS 4 + 4 = 8 and
// ATTACK 1 + 2 = 3. The descriptions repeat these totals as text, so a changed limit needs its
// text changed too. With a multiplier of 4, the two units of ATTACK cost 11000 and 44000.
constexpr PowerItem STATS[] = {
    {.name = HEARTS, .level = 16, .xpCost = 2000,
     .description = "STAT\nadds more hearts\nup to a maximum of 10",
     .maxAmount = 6, .costMultiplier = 2, .image = "UI/buttonHeart.png", .imageSize = 64},
    {.name = SHIELDS, .level = 16, .xpCost = 1600,
     .description = "STAT\nadds more shields\nup to a maximum of 8",
     .maxAmount = 4, .costMultiplier = 2, .image = "UI/buttonShield.png", .imageSize = 64},
    {.name = ATTACK, .level = 55, .xpCost = 11000,
     .description = "STAT\ndo extra attack damage up to a maximum total of 3",
     .maxAmount = 2, .costMultiplier = 4, .image = "UI/buttonSword.png", .imageSize = 50, .scale = 1},
    {.name = MOVEMENT, .level = 55, .xpCost = 8000,
     .description = "STAT\nincreases movement speed by 10% per level up to a maximum of 20%",
     .maxAmount = 2, .costMultiplier = 4, .image = "UI/buttonMove.png", .imageSize = 50, .scale = 1},
};

// Boosts last for one run, as `Player::reset` switches them off once the hero has been made. The
// `boostValue` of ENERGY is what `createHero` hands to the hero, and its description states the
// same 20%.
constexpr PowerItem BOOSTS[] = {
    {.name = SHIELD, .level = 10, .xpCost = 200, .imageIndex = 34,
     .description = "Start with a shield", .imageSize = 64},
    {.name = ENERGY, .level = 30, .xpCost = 400, .imageIndex = 35,
     .description = "Ability cooldowns reduced by 20%", .imageSize = 64, .boostValue = 0.2},
    {.name = EAGLE, .level = 40, .xpCost = 400, .imageIndex = 36,
     .description = "Saves you from falling off the pillar", .imageSize = 64},
};
// clang-format on

void append(std::vector<PowerItem>& items, std::span<const PowerItem> rows, PowerType type) {
    // The row is copied first and the kind is set on the copy, so the constant tables stay as they
    // are and need not name a type.
    for (const PowerItem& row : rows) items.emplace_back(row).type = type;
}

}  // namespace

// A value outside the table throws `std::out_of_range` instead of reading past its end.
std::string_view nameOf(Power power) {
    return NAMES.at(static_cast<std::size_t>(power));
}

// Every call builds fresh rows, with nothing bought carried over from another list.
std::vector<PowerItem> newInventory() {
    std::vector<PowerItem> items;
    append(items, ABILITIES, PowerType::ABILITY);
    append(items, TRAITS, PowerType::TRAIT);
    append(items, STATS, PowerType::STAT);
    // Sorting by `Power` makes the order of the tables above irrelevant.
    std::ranges::sort(items, {}, &PowerItem::name);
    for (PowerItem& item : items) {
        // Two columns, filled row by row: FREEZE has the value 1 and lands at x 1, y 0, while DART
        // has 11 and lands at x 1, y 5. The two powers of a milestone follow each other in the
        // enum from an even value, so they share a row. A power inserted among them would shift
        // all that come after it.
        item.x = static_cast<int>(item.name) % 2;
        item.y = static_cast<int>(item.name) / 2;
        if (item.type == PowerType::ABILITY) item.maxUpgrade = MAX_UPGRADE;
    }
    return items;
}

// Boosts keep the order of their table and get no place in the grid.
std::vector<PowerItem> newBoosts() {
    std::vector<PowerItem> items;
    append(items, BOOSTS, PowerType::BOOST);
    return items;
}

}  // namespace zelkor
