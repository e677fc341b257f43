// The 25 daily challenges, and the draw among them.
#pragma once

#include <string_view>

namespace zelkor {

enum class CreatureName;

enum class Difficulty { EASY, NORMAL, HARD };

enum class SacrificeType { ACCURACY, HEARTS, SHIELDS, FALL, FREEZE, KILL };

struct SacrificeRow {
    std::string_view name;
    std::string_view desc;
    std::string_view win;  // the second line of the completion message
    Difficulty diff;
    SacrificeType type;
    int amount;            // of steps to finish
    CreatureName enemy{};  // whom a KILL row counts

    // The level from which it counts.
    int level() const;
    int reward() const;
    // Whether its progress is lost with the run.
    bool perRound() const { return type == SacrificeType::ACCURACY; }
};

inline constexpr int SACRIFICE_ROWS = 25;
// A player gets challenges once he has reached this level.
inline constexpr int FIRST_SACRIFICE_LEVEL = 11;

// Rows count from 1, as they are saved; 0 stands for none and gives null.
const SacrificeRow* sacrificeRow(int index);

// The hardest band that is drawn for a player who has come this far.
Difficulty hardestDifficulty(int maxLevel);
int sacrificeReward(Difficulty difficulty);

// The index of a random row that suits the player and is not the previous one.
int drawSacrifice(int maxLevel, int previousIndex, bool hasFreeze);

}  // namespace zelkor
