// One run of the bot through one block of ten levels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "playtest/balance/builds.h"

namespace zelkor {

struct Trial {
    int block = 1;
    int build = 1;  // the block whose build the bot is given
    std::uint64_t seed = 1;
    int sacrifice = 0;  // the row of the daily challenge in force, or 0 for none
};

// Plain data, so that it can be sent from one process to another.
struct TrialResult {
    int buildPrice = 0;
    int levelsCleared = 0;
    bool fell = false;
    bool stalled = false;    // neither cleared nor lost in the time allowed
    int power = 0;           // picked up, without the gifts at milestones
    int sacrificeSteps = 0;  // the most that the challenge's count reached, all of them once it was finished
    bool isSacrificeFinished = false;
    std::array<int, LEVELS_PER_BLOCK> heartsLost{};
    std::array<double, LEVELS_PER_BLOCK> seconds{};

    bool isCleared() const { return levelsCleared == LEVELS_PER_BLOCK; }
};

// The game is made of globals, so each trial gets a process of its own, `jobs` of them at a time.
std::vector<TrialResult> runTrials(const std::vector<Trial>& trials, int jobs);

}  // namespace zelkor
