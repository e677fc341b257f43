// Earning, spending and refunding power, and the slots into which bought powers go.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "combat/hero.h"
#include "interface/dialog.h"
#include "interface/ui.h"
#include "profile/player.h"
#include "services/gameNetworks.h"
#include "settings.h"

namespace zelkor {

namespace {

// Units of a stat grow dearer by a power of its multiplier. HEARTS starts at 2000 and doubles, so
// its first three units cost 2000, 4000 and 8000. The price and the refund both come from here,
// which keeps them in step.
int unitCost(const PowerItem& stat, int unitsOwned) {
    return stat.xpCost * static_cast<int>(std::lround(std::pow(stat.costMultiplier, unitsOwned)));
}

// Upgrades come back for more than they cost: 1, 4 and 10 times the base price for 1, 2 and 3 of them.
int refundOf(const PowerItem& item) {
    int refund = 0;
    for (int unit = 0; unit < item.amount; ++unit) refund += unitCost(item, unit);
    if (!item.takesSlot() || !item.isBought()) return refund;
    for (int upgrade = 0; upgrade < item.upgrade; ++upgrade) refund += ((1 << upgrade) + upgrade) * item.upgradeCost;
    return refund + item.xpCost;
}

// A stat is used up by units and the rest by upgrades, so a bought power with upgrades left can
// still be sold.
bool isSoldOut(const PowerItem& item) {
    if (item.type == PowerType::STAT) return item.amount >= item.maxAmount;
    return item.isBought() && item.upgrade >= item.maxUpgrade;
}

// The profile can change while no hero exists; `createHero` reads the bought units for itself
// later.
void refreshHero() {
    if (g_hero) g_hero->resetStats();
}

}  // namespace

// Leaves `xpGained` alone, so gifts, prices and refunds move the balance without counting as
// earned in the run. The balance can't fall below zero, and `g_ui` must exist.
void Player::changeXP(int amount) {
    xp = cappedSum(xp, amount);
    g_ui->setXP(xp);
}

void Player::addXP(int amount) {
    xpGained = cappedSum(xpGained, amount);
    changeXP(amount);
}

// Takes the whole amount or nothing. Buyers change what was bought first and pay last, so this
// save holds both the purchase and its price. The answer tells of the payment, not of whether the
// save was written.
bool Player::deductXP(int amount) {
    if (xp < amount) return false;
    changeXP(-amount);
    save();
    return true;
}

void Player::notEnoughPowerDialog() {
    logEvent("NOTENOUGHPOWER_DIALOG");
    g_dialog->show("Not enough power", "");
}

// Level 1 is free and each level after it adds 50, so level 11 costs 500 and level 21 costs 1000.
int Player::getUnlockLevelCost(int level) {
    return 50 * (level - 1);
}

bool Player::buyLevel(int level) {
    const int price = getUnlockLevelCost(level);
    if (xp < price) {
        notEnoughPowerDialog();
        return false;
    }
    logEvent(fmt::format("BUY LEVEL {}", level));
    maxLevel = level;
    return deductXP(price);
}

int Player::getItemCost(Power name, bool early) const {
    const PowerItem& item = getItem(name);
    int price = static_cast<int>(item.xpCost * g_xpCostX);
    if (item.type == PowerType::STAT) price = unitCost(item, item.amount);
    // Multiplied before it is halved, or the half steps would be lost: an `upgradeCost` of 1200
    // gives 1200, 1800 and 2400 for the three upgrades.
    if (item.type == PowerType::ABILITY && item.isBought()) price = item.upgradeCost * (2 + item.upgrade) / 2;
    return early ? 2 * price : price;
}

bool Player::buyItem(PowerItem& item, bool early) {
    // Taken before the item changes, since the price follows `amount` and `upgrade`. After a first
    // PUSH upgrade at 1200, the same call would answer 1800.
    const int price = getItemCost(item.name, early);
    if (xp < price) {
        notEnoughPowerDialog();
        return false;
    }
    itemNoLongerNew(item.name);
    // A sold-out item has lost its mark as new by now, but no power is taken for it.
    if (isSoldOut(item)) return false;

    if (item.type == PowerType::STAT) {
        addStatUnit(item);
    } else if (item.type == PowerType::BOOST) {
        logEvent(fmt::format("BUY BOOST {}", nameOf(item.name)));
        item.state = PowerState::ACTIVE;
        item.enabled = true;
    } else if (item.isBought()) {
        ++item.upgrade;
        refreshHero();
    } else {
        equip(item);
    }
    checkForAchievment();
    return deductXP(price);
}

void Player::addStatUnit(PowerItem& stat) {
    // The record keeps the units and their effect apart, and a damaged one may not have them in step.
    const auto raise = [&stat](int& value, int base) { value = std::min(value + 1, base + stat.maxAmount); };
    if (stat.name == Power::HEARTS) raise(maxHealth, baseStats::HEALTH);
    if (stat.name == Power::SHIELDS) raise(maxShields, baseStats::SHIELDS);
    if (stat.name == Power::ATTACK) raise(attackDamage, baseStats::ATTACK);
    if (stat.name == Power::MOVEMENT) raise(moveSpeed, baseStats::SPEED);
    ++stat.amount;
    // Read after the count is raised: the sixth unit of HEARTS makes it ACTIVE, while the first
    // five leave it UNLOCKED for the next purchase.
    stat.state = isSoldOut(stat) ? PowerState::ACTIVE : PowerState::UNLOCKED;
    refreshHero();
}

void Player::itemNoLongerNew(Power name) {
    PowerItem& item = getItem(name);
    item.isNew = false;
    // Clearing the flag alone would leave the saved mask still naming this power.
    newPowersMask = removeFromMask(newPowersMask, item.i());
}

// Whatever is not an ability is looked for among the traits, stats included.
std::vector<PowerItem*>& Player::slotsOf(const PowerItem& item) {
    return item.type == PowerType::ABILITY ? abilitySlots : traitSlots;
}

// With every slot taken, the power that has been equipped the longest makes room.
void Player::equip(PowerItem& item) {
    std::vector<PowerItem*>& slots = slotsOf(item);
    if (slots.size() == SLOTS) {
        removeItem(*slots.front());
        // The interface counts slots from 1, and the front of the list, which was just removed, is
        // slot 1.
        if (item.type == PowerType::ABILITY) g_ui->removeAbility(1);
        if (item.type == PowerType::TRAIT) g_ui->removeTrait(1);
    }
    item.state = PowerState::ACTIVE;
    slots.push_back(&item);
}

bool Player::addItem(PowerItem& item) {
    // A power that is already equipped is refused, or it would fill two slots.
    if (std::ranges::count(slotsOf(item), &item) > 0) return false;
    if (item.takesSlot()) equip(item);
    checkForAchievment();
    save();
    return true;
}

std::optional<int> Player::removeItem(PowerItem& item) {
    std::vector<PowerItem*>& slots = slotsOf(item);
    const auto place = std::ranges::find(slots, &item);
    if (place == slots.end()) return std::nullopt;
    // Worked out before the erase, which makes `place` invalid.
    const int slot = static_cast<int>(place - slots.begin()) + 1;
    item.state = PowerState::INACTIVE;
    slots.erase(place);
    save();
    return slot;
}

void Player::checkForAchievment() const {
    if (abilitySlots.size() == SLOTS && traitSlots.size() == SLOTS) unlockAchievement(Achievement::FULLYLOADED);
    const auto isMissing = [](const PowerItem& item) { return item.takesSlot() && !item.isBought(); };
    if (std::ranges::none_of(inventory, isMissing)) unlockAchievement(Achievement::IKNOWEVERYTHING);
}

// Two units of HEARTS give 2000 + 4000 - 2000 = 4000. With nothing bought the answer is -2000, and
// `changeXP` then stops at zero.
int Player::getRebuildRefund() const {
    int refund = -REBUILD_FEE;
    for (const PowerItem& item : inventory) refund += refundOf(item);
    return refund;
}

void Player::rebuild() {
    // Has to come first, because the refund is counted from the amounts and upgrades that the loop
    // below sets to zero.
    changeXP(getRebuildRefund());
    for (PowerItem& item : inventory) {
        if (item.isBought()) item.state = PowerState::UNLOCKED;
        item.amount = item.upgrade = 0;
    }
    // Emptied directly, since `removeItem` would mark each power INACTIVE and save every time.
    abilitySlots.clear();
    traitSlots.clear();
    maxHealth = baseStats::HEALTH;
    maxShields = baseStats::SHIELDS;
    attackDamage = baseStats::ATTACK;
    moveSpeed = baseStats::SPEED;

    if (g_hero) {
        g_hero->maxHealth = getMaxHealth();
        g_hero->maxShields = getMaxShields();
        // Health is cut to the new maximum but not topped up: 3 of 4 stays 3.
        g_hero->health = std::min(g_hero->health, g_hero->maxHealth);
        if (g_hero->hasShield) g_hero->shieldHealth = std::min(g_hero->shieldHealth, g_hero->maxShields);
    }
    refreshHero();
    g_ui->showRebuild();
    save();
}

}  // namespace zelkor
