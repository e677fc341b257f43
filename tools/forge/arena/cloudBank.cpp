#include "arena/cloudBank.h"

#include <algorithm>

namespace forge::arena {

namespace {

constexpr Ramp VAPOUR = ramp(0x8494dc, 0xa5b2ee, 0xcdd2fa, 0xf6eefc, 0xfffaf6);

struct Billow {
    Vec middle;
    double radius;
};

// From back to front, in units of the bank's height from its middle.
std::vector<Billow> billowsOf(double halfLength, int seed) {
    constexpr int ROWS = 3;
    std::vector<Billow> billows;
    for (int row = 0; row < ROWS; ++row) {
        double x = -halfLength + 0.3;
        for (int i = 0; x < halfLength - 0.3; ++i) {
            const double swell = ease(halfLength, halfLength * 0.25, std::abs(x)) *
                                 (0.35 + 0.65 * smoothNoise({x * 1.3, row * 3.0}, seed));
            const double radius = 0.07 + (0.1 + 0.17 * scatter(i, row, seed)) * swell;
            const double top = 0.12 + 0.05 * row - swell * (0.6 - 0.2 * row);
            billows.push_back({{x, top + radius}, radius});
            x += radius * (1 + 0.6 * scatter(i, row, seed + 1));
        }
    }
    return billows;
}

}  // namespace

Canvas cloudBank(int width, int height, int seed) {
    const double halfLength = 0.5 * width / height;
    const std::vector<Billow> billows = billowsOf(halfLength, seed);
    return paintField(width, height, [&](Vec pixel) {
        const Vec point = pixel * (1.0 / height);
        const double fray = 0.07 * (layeredNoise(point * 9, seed) - 0.5);
        double cover = 0;
        double light = 0.7;
        for (const Billow& billow : billows) {
            if (std::abs(point.x - billow.middle.x) > 2 * billow.radius) continue;
            Vec offset = (point - billow.middle) / Vec{1.3, 1};
            const double lit = 0.66 + 0.42 * std::max(-1.0, offset.dot(TOWARDS_LIGHT) / billow.radius);
            // A billow has a crisp crown, and below it melts into the bank.
            const double softness = 0.025 + 0.2 * ease(-0.3, 0.8, offset.y / billow.radius);
            if (offset.y > 0) offset.y *= 0.5;
            const double share = ease(0, -softness, offset.length() - billow.radius + fray);
            if (share == 0) continue;
            cover += share * (1 - cover);
            light = std::lerp(light, lit, share / cover);
        }
        const double fade = ease(0.49, 0.12, point.y) * ease(halfLength, halfLength - 0.7, std::abs(point.x));
        return withAlpha(blendedShade(VAPOUR, light - 0.6 * point.y), cover * fade);
    });
}

}  // namespace forge::arena
