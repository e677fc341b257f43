/*
 * Derives the player's figures, such as durations, cooldowns and total power, from base values,
 * upgrades, the class and the hero in play. Items lie in two arrays, which getItem joins under one
 * index for the other item methods. The constructor publishes g_player as its last step, so code
 * that it calls can't rely on that pointer.
 */
#include "profile/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "arena/game.h"
#include "combat/hero.h"
#include "platform/native/system.h"
#include "profile/dailySacrifice.h"
#include "services/analytics.h"
#include "settings.h"

namespace zelkor {

Player* g_player;

namespace {

// "PUSH DART MIGHT attack 2 move 3"
std::string describeBuild(const Player& player) {
    std::string build;
    for (const auto* slots : {&player.abilitySlots, &player.traitSlots}) {
        for (const PowerItem* item : *slots) build += fmt::format("{} ", nameOf(item->name));
    }
    // Stats are named only once they exceed their base, so a fresh build adds none.
    if (player.attackDamage > baseStats::ATTACK) build += fmt::format("attack {} ", player.attackDamage);
    if (player.moveSpeed > baseStats::SPEED) build += fmt::format("move {}", player.moveSpeed);
    return build;
}

}  // namespace

// Sums in 64 bits, so nothing overflows before the clamp; a negative `more` stops at 0, as 3 and
// -5 do.
int cappedSum(int count, int more) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + more, 0, MAX_COUNT));
}

// DailySacrifices is made before g_player is set. That works because its constructor only
// registers itself; its init() reads g_player and has to come later.
Player::Player()
    : inventory(newInventory()), boosts(newBoosts()), dailySacrifices_(std::make_unique<DailySacrifices>()) {
    load();
    seasonalMode();
    sessions = cappedSum(sessions, 1);
    g_player = this;
}

Player::~Player() {
    g_player = nullptr;
}

void Player::seasonalMode() {
    constexpr int DECEMBER = 11;  // months count from 0
    const std::tm today = g_system->localTime(g_system->calendarTime());
    // Both ends count: the 11th and the 26th are holidays, the 10th and the 27th are not.
    holidays = today.tm_mon == DECEMBER && today.tm_mday >= 11 && today.tm_mday <= 26;
}

const PowerItem& Player::getItem(Power name) const {
    const auto index = static_cast<std::size_t>(name);
    // Boosts are numbered on from the inventory: if that holds 10 items, index 12 is boosts[2].
    return index < inventory.size() ? inventory[index] : boosts.at(index - inventory.size());
}

PowerItem& Player::getItem(Power name) {
    return const_cast<PowerItem&>(std::as_const(*this).getItem(name));
}

// A share, despite the name: 3 upgrades of 0.1 give 0.3, and getItemDuration then makes the
// duration 1.3 times as long.
double Player::getItemUpgradeValuePercent(Power name) const {
    const PowerItem& item = getItem(name);
    return item.upgrade * item.upgradePercentIncrease;
}

double Player::getItemDuration(Power name) const {
    return getItem(name).duration * (1 + getItemUpgradeValuePercent(name));
}

double Player::getItemCooldown(Power name) const {
    const PowerItem& item = getItem(name);
    const double classFactor = characterClass(currentClass).abilityCooldown;
    double energy = g_hero ? g_hero->energyBoost() : 0;
    // A class that recharges faster already gains only half as much from the boost.
    if (classFactor < 1) energy /= 2;
    // With a cooldown of 10000, 2 upgrades of 500, a class factor of 0.8 and a boost of 0.2 halved
    // to 0.1, this is 9000 * 0.8 * 0.9 = 6480 ms.
    return (item.cooldown - item.cooldownDecrease * item.upgrade) * classFactor * (1 - energy);
}

std::string Player::getItemStatTxt(Power name) const {
    const auto line = [](std::string_view what, double ms) {
        return fmt::format("\n{}: {:g} seconds", what, ms / 1000);
    };
    const double duration = getItemDuration(name);
    // An item without a duration shows its cooldown alone.
    return (duration > 0 ? line("duration", duration) : "") + line("cooldown", getItemCooldown(name));
}

bool Player::hasEnergyBoost() const {
    return g_hero && g_hero->energyBoost() > 0;
}

bool Player::hasAbility(Power name) const {
    const PowerItem& item = getItem(name);
    // A boost is never an ability, even when bought.
    return item.type != PowerType::BOOST && item.isBought();
}

double Player::getPlayerTotalPower() const {
    constexpr double STRONG_BUILD = 28;  // counts as 1; the fullest has 39
    // Takes the bare maxima, without the class bonus that getMaxHealth and getMaxShields add.
    int points = maxHealth + maxShields + 3 * (attackDamage - baseStats::ATTACK) + 2 * (moveSpeed - baseStats::SPEED);
    for (const PowerItem* ability : abilitySlots) {
        points += ability->name == Power::WHIRLWIND || ability->name == Power::DART ? 3 : 2;
    }
    // 18 points from stats, 5 from WHIRLWIND and one plain ability, and 1 trait make 24 / 28,
    // about 0.86.
    return (points + static_cast<int>(traitSlots.size())) / STRONG_BUILD;
}

int Player::getMaxHealth() const {
    return maxHealth + characterClass(currentClass).health;
}

int Player::getMaxShields() const {
    return maxShields + characterClass(currentClass).shield;
}

void Player::logEvent(const std::string& name) const {
    if (!analytics) return;
    // Events may come before there is a game; they then report NORMAL and a time of 0.
    const bool isEndless = g_game && g_game->mode == GameMode::ENDLESS;
    analytics->logEvent(name, {{"time", milisecondsToTimeString(g_game ? g_game->time : 0)},
                               {"xp", std::to_string(xp)},
                               {"mode", isEndless ? "ENDLESS" : "NORMAL"},
                               {"powers", describeBuild(*this)},
                               {"version", fmt::format("{}", g_version)}});
}

}  // namespace zelkor
