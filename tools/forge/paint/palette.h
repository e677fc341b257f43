// The one palette of the game. Each ramp runs from shadow to highlight, shifting from violet towards yellow.
#pragma once

#include <array>
#include <cstdint>

namespace forge {

// Straight (not premultiplied) alpha, as a PNG holds it.
struct Rgba {
    // The order and size of these four bytes matter: the gallery hands whole arrays of them to
    // libpng as PNG_FORMAT_RGBA. The defaults make a fully transparent pixel.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    // Compares the alpha and the colour, so two invisible pixels of different colours are unequal,
    // also when the gallery looks for stale pictures.
    bool operator==(const Rgba&) const = default;
};

// Takes red, green and blue from the highest byte to the lowest. Each cast keeps the low eight
// bits of the shifted value: 0x1b1428 gives 0x1b, 0x14 and 0x28.
constexpr Rgba rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            alpha};
}

using Ramp = std::array<Rgba, 5>;

// The order of the arguments is the order of the levels: bandedShade and blendedShade start from
// `deep` at level 0 and end at `shine` at level 1. Level 0.5 lands on `base` in both, as 0.5 * 5
// floors to index 2 and 0.5 * 4 is 2.
constexpr Ramp ramp(std::uint32_t deep, std::uint32_t shade, std::uint32_t base, std::uint32_t light,
                    std::uint32_t shine) {
    return {rgb(deep), rgb(shade), rgb(base), rgb(light), rgb(shine)};
}

namespace palette {
constexpr Rgba CLEAR{};
constexpr Rgba OUTLINE = rgb(0x1b1428);
constexpr Rgba WHITE = rgb(0xffffff);

constexpr Ramp SKIN = ramp(0x7a3b47, 0xb8655a, 0xe89b74, 0xfcc79a, 0xffe9c9);
constexpr Ramp TAN = ramp(0x4a2536, 0x7d4240, 0xb06c4a, 0xd79a62, 0xf2c78c);
constexpr Ramp STEEL = ramp(0x353554, 0x5a6387, 0x8d9db8, 0xc3d3e0, 0xf4fbff);
constexpr Ramp IRON = ramp(0x201b33, 0x322f4d, 0x4a4a6b, 0x6d7391, 0xa0a9c0);
constexpr Ramp GOLD = ramp(0x6e3524, 0xb5651f, 0xeba427, 0xffd94f, 0xfff7b8);
constexpr Ramp LEATHER = ramp(0x33202e, 0x573132, 0x834c36, 0xb07445, 0xd6a566);
constexpr Ramp BONE = ramp(0x574859, 0x8f7f80, 0xc7b9a5, 0xebe3c8, 0xfffdf0);
constexpr Ramp STONE = ramp(0x403a55, 0x686078, 0x948a94, 0xbdb2aa, 0xe3dbc6);
constexpr Ramp RED = ramp(0x4d1435, 0x8f1f3f, 0xd4343e, 0xf76d4f, 0xffb38a);
constexpr Ramp FIRE = ramp(0x9c1f33, 0xe3481f, 0xff8c24, 0xffd040, 0xfffbd0);
constexpr Ramp GREEN = ramp(0x173c3f, 0x216b45, 0x3fa544, 0x8ad94f, 0xdcf98e);
constexpr Ramp TEAL = ramp(0x162f4d, 0x175c6e, 0x1f9791, 0x52d1ab, 0xb5f7d4);
constexpr Ramp BLUE = ramp(0x201f5c, 0x27419e, 0x3575db, 0x5fb2f5, 0xb5ecff);
constexpr Ramp ICE = ramp(0x3a56a8, 0x5595dd, 0x84d0f5, 0xc2f1ff, 0xffffff);
constexpr Ramp PURPLE = ramp(0x2b1747, 0x4f2579, 0x833cb0, 0xbd6be0, 0xf0b8fa);
constexpr Ramp PINK = ramp(0x6b2352, 0xb03d73, 0xe8699a, 0xffa3b8, 0xffdfe0);
// For what the game tints.
constexpr Ramp NEUTRAL = ramp(0x6a6a74, 0x9898a0, 0xc2c2c6, 0xe4e4e6, 0xffffff);
}  // namespace palette

}  // namespace forge
