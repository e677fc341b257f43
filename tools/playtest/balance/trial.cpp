/*
 * Plays trials in child processes and gathers their results. runTrials forks a child for each
 * trial, the child plays level after level until one is lost or the block is cleared, and a single
 * TrialResult comes back through a pipe. The parent files it under the trial's index, so the
 * answers keep the order of the trials whichever child ends first.
 */
#include "playtest/balance/trial.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "arena/level.h"
#include "combat/hero.h"
#include "platform/diagnostics.h"
#include "platform/native/system.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"
#include "profile/sacrificeTable.h"

namespace zelkor {
namespace {

constexpr double LEVEL_TIME_LIMIT = 10 * 60'000;

// Answers whether the level was cleared.
bool playLevel(Playtest& game, TrialResult& result, const SacrificeRow* challenge) {
    // The count goes up only after a level is cleared, so until then it is the index of the
    // current one.
    const auto index = static_cast<std::size_t>(result.levelsCleared);
    const int level = g_player->currentLevel;
    const double start = game.now();
    int hearts = g_hero->health;
    const bool isCleared = playBot(
        game, LEVEL_TIME_LIMIT,
        [&] {
            // Adds up the losses and ignores the gains: health going 5, 3, 4, 2 costs 2 + 0 + 2 =
            // 4 hearts.
            if (g_hero)
                result.heartsLost.at(index) += std::max(0, std::exchange(hearts, g_hero->health) - g_hero->health);
            if (g_hero && g_hero->isDead) result.fell = g_hero->isFalling;
            // The streak of the accuracy challenges is lost with the hero's life, so it counts at its longest.
            result.sacrificeSteps = std::max(result.sacrificeSteps, g_dailySacrifices->stepsDone());
            return g_player->currentLevel > level || g_currentLevel->isWinning();
        },
        challenge);
    result.seconds.at(index) = (game.now() - start) / 1000;
    result.stalled = !isCleared && !g_game->isGameOver();
    return isCleared;
}

TrialResult play(const Trial& trial) {
    Playtest game({.seed = trial.seed});
    game.waitForScene();
    const SacrificeRow* challenge = sacrificeRow(trial.sacrifice);
    TrialResult result{.buildPrice = buyBuildFor(trial.build, challenge ? powerFor(*challenge) : std::nullopt)};
    if (challenge) {
        g_player->currentSacrificeIndex = trial.sacrifice;
        g_player->dailySacrificeTimeStamp = g_system->calendarTime();
    }
    // The build and the challenge must be in the profile before the level starts.
    game.start({.level = firstLevelOf(trial.block)});
    while (!result.isCleared() && playLevel(game, result, challenge)) ++result.levelsCleared;
    result.power = g_player->xpGained;
    // A paid challenge is no longer in force.
    result.isSacrificeFinished =
        challenge && (g_player->currentSacrificeIndex != trial.sacrifice || result.sacrificeSteps >= challenge->amount);
    if (result.isSacrificeFinished) result.sacrificeSteps = challenge->amount;
    return result;
}

[[noreturn]] void playAndReport(const Trial& trial, int pipe) {
    try {
        const TrialResult result = play(trial);
        // _exit skips the child's copy of the parent's buffered output, which a normal exit would
        // print again.
        _exit(write(pipe, &result, sizeof result) == sizeof result ? 0 : 1);
    } catch (const std::exception& error) {
        printDiagnostic(error.what());
        _exit(1);
    }
}

struct Worker {
    std::size_t trial;
    int pipe;
};

}  // namespace

std::vector<TrialResult> runTrials(const std::vector<Trial>& trials, int jobs) {
    std::vector<TrialResult> results(trials.size());
    std::map<pid_t, Worker> workers;

    const auto collectOne = [&] {
        // Waits for a child to end before reading from it. This works because a result is small
        // enough for the pipe's buffer; a child blocked on a full pipe would never end.
        const Worker worker = workers.extract(wait(nullptr)).mapped();
        // A child that died early leaves nothing to read, and the short read tells.
        const bool isWhole = read(worker.pipe, &results[worker.trial], sizeof(TrialResult)) == sizeof(TrialResult);
        close(worker.pipe);
        const Trial& trial = trials[worker.trial];
        if (!isWhole) throw Error(fmt::format("the run of block {} with seed {} crashed", trial.block, trial.seed));
    };

    for (std::size_t index = 0; index < trials.size(); ++index) {
        if (std::ssize(workers) == jobs) collectOne();
        int ends[2];
        const pid_t child = pipe(ends) == 0 ? fork() : -1;
        if (child < 0) throw Error("can't start a process");
        if (child == 0) playAndReport(trials[index], ends[1]);
        // Must be closed before the next fork and before the read. While any process holds this
        // end open, reading from a crashed child would block instead of meeting the end of the
        // data.
        close(ends[1]);
        workers.emplace(child, Worker{index, ends[0]});
    }
    while (!workers.empty()) collectOne();
    return results;
}

}  // namespace zelkor
