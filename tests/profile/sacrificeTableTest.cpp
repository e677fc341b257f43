/*
 * Draws from the sacrifice table many times for a set of players and compares the rows that turn
 * up with the rows allowed.
 */
#include "profile/sacrificeTable.h"

#include <set>

#include "support/platformTest.h"

namespace zelkor {
namespace {

using SacrificeDraw = PlatformTest;

TEST_F(SacrificeDraw, GivesTheRowsOfThePlayersBandButNeverThePreviousOne) {
    struct Case {
        int maxLevel;
        int previous;
        bool hasFreeze;
        std::set<int> rows;
    };
    // Rows 13, 14 and 15 turn up just where hasFreeze is true. A previous row from outside the
    // band removes nothing: at level 50, previous 1 leaves out no row beyond 14.
    const Case cases[] = {
        {11, 0, true, {1, 4, 7, 10, 13, 16, 19, 22}},
        {30, 4, false, {1, 7, 10, 16, 19, 22}},
        {31, 0, true, {2, 5, 8, 11, 14, 17, 20, 23}},
        {50, 1, false, {2, 5, 8, 11, 17, 20, 23}},
        {51, 25, false, {2, 3, 5, 6, 8, 9, 11, 12, 17, 18, 20, 21, 23, 24}},
        {60, 2, false, {3, 5, 6, 8, 9, 11, 12, 17, 18, 20, 21, 23, 24, 25}},
        {61, 0, true, {3, 6, 9, 12, 15, 18, 21, 24, 25}},
    };
    for (const auto& [maxLevel, previous, hasFreeze, rows] : cases) {
        std::set<int> drawn;
        // The largest set has 14 rows, so 300 draws make it very unlikely that an allowed row is
        // missed by chance.
        for (int draw = 0; draw < 300; ++draw) drawn.insert(drawSacrifice(maxLevel, previous, hasFreeze));
        EXPECT_EQ(drawn, rows) << "at level " << maxLevel;
    }
}

}  // namespace
}  // namespace zelkor
