/*
 * Plays the game and checks how a daily challenge is drawn, counted, completed, paid and replaced.
 * give() writes a challenge straight into g_player and startWith() puts a launch before it and a
 * run after it; deeds or hit() then raise the steps that g_dailySacrifices counts. Payment shows
 * in two ways: isPaid() tells that the challenge is gone, and powerInSight() sums the power its
 * fountain has thrown out. The last tests move the calendar clock or the stamp of the last draw to
 * check the day's wait.
 */
#include "profile/dailySacrifice.h"

#include <algorithm>

#include "arena/item.h"
#include "core.h"
#include "interface/dialog.h"
#include "interface/uiDailySacrifice.h"
#include "platform/native/system.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

constexpr const char* BAR = "UI/sacrificeBar.png";
constexpr const char* CHECK = "UI/buttonSheet.png#1";
constexpr int ACCURACY = 1, HEARTS = 4, SHIELDS = 7, FALL = 10, FREEZE = 13, SWORDMEN = 16, SKELETONS = 25;
constexpr double POP_TIME = 400, HUD_SLIDE_TIME = 1000;
constexpr std::int64_t LAUNCH_DATE = WindowlessHost::DEFAULT_DATE;
// 64 bits wide because 74 years are 2,333,664,000 seconds, past the 2,147,483,647 that a 32-bit
// int can hold.
constexpr std::int64_t YEAR = 365 * std::int64_t{DAY};

// Where the last draw's stamp stands against the clock, and the wait for the next challenge that the player is shown.
struct Stamp {
    const char* name;
    std::int64_t ahead;  // seconds
    const char* shown;
};
// The wait is a day less the stamp's age, held between 0 and a day: a second ago leaves 86,399
// seconds, cut down to 23h 59m, and a stamp ahead shows no more than 24 hours.
constexpr Stamp STAMPS[] = {
    {"two days ago", -2 * DAY, " 0m  0s"},
    {"a second ago", -1, "23h 59m"},
    {"now", 0, "24h  0m"},
    {"an hour ahead", HOUR, "24h  0m"},
    {"a day and a second ahead", DAY + 1, "24h  0m"},
    {"74 years ahead", 74 * YEAR, "24h  0m"},
};

class DailySacrifice : public GameTest {
protected:
    // A challenge drawn just now, or none for row 0.
    static void give(int row, int steps = 0) {
        g_player->currentSacrificeIndex = row;
        // Stored as a fraction of the row's amount, so 7 of 28 hearts are 0.25. Row 0 means no
        // challenge, and its row is not looked up.
        g_player->sacrificeCompletion = row ? static_cast<double>(steps) / sacrificeRow(row)->amount : 0;
        g_player->dailySacrificeTimeStamp = g_system->calendarTime();
    }
    // The order matters: give() writes into the player that launch() makes ready, and the run must
    // find the challenge there when it starts. The wait lets the bar slide in, so that it can be
    // pressed.
    void startWith(int row, int steps = 0, int level = 51) {
        launch({{"maxLevel", 60.0}});
        give(row, steps);
        startRun(level);
        wait(HUD_SLIDE_TIME);
    }
    static int steps() { return g_dailySacrifices->stepsDone(); }
    static void hit(int times) {
        for (int swing = 0; swing < times; ++swing) g_dailySacrifices->processSwing(true);
    }
    // Payment clears the challenge, so this is also true where none was given.
    static bool isPaid() { return g_player->currentSacrificeIndex == 0; }
    bool waitForTheScene() {
        return waitUntil([this] { return game->shows("Sacrifice Complete"); });
    }
    // Runs until any fountain has ended, and answers the power that came of it.
    int rewardSpatOut() {
        wait(5000);
        return powerInSight();
    }
    // Collected or not.
    static int powerInSight() {
        // Starts from the player's whole xp, so the sum equals the reward only if there was none
        // before. Empty places in the group are skipped.
        int power = g_player->xp;
        for (const Item* orb : g_game->itemsGroup) power += orb ? orb->xp : 0;
        return power;
    }
    void openFromTheMenu(const char* button) {
        g_game->abandonRun();
        wait(3000);
        game->press(button);
        wait(POP_TIME);
    }

