#include "arena/cloudBank.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace forge::arena {

namespace {

// Lengths are in units of the bank's height, from its middle.
struct Billow {
    Vec middle;
    double radius;

    // Whether the point lies under the billow's crown, which is wider than it is tall. All below it is cloud.
    bool covers(Vec point) const {
        const double across = (point.x - middle.x) / 1.1;
        return std::abs(across) < radius && point.y > middle.y - std::sqrt(radius * radius - across * across);
    }
};

// Large in the middle of the bank, and smaller towards its ends.
std::vector<Billow> billowsOf(double halfLength, int seed) {
    std::vector<Billow> billows;
    double x = 0.25 - halfLength;
    for (int i = 0; x < halfLength - 0.2; ++i) {
        const double swell = ease(halfLength, halfLength * 0.3, std::abs(x));
        const double radius = 0.11 + swell * (i % 2 == 0 ? 0.2 + 0.14 * scatter(i, 0, seed) : 0.08);
        const double top = 0.05 - swell * (0.2 + 0.34 * smoothNoise({x * 1.4, 0}, seed));
        billows.push_back({{x, top + radius}, radius});
        x += 0.06 + radius * (0.9 + 0.4 * scatter(i, 1, seed));
    }
    return billows;
}

// How far below the crown each of the lighter shades reaches, from the lightest on.
constexpr std::array<double, 3> SHADE_REACH{0.16, 0.3, 0.5};

}  // namespace

Canvas cloudBank(int width, int height, int seed) {
    const double halfLength = 0.5 * width / height;
    const std::vector<Billow> billows = billowsOf(halfLength, seed);
    // Below the crowns the bank is solid from its first billow to its last, so that two billows that barely meet leave
    // no slit.
    const double left = billows.front().middle.x - 1.1 * billows.front().radius;
    const double right = billows.back().middle.x + 1.1 * billows.back().radius;
    const auto inBank = [&](Vec point) {
        return std::ranges::any_of(billows, [point](const Billow& billow) { return billow.covers(point); }) ||
               (point.y > 0.16 && point.x > left && point.x < right);
    };
    return paintField(width, height, [&](Vec pixel) {
        const Vec point = pixel * (1.0 / height);
        if (!inBank(point)) return palette::CLEAR;
        // A point is the darker, the more cloud lies between it and the light, whose edge is scalloped.
        const auto isShaded = [&](double reach) {
            const double along = point.x * 2.8 + reach * 9 + smoothNoise({point.x * 2, reach * 20}, seed);
            const double scallop = 0.09 * std::abs(std::sin(along * FULL_TURN / 2));
            return inBank(point + Vec{-0.3, -1} * (reach - scallop + 0.05));
        };
        const Rgba shade = VAPOUR[VAPOUR.size() - 1 - std::ranges::count_if(SHADE_REACH, isShaded)];
        const double foot = point.y + 0.36 * std::pow(point.x / halfLength, 4);
        return withAlpha(shade, ease(0.5, 0.2, foot) * ease(0.1, 0.5, halfLength - std::abs(point.x)));
    });
}

}  // namespace forge::arena
