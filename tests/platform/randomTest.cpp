/*
 * Pins down the random numbers: a seed's fixed sequence, and a range that includes both of its
 * bounds.
 */
#include "platform/random.h"

#include <gmock/gmock.h>

#include <set>

#include "support/platformTest.h"

namespace zelkor {
namespace {

using RandomTest = PlatformTest;

TEST_F(RandomTest, ASeedGivesTheSameNumbersEverywhere) {
    // The last three digits of SplitMix64's published outputs for this seed.
    seedRandom(1234567);
    // Over 0 to 999 a draw is the generator's output modulo 1000.
    for (const int expected : {317, 973, 423, 431, 821}) EXPECT_EQ(random(0, 999), expected);
}

TEST_F(RandomTest, CoversBothBoundsCutToWholeNumbersInEitherOrder) {
    // Fractions are cut towards zero, so -1.9 to 2.9 draws from -1 to 2.
    for (const Vec2 bounds : {Vec2{-1, 2}, Vec2{-1.9, 2.9}, Vec2{2, -1}}) {
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw) drawn.insert(random(bounds.x, bounds.y));
        EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    }
}

}  // namespace
}  // namespace zelkor