    // The callbacks read the globals when called, not when this list is made, which is before the
    // test has launched the game.
    const std::pair<const char*, Callback> interruptions[3] = {
        {"death", [] { g_hero->die(); }},
        {"restart", [] { g_game->abandonRun(); }},
        {"relaunch", [this] { game->relaunch(); }},
    };
};

TEST_F(DailySacrifice, EachKindCountsItsOwnDeedAndNoOther) {
    startWith(0);
    const auto kill = [this](SpawnType type, HitKind kind = HitKind::MELEE) {
        Npc& enemy = spawn(type, {100, 60});
        enemy.hitBy = kind;
        enemy.die();
    };
    const std::pair<int, Callback> deeds[] = {
        {HEARTS, [] { createHealth(g_hero->position()); }},
        {SHIELDS, [] { createShield(g_hero->position()); }},
        {SWORDMEN, [&] { kill(SpawnType::SOLDIER); }},
        {SKELETONS, [&] { kill(SpawnType::SKELETON, HitKind::FLYING_SWORD); }},
        {FALL,
         [this] {
             spawn(SpawnType::SOLDIER, {100, 60}).setPosition({260, 0});
         }},
        {FREEZE,
         [this] {
             Npc& slime = spawn(SpawnType::SLIME, {100, 60});
             slime.freeze(200);
             slime.health = 0;
         }},
    };
    for (const auto& [row, ownDeed] : deeds) {
        give(row);
        g_dailySacrifices->reset();
        // All six deeds together make one step.
        for (const auto& [counter, deed] : deeds) {
            // Compared as a difference, since the row's own deed may already have left a step
            // behind. Six rows with six deeds make 36 pairs, and just the 6 matching ones may
            // count.
            const int before = steps();
            deed();
            wait(1200);
            EXPECT_EQ(steps() - before, counter == row ? 1 : 0) << "row " << row << ", the deed of row " << counter;
        }
    }
}

TEST_F(DailySacrifice, AccuracyIsLostByAMissAndWithTheRun) {
    startWith(ACCURACY);
    hit(3);
    EXPECT_EQ(steps(), 3);
    game->key("space");
    wait(800);
    EXPECT_EQ(steps(), 0);
    hit(3);
    startRun(51);
    EXPECT_EQ(steps(), 0);
}

TEST_F(DailySacrifice, ItWaitsForItsStartLevel) {
    startWith(ACCURACY, 0, 10);
    hit(1);
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(game->shows(BAR));
    // From level 10 to 11, where the challenge begins to count and its bar appears.
    g_player->levelUp();
    hit(1);
    EXPECT_EQ(steps(), 1);
    EXPECT_TRUE(game->shows(BAR));
}

TEST_F(DailySacrifice, NoStepIsLostToRoundingAtARelaunch) {
    startWith(FREEZE);
    // This is 7 / 15 cut short: times 15 it gives 6.999999, which must come out as 7 and not be
    // truncated to 6.
    g_player->sacrificeCompletion = 0.4666666;
    game->relaunch();
    game->waitForScene();
    EXPECT_EQ(steps(), 7);
}

TEST_F(DailySacrifice, CompletionClearsThePillarAndPaysOnce) {
    startWith(ACCURACY);
    // Two more hits than the ten that are enough in the tests below; they must not raise the
    // reward.
    hit(12);
    g_player->levelUp();
    ASSERT_TRUE(waitForTheScene());
    EXPECT_TRUE(g_ui->busy);
    ASSERT_TRUE(waitUntil(isPaid));
    EXPECT_FALSE(g_ui->busy);
    EXPECT_FALSE(game->shows(BAR));
    EXPECT_EQ(g_player->lastSacrificeIndex, ACCURACY);
    EXPECT_EQ(rewardSpatOut(), 500);
}

