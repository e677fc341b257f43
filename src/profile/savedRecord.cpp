#include "profile/savedRecord.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "profile/player.h"
#include "profile/sacrificeTable.h"
#include "settings.h"

namespace zelkor {

namespace {

struct Range {
    double min = 0;
    double max = MAX_COUNT;
    // For a number that picks a thing: out of range it means nothing, so it is dropped rather than clamped.
    bool isChoice = false;
};

constexpr Range LEVELS{0, g_maxLevels};
constexpr Range CHALLENGES{0, SACRIFICE_ROWS, true};
constexpr Range CALENDAR{0, 1e11};  // seconds, to beyond the year 5000

// Calls `visit(key, value, range)` for every value of the record but the slots. Loading and saving both go by this
// list, and the defaults are what a fresh `SavedValues` and a fresh inventory hold.
template <class Values, class Inventory, class Visit>
void forEachKey(Values& values, Inventory& inventory, Visit visit) {
    const auto key = [&](std::string_view name, auto& value, Range range = {}) { visit(name, value, range); };
    const auto stat = [&](int base, Power power) {
        const int maxAmount = inventory[static_cast<std::size_t>(power)].maxAmount;
        return Range{static_cast<double>(base), static_cast<double>(base + maxAmount)};
    };

    key("currentLevel", values.currentLevel, LEVELS);
    key("maxLevel", values.maxLevel, LEVELS);
    key("xp", values.xp);
    key("highScore", values.highScore);
    key("endlessHighScore", values.endlessHighScore);
    key("endlessBestTime", values.endlessBestTime);
    key("endlessTimeStamp", values.endlessTimeStamp, CALENDAR);
    key("mostSacrifices", values.mostSacrifices);
    key("totalSacrifices", values.totalSacrifices);
    key("timesDead", values.timesDead);
    key("maxHealth", values.maxHealth, stat(baseStats::HEALTH, Power::HEARTS));
    key("maxShields", values.maxShields, stat(baseStats::SHIELDS, Power::SHIELDS));
    key("attackDamage", values.attackDamage, stat(baseStats::ATTACK, Power::ATTACK));
    key("moveSpeed", values.moveSpeed, stat(baseStats::SPEED, Power::MOVEMENT));
    key("currentClass", values.currentClass);
    key("newPowersMask", values.newPowersMask);
    key("firstUserExplanation", values.firstUserExplanation);
    key("sessions", values.sessions);
    key("rateThisApp", values.rateThisApp);
    key("musicOn", values.musicOn);
    key("soundOn", values.soundOn);
    key("fixedJoystick", values.fixedJoystick);
    key("tabletUIBottom", values.tabletUIBottom);
    key("notchHider", values.notchHider, {0, static_cast<int>(NotchHider::BOTH), true});
    key("currentSacrificeIndex", values.currentSacrificeIndex, CHALLENGES);
    key("lastSacrificeIndex", values.lastSacrificeIndex, CHALLENGES);
    key("dailySacrificeTimeStamp", values.dailySacrificeTimeStamp, CALENDAR);
    key("sacrificeCompletion", values.sacrificeCompletion, {0, 1});
    key("otherGame", values.otherGame);

    for (auto& item : inventory) {
        const std::string name(nameOf(item.name));
        if (item.takesSlot()) key(name, item.state);
        if (item.maxAmount > 0) key(name, item.amount, {0, static_cast<double>(item.maxAmount)});
        if (item.maxUpgrade > 0) key(name + "upgradeLvl", item.upgrade, {0, static_cast<double>(item.maxUpgrade)});
    }
}

// How each type is stored. `decode` leaves the value as it is when the stored one makes no sense.

constexpr std::array<std::string_view, 4> STATE_NAMES{"LOCKED", "UNLOCKED", "ACTIVE", "INACTIVE"};

std::string_view textOf(const StoredValue& stored) {
    const auto* text = std::get_if<std::string>(&stored);
    return text ? std::string_view(*text) : std::string_view();
}

template <class T>
StoredValue encode(T value) {
    return static_cast<double>(value);
}

template <class T>
void decode(const StoredValue& stored, T& value, Range range) {
    const auto* number = std::get_if<double>(&stored);
    if (!number || !std::isfinite(*number)) return;
    const double clamped = std::clamp(*number, range.min, range.max);
    if (clamped == *number || !range.isChoice) value = static_cast<T>(clamped);
}

StoredValue encode(bool value) {
    return value;
}

void decode(const StoredValue& stored, bool& value, Range /*range*/) {
    if (const auto* flag = std::get_if<bool>(&stored)) value = *flag;
}

// Older records have it as a flag.
void decode(const StoredValue& stored, NotchHider& value, Range range) {
    int mode = stored == StoredValue(true) ? 1 : 0;
    decode(stored, mode, range);
    value = static_cast<NotchHider>(mode);
}

StoredValue encode(ClassName value) {
    return std::string(characterClass(value).name);
}

void decode(const StoredValue& stored, ClassName& value, Range /*range*/) {
    value = classNamed(textOf(stored)).value_or(value);
}

StoredValue encode(PowerState value) {
    return std::string(STATE_NAMES.at(static_cast<std::size_t>(value)));
}

void decode(const StoredValue& stored, PowerState& value, Range /*range*/) {
    const auto* name = std::ranges::find(STATE_NAMES, textOf(stored));
    if (name != STATE_NAMES.end()) value = static_cast<PowerState>(name - STATE_NAMES.begin());
}

// The slots. Each key holds the name of a power, or 0.

// Older records have a fourth trait slot. It is written empty, and a trait found in it is unequipped.
constexpr int TRAIT_SLOT_KEYS = Player::SLOTS + 1;

std::string slotKey(PowerType type, int slot) {
    return fmt::format("{}Slot{}", type == PowerType::ABILITY ? "ability" : "trait", slot);
}

void writeSlots(Record& record, PowerType type, const std::vector<PowerItem*>& slots, int keys) {
    for (int slot = 1; slot <= keys; ++slot) record[slotKey(type, slot)] = 0.0;
    int slot = 0;
    for (const PowerItem* item : slots) record[slotKey(type, ++slot)] = std::string(nameOf(item->name));
}

// Null unless the slot names a power of its own kind.
PowerItem* powerInSlot(const Record& record, PowerType type, int slot, std::vector<PowerItem>& inventory) {
    const auto entry = record.find(slotKey(type, slot));
    if (entry == record.end()) return nullptr;
    const auto item = std::ranges::find(inventory, textOf(entry->second),
                                        [](const PowerItem& candidate) { return nameOf(candidate.name); });
    return item != inventory.end() && item->type == type ? &*item : nullptr;
}

// Afterwards the list has no gap and no power twice, and exactly its powers are the ACTIVE ones of their type.
std::vector<PowerItem*> readSlots(const Record& record, PowerType type, int keys, std::vector<PowerItem>& inventory) {
    std::vector<PowerItem*> slots;
    for (int slot = 1; slot <= keys; ++slot) {
        PowerItem* item = powerInSlot(record, type, slot, inventory);
        if (!item || std::ranges::count(slots, item) > 0) continue;
        // An ability is equipped by its slot alone; a trait's own state must agree.
        const bool isEquipped = type == PowerType::ABILITY || item->state == PowerState::ACTIVE;
        if (isEquipped && slot <= Player::SLOTS) slots.push_back(item);
        item->state = PowerState::INACTIVE;
    }
    for (PowerItem& item : inventory) {
        if (item.type == type && item.isBought()) item.state = PowerState::INACTIVE;
    }
    for (PowerItem* item : slots) item->state = PowerState::ACTIVE;
    return slots;
}

// A run is taken up again at the start of its block of ten levels.
int restartPoint(int level) {
    return level == 0 ? 0 : Player::calculateLevelStart(level);
}

// What the record leaves to be worked out: unlocked powers, full stats and new marks.
void deriveStates(Player& player) {
    BitMask newPowers = 0;
    for (PowerItem& item : player.inventory) {
        if (item.state == PowerState::LOCKED && item.level <= player.maxLevel) item.state = PowerState::UNLOCKED;
        if (item.type == PowerType::STAT && item.amount == item.maxAmount) item.state = PowerState::ACTIVE;
        item.isNew = isInMask(player.newPowersMask, item.i());
        if (item.isNew) newPowers = addToMask(newPowers, item.i());
    }
    // A bit of no power could never be cleared.
    player.newPowersMask = newPowers;
}

}  // namespace

Record writeRecord(const Player& player) {
    SavedValues values = player;  // NOLINT(cppcoreguidelines-slicing): the saved part alone
    values.currentLevel = restartPoint(values.currentLevel);
    // Should the game end now, the next launch finds the rest of the reward in the balance.
    values.xp = cappedSum(values.xp, player.xpOwed);

    Record record{{"version", g_version}};
    forEachKey(values, player.inventory,
               [&](std::string_view key, const auto& value, Range) { record.emplace(key, encode(value)); });
    writeSlots(record, PowerType::ABILITY, player.abilitySlots, Player::SLOTS);
    writeSlots(record, PowerType::TRAIT, player.traitSlots, TRAIT_SLOT_KEYS);
    return record;
}

void readRecord(const Record& record, Player& player) {
    SavedValues& values = player;
    values = {};
    player.xpOwed = 0;
    // Copied into place, since the interface holds on to the rows.
    std::ranges::copy(newInventory(), player.inventory.begin());
    forEachKey(values, player.inventory, [&](std::string_view key, auto& value, Range range) {
        if (const auto entry = record.find(key); entry != record.end()) decode(entry->second, value, range);
    });

    const bool isCheating = g_cheatLevelStart > 0;
    if (isCheating) player.currentLevel = g_cheatLevelStart;
    player.maxLevel = std::max(player.maxLevel, player.currentLevel);
    if (!isCheating) player.currentLevel = restartPoint(player.currentLevel);

    deriveStates(player);
    player.abilitySlots = readSlots(record, PowerType::ABILITY, Player::SLOTS, player.inventory);
    player.traitSlots = readSlots(record, PowerType::TRAIT, TRAIT_SLOT_KEYS, player.inventory);
}

}  // namespace zelkor
