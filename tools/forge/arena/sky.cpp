// The backdrop and the clouds that drift across it.

#include "arena/arena.h"
#include "arena/cloudBank.h"

namespace forge::arena {

namespace {

constexpr Ramp AIR = ramp(0x4a6ee6, 0x6698f8, 0x9cc0ff, 0xdcd8ff, 0xffe4e4);
constexpr Ramp DEPTHS = ramp(0x7e94ea, 0x96a8f4, 0xb4bef8, 0xdcd4fc, 0xffe4e4);
constexpr Rgba SUNLIGHT = rgb(0xfff6e4);

// Where the farthest clouds lie, from the middle of the backdrop.
constexpr double HORIZON = -72;
constexpr Vec SUN{-205, -138};

double inSteps(double level, double steps) {
    return std::round(level * steps) / steps;
}

Rgba airAt(Vec point) {
    const double height = HORIZON - point.y;
    const double streaks = layeredNoise({point.x / 90, (point.y + point.x * 0.08) / 7}, 8);
    const Rgba air = blendedShade(AIR, inSteps(std::exp(-height / 52), 20));
    const Rgba veiled = mix(air, palette::WHITE, 0.4 * inSteps(ease(0.55, 0.85, streaks) * ease(0, 25, height), 2));
    const double fromSun = (point - SUN).length();
    return fromSun < 13 ? palette::WHITE : mix(veiled, SUNLIGHT, 0.7 * inSteps(bell(fromSun, 36), 4));
}

// Ridges of distant cloud, which crowd together and grow paler towards the horizon.
Rgba backdropAt(Vec point) {
    constexpr int RIDGES = 9;
    for (int ridge = RIDGES; ridge > 0; --ridge) {
        const double size = 1 + 0.55 * ridge;
        const double along = point.x / (5 * size) + 2 * smoothNoise({point.x / (9 * size), 0}, ridge);
        const double crest = HORIZON + 1.4 * ridge + 0.62 * ridge * ridge -
                             size * (0.8 * std::abs(std::sin(along * FULL_TURN / 2)) +
                                     2.2 * smoothNoise({point.x / (13 * size), 9}, ridge));
        if (point.y < crest) continue;
        const double crown = point.y - crest < 0.75 * size ? 0.13 : 0;
        return blendedShade(DEPTHS, 0.12 + 0.85 * std::exp(-ridge / 4.0) + crown);
    }
    return airAt(point);
}

}  // namespace

void addSky(Gallery& gallery) {
    // The game filters both pictures smoothly; doubling their pixels keeps the edges crisp.
    gallery.add("Art/sky.png", paintField(568, 504, backdropAt).scaled(2));

    // The nearest clouds are drawn at over three times their size.
    constexpr int DETAIL = 3;
    std::vector<Canvas> clouds;
    for (const int seed : {11, 23, 37, 52}) clouds.push_back(cloudBank(160 * DETAIL, 32 * DETAIL, seed).scaled(2));
    gallery.add("Art/cloudSheet.png", sheet(clouds, 1, 4));
}

}  // namespace forge::arena
