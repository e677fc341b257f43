// What a run came to: its score, time, kills and power, and whether it is worth telling anyone.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace zelkor {

class Group;

// The profile raises its best values during a run, so a record equals the best.
struct RunResult {
    bool won = false;
    bool isEndless = false;
    int score = 0;
    int bestScore = 0;  // in the run's mode
    double time = 0;    // ms survived in an endless run
    double bestTime = 0;
    int startLevel = 0;
    int level = 0;
    int maxLevel = 0;
    int kills = 0;
    int powerGained = 0;

    static RunResult ofLastRun(bool won);

    bool isScoreRecord() const { return score != 0 && score >= bestScore; }
    bool isTimeRecord() const { return isEndless && time >= bestTime; }
    int levelsPassed() const { return level - startLevel; }

    bool isWorthSharing() const;
    std::string shareMessage() const;
};

// Adds the game-over menu's result rows, and answers the place beside them for the share button.
Vec2 showRunResult(Group& parent, const RunResult& result);

}  // namespace zelkor
