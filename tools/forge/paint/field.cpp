/*
 * Textures are computed as numbers for a point: angles, falloffs and repeatable noise give a
 * level, a ramp turns the level into a colour, and paintField asks for that colour once per pixel.
 * sampleAt goes the other way, from a point back to its pixel. haloOf joins the two and paints a
 * new picture from samples of an old one. Nothing here keeps state between calls.
 */
#include "paint/field.h"

#include <algorithm>

namespace forge {

namespace {

int floorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

double Vec::bearing() const {
    // atan2 gives up to half a turn either way, and fraction lifts the negative half: straight up
    // is -0.25 and becomes 0.75.
    return fraction(std::atan2(y, x) / FULL_TURN);
}

Vec Vec::turned(double turns) const {
    const Vec axis = polar(turns, 1);
    return {x * axis.x - y * axis.y, x * axis.y + y * axis.x};
}

Vec polar(double turns, double distance) {
    return {std::cos(turns * FULL_TURN) * distance, std::sin(turns * FULL_TURN) * distance};
}

double fraction(double value) {
    return value - std::floor(value);
}

double ease(double from, double to, double value) {
    // The ends must differ, as their distance is the divisor. With `from` the greater, both signs
    // flip: from 10 to 4, the value 7 gives -3 / -6, or 0.5.
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

double bell(double distance, double width) {
    return std::exp(-distance * distance / (width * width));
}

double scatter(int first, int second, int seed) {
    std::uint32_t bits = 0x9e3779b9U;
    for (const int part : {first, second, seed}) {
        bits = (bits ^ static_cast<std::uint32_t>(part)) * 0x85ebca6bU;
        bits = (bits ^ bits >> 15) * 0xc2b2ae35U;
        bits ^= bits >> 13;
    }
    return bits / 4294967296.0;
}

double smoothNoise(Vec point, int seed) {
    // Floor, not truncation, keeps the cells left of zero as wide as the others.
    const int x = floorToInt(point.x);
    const int y = floorToInt(point.y);
    const double across = ease(0, 1, point.x - x);
    const auto row = [&](int at) { return std::lerp(scatter(x, at, seed), scatter(x + 1, at, seed), across); };
    return std::lerp(row(y), row(y + 1), ease(0, 1, point.y - y));
}

double layeredNoise(Vec point, int seed) {
    // The weights 4, 2 and 1 add up to the divisor 7, which keeps the sum within 0 to 1.
    return (4 * smoothNoise(point, seed) + 2 * smoothNoise(point * 2.1, seed + 1) +
            smoothNoise(point * 4.3, seed + 2)) /
           7;
}

Rgba blendedShade(const Ramp& shades, double level) {
    const double position = std::clamp(level, 0.0, 1.0) * static_cast<double>(shades.size() - 1);
    // Stops one short of the last shade, so that level 1 blends fully into it instead of reading
    // past the end. With five shades, level 0.6 is position 2.4: shades 2 and 3 at 0.4.
    const std::size_t lower = std::min(static_cast<std::size_t>(position), shades.size() - 2);
    return mix(shades[lower], shades[lower + 1], position - static_cast<double>(lower));
}

Rgba bandedShade(const Ramp& shades, double level) {
    const int count = static_cast<int>(shades.size());
    return shades[std::clamp(floorToInt(level * count), 0, count - 1)];
}

Canvas paintField(int width, int height, const std::function<Rgba(Vec)>& colorAt) {
    Canvas result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.blend(x, y, colorAt({x + (1 - width) / 2.0, y + (1 - height) / 2.0}));
    }
    return result;
}

Rgba sampleAt(const Canvas& picture, Vec point) {
    // Keeps a point that lies on a pixel's edge from tipping either way with rounding errors.
    constexpr double NUDGE = 1e-6;
    return picture.at(floorToInt(point.x + picture.width() / 2.0 + NUDGE),
                      floorToInt(point.y + picture.height() / 2.0 + NUDGE));
}

Canvas haloOf(const Canvas& picture, int reach, Rgba color, double gain) {
    const auto blurred = [&](const Canvas& source, Vec step, double strength) {
        return paintField(source.width(), source.height(), [&](Vec point) {
            double covered = 0;
            for (int i = -reach; i <= reach; ++i) {
                covered += (reach + 1 - std::abs(i)) * sampleAt(source, point + step * i).a / 255.0;
            }
            // The weights rise to the middle and fall again, and their sum is the divisor: for a
            // reach of 2, 1 + 2 + 3 + 2 + 1 = 9.
            return withAlpha(color, std::min(1.0, strength * covered / ((reach + 1) * (reach + 1))));
        });
    };
    // Rows first, then columns over that result. The gain waits for the second pass, because the
    // cap at 1 would otherwise cut the first.
    return blurred(blurred(picture, {1, 0}, 1), {0, 1}, gain);
}

}  // namespace forge
