// The daily challenge: which one is in force, what counts towards it, and its reward.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "arena/game.h"
#include "profile/sacrificeTable.h"

namespace zelkor {

class Button;
class Creature;
class Item;
class SacrificeBar;
class SacrificeButton;
enum class HitResult;

// The challenge in force and its progress are values of the profile, so they are saved and wiped with it.
class DailySacrifices {
public:
    // Steps are counted only while this is true.
    bool on = false;
    // A hero has spawned since the launch.
    bool hasStarted = false;
    // The blows that heroes have taken since the launch, which no challenge counts yet.
    int hitsReceived = 0;

    DailySacrifices();
    DailySacrifices(const DailySacrifices&) = delete;
    DailySacrifices& operator=(const DailySacrifices&) = delete;
    ~DailySacrifices();

    // What the scene drives: once when it is made, at the start of every run, and on every frame.
    void init();
    void reset();
    void enterFrame();

    // What the fight reports. Each decides for itself whether it counts.
    void processSwing(bool dealtDamage);
    void processItemPickUp(const Item& item);
    void processKill(const Creature& creature);
    void processFrozenKill(const Creature& creature);
    void processSkeletonKill(const Creature& skeleton);
    void processLevelPass();
    void onPlayerDeath();
    // No challenge counts the hero's own blows yet.
    void processHit(const Creature& /*target*/, HitResult /*result*/) {}
    void processReceiveHit();
    void dailyStartup();
    // Before the profile writes its record. The challenge keeps its values there, so it has nothing to add.
    void onSave() {}

    // The HUD's bar and the game-over menu's button, unscaled and at their parent's origin. Both open the dialog,
    // from which `start` may be asked to close the menu and begin a run.
    Button& createInGameUI(Group& parent);
    Button& createGameOverUI(Group& parent, std::function<void(RunStart)> start);

    // Null when no challenge is in force.
    const SacrificeRow* currentSacrifice() const;
    int stepsDone() const;
    // Until the next challenge is due, never more than a day: " 5h 12m", or "12m 30s" in the last hour.
    std::string getTimeLeft() const;

    // Draws a new challenge at once. Answers false if the player has not come far enough for one.
    bool pickASacrifice();
    int rushPrice() const;
    // Pays for a new challenge and draws it. Answers false if the power is short.
    bool rush();

private:
    // The challenge in force, if it is of this type and counts now.
    const SacrificeRow* counting(SacrificeType type) const;
    bool isFinished() const;
    void setStepsDone(int steps);
    void incrementByOne();
    void countKillOnPillar(const Creature& creature);
    void loseRoundProgress();
    void updateProgress();

    void completeWhenFree();
    void sacrificeComplete();
    void msgComplete();
    void spitOutReward();

    // Puts a row in force, or none for 0, and remembers the one that was.
    void changeSacrifice(int index);
    void followClockBack();
    std::int64_t secondsLeft() const;
    void checkTimeForNewSacrifice();

    Ref<SacrificeBar> inGameUI_;
    Ref<SacrificeButton> gameOverUIButton_;
    // The run in which a finished challenge is on its way to its reward.
    Ref<Owner> completingRun_;
    // Pending while the pillar spits.
    Task fountain_;
};

extern DailySacrifices* g_dailySacrifices;

}  // namespace zelkor