TEST_F(DailySacrifice, AnInterruptedCompletionIsPaidOnceInTheNextRun) {
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        startWith(ACCURACY);
        hit(10);
        ASSERT_TRUE(waitForTheScene());
        interrupt();
        wait(4000);
        EXPECT_FALSE(isPaid());
        // A run at level 1 is enough to be paid, though hits count only from level 11.
        startRun(1);
        ASSERT_TRUE(waitUntil(isPaid));
        EXPECT_EQ(rewardSpatOut(), 500);
    }
}

TEST_F(DailySacrifice, WhatAnInterruptedFountainStillOwesComesOnce) {
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        startWith(ACCURACY);
        // Out of the orbs' way.
        g_hero->setPosition({0, -150});
        hit(10);
        ASSERT_TRUE(waitUntil([] { return powerInSight() > 0; }));
        // Orbs already out when the interruption comes are not paid again. If they hold 120, the
        // next run brings 380, and the second call, five seconds later, must find the total
        // unchanged.
        const int lost = powerInSight();
        ASSERT_LT(lost, 500);
        interrupt();
        wait(5000);
        startRun(1);
        EXPECT_EQ(rewardSpatOut(), 500 - lost);
        EXPECT_EQ(rewardSpatOut(), 500 - lost) << "and no more";
    }
}

TEST_F(DailySacrifice, TheRatePromptLeavesItsDialogAlone) {
    startWith(HEARTS, 0, 18);
    g_player->levelUp();
    game->press(BAR);
    wait(2 * POP_TIME);
    // One press has to end the pause, so no other popup may have opened along with the dialog.
    game->press(CHECK);
    EXPECT_FALSE(g_game->isPaused());
}

TEST_F(DailySacrifice, CompletionWaitsBehindAMilestonesPopup) {
    // startWith() would set maxLevel to 60; with 24, the level-up goes past the best level so far.
    launch({{"maxLevel", 24.0}});
    give(ACCURACY);
    startRun(24);
    hit(10);
    g_player->levelUp();
    wait(6000);
    EXPECT_TRUE(g_game->isPaused());
    EXPECT_FALSE(game->shows("Sacrifice Complete"));
    game->press(CHECK);
    EXPECT_TRUE(waitUntil(isPaid));
}

TEST_F(DailySacrifice, TheBarPausesForItsDialogButNotInACutSceneOrADeath) {
    startWith(HEARTS, 7);
    g_ui->pauseForCutScene(true);
    game->press(BAR);
    EXPECT_FALSE(g_dialog->isShowing());
    g_ui->pauseForCutScene(false);

    game->press(BAR);
    wait(POP_TIME);
    EXPECT_TRUE(g_game->isPaused());
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"Collect 28 hearts", "500 @", "7/28", "23h 59m"}));
    game->press(CHECK);
    wait(POP_TIME);
    EXPECT_FALSE(g_game->isPaused());
    EXPECT_FALSE(g_ui->busy);

    g_hero->die();
    wait(100);
    game->press(BAR);
    EXPECT_FALSE(g_dialog->isShowing()) << "nor over a dying hero";
    EXPECT_FALSE(g_game->isPaused());
}

TEST_F(DailySacrifice, TheFirstComesAtLevelElevenAndTheNextADayLater) {
    launch({{"maxLevel", 10.0}});
    startRun(10);
    EXPECT_EQ(g_player->currentSacrificeIndex, 0);
    g_player->levelUp();
    ASSERT_TRUE(waitUntil([this] { return game->shows("New Sacrifice"); }));
    const int first = g_player->currentSacrificeIndex;
    EXPECT_EQ(sacrificeRow(first)->diff, Difficulty::EASY);
    wait(4000);
    EXPECT_THAT(game->texts(), testing::Contains("New Sacrifice")) << "the first one keeps an arrow";

    game->press(BAR);
    EXPECT_THAT(game->texts(), testing::Not(testing::Contains("New Sacrifice")));
    // Just short of a day after the draw the dialog stays open. Just past it the dialog closes,
    // play goes on and a different challenge takes over.
    game->setDate("2026-03-02T11:59:00");
    wait(POP_TIME);
    EXPECT_TRUE(isSacrificeDialogOpen());
    game->setDate("2026-03-02T12:01:00");
    wait(100);
    EXPECT_FALSE(g_dialog->isShowing());
    EXPECT_EQ(g_game->state, GameState::PLAY);
    EXPECT_NE(g_player->currentSacrificeIndex, first);
    EXPECT_EQ(g_player->lastSacrificeIndex, first);
}

