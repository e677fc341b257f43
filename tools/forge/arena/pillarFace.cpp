/*
 * Models a bearded face from clay shapes and derives from the same outlines the eye frames and the
 * light laid over it. Shapes go down in order, hair first and crown last, so the order of calls
 * decides what covers what. Carving and light share the outlines of the eyes and mouth, which
 * keeps them aligned. The grooves, though, are found by rendering the carving again and searching
 * its pixels, so a change to a shape or shade there moves the glow as well.
 */
#include "arena/pillarFace.h"

#include <algorithm>

#include "arena/arena.h"

namespace forge::arena {

namespace {

using namespace clay;

// Dark and close together, so that whoever stands on the face, and any light that falls on it, stands out.
constexpr Ramp RELIEF = ramp(0x6a6a86, 0x74748e, 0x807f98, 0x8c8aa0, 0x9a96aa);
constexpr Material CARVED{RELIEF, Surface::GLOSSY, 0.02, 0.2};
constexpr Material HAIR{RELIEF, Surface::GLOSSY, -0.08, 0.19};
constexpr Material GILDED{ramp(0x746a7c, 0x82767c, 0x91837e, 0xa09082, 0xae9e88), Surface::ROCK, 0.02, 0.2};
// Also serves as a marker: groovesLight compares pixels with exactly this colour, so whatever is
// filled or outlined in it will glow.
constexpr Rgba HOLLOW = rgb(0x545070);

constexpr int FACE_SIDE = 128;
// The middle of the right eye, and where the game centres the eyes and the glows.
constexpr Vec EYE{13, -17};
// An anchor is the point of the face that lands in the middle of a layer: shapes are placed at its
// negative, samples add it back. Under GLOW_ANCHOR the eye at (13, -17) lands at (13, -12).
constexpr Vec EYES_ANCHOR{0, -17};
constexpr Vec GLOW_ANCHOR{0, -5};
constexpr Vec SACRIFICE_ANCHOR{2, -6};

// The right eye, open by a share from 0 to 1.
Shape eyeOpening(double open) {
    // Only the two lid points move: from 3, almost level with the lower rim, up to -4 and -5.5
    // when fully open.
    Shape shape =
        rounded({{-8, 2}, {-8, 2}, {-3, 3 - 7 * open}, {5, 3 - 8.5 * open}, {8, -1}, {8, -1}, {4, 4}, {-3, 4}});
    for (Vec& point : shape) point = point + EYE;
    return shape;
}

Shape mouth() {
    return rounded(symmetric({{3, 9}, {10, 11}, {11, 20}, {4, 18}}));
}

void carveHair(Model& model) {
    model.formPair(rounded({{22, -36}, {38, -32}, {43, -16}, {52, -8}, {52, -8}, {38, -6}, {24, -14}}), HAIR);
    model.formPair(rounded({{24, -20}, {38, -14}, {40, 2}, {49, 12}, {49, 12}, {34, 12}, {22, 0}}), HAIR);
    model.formPair(rounded({{22, -4}, {34, 2}, {34, 18}, {40, 29}, {40, 29}, {26, 26}, {16, 12}}), HAIR);
}

void carveBeard(Model& model) {
    model.formPair(rounded({{14, 6}, {28, 4}, {27, 26}, {27, 40}, {27, 40}, {14, 32}}), HAIR);
    model.formPair(rounded({{4, 16}, {19, 14}, {19, 34}, {13, 48}, {13, 48}, {4, 38}}), HAIR);
    model.form(rounded(symmetric({{8, 20}, {9, 38}, {0, 52}})), CARVED);
    model.form(rounded(symmetric({{12, 12}, {12, 24}, {4, 26}})), CARVED);
    // Filled before the moustache, which then overlaps the upper edge of the mouth.
    model.fill(mouth(), HOLLOW);
    model.formPair(rounded({{0, 3}, {11, 1}, {20, 9}, {22, 19}, {28, 23}, {28, 23}, {15, 23}, {11, 12}, {0, 12}}),
                   CARVED);
}

void carveEyes(Model& model) {
    for (const double side : {1.0, -1.0}) {
        model.place({.scale = {side, 1}});
        model.fill(oval(EYE, 10, 6.5), RELIEF[1]);
        model.fill(eyeOpening(1), HOLLOW);
        model.line({{6, -13}, {10, -12}, {16, -12}, {20, -14}}, RELIEF[4]);
        model.form(rounded({{2, -25}, {12, -29}, {24, -31}, {29, -25}, {29, -25}, {18, -24}, {3, -18}}), CARVED);
    }
    // The loop ends with the model mirrored, and the nose and crown are still to come.
    model.place({});
}

void carveCrown(Model& model) {
    model.formPair({{17, -34}, {21, -41}, {31, -44}, {29, -31}}, GILDED);
    model.formPair({{6, -36}, {9, -43}, {17, -51}, {21, -35}}, GILDED);
    model.form(symmetric({{0, -55}, {8, -43}, {7, -35}}), GILDED);
    model.form(symmetric({{0, -40}, {15, -39}, {29, -35}, {28, -30}, {14, -33}, {0, -33}}), GILDED);
    model.form(symmetric({{0, -43}, {5, -37}, {0, -30}}), CARVED);
}

// `glance` moves the pupils sideways, in pixels.
Canvas eyesFrame(double open, double glance) {
    constexpr int CELL = 64;
    Model whites(CELL);
    whites.place({.at = EYES_ANCHOR * -1});
    whites.formPair(eyeOpening(open), {palette::BONE, Surface::MATT, 0.35});
    const auto colorAt = [&](Vec point) {
        const Rgba white = sampleAt(whites.picture(), point);
        // Relies on EYES_ANCHOR having x 0 and the same y as EYE, which puts the eyes at (-13, 0)
        // and (13, 0). The glance is added after the side is chosen, so both pupils move the same
        // way: 3 puts them at -10 and 16.
        const Vec fromPupil = point - Vec{(point.x < 0 ? -EYE.x : EYE.x) + glance, 0};
        // Where the white is clear the iris is too, so the lids cut it off as they close.
        if (white.a == 0 || fromPupil.length() > 3.9) return white;
        if (fromPupil.length() < 1.7) return palette::OUTLINE;
        return fromPupil.y < -1 ? palette::FIRE[0] : palette::FIRE[fromPupil.y < 2 ? 1 : 2];
    };
    return paintField(CELL, CELL, colorAt).outlined(SANDSTONE[0]);
}

// Light from the eyes, and from the mouth too if `speaking`, centred on `anchor`.
Canvas openingsLight(Vec anchor, bool speaking) {
    Model model(FACE_SIDE);
    model.place({.at = anchor * -1});
    model.fill(eyeOpening(1), palette::WHITE);
    model.fill(flipped(eyeOpening(1)), palette::WHITE);
    if (speaking) model.fill(mouth(), palette::WHITE);
    Canvas light = haloOf(model.picture(), 10, palette::WHITE, 1.4);
    light.stamp(model.picture(), 0, 0);
    return light;
}

// Light that wells up through every groove of the carving.
Canvas groovesLight(Vec anchor) {
    const Canvas face = carvedFace();
    const Canvas grooves = paintField(FACE_SIDE, FACE_SIDE, [&](Vec point) {
        const Vec at = point + anchor;
        const Rgba stone = sampleAt(face, at);
        const auto isDarkerThanBothSides = [&](Vec step) {
            // Red stands in for brightness. Neighbouring shades of RELIEF differ by at least 10 in
            // red, so a line one shade darker passes the margin of 8. Both sides must be brighter,
            // so a plain step from light to dark does not count.
            return stone.r + 8 < std::min(sampleAt(face, at + step).r, sampleAt(face, at - step).r);
        };
        const bool isGroove = stone == HOLLOW || isDarkerThanBothSides({1, 0}) || isDarkerThanBothSides({0, 1});
        return withAlpha(palette::WHITE, stone.a > 0 && isGroove ? 0.6 : 0);
    });
    Canvas light = haloOf(grooves, 8, palette::WHITE, 0.7);
    light.stamp(grooves, 0, 0);
    // The openings are HOLLOW and so already lit at 0.6; this raises them to full white.
    light.stamp(openingsLight(anchor, true), 0, 0);
    return light;
}

// Both layers are drawn at twice their size.
void addSacrificeGlows(Gallery& gallery) {
    const Canvas face = groovesLight(SACRIFICE_ANCHOR);
    // Gives a point of the face, for the rings and rays that circle its middle. The glow in `face`
    // is already centred on the anchor, so it is sampled at `point * 2` without this shift.
    const auto fromMiddle = [](Vec point) { return point * 2 + SACRIFICE_ANCHOR; };
    gallery.add("Art/pillarSacrificeGlow.png", paintField(184, 184, [&](Vec point) {
                    const double radius = fromMiddle(point).length();
                    const double rings = bell(radius - 59, 4) + 0.8 * bell(radius - 146, 6);
                    return withAlpha(palette::FIRE[3], std::max(rings, sampleAt(face, point * 2).a / 255.0));
                }));
    gallery.add("Art/pillarSacrificeGlow2.png", paintField(184, 184, [&](Vec point) {
                    const Vec at = fromMiddle(point);
                    const double rays = 0.6 + 0.4 * std::cos(at.bearing() * 16 * FULL_TURN);
                    // Up to 48 from the middle the light is an even 0.2; by 62 the sixteen rays
                    // have taken over. It is gone at 174, just inside the nearest edge of the
                    // layer, which lies 184 - 6 = 178 away.
                    return withAlpha(blendedShade(palette::FIRE, 0.9 - at.length() / 400),
                                     ease(174, 110, at.length()) * std::lerp(0.2, rays, ease(48, 62, at.length())));
                }));
}

}  // namespace

Canvas carvedFace() {
    Model model(FACE_SIDE);
    carveHair(model);
    model.form(rounded(symmetric({{26, -40}, {30, -14}, {27, 12}, {12, 28}})), CARVED);
    model.formPair(rounded({{8, -9}, {20, -11}, {28, -10}, {24, 3}, {12, 2}}), CARVED.seamless());
    carveBeard(model);
    carveEyes(model);
    model.formPair(oval({6, 0}, 4, 3.5), CARVED);
    model.form(rounded(symmetric({{3, -25}, {3, -12}, {6, -1}, {3, 5}})), CARVED);
    carveCrown(model);
    // The rim is HOLLOW, so groovesLight traces the whole silhouette too.
    return model.picture().outlined(HOLLOW);
}

void addFaceLights(Gallery& gallery) {
    // Four frames open the eyes and let them sink back to 0.85; the last two look left and right.
    gallery.add("Art/pillarEyes.png", sheet({eyesFrame(0.3, 0), eyesFrame(0.65, 0), eyesFrame(1, 0), eyesFrame(0.85, 0),
                                             eyesFrame(1, -3), eyesFrame(1, 3)},
                                            3, 2));
    gallery.add("Art/pillarEyesGlow.png", openingsLight(GLOW_ANCHOR, false));
    gallery.add("Art/pillarFaceGlow.png", groovesLight(GLOW_ANCHOR));
    addSacrificeGlows(gallery);
}

}  // namespace forge::arena
