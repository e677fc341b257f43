// The hero's powers, the wizards' spells, and the beams and halos around things that appear.

#include <algorithm>

#include "arena/animation.h"
#include "arena/arena.h"
#include "paint/clay.h"

namespace forge::arena {

namespace {

using namespace clay;

// Light that is paler where it is stronger.
Rgba radiance(const Ramp& shades, double strength) {
    // Strength sets both shade and opacity. Just the opacity is clamped here: a strength of 1.2 is
    // opaque, but asks blendedShade for 1.13.
    return withAlpha(blendedShade(shades, 0.35 + 0.65 * strength), std::clamp(strength, 0.0, 1.0));
}

Rgba bubbleAt(Vec point, int frame) {
    // The radii are 16, 22, 28 and 31; the cap keeps the last one inside the 64-pixel cell.
    const double radius = std::min(31.0, 16.0 + 6 * frame);
    const double out = point.length() / radius;
    if (out > 1) return palette::CLEAR;
    const double skin = 0.06 + 0.6 * std::pow(out, 6) + (out > 0.94 ? 0.3 : 0);
    const auto glint = [&](double bearing, double span) {
        // The difference of bearings doesn't wrap at a full turn, so a glint must keep its span
        // within 0 to 1. The fainter one just does, as 0.13 - 0.11 = 0.02.
        return ease(0.08, 0.04, std::abs(out - 0.75)) * ease(span, span * 0.6, std::abs(point.bearing() - bearing));
    };
    return radiance(palette::ICE, skin + glint(0.63, 0.08) + 0.35 * glint(0.13, 0.11));
}

// A snow star in flight, then a burst of shards whose tips reach 41 pixels.
Canvas freezeFrame(int frame) {
    constexpr int CELL = 128;
    // 26 pixels for the star, then 40, 42 and 44 for the burst.
    const double reach = frame == 0 ? 26 : 38 + 2 * frame;
    Canvas result = paintField(CELL, CELL, [&](Vec point) {
        const double out = point.length() / reach + 0.2 * (smoothNoise(point * 0.2) - 0.5);
        return withAlpha(palette::ICE[3], ease(1.1, 0.9, out) * (0.08 + 0.4 * out * out));
    });
    Model model(CELL);
    const auto ringOfShards = [&](int count, double root, double tip, double girth) {
        for (int i = 0; i < count; ++i) {
            // The star's points are equally long; the shards of the burst vary in length.
            const double end = tip * (frame == 0 ? 1 : 0.85 + 0.2 * scatter(i, count));
            const double waist = std::lerp(root, end, 0.45);
            model.place({.turns = (i + 0.5) / count});
            // Each shard is two triangles that share its spine, one pale and one darker, which
            // makes it look faceted.
            model.fill({{root, 0}, {waist, -girth}, {end, 0}}, palette::ICE[4]);
            model.fill({{root, 0}, {waist, girth}, {end, 0}}, palette::ICE[2]);
        }
    };
    if (frame > 0) ringOfShards(18, 10 + 7 * frame, reach, 4.0 - 0.6 * frame);
    ringOfShards(12, 4 + 5 * frame, reach * 0.66, 2.5);
    // The inner star keeps its 26 pixels in frame 1, shrinks to 15 in frame 2 and is gone in frame
    // 3, while the outer rings move outward.
    if (frame < 3) ringOfShards(6, frame * 2, frame == 2 ? 15 : 26, 4.5 - frame);
    // Outlined after all the shards are in the model, so the line follows the shape they make
    // together, and laid over the mist.
    result.stamp(model.picture().outlined(palette::ICE[1]), 0, 0);
    return result;
}

// Mostly pure red, since the game screens it over pale stone, which adds the yellow.
Rgba infernoAt(Vec point, int frame) {
    constexpr Ramp BLAZE = ramp(0xd00000, 0xff0800, 0xff5a00, 0xffd400, 0xffffc8);
    constexpr double SOURCE = 39;
    const double rise = (SOURCE - point.y) / 84;
    // This also keeps a negative rise from the fractional power below, which would yield NaN.
    if (rise < 0) return palette::CLEAR;
    // 1 at the edge of a cone whose half width grows from 5 pixels at the source to 44 at rise 1.
    const double across = point.x / (5 + 39 * rise);
    // Coarse noise that widens with the cone, and finer noise in plain pixels. Their weights add
    // up to 1, so taking off 0.5 centres the flicker on zero.
    const double flicker = 0.7 * streamingNoise({across * 3.5, point.y / 15}, 3, frame / 4.0) +
                           0.3 * streamingNoise(point / Vec{3.5, 6}, 7, frame / 4.0) - 0.5;
    const double heat =
        0.85 - 0.8 * across * across - 0.92 * std::pow(rise, 2.2) + flicker * (0.35 + rise) * ease(1.03, 0.9, rise);
    // Whoever burns in it still shows through.
    return heat <= 0 ? palette::CLEAR : withAlpha(bandedShade(BLAZE, 0.13 + heat), 0.84);
}

Rgba whirlwindAt(Vec point, int frame) {
    const double radius = point.length();
    const auto blade = [&](double edge, double girth, double lead) {
        // Doubling the bearing gives two equal blades. Four frames turn them by half a turn, which
        // puts each in the other's place and closes the loop.
        const double fresh = fraction(2 * point.bearing() - frame / 4.0 + lead);
        // A blade thickens along its length, then tapers quickly over its last tenth.
        return radius < edge && radius > edge - girth * fresh * ease(1.02, 0.9, fresh) ? 0.3 + fresh : 0;
    };
    return radiance(palette::ICE, std::max({blade(30, 9, 0), 0.7 * blade(20, 4, 0.45), 0.4 * blade(26, 3, 0.5)}));
}

// Starts in the middle of the picture, where the hero stands.
Rgba pushWaveAt(Vec point) {
    const double radius = point.length();
    // Full near straight up, at 0.75 turns, and gone 0.105 turns to either side. At that angle the
    // crest of 104 pixels is 63.7 from the axis, just inside the picture's half width of 64.
    const double fan = ease(0.105, 0.02, std::abs(point.bearing() - 0.75));
    // Each crest is a crescent, thickest straight ahead, and streaks of wind trail behind them.
    for (const double crest : {46.0, 74.0, 104.0}) {
        // Depth behind the crest's front, in units of 13% of its radius: 6 pixels for the first
        // crest and 13.5 for the last.
        const double behind = (crest - radius) / (0.13 * crest);
        if (behind > 0 && behind < fan) return behind < 0.55 * fan ? palette::WHITE : palette::ICE[1];
    }
    // The noise depends on the bearing alone, so each streak runs straight outward.
    const bool isStreak = radius < 100 && smoothNoise({point.bearing() * 130, 0}) > 0.55;
    return withAlpha(palette::ICE[1], isStreak ? 0.7 * fan * ease(10, 70, radius) : 0);
}

Rgba fireballAt(Vec point, int frame) {
    const Vec fromCore = point - Vec{0, -6};
    const double tail = std::max(0.0, fromCore.y) / 21;
    // An ellipse around the core that is 8 pixels long ahead and 21 behind, its half width
    // narrowing from 9 to 5 along the tail.
    const double out = Vec{fromCore.x / (9 - 4 * tail), fromCore.y / (fromCore.y < 0 ? 8 : 21)}.length();
    // The negative scale makes the noise stream down the tail, away from the core. Its weight is
    // zero at the core, which stays steady.
    return fireShade(1.15 * (1 - out) + tail * (streamingNoise(point / Vec{2.5, -6}, 3, frame / 3.0) - 0.5));
}

Rgba deathSphereAt(Vec point, int frame) {
    // Three whole waves to the turn, so the pattern meets itself where the bearing jumps from 1 to
    // 0.
    const double swirl = std::sin((3 * point.bearing() + point.length() / 9 - frame / 4.0) * FULL_TURN);
    const double out = point.length() / (13.5 + 2 * swirl);
    // Scaling the swirl by `out` calms it towards the middle, where neighbouring pixels differ
    // widely in bearing.
    return out > 1 ? palette::CLEAR : bandedShade(palette::PURPLE, 0.75 * out * out + 0.12 * swirl * out);
}

// The game draws it three times as tall.
Canvas spawnBeamFrame(int frame) {
    constexpr int DETAIL = 3;
    return paintField(32, 128 * DETAIL, [frame](Vec point) {
        const double height = 64 * DETAIL - point.y;
        const double halfWidth = 8 + 7 * bell(height - 6, 12);
        // Rounds off the foot, which would otherwise end in a flat cut.
        if (height < 6 && Vec{point.x / halfWidth, (height - 6) / 6}.length() > 1) return palette::CLEAR;
        const double streaks = streamingNoise(point / Vec{2, -50}, 2, frame / 3.0);
        // The frame is the seed, so the bolt takes another path in each. It is held to the axis at
        // the foot and strays more as it rises.
        const double bolt = 26 * (smoothNoise({point.y / 9, 0}, frame) - 0.5) * ease(0, 50, height);
        const double out = std::abs(point.x) / halfWidth;
        const bool isCore = out < 0.3 + 0.4 * streaks || std::abs(point.x - bolt) < 1.3;
        const double strength = isCore ? 1 : out < 1 ? 0.6 : 0.25 * ease(2, 1, out);
        return withAlpha(isCore ? palette::WHITE : palette::ICE[2], strength * ease(128 * DETAIL, 260, height));
    });
}

Rgba blinkAt(Vec point) {
    // Adding square roots bows the sides inward into a four-pointed star: the sum is 1 at (22, 0),
    // and also as near as (5.5, 6).
    const double star = std::sqrt(std::abs(point.x) / 22) + std::sqrt(std::abs(point.y) / 24);
    return radiance(palette::PURPLE, ease(1.15, 0.7, star) + 0.9 * ease(20, 2, point.length()));
}

// Dark, since the game shows it half transparent on pale stone.
Rgba warpGateAt(Vec point) {
    const double out = point.length() / 32;
    const double arm = 0.5 + 0.5 * std::sin((3 * point.bearing() + 1.7 * out) * FULL_TURN);
    // Where the arm is strongest the gate reaches its full 32 pixels; between arms it ends at 0.8
    // of that, 25.6 pixels.
    if (out + 0.2 * (1 - arm) > 1) return palette::CLEAR;
    return arm > 0.8 ? palette::WHITE : arm > 0.55 ? rgb(0xe030ff) : rgb(0x30007a);
}

// Dim in the middle, where it lies over the hero himself.
Rgba haloAt(Vec point) {
    return withAlpha(palette::WHITE, ease(7.5, 2, point.length()) * (0.42 + 0.23 * ease(1.5, 4, point.length())));
}

// Long and short rays in turn, which taper to points.
Rgba sunBurstAt(Vec point) {
    constexpr int RAYS = 16;
    // The whole part numbers the ray and the fraction runs across it. RAYS must be even, or two
    // rays of the same length would meet at bearing 0.
    const double around = point.bearing() * RAYS;
    const double out = point.length() / (static_cast<int>(around) % 2 == 0 ? 95 : 68);
    const double fromSpine = std::abs(fraction(around) - 0.5);
    // Up to about a fifth of the length the rays fill their sectors and merge into a disc; beyond
    // it they narrow to nothing at `out` 1.
    const double ray = fromSpine < 0.62 * (1 - out) ? 1 : 0;
    return withAlpha(blendedShade(palette::GOLD, 1.1 - 0.4 * out), std::max(ray, bell(point.length(), 38)));
}

}  // namespace

void addMagic(Gallery& gallery) {
    gallery.add("Art/bubbleSprite.png", animatedField(64, 4, bubbleAt));
    gallery.add("Art/freezeSprite.png", sheet({freezeFrame(0), freezeFrame(1), freezeFrame(2), freezeFrame(3)}, 2, 2));
    gallery.add("Art/infernoFlame.png", animatedField(96, 4, infernoAt));
    gallery.add("Art/whirlwindEffect.png", animatedField(64, 4, whirlwindAt));
    gallery.add("Art/pushWave.png", paintField(128, 244, pushWaveAt));
    // The count must match the 3.0 that fireballAt divides by, or the loop would jump where it
    // restarts. The same holds for the four-frame sheets.
    gallery.add("Art/fireballSprite.png", animatedField(32, 3, fireballAt));
    gallery.add("Art/deathSphere.png", animatedField(32, 4, deathSphereAt));
    gallery.add("Art/spawnSprite.png", sheet({spawnBeamFrame(0), spawnBeamFrame(1), spawnBeamFrame(2)}, 3, 1));
    gallery.add("Art/blinkEffect.png", paintField(48, 48, blinkAt));
    gallery.add("Art/warpGate.png", paintField(64, 64, warpGateAt));
    gallery.add("Art/sunBurst.png", paintField(192, 192, sunBurstAt));
    gallery.add("Art/glow.png", paintField(16, 16, haloAt));
}

}  // namespace forge::arena
