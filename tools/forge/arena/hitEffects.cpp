// Sparks, dust, stars, flames and splashes.

#include <algorithm>
#include <array>

#include "arena/animation.h"
#include "arena/arena.h"
#include "paint/clay.h"

namespace forge::arena {

namespace {

using namespace clay;

// Paints short effect animations and files each in the gallery as one sheet. Effects given as a
// colour per point go through animatedField; those built from shapes return a whole canvas per
// frame and go through fourFrames. Frames share no state: each is worked out from its number
// alone, so movement comes from formulas in `frame`, and a change to one frame doesn't carry into
// the next.
constexpr int FRAMES = 4;

// The calls for frames 0 to 3 are written out, so this doesn't follow FRAMES. The grid needs room
// for four; the stun sheet, at 3 by 2, has two cells to spare.
Canvas fourFrames(int columns, int rows, const std::function<Canvas(int)>& draw) {
    return sheet({draw(0), draw(1), draw(2), draw(3)}, columns, rows);
}

Rgba sparkAt(Vec point, int frame) {
    constexpr int RAYS = 8;
    // The nearest ray. A bearing of 0.95 turns gives 7.6, which rounds to 8 and wraps to ray 0.
    const int ray = static_cast<int>(std::lround(point.bearing() * RAYS)) % RAYS;
    const Vec along = point.turned(-1.0 * ray / RAYS);
    // Tips reach 10, 14, 15.5 and 15.5 pixels, capped to stay inside half the 32-pixel cell; odd
    // rays get three quarters of that.
    const double tip = std::min(15.5, 10.0 + 4 * frame) * (ray % 2 == 0 ? 1 : 0.75);
    // The inner ends follow at 0, 1, 5 and 9, so the burst opens in the middle as it flies apart.
    const double root = std::max(0.0, 4.0 * frame - 3);
    if (along.x < root || std::abs(along.y) > 0.55 + 2.6 * (1 - along.x / tip) || along.x > tip) return palette::CLEAR;
    return bandedShade(palette::FIRE, 1.15 - along.x / 30 - 0.04 * frame);
}

// A ring of curls, each lit from one side and hollowed from the other as it thins. Light is added, so they are dim.
Rgba puffAt(Vec point, int frame) {
    constexpr int CURLS = 7;
    for (int curl = 0; curl < CURLS; ++curl) {
        const Vec outward = polar((curl + 0.4 * scatter(curl)) / CURLS, 1);
        const double radius = (10.5 - 1.1 * frame) * (0.7 + 0.4 * scatter(curl, 1));
        const Vec offset = (point - outward * (13 + 3.6 * frame)) * (1 / radius);
        // The hollow is a circle of 0.9 curl radii on the inner side. Its distance from the curl's
        // middle shrinks from 1.5 to 0.51 over the frames, which leaves a thinning crescent.
        const double fromHollow = (offset + outward * (1.5 - 0.33 * frame)).length();
        // A point in one curl's hollow may still belong to a later curl. The first curl that
        // covers it decides, so overlaps don't add up.
        if (offset.length() > 1 || fromHollow < 0.9) continue;
        return withAlpha(palette::BONE[3], (offset + outward * 0.4).length() > 1 ? 0.42 : 0.22);
    }
    return palette::CLEAR;
}

Canvas stunFrame(int frame) {
    constexpr int STARS = 3;
    const Canvas star = grid(R"(
        .........
        ....w....
        ...ywy...
        .yywwwyy.
        ..ywwwy..
        ..yyyyy..
        ..yy.yy..
        .........)",
                             Legend().with('y', palette::GOLD[3]).with('w', palette::WHITE))
                            .outlined(palette::GOLD[0]);
    Model model(32);
    for (int i = 0; i < STARS; ++i) {
        // Over four frames each star moves a third of a turn, to where the next one began, so the
        // loop closes though no star goes all the way round.
        const double turns = (i + 1.0 * frame / FRAMES) / STARS;
        const auto orbit = [](double at) { return polar(at, 1) * Vec{10, 4} + Vec{0, -5}; };
        model.line({orbit(turns), orbit(turns - 0.1), orbit(turns - 0.2)}, palette::WHITE);
        model.decal(star, orbit(turns));
    }
    return model.picture();
}

Rgba flameAt(Vec point, int frame) {
    const double rise = (15.5 - point.y) / 31;
    const double flicker = streamingNoise(point / Vec{3.2, 6}, 4, 1.0 * frame / FRAMES) - 0.5;
    // The tongues narrow to points, and die away before the top of the cell, which would cut them off flat.
    const double width =
        12.5 * std::sqrt(ease(-0.12, 0.22, rise)) * (1 - 0.45 * rise) * (1 - 0.6 * ease(0.55, 1, rise));
    const double tipping = ease(0.75, 0.97, rise);
    // Flicker fades out towards the top: on the axis at rise 1 the heat is 1 - 1.15 - 1, well
    // below zero.
    return fireShade(1 - std::pow(point.x / width, 2) - 1.15 * rise - tipping +
                     flicker * (0.3 + rise) * ease(1, 0.85, rise));
}

void drop(Model& model, Vec head, Vec tail, double radius, const Ramp& liquid) {
    model.form(limb(tail, 0.4, head, radius), {liquid, Surface::MATT, -0.04, 0});
}

// Flies to the left, and breaks into drops.
Canvas splashFrame(int frame, const Ramp& liquid) {
    constexpr std::array<Vec, 5> FLIGHTS{{{-0.5, -1}, {-1, -0.5}, {-0.55, 0}, {-0.95, 0.35}, {-0.3, 0.6}}};
    Model model(16);
    for (const Vec flight : FLIGHTS) {
        const auto at = [&](double time) {
            return Vec{5, 0.15 * time * time} + flight * Vec{6 + 2 * time, 4.5 + 0.7 * time};
        };
        // The tail trails the head by 3.5, 2.5, 1.5 and 0.5 units of time, so long streaks shorten
        // into drops.
        drop(model, at(frame), at(frame * 2 - 3.5), 1.5 - 0.2 * frame, liquid);
    }
    return model.picture();
}

Canvas streakFrame(int frame) {
    Model model(32, 8);
    for (int i = 0; i < 4; ++i) {
        const Vec head{-8.0 + 7 * frame - i * (1.5 + frame), (scatter(i, 8) - 0.5) * (2 + frame)};
        // The tail stops at the cell's left edge, 16 pixels from the middle.
        drop(model, head, {std::max(-16.0, head.x - 10 + 2 * frame), head.y / 2}, 1.6 - 0.2 * frame, palette::RED);
    }
    return model.picture();
}

Canvas gusherFrame(int frame) {
    constexpr int DROPS = 14;
    Model model(32);
    drop(model, {frame % 2 - 0.5, 4.0 - 2 * frame}, {0, 16}, 2.2, palette::RED);
    for (int i = 0; i < DROPS; ++i) {
        const Vec thrust{(i % 2 == 0 ? 1 : -1) * (3 + 10 * scatter(i)), 60 + 35 * scatter(i, 1)};
        const auto at = [&](double t) { return Vec{thrust.x * t * t, 16 - thrust.y * t * (1 - 0.82 * t)}; };
        // Drops are spread along the path and start again on reaching its end. Drop 13 goes from
        // 0.93 to 1.05 in frame 1, which wraps to 0.05 and an age of 0.29.
        const double age = 0.25 + 0.75 * fraction(1.0 * i / DROPS + 0.12 * frame);
        drop(model, at(age), at(age - 0.1), 1.7 - 0.7 * age, palette::RED);
    }
    return model.picture();
}

}  // namespace

void addHitEffects(Gallery& gallery) {
    gallery.add("Art/sparkSprite.png", animatedField(32, FRAMES, sparkAt));
    gallery.add("Art/puffSprite.png", animatedField(64, FRAMES, puffAt));
    gallery.add("Art/flame.png", animatedField(32, FRAMES, flameAt));
    gallery.add("Art/stunAnim.png", fourFrames(3, 2, stunFrame));
    gallery.add("Art/bloodSprite.png", fourFrames(2, 2, [](int frame) { return splashFrame(frame, palette::RED); }));
    gallery.add("Art/slimeBloodSprite.png",
                fourFrames(2, 2, [](int frame) { return splashFrame(frame, palette::GREEN); }));
    // A streak cell is four times as wide as it is tall, so its frames are stacked in one column.
    gallery.add("Art/bloodSprite2.png", fourFrames(1, 4, streakFrame));
    gallery.add("Art/bloodGusher.png", fourFrames(2, 2, gusherFrame));
}

}  // namespace forge::arena
