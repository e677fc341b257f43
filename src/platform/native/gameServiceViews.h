// What the game service draws: the leaderboards, the achievements, and the banner for a new one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/owner.h"

namespace zelkor {

enum class ScoreUnit { POINTS, SECONDS, MILLISECONDS };

enum class TimeScope { WEEK, ALL_TIME };

struct Leaderboard {
    std::string id;
    std::string title;
    ScoreUnit unit = ScoreUnit::POINTS;
};

struct BestScores {
    std::optional<std::int64_t> thisWeek;
    std::optional<std::int64_t> allTime;
};

struct LeaderboardRow {
    Leaderboard board;
    BestScores best;
    std::optional<TimeScope> highlighted;
};

struct ServiceAchievement {
    std::string id;
    std::string title;
    std::string description;  // what earns it
    bool isUnlocked = false;
};

inline constexpr double BANNER_TIME = 3000;  // ms

void showLeaderboardsView(Owner& asker, std::span<const LeaderboardRow> rows, Callback onClose);
void showAchievementsView(Owner& asker, std::span<const ServiceAchievement> achievements, Callback onClose);
// Slides in at the top of the screen, and takes no input.
void showAchievementBanner(const std::string& title);

}  // namespace zelkor
