// The way through the levels with its milestones, and the start, score and end of a run.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "arena/game.h"
#include "combat/hero.h"
#include "core.h"
#include "frame/audioManager.h"
#include "interface/dialog.h"
#include "interface/ui.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"
#include "services/gameNetworks.h"
#include "settings.h"

namespace zelkor {

// A pair of powers presented together when a level is first reached. At base prices a gift pays
// for one of the two, not both: 5000 at level 6, where PUSH and FREEZE cost 5000 each. A gift of 0
// leaves the player to pay.
struct Player::Milestone {
    int level;
    std::array<Power, 2> powers;
    int gift = 0;  // enough for either power
};

namespace {

constexpr int LEVELS_PER_BLOCK = 10;

// Level 25 is a milestone too, and `levelUp` prefers the milestone, so an offer can come there
// only when that level had been reached before.
constexpr std::array RATING_LEVELS{19, 25, 32, 44};
constexpr int RATING_REWARD = 500;

bool isSignedIn() {
    return g_gameNetwork && g_loggedIntoGC;
}

bool isEndless() {
    return g_game->mode == GameMode::ENDLESS;
}

// Each threshold is tested by itself, so a best time of eight minutes unlocks the first two.
void unlockSurvivalAchievements() {
    constexpr std::pair<int, Achievement> MINUTES[] = {
        {4, Achievement::ENDLESSSURVIVOR}, {7, Achievement::ENDLESSMASTER}, {10, Achievement::ENDLESSONE}};
    for (const auto& [minutes, achievement] : MINUTES) {
        if (g_bestTime >= minutes * MINUTE * 1000) unlockAchievement(achievement);
    }
}

}  // namespace

int Player::maxLevels() {
    return g_maxLevels;
}

// Gives the first level of a block of ten: 10 gives 1, 11 gives 11 and 25 gives 21. Level 0 gives
// 1 as well.
int Player::calculateLevelStart(int level) {
    return std::max(level - 1, 0) / LEVELS_PER_BLOCK * LEVELS_PER_BLOCK + 1;
}

// Goes by the highest level reached, not by the number of launches.
bool Player::isFirstUser() const {
    return maxLevel < firstUserMaxLevel;
}

// The order matters. The level is raised before the checks that read it, powers are unlocked
// before `presentMilestone` looks for unlocked ones, and the save comes last, so that it holds the
// new level, the gift and any change to the rating flag. At the last level nothing is raised.
bool Player::levelUp() {
    if (currentLevel >= maxLevels()) {
        winGame();
        return false;
    }
    ++currentLevel;
    checkForDodgeball();
    for (PowerItem& item : inventory) {
        if (item.state == PowerState::LOCKED && item.level == currentLevel) item.state = PowerState::UNLOCKED;
    }
    if (const Milestone* milestone = levelMilestone()) {
        presentMilestone(*milestone);
    } else {
        offerRating();
    }
    g_dailySacrifices->processLevelPass();
    logEvent(fmt::format("LEVELUP {}", currentLevel));
    save();
    return true;
}

void Player::winGame() {
    // Saved before the check, so a player who is not signed in keeps the win's progress too.
    save();
    if (!isSignedIn()) return;
    unlockAchievement(Achievement::THEZELKOR);
    if (startLevel <= 1) unlockAchievement(Achievement::THEULTIMATEONE);
}

// Compares for equality, so each achievement is tried at one level of a run: from a start at 11,
// they come at 21 and 31 if the hero was never hit.
void Player::checkForDodgeball() const {
    if (!g_hero || g_hero->timesHit > 0) return;
    if (currentLevel - startLevel == 10) unlockAchievement(Achievement::DODGEBALL);
    if (currentLevel - startLevel == 20) unlockAchievement(Achievement::SUPERDODGEBALL);
}

// Notes a level that is reached for the first time, and answers its milestone if it has one.
const Player::Milestone* Player::levelMilestone() {
    using enum Power;
    static constexpr Milestone MILESTONES[] = {
        {6, {PUSH, FREEZE}, 5000}, {13, {LASTSTAND, MIGHT}, 3000}, {16, {HEARTS, SHIELDS}, 2000},
        {25, {INFERNO, BUBBLE}},   {35, {MAGNET, REFLEKTOR}},      {45, {WHIRLWIND, DART}},
        {55, {ATTACK, MOVEMENT}},  {65, {BACKSTAB, CRIPPLE}},      {75, {BLOODLUST, REGEN}},
    };
    if (currentLevel <= maxLevel) return nullptr;
    // Raising this makes a second call for the same level answer null, so a milestone's gift is
    // not paid twice.
    maxLevel = currentLevel;
    // The boost hints come one level after the boosts' own levels, which are 10, 30 and 40.
    if (currentLevel == 11) nags.boost1 = true;
    if (currentLevel == ENDLESS_LEVEL) nags.endless = true;
    if (currentLevel == 31) nags.boost2 = true;
    if (currentLevel == 41) nags.boost3 = true;
    // The levels here and those in the catalogue are kept by hand in two places. A pair whose
    // `level` differs would not be unlocked at its milestone.
    const auto* milestone = std::ranges::find(MILESTONES, currentLevel, &Milestone::level);
    return milestone == std::end(MILESTONES) ? nullptr : milestone;
}

void Player::presentMilestone(const Milestone& milestone) {
    changeXP(milestone.gift);
    std::vector<PowerItem*> powers;
    for (const Power name : milestone.powers) {
        PowerItem& item = getItem(name);
        // A power that is already bought, or still locked, is not presented.
        if (item.state != PowerState::UNLOCKED) continue;
        powers.push_back(&item);
        if (milestone.gift > 0) continue;
        item.isNew = true;
        newPowersMask = addToMask(newPowersMask, item.i());
    }
    // The gift and the marks stay even when there is nothing to show or no living hero to show it
    // with. Past this line `powers[0]` exists.
    if (powers.empty() || !liveHero()) return;

    g_ui->pause(true);
    g_hero->growInPower();
    g_ui->busy = true;
    AM->playOnce("Sound/iGrowInPower.mp3");
    g_ui->showGrowInPower(1600, milestone.gift, *powers[0], powers.size() > 1 ? powers[1] : nullptr);
}

// At most once in a launch, and only in every other one of the first dozen.
void Player::offerRating() {
    // That leaves launches 1, 3, 5, 7, 9 and 11.
    const bool isRightLaunch = sessions % 2 == 1 && sessions <= 12 && !wasAskedToRate_;
    if (rateThisApp || !isRightLaunch || std::ranges::count(RATING_LEVELS, currentLevel) == 0 || !liveHero()) return;
    wasAskedToRate_ = true;
    g_hero->stop();
    g_ui->stopMoveStick();
    logEvent("RATE THIS APP");
    g_game->run.after(300, [this] { rateApp(); });
    // On Android, an offer from the seventh launch on counts as answered, whatever the player does
    // with it.
    if (isAndroid() && sessions > 6) rateThisApp = true;
}

void Player::rateApp() {
    // It must not replace a dialog that has paused the game, which nothing would resume then.
    if (g_game->isGameOver() || g_dialog->isShowing()) return;
    g_dialog->show("Rate Zelkor?", fmt::format("Enjoying the game? Rate this app and receive {} @", RATING_REWARD),
                   {.buttons = checkOrCross([this] { acceptRating(); })});
}

void Player::acceptRating() {
    g_dialog->close();
    // The qualifier is needed, because the member `rateThisApp` hides the function of the same
    // name.
    zelkor::rateThisApp(g_ui->pauseForDevicePopup());
    rateThisApp = true;
    changeXP(RATING_REWARD);
    save();
}

// Health comes from the units bought: three of HEARTS give 4 + 3 = 7. SHIELDS is the stat that
// strengthens a shield, while SHIELD is the boost that hands one out at the start.
void Player::createHero() {
    const PowerItem& energy = getItem(Power::ENERGY);
    zelkor::createHero({.health = baseStats::HEALTH + getItem(Power::HEARTS).amount,
                        .shieldHealth = baseStats::SHIELDS + getItem(Power::SHIELDS).amount,
                        .spawnDelay = g_spawnDelay + 1000,
                        .hasShield = getItem(Power::SHIELD).enabled,
                        .hasEagle = getItem(Power::EAGLE).enabled,
                        .energyBoost = energy.enabled ? energy.boostValue : 0,
                        .hasSword = currentLevel != 0 && !g_pickUpSwordOnStart});
}

void Player::reset() {
    g_ui->setXP(xp);
    g_score = 0;
    // The hero who was made just before has taken them.
    for (PowerItem& boost : boosts) {
        boost.enabled = false;
        boost.state = PowerState::LOCKED;
    }
    // Added in list order, so that the interface's slots match the positions `equip` and
    // `removeItem` count on.
    for (PowerItem* ability : abilitySlots) g_ui->addItem(*ability, false);
    for (PowerItem* trait : traitSlots) g_ui->addItem(*trait, false);
    // `checkForDodgeball` and `winGame` measure the run from here.
    startLevel = currentLevel;
    xpGained = 0;
    sacrifices = 0;
    logEvent(isEndless() ? "START ENDLESS" : "START");
}

void Player::addScore(int points) {
    g_score = cappedSum(g_score, points);
    // A reference to the saved field itself, so the mode decides which record is raised.
    int& best = isEndless() ? endlessHighScore : highScore;
    best = std::max(best, g_score);
    updateScore = true;
    g_ui->updateScore();
}

void Player::addSacrifice() {
    if (!liveHero()) return;
    sacrifices = cappedSum(sacrifices, 1);
    totalSacrifices = cappedSum(totalSacrifices, 1);
    mostSacrifices = std::max(mostSacrifices, sacrifices);
}

// Best time is cut to whole thousands: 61750 becomes 61000. While signed out, `updateScore` stays
// set, so the score goes out at a later call once signed in. The save happens either way.
void Player::saveToGameNetwork() {
    endlessBestTime = std::floor(endlessBestTime / 1000) * 1000;
    if (isSignedIn()) {
        if (isEndless()) unlockSurvivalAchievements();
        if (updateScore) SetHighScore(*this);
        updateScore = false;
    }
    save();
}

}  // namespace zelkor
