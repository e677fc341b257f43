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

// The game stretches the backdrop to the screen's width, so a shape in it would change from screen to screen: it holds
// none. The sun is a glow without a rim, the haze has no edge, and the far clouds meet the sky softly.
Rgba airAt(Vec point) {
    const double height = HORIZON - point.y;
    const double haze = layeredNoise({point.x / 110, (point.y + point.x * 0.08) / 16}, 8);
    const Rgba air = blendedShade(AIR, std::exp(-height / 52));
    const Rgba veiled = mix(air, palette::WHITE, 0.32 * ease(0.38, 0.95, haze) * ease(0, 25, height));
    const double fromSun = (point - SUN).length();
    const Rgba lit = mix(veiled, SUNLIGHT, 0.55 * bell(fromSun, 48) + 0.2 * bell(fromSun, 110));
    return mix(lit, palette::WHITE, 0.85 * bell(fromSun, 15));
}

// Ridges of distant cloud, which crowd together and grow paler towards the horizon.
Rgba backdropAt(Vec point) {
    constexpr int RIDGES = 9;
    Rgba color = airAt(point);
    for (int ridge = 1; ridge <= RIDGES; ++ridge) {
        const double size = 1 + 0.55 * ridge;
        const double along = point.x / (5 * size) + 2 * smoothNoise({point.x / (9 * size), 0}, ridge);
        const double swell = std::pow(std::abs(std::sin(along * FULL_TURN / 2)), 0.6);
        const double crest = HORIZON + 1.4 * ridge + 0.62 * ridge * ridge -
                             size * (0.8 * swell + 2.2 * smoothNoise({point.x / (13 * size), 9}, ridge));
        const double below = point.y - crest;
        const double softness = 1 + 0.7 * size;
        const double cover = ease(-softness, softness, below);
        if (cover == 0) continue;
        const double crown = 0.13 * bell(std::max(below, 0.0), 0.9 * size);
        color = mix(color, blendedShade(DEPTHS, 0.12 + 0.85 * std::exp(-ridge / 4.0) + crown), cover);
    }
    return color;
}

}  // namespace

void addSky(Gallery& gallery) {
    // With no edge in it to keep sharp, the game's smooth filter spreads these pixels as well as more would look.
    gallery.add("Art/sky.png", paintField(568, 504, backdropAt));

    // The game filters the clouds smoothly; doubling their pixels keeps their edges crisp. The nearest are drawn at
    // over three times their size.
    constexpr int DETAIL = 3;
    std::vector<Canvas> clouds;
    for (const int seed : {11, 23, 37, 52}) clouds.push_back(cloudBank(160 * DETAIL, 32 * DETAIL, seed).scaled(2));
    gallery.add("Art/cloudSheet.png", sheet(clouds, 1, 4));
}

}  // namespace forge::arena