TEST_F(DailySacrifice, ARushBuysTheNextChallengeAndItsDialogStartsTheRun) {
    startWith(0);
    // One short of the price, so the press must buy nothing; exactly 500 is enough and leaves 0.
    g_player->xp = 499;
    openFromTheMenu("UI/sacrificesButton.png");
    game->press("Rush New Sacrifice 500 @");
    EXPECT_EQ(g_player->currentSacrificeIndex, 0);

    g_player->xp = 500;
    game->press("Rush New Sacrifice 500 @");
    wait(POP_TIME);
    EXPECT_EQ(g_player->xp, 0);
    EXPECT_TRUE(game->shows("UI/sacrificesButtonOn.png"));
    const SacrificeRow* row = g_dailySacrifices->currentSacrifice();
    ASSERT_TRUE(row);

    game->press("UI/buttonSheet.png#16");
    ASSERT_TRUE(waitUntil([] { return g_game->state == GameState::PLAY; }));
    EXPECT_EQ(g_player->currentLevel, row->level());
    EXPECT_TRUE(g_dailySacrifices->on);
}

TEST_F(DailySacrifice, NoWaitIsLongerThanADayAndAStampAheadFollowsTheClockBack) {
    for (const auto& [name, ahead, shown] : STAMPS) {
        SCOPED_TRACE(name);
        launch({{"maxLevel", 60.0}, {"dailySacrificeTimeStamp", static_cast<double>(LAUNCH_DATE + ahead)}});
        // No frame has been stepped here since the launch, so the cap on the wait must not depend
        // on the stamp having been moved.
        EXPECT_EQ(g_dailySacrifices->getTimeLeft(), shown) << "as the scene comes in";
        game->step();
        // Still the launch's second, to which a stamp ahead has moved.
        ASSERT_EQ(g_system->calendarTime(), LAUNCH_DATE);
        // A stamp ahead is pulled back to the clock, while one in the past stays: an hour ahead
        // becomes LAUNCH_DATE, a second ago remains LAUNCH_DATE - 1.
        const std::int64_t kept = LAUNCH_DATE + std::min<std::int64_t>(ahead, 0);
        EXPECT_EQ(g_player->dailySacrificeTimeStamp, kept);
        EXPECT_EQ(g_storage->load(std::string(g_saveFileName)).at("dailySacrificeTimeStamp"),
                  StoredValue(static_cast<double>(kept)))
            << "saved before any quit";
        EXPECT_EQ(g_dailySacrifices->getTimeLeft(), shown);
        game->relaunch();
        game->waitForScene();
        EXPECT_EQ(g_player->dailySacrificeTimeStamp, kept) << "after a relaunch";

        // The clock put right while the game runs, and a screen drawn before the next frame step.
        g_player->dailySacrificeTimeStamp = g_system->calendarTime() + ahead;
        EXPECT_EQ(g_dailySacrifices->getTimeLeft(), shown) << "before a frame has moved it";
    }
}

TEST_F(DailySacrifice, AStampYearsAheadIsDueADayAfterTheLaunch) {
    launch({{"maxLevel", 60.0}, {"dailySacrificeTimeStamp", static_cast<double>(LAUNCH_DATE + 74 * YEAR)}});
    openFromTheMenu("UI/sacrificesButton.png");
    // The stamp has moved to the launch's time, so the day counts from there and runs out between
    // the two dates set below.
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"Next sacrifice in", "23h 59m"}));
    game->setDate("2026-03-02T11:59:00");
    wait(100);
    EXPECT_EQ(g_player->currentSacrificeIndex, 0);
    game->setDate("2026-03-02T12:01:00");
    wait(100);
    EXPECT_NE(g_player->currentSacrificeIndex, 0);
}

}  // namespace
}  // namespace zelkor
