// The bear, seen from its right side.

#include <array>

#include "beasts/beasts.h"
#include "beasts/features.h"

namespace forge::beasts {

namespace {

using namespace clay;

constexpr Material PELT{ramp(0x2c1a2c, 0x4d2a30, 0x753f31, 0xa0623a, 0xc98d52), Surface::FUR, 0.05, 0.45};
constexpr Material MUZZLE{palette::TAN, Surface::MATT, 0.1, 0};

// The order matters: addHead casts a mood to an index into its table of eyes, so GRIM is entry 0
// and DEAD entry 3. A new mood needs its own eyes at the same position.
enum class Mood { GRIM, ROARING, PAINED, DEAD };

struct Pose {
    Placement body;
    // Set in the cell and not relative to the body, so a pose that moves the body has to move the
    // head along by hand.
    Placement head;
    // Near and far, in the cell: the ground lies at y 19.
    std::array<Vec, 2> forepaws;
    std::array<Vec, 2> hindpaws;
    Mood mood;
};

// Table order is frame order on the sheet. The 11 poses go on a grid of 4 by 3, so there is room
// for one more before addBear needs a larger one.
constexpr std::array<Pose, 11> POSES{{
    // Standing, then the gallop.
    {{{-2, 0}}, {{16, -1}}, {{{6, 18}, {13, 16}}}, {{{-17, 18}, {-9, 16}}}, Mood::GRIM},
    {{{-2, -2}, -0.015}, {{16, -4}}, {{{19, 13}, {23, 9}}}, {{{-26, 15}, {-21, 16}}}, Mood::ROARING},
    {{{-2, -1}, 0.02}, {{16, 1}, 0.01}, {{{8, 18}, {16, 16}}}, {{{-23, 11}, {-17, 12}}}, Mood::ROARING},
    {{{-2, -1}, 0.005, {0.93, 1.05}}, {{15, 1}}, {{{-1, 16}, {6, 16}}}, {{{-10, 17}, {-5, 14}}}, Mood::GRIM},
    {{{-2, -1}, -0.03}, {{15, -5}}, {{{12, 11}, {18, 10}}}, {{{-18, 18}, {-11, 16}}}, Mood::GRIM},
    // Rearing in pain, then sinking to the ground.
    {{{-4, -3}, -0.08}, {{10, -15}, -0.06}, {{{16, 5}, {21, -1}}}, {{{-16, 18}, {-7, 16}}}, Mood::PAINED},
    {{{-2, 3}, 0.035}, {{16, 6}, 0.03}, {{{12, 18}, {18, 17}}}, {{{-19, 18}, {-11, 16}}}, Mood::PAINED},
    {{{-2, 7}, 0.01}, {{16, 9}}, {{{16, 19}, {22, 17}}}, {{{-25, 18}, {-14, 17}}}, Mood::DEAD},
    {{{-2, 11}, 0, {1.04, 0.8}}, {{16, 13}, 0.02}, {{{9, 20}, {24, 18}}}, {{{-26, 20}, {-24, 16}}}, Mood::DEAD},
    // Falling.
    {{{-2, 3}, -0.14}, {{7, -15}, -0.1}, {{{21, -1}, {21, -11}}}, {{{-7, 26}, {6, 22}}}, Mood::PAINED},
    {{{-2, 3}, -0.16}, {{5, -16}, -0.13}, {{{22, -8}, {20, 3}}}, {{{4, 25}, {-11, 24}}}, Mood::PAINED},
}};

// Girth also tells the legs apart: above 6 the knee is pushed forward as on a hind leg, otherwise
// backward. The forelegs use 5.5 and 6, so a thicker one would bend the wrong way. When standing,
// the near hip is at (-14, 3) and the ankle at (-17, 16); their middle (-15.5, 9.5) becomes a knee
// at (-14, 9.5).
void addLeg(Model& model, Vec hip, double girth, Vec paw, const Material& pelt) {
    const Vec ankle = paw + Vec{0, -2};
    const Vec knee = (hip + ankle) * 0.5 + Vec{girth > 6 ? 1.5 : -1.5, 0};
    // Hip and paw are already in cell coordinates, so a placement left over from the body would
    // move them twice.
    model.place({});
    model.form(limb(knee, 4.6, ankle, 3.4), pelt);
    model.form(limb(hip, girth, knee, 4.8), pelt.seamless());
    model.form(oval(paw + Vec{1, -0.5}, 4.6, 2.6), pelt.seamless());
    model.decal(feature("o#.. #o#o .n#n"), paw + Vec{4, 0.5});
}

void addHead(Model& model, const Placement& head, Mood mood) {
    constexpr std::array<std::string_view, 4> EYES{"###.. .w### .ww#.", "###.. .w### .wwd.", "##... ..### ##...",
                                                   "#.# .#. #.#"};
    model.place(head);
    model.form(oval({3, -8}, 2.6, 2.8), PELT.dimmed());
    model.form(rounded({{-9, -1}, {-6, -9}, {5, -8}, {9, -2}, {6, 7}, {-2, 8}, {-8, 9}, {-8, 9}}),
               {PELT.shades, Surface::FUR, 0.1, 0.6});
    model.form(oval({-4.5, -8}, 3.2, 3.2), {PELT.shades, Surface::MATT, 0.05, 0.3});
    model.fill(oval({-4, -7.5}, 1.4, 1.5), PELT.shades[0]);
    // One flag opens the red mouth, drops the jaw and swaps the teeth, which keeps the three in
    // step. The jaw falls by 2 at its hinge and by 4 at its tip, so it swings open instead of
    // sliding down.
    const bool gaping = mood == Mood::ROARING || mood == Mood::PAINED;
    if (gaping) model.fill({{1, 2}, {12, 2}, {10, 8}, {3, 7}}, palette::RED[1]);
    model.form(limb({3, gaping ? 7.0 : 5.0}, 2, {9, gaping ? 9.0 : 5.0}, 1.4), {MUZZLE.shades, Surface::MATT, 0, 0});
    model.form(rounded({{4, 0}, {8, -3}, {13, -2}, {13, 4}, {3, 4}}), MUZZLE);
    model.line({{3, 3.5}, {5, 4}, {11, 4}}, palette::OUTLINE);
    model.decal(feature(gaping ? "w.w ..w ... .w." : "... w.. ... ..."), {9.5, 6});
    model.decal(feature("l## ### .##"), {11.5, -0.5});
    model.decal(feature(EYES[static_cast<std::size_t>(mood)]), {2.5, -3.5});
}

// Paints from far to near: far legs, tail, trunk, near legs, head. Shoulder and hip go through the
// body's placement while the paws stay where the pose puts them, so the legs stretch and bend to
// follow a tilting body.
Canvas drawBear(const Pose& pose) {
    const Vec shoulder = pose.body({7, 3});
    const Vec hip = pose.body({-12, 3});
    Model model(64);
    addLeg(model, hip + Vec{3, 0}, 6.5, pose.hindpaws[1], PELT.dimmed());
    addLeg(model, shoulder + Vec{3, 0}, 5.5, pose.forepaws[1], PELT.dimmed());
    // addLeg has reset the placement, so the body's must be set here, after the far legs.
    model.place(pose.body);
    model.form(oval({-21, -4}, 3, 2.6), PELT);
    model.form(
        shaggy(rounded({{-22, 0}, {-18, -12}, {-5, -11}, {4, -17}, {15, -10}, {17, 6}, {7, 12}, {-8, 12}, {-20, 10}}),
               1.6),
        PELT);
    // Old scars.
    for (const double x : {-5.0, -2.0, 1.0}) model.line({{x + 2, -8}, {x - 1, -3}}, palette::TAN[3]);
    addLeg(model, hip, 7.5, pose.hindpaws[0], PELT);
    addLeg(model, shoulder, 6, pose.forepaws[0], PELT);
    addHead(model, pose.head, pose.mood);
    return model.outlined();
}

}  // namespace

void addBear(Gallery& gallery) {
    gallery.add("Art/bear.png", sheetOfPoses(POSES, 4, 3, drawBear));
}

}  // namespace forge::beasts
