/*
 * Checks the vector and angle helpers, the meeting of a ray and a circle, the time text and the
 * bit masks against values worked out by hand. Coordinates are those of the screen, with y growing
 * downwards, which is why angle 0 is (0, -1). Computed points are mostly compared by distance with
 * a tiny tolerance, and the masks are checked at compile time.
 */
#include <gtest/gtest.h>

#include "frame/moreMath.h"
#include "frame/vec2.h"
#include "platform/error.h"

namespace zelkor {
namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(lengthBetween(actual, expected), 1e-9) << toString(actual) << " is not " << toString(expected);
}

TEST(Math, AnglesStartUpTheScreenAndGrowClockwise) {
    expectNear(vectorFromAngle(0), {0, -1});
    expectNear(vectorFromAngle(90), {1, 0});
    expectNear(cross({0, -1}), {-1, 0});
    expectNear(rotated({1, 2}, std::numbers::pi / 2), {-2, 1});
    EXPECT_NEAR(angleBetweenVectors({0, 3}, {-2, 0}), 90, 1e-9);
}

TEST(Math, ParallelVectorsAlwaysHaveAnAngle) {
    // Rounding can put the cosine of parallel vectors just above 1, where an arc cosine is not a
    // number.
    for (int x = 1; x < 50; ++x) EXPECT_NEAR(angleBetweenVectors({x, 7}, {3 * x, 21}), 0, 1e-5) << x;
}

TEST(Math, FindsPointsAlongARay) {
    // The points are 5 apart (3 across, 4 down), so growing by 5 doubles the way to (7, 9), and
    // 2.5 is the middle, (2.5, 3).
    const Vec2 from{1, 1}, to{4, 5};
    expectNear(lineGrow(from, to, 5), {7, 9});
    expectNear(pointBetweenPointsMax(from, to, 99), to);
    expectNear(pointBetweenPointsMax(from, to, 2.5), {2.5, 3});
    expectNear(pointBetweenPointsMin(from, to, 10), {7, 9});
}

TEST(Math, AZeroLengthIsEitherHarmlessOrAnError) {
    const Vec2 point{2, 3};
    EXPECT_EQ(vectorNormalizedSafe({}), Vec2{});
    EXPECT_EQ(lineGrow(point, point, 5), point);
    EXPECT_THROW(lineNormalized(point, point), Error);
    EXPECT_THROW(angleBetweenVectors(point, {}), Error);
    EXPECT_THROW(pointBetweenPointsMin(point, point, 1), Error);
}

TEST(Math, ARayMeetsACircleOnItsWayInOrOut) {
    // The ray runs to the right. At height 3 half the chord is 4, so it enters at 10 - 4 = 6. From
    // inside it meets the far edge, 15. At height 6 it passes by, and from 16 the circle lies
    // behind it.
    const auto hit = [](Vec2 origin) { return intersectionInsideSphere(origin, {2, 0}, {10, 0}, 5); };
    EXPECT_EQ(hit({0, 3}), Vec2(6, 3));
    EXPECT_EQ(hit({8, 0}), Vec2(15, 0));
    EXPECT_EQ(hit({12, 0}), Vec2(15, 0));
    EXPECT_FALSE(hit({0, 6}));
    EXPECT_FALSE(hit({16, 0}));
}

TEST(Math, TimesAreCutToWholeSeconds) {
    for (const auto& [ms, text] : {std::pair{9000, "0:09"}, {59999, "0:59"}, {65000, "1:05"}, {3600000, "60:00"}}) {
        EXPECT_EQ(milisecondsToTimeString(ms), text);
    }
}

// Bits count from 0, so bit 3 is worth 8: 1 with bit 3 added is 9.
static_assert(addToMask(1, 3) == 9 && removeFromMask(9, 3) == 1 && isInMask(8, 3) && !isInMask(8, 2));

}  // namespace
}  // namespace zelkor
