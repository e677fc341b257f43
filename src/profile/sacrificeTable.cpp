/*
 * Holds the challenges as a fixed table and picks the next one to suit a player's highest level. A
 * row's difficulty selects a band, which gives both the level from which the row counts and its
 * reward. The draw turns the level into a span of one or two difficulties, then takes random
 * positions until one fits. Positions count from 1 throughout, and only the row lookup shifts them
 * to the array's 0. The table is constant, so the row pointers handed out stay valid.
 */
#include "profile/sacrificeTable.h"

#include <array>

#include "combat/creatureParams.h"
#include "platform/random.h"

namespace zelkor {

namespace {

using enum Difficulty;
using enum SacrificeType;
using enum CreatureName;

// The profile saves a row's position, so new rows go at the end.
// clang-format off
constexpr std::array<SacrificeRow, SACRIFICE_ROWS> TABLE{{
    {"Accuracy", "do damage 10 times without missing", "You did damage 10 times without missing", EASY, ACCURACY, 10},
    {"Accuracy", "do damage 15 times without missing", "You did damage 15 times without missing", NORMAL, ACCURACY, 15},
    {"Accuracy", "do damage 20 times without missing", "You did damage 20 times without missing", HARD, ACCURACY, 20},
    {"Heart Collector", "Collect 28 hearts", "You collected 28 hearts", EASY, HEARTS, 28},
    {"Heart Collector", "Collect 46 hearts", "You collected 46 hearts", NORMAL, HEARTS, 46},
    {"Heart Collector", "Collect 75 hearts", "You collected 75 hearts", HARD, HEARTS, 75},
    {"Shield Collector", "Collect 8 shields", "You collected 8 shields", EASY, SHIELDS, 8},
    {"Shield Collector", "Collect 14 shields", "You collected 14 shields", NORMAL, SHIELDS, 14},
    {"Shield Collector", "Collect 20 shields", "You collected 20 shields", HARD, SHIELDS, 20},
    {"Falling Death", "Push 30 enemies off the pillar", "You pushed 30 enemies", EASY, FALL, 30},
    {"Falling Death", "Push 50 enemies off the pillar", "You pushed 50 enemies", NORMAL, FALL, 50},
    {"Falling Death", "Push 85 enemies off the pillar", "You pushed 85 enemies", HARD, FALL, 85},
    {"Frozen Death", "kill 15 enemies while they are frozen", "You killed 15 frozen enemies", EASY, FREEZE, 15},
    {"Frozen Death", "kill 20 enemies while they are frozen", "You killed 20 frozen enemies", NORMAL, FREEZE, 20},
    {"Frozen Death", "kill 30 enemies while they are frozen", "You killed 30 frozen enemies", HARD, FREEZE, 30},
    {"Sacrifice Swordmen", "kill 45 swordmen on the pillar", "You killed 45 swordmen", EASY, KILL, 45, SOLDIER},
    {"Sacrifice Swordmen", "kill 65 swordmen on the pillar", "You killed 65 swordmen", NORMAL, KILL, 65, SOLDIER},
    {"Sacrifice Swordmen", "kill 80 swordmen on the pillar", "You killed 80 swordmen", HARD, KILL, 80, SOLDIER},
    {"Sacrifice Archers", "kill 18 archers on the pillar", "You killed 18 archers", EASY, KILL, 18, ARCHER},
    {"Sacrifice Archers", "kill 28 archers on the pillar", "You killed 28 archers", NORMAL, KILL, 28, ARCHER},
    {"Sacrifice Archers", "kill 40 archers on the pillar", "You killed 40 archers", HARD, KILL, 40, ARCHER},
    {"Sacrifice Slimes", "kill 30 slimes on the pillar", "You killed 30 slimes", EASY, KILL, 30, SLIME},
    {"Sacrifice Slimes", "kill 40 slimes on the pillar", "You killed 40 slimes", NORMAL, KILL, 40, SLIME},
    {"Sacrifice Slimes", "kill 60 slimes on the pillar", "You killed 60 slimes", HARD, KILL, 60, SLIME},
    {"Sacrifice Skeletons", "destroy 30 skeletons on the pillar", "You killed 30 skeletons", HARD, KILL, 30, SKELETON},
}};
// clang-format on

struct Band {
    int level;
    int reward;
};

// By difficulty.
constexpr std::array<Band, 3> BANDS{{{FIRST_SACRIFICE_LEVEL, 500}, {31, 750}, {51, 1000}}};
// Up to here, normal rows are still drawn beside the hard ones.
constexpr int LAST_NORMAL_LEVEL = 60;
// Keeps the draw finite however the random numbers fall; with the first draw that makes 42 at
// most.
constexpr int MAX_REDRAWS = 41;

// Relies on EASY, NORMAL and HARD being 0, 1 and 2, the order of the bands; a further difficulty
// without a band would throw here.
const Band& bandOf(Difficulty difficulty) {
    return BANDS.at(static_cast<std::size_t>(difficulty));
}

}  // namespace

int SacrificeRow::level() const {
    return bandOf(diff).level;
}

int SacrificeRow::reward() const {
    return sacrificeReward(diff);
}

// Position 1 is the first element and 25 the last; a negative index wraps to a huge one, so like
// 26 it throws instead of reading outside the table.
const SacrificeRow* sacrificeRow(int index) {
    return index == 0 ? nullptr : &TABLE.at(static_cast<std::size_t>(index - 1));
}

// Tests from the top down, since a level of 51 also passes the test for NORMAL. Levels 31 to 50
// give NORMAL, and lower ones EASY, even those under the first challenge level.
Difficulty hardestDifficulty(int maxLevel) {
    if (maxLevel >= bandOf(HARD).level) return HARD;
    return maxLevel >= bandOf(NORMAL).level ? NORMAL : EASY;
}

int sacrificeReward(Difficulty difficulty) {
    return bandOf(difficulty).reward;
}

int drawSacrifice(int maxLevel, int previousIndex, bool hasFreeze) {
    const Difficulty hardest = hardestDifficulty(maxLevel);
    // Levels 51 to 60 mix NORMAL and HARD; elsewhere both ends are equal, so level 45 draws NORMAL
    // alone and level 61 HARD alone.
    const Difficulty easiest = hardest == HARD && maxLevel <= LAST_NORMAL_LEVEL ? NORMAL : hardest;
    // Needs an index of at least 1, as 0 would give a null row. A previous index of 0 rules out
    // nothing.
    const auto suits = [&](int index) {
        const SacrificeRow& row = *sacrificeRow(index);
        return index != previousIndex && row.diff >= easiest && row.diff <= hardest &&
               (hasFreeze || row.type != FREEZE);
    };
    int index = random(1, SACRIFICE_ROWS);
    for (int redraws = 0; redraws < MAX_REDRAWS && !suits(index); ++redraws) index = random(1, SACRIFICE_ROWS);
    return index;
}

}  // namespace zelkor
