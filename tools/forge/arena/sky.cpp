// The backdrop and the clouds that drift across it.

#include "arena/arena.h"
#include "arena/cloudBank.h"

namespace forge::arena {

namespace {

constexpr Ramp AIR = ramp(0x4f78e6, 0x6aa2f8, 0x9ccaff, 0xdce4ff, 0xffecea);
constexpr Ramp DEPTHS = ramp(0x7482cc, 0x8a9ade, 0xa9b6ea, 0xd5d4f6, 0xffecea);
constexpr Rgba SUNLIGHT = rgb(0xfffae0);

// Where the farthest clouds drift, from the middle of the backdrop.
constexpr double HORIZON = -70;
constexpr Vec SUN{-175, -118};

Rgba backdropAt(Vec point) {
    const double height = HORIZON - point.y;
    if (height < 0) {
        const double swell = layeredNoise(point / Vec{70, 12}, 3) - 0.5;
        return blendedShade(DEPTHS, 0.2 + 0.8 * std::exp(height / 45) + 0.4 * swell * ease(0, -30, height));
    }
    const double streaks = layeredNoise({point.x / 90, (point.y + point.x * 0.08) / 7}, 8);
    const Rgba air = blendedShade(AIR, std::exp(-height / 62));
    const Rgba veiled = mix(air, palette::WHITE, 0.5 * ease(0.52, 0.85, streaks) * ease(0, 25, height));
    const double fromSun = ((point - SUN) * Vec{1, 1.2}).length();
    const double glare = 0.65 * bell(fromSun, 55) * ease(0, 20, height);
    return mix(mix(veiled, SUNLIGHT, glare), palette::WHITE, ease(19, 9, fromSun));
}

}  // namespace

void addSky(Gallery& gallery) {
    gallery.add("Art/sky.png", paintField(480, 420, backdropAt));

    // The nearest clouds are drawn at over three times their size.
    constexpr int DETAIL = 3;
    std::vector<Canvas> clouds;
    for (const int seed : {11, 23, 37, 52}) clouds.push_back(cloudBank(160 * DETAIL, 32 * DETAIL, seed));
    gallery.add("Art/cloudSheet.png", sheet(clouds, 1, 4));
}

}  // namespace forge::arena
