// The player's profile: all that lasts from run to run, the power economy and the way through the levels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/characters.h"
#include "frame/moreMath.h"
#include "platform/owner.h"
#include "platform/storage/storage.h"
#include "profile/powerItem.h"

namespace zelkor {

class DailySacrifices;

enum class NotchHider { OFF, ON, BOTH };

// What a hero has before any stat is bought.
namespace baseStats {
inline constexpr int HEALTH = 4, SHIELDS = 4, ATTACK = 1, SPEED = 1;
}

// Power, scores and counts stop here, so that the sum of two of them still fits an `int`.
inline constexpr int MAX_COUNT = 999'999'999;
// The sum, held between 0 and `MAX_COUNT`.
int cappedSum(int count, int more);

// The profile's plain values that are saved, each under its own name, with the values of a new player.
struct SavedValues {
    int currentLevel = 0;  // saved as the start of its block of ten
    int maxLevel = 0;
    int xp = 0;
    int highScore = 0;
    int endlessHighScore = 0;
    double endlessBestTime = 0;
    double endlessTimeStamp = 0;
    int mostSacrifices = 0;
    int totalSacrifices = 0;
    int timesDead = 0;
    int maxHealth = baseStats::HEALTH;
    int maxShields = baseStats::SHIELDS;
    int attackDamage = baseStats::ATTACK;
    int moveSpeed = baseStats::SPEED;
    ClassName currentClass = ClassName::HERO;
    BitMask newPowersMask = 0;  // by each power's `i`
    int firstUserExplanation = 0;
    int sessions = 0;
    bool rateThisApp = false;
    bool musicOn = true;
    bool soundOn = true;
    bool fixedJoystick = true;
    bool tabletUIBottom = true;
    NotchHider notchHider = NotchHider::OFF;
    int currentSacrificeIndex = 0;
    int lastSacrificeIndex = 0;
    std::int64_t dailySacrificeTimeStamp = 0;  // seconds
    double sacrificeCompletion = 0;
    int otherGame = 0;
};

class Player : public SavedValues {
public:
    static constexpr int SLOTS = 3;
    static constexpr int powerMultiplier = 2;
    static constexpr int firstUserMaxLevel = 18;
    static constexpr int ENDLESS_LEVEL = 25;  // reaching it opens endless mode
    static constexpr int REBUILD_FEE = 2000;

    // Hints that are shown once, cleared by the screen that shows them.
    struct Nags {
        bool boost1 = false;
        bool boost2 = false;
        bool boost3 = false;
        bool endless = false;
    };

    int startLevel = 0;
    int xpGained = 0;
    int xpOwed = 0;      // of a daily reward, what the pillar has yet to spit out
    int sacrifices = 0;  // kills in this run
    bool updateScore = false;
    bool logJoystick = false;
    bool holidays = false;  // from 11 to 26 December, when costumes are worn
    // A save or a load is under way, or the first load is yet to come. A save asked for meanwhile is refused.
    bool saveBusy = true;
    Nags nags;
    // The rows keep their addresses for as long as the profile lives.
    std::vector<PowerItem> inventory;
    std::vector<PowerItem> boosts;
    std::vector<PowerItem*> abilitySlots;
    std::vector<PowerItem*> traitSlots;

    // Reads the saved record, counts one more launch, and makes `g_dailySacrifices`.
    Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // The catalogue.
    PowerItem& getItem(Power name);
    const PowerItem& getItem(Power name) const;
    int getItemCost(Power name, bool early = false) const;
    double getItemUpgradeValuePercent(Power name) const;
    double getItemDuration(Power name) const;
    double getItemCooldown(Power name) const;
    std::string getItemStatTxt(Power name) const;
    bool hasEnergyBoost() const;
    bool hasAbility(Power name) const;
    double getPlayerTotalPower() const;
    int getMaxHealth() const;
    int getMaxShields() const;

    // Answers whether the record was written. It may be called before the scene and the interface exist.
    bool save();
    // False once the last save failed, and where the record could not be read, so that nothing is saved.
    bool isProgressKept() const;

    // The economy.
    void addXP(int amount);
    bool deductXP(int amount);
    static int getUnlockLevelCost(int level);
    bool buyLevel(int level);
    bool buyItem(PowerItem& item, bool early = false);
    bool addItem(PowerItem& item);
    // Answers the slot that it had, counted from 1.
    std::optional<int> removeItem(PowerItem& item);
    void itemNoLongerNew(Power name);
    int getRebuildRefund() const;
    void rebuild();
    void notEnoughPowerDialog();

    // Progress. `levelUp` answers false when the last level is won.
    bool levelUp();
    static int maxLevels();
    static int calculateLevelStart(int level);
    void newGame();
    void createHero();
    void reset();
    void addScore(int points);
    void addSacrifice();
    void saveToGameNetwork();
    void logEvent(const std::string& name) const;
    bool isFirstUser() const;

private:
    struct Milestone;

    // The saved record: playerRecord.cpp.
    void load();
    void adopt(const Record& record);
    void applyDemoLevels();
    // The storage's box of the record.
    static std::string boxName();
    void reportUnreadRecord(const std::string& box);
    void reportFailedSave();
    // In the device's alert, over a game that waits.
    void tell(std::string message);

    // The economy: playerEconomy.cpp.
    void changeXP(int amount);
    std::vector<PowerItem*>& slotsOf(const PowerItem& item);
    void equip(PowerItem& item);
    void addStatUnit(PowerItem& stat);
    void checkForAchievment() const;

    // Progress: playerProgress.cpp.
    void winGame();
    void checkForDodgeball() const;
    const Milestone* levelMilestone();
    void presentMilestone(const Milestone& milestone);
    void offerRating();
    void rateApp();
    void acceptRating();
    void seasonalMode();

    Owner lifetime_;
    std::unique_ptr<DailySacrifices> dailySacrifices_;
    bool wasAskedToRate_ = false;
    bool wasToldOfFailedSave_ = false;
};

extern Player* g_player;

}  // namespace zelkor
