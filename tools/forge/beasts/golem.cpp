// The golem: mossy boulders held together by a glowing core.

#include <array>

#include "beasts/beasts.h"
#include "beasts/features.h"

namespace forge::beasts {

namespace {

using namespace clay;

// Darker and colder than the pillar that it stands on.
constexpr Material ROCK{ramp(0x2a2842, 0x454866, 0x68718c, 0x93a0b0, 0xc8d4d4), Surface::ROCK, 0.03, 0.7};
constexpr Material MOSS{palette::GREEN, Surface::FUR, 0.05, 0};

enum class View { FRONT, BACK, SIDE };
enum class Blow { NONE, RAISED, LANDED };

// Only the trunk has a placement. Shoulders, hips and head are worked out from it in drawGolem,
// while fists and feet are fixed points in the cell, so a leaning trunk pulls the limbs along
// without lifting a planted foot.
struct Pose {
    View view;
    Placement trunk;
    // The picture's left and right, or from the side the far and the near one. The ground lies at y 16.
    std::array<Vec, 2> fists;
    // In the same order as the fists: index 0 is the left one, or the far one from the side.
    std::array<Vec, 2> feet;
    Blow blow = Blow::NONE;
};

constexpr std::array<Vec, 2> PLANTED{{{-7, 14}, {7, 14}}};

// Standing, two strides, wind-up, blow and recoil, seen from the front or the back.
std::vector<Pose> uprightPoses(View view) {
    // The blow goes away from the golem's face. From the front the fists land low in the picture
    // at y 18, below the feet, and from behind high up at y -19, where the trunk and head painted
    // later can cover the arms.
    const double landing = view == View::FRONT ? 18 : -19;
    return {{view, {{0, -5}}, {{{-18, 6}, {18, 6}}}, PLANTED},
            {view, {{-1, -6}, -0.012}, {{{-19, 1}, {16, 8}}}, {{{-7, 15}, {7, 10}}}},
            {view, {{1, -6}, 0.012}, {{{-16, 8}, {19, 1}}}, {{{-7, 10}, {7, 15}}}},
            {view, {{0, -7}}, {{{-15, -23}, {15, -23}}}, PLANTED, Blow::RAISED},
            {view,
             {{0, view == View::FRONT ? 0.0 : -6.0}},
             {{{-6, landing}, {6, landing}}},
             {{{-11, 13}, {11, 13}}},
             Blow::LANDED},
            {view, {{-1, -6}, -0.03}, {{{-23, -5}, {22, -12}}}, {{{-8, 14}, {9, 12}}}}};
}

// The same six steps in the same order as uprightPoses: standing, two strides, wind-up, blow,
// recoil.
constexpr std::array<Pose, 6> SIDE_POSES{{
    {View::SIDE, {{0, -5}}, {{{14, 5}, {-5, 7}}}, {{{4, 13}, {-5, 14}}}},
    {View::SIDE, {{1, -6}, 0.01}, {{{18, 2}, {-14, 5}}}, {{{-8, 12}, {6, 14}}}},
    {View::SIDE, {{1, -6}, 0.01}, {{{-14, 4}, {11, 7}}}, {{{8, 13}, {-8, 13}}}},
    {View::SIDE, {{-3, -6}, -0.04}, {{{-3, -23}, {-17, -20}}}, {{{6, 13}, {-7, 14}}}, Blow::RAISED},
    {View::SIDE, {{4, -2}, 0.06}, {{{20, 5}, {18, 11}}}, {{{5, 13}, {-9, 14}}}, Blow::LANDED},
    {View::SIDE, {{-4, -5}, -0.05}, {{{14, -8}, {6, 3}}}, {{{7, 11}, {-6, 14}}}},
}};

// The second pose mirrors the first. Since index 0 must stay on the left, the entries also change
// places: the right fist at (23, -11) becomes the left one at (-23, -11).
constexpr std::array<Pose, 2> FALLING_POSES{{
    {View::FRONT, {{0, -3}, -0.02}, {{{-22, -21}, {23, -11}}}, {{{-11, 13}, {8, 18}}}},
    {View::FRONT, {{0, -3}, 0.02}, {{{-23, -11}, {22, -21}}}, {{{-8, 18}, {11, 13}}}},
}};

// Walks once round the middle in steps of a seventh of a turn, shifting each corner's angle and
// distance by scattered amounts. The seed gives each kind of stone its own outline. Swapping the
// arguments of scatter keeps angle and distance from sharing one value, except at the corner whose
// number equals the seed.
Shape boulder(Vec middle, double radius, int seed) {
    constexpr int CORNERS = 7;
    Shape shape;
    for (int i = 0; i < CORNERS; ++i) {
        shape.push_back(middle + polar((i + 0.5 * scatter(i, seed)) / CORNERS, radius * (1 + 0.15 * scatter(seed, i))));
    }
    return shape;
}

void addShoulder(Model& model, Vec at, const Material& rock) {
    model.form(boulder(at, 6.3, 2), rock);
    model.form(rounded({at + Vec{-6, -2}, at + Vec{-3, -7}, at + Vec{5, -6}, at + Vec{2, -3}, at + Vec{-2, -3}}), MOSS);
}

// One boulder stands in for the elbow, halfway between shoulder and fist. A seventh of the
// shoulder's x pushes it outward on either side: a shoulder at -14 moves it 2 to the left, one at
// 14 moves it 2 to the right. Shoulder and fist are formed after it and overlap its ends.
void addArm(Model& model, Vec shoulder, Vec fist, const Material& rock) {
    model.place({});
    model.form(boulder((shoulder + fist) * 0.5 + Vec{shoulder.x / 7, 0}, 4.6, 1), rock);
    addShoulder(model, shoulder, rock);
    model.form(boulder(fist, 6.4, 3), rock);
    for (const double x : {-2.0, 1.5}) model.line({fist + Vec{x, 2}, fist + Vec{x, 5}}, rock.shades[0]);
}

void addLeg(Model& model, Vec hip, Vec foot, const Material& rock) {
    model.place({});
    model.form(boulder((hip + foot) * 0.5, 4.6, 4), rock.dimmed());
    // The foot gets a placement without a turn, so its sole stays level however the trunk leans.
    model.place({foot});
    model.form({{-5, 3}, {-4.5, -2}, {-1, -4}, {4, -3}, {6, 3}}, rock);
}

void addHead(Model& model, const Placement& neck, View view, std::string_view eyes) {
    model.place(neck);
    model.form(symmetric({{3, -7}, {6.5, -4}, {7, 3}, {4, 6}}), {ROCK.shades, Surface::ROCK, 0.14, 0.85});
    if (view != View::BACK) model.decal(feature(eyes), {view == View::SIDE ? 3.0 : 0.0, 0.5});
}

void addTrunk(Model& model, const Pose& pose) {
    const bool side = pose.view == View::SIDE;
    // Builds a fresh placement to make the side view a little narrower. Position and turn come
    // from the pose, but a scale set in its trunk would be replaced here.
    model.place({pose.trunk.at, pose.trunk.turns, {side ? 0.95 : 1, 1}});
    model.form(symmetric({{8, 5}, {8, 11}, {3, 14}}), ROCK.dimmed());
    model.form(symmetric({{6, -14}, {14, -9}, {13, 1}, {7, 9}}), ROCK);
    model.line({{-11, 1}, {-7, 0}, {-5, 3}, {0, 2}, {5, 5}, {8, 1}, {11, 2}}, ROCK.shades[0]);
    // From behind, moss covers the back and the early return leaves out the glowing core.
    if (pose.view == View::BACK) {
        model.form(shaggy(rounded({{-9, -13}, {7, -14}, {9, -6}, {3, -5}, {0, 2}, {-4, -4}, {-9, -4}}), 1), MOSS);
        return;
    }
    model.decal(feature("..##.. .#43#. #4553# #3543# .#32#. ..##.."), {side ? 8.0 : 0.0, 2});
}

// The flash where the fists land.
void addImpact(Model& model, Vec at, Vec reach) {
    // Corners alternate between full reach and 0.64 of it, so 20 of them make a star of ten
    // points. The count has to stay even, or two long corners would meet where the outline closes.
    constexpr int CORNERS = 20;
    // The star in shade 3 goes first and the one in shade 4 is laid over it at 0.8 of the size.
    // With a reach of 27 across, the outer star ends at 27 and the inner one at 21.6, which leaves
    // a rim.
    for (const int shade : {3, 4}) {
        Shape star;
        for (int i = 0; i < CORNERS; ++i) {
            star.push_back(at + polar(1.0 * i / CORNERS, (i % 2 == 0 ? 1 : 0.64) * (shade == 3 ? 1 : 0.8)) * reach);
        }
        model.fill(star, palette::FIRE[shade]);
    }
}

// The view decides the painting order. From the front: legs, trunk, left arm, head, right arm.
// From behind, both arms and the head come before the legs and trunk. From the side, the far arm
// starts and the near arm ends.
Canvas drawGolem(const Pose& pose) {
    constexpr std::string_view FACE = "###....### #55####55# #443##344# .###..###. ..######.. ..#....#..";
    constexpr std::string_view RAGE = "###....### #ww####ww# #ddd##ddd# .########. ..#4554#.. ..######..";
    constexpr std::string_view PROFILE = "###... #55### #4443# .####. ...... .#####";
    const bool side = pose.view == View::SIDE;
    // Only from the side does index 0 mean the far limb, so only there is it dimmed.
    const Material far = side ? ROCK.dimmed() : ROCK;
    const std::array<Vec, 2> shoulders{pose.trunk({side ? 4.0 : -15.0, -7}), pose.trunk({side ? -4.0 : 15.0, -7})};
    Model model(64);
    const auto arm = [&](int which) { addArm(model, shoulders[which], pose.fists[which], which == 0 ? far : ROCK); };
    const auto head = [&] {
        // The profile serves for all side poses; from the front the face turns to rage as soon as
        // a blow is raised or has landed.
        const std::string_view face = side ? PROFILE : pose.blow == Blow::NONE ? FACE : RAGE;
        addHead(model, pose.trunk.then(side ? Vec{10, -9} : Vec{0, pose.view == View::BACK ? -14.0 : -11.0}), pose.view,
                face);
    };

    // Comes before any part of the golem, so the flash shows only around the body and fists. It is
    // centred between the two fists.
    if (pose.blow == Blow::LANDED) {
        addImpact(model, (pose.fists[0] + pose.fists[1]) * 0.5, side ? Vec{12, 19} : Vec{27, 12});
    }
    if (pose.view != View::FRONT) arm(0);
    if (pose.view == View::BACK) {
        arm(1);
        head();
    }
    addLeg(model, pose.trunk({side ? 2.0 : -5.0, 10}), pose.feet[0], far);
    addLeg(model, pose.trunk({side ? -2.0 : 5.0, 10}), pose.feet[1], ROCK);
    addTrunk(model, pose);
    // Arms and head are already painted in this view; going on would put them on top of the back.
    if (pose.view == View::BACK) return model.outlined();
    if (!side) arm(0);
    head();
    arm(1);
    return model.outlined();
}

// The boulders lose their hold and tumble into a heap, as `fallen` goes from 0 to 1.
Canvas drawCollapse(double fallen) {
    struct Piece {
        Vec standing, lying;
        double radius;
    };
    // The position in this table matters twice: it is the painting order, and it is the seed that
    // shapes the boulder. Moving an entry changes its outline too.
    constexpr std::array<Piece, 9> PIECES{{{{-7, 12}, {-9, 12}, 5},
                                           {{7, 12}, {10, 12}, 5},
                                           {{-6, -7}, {-5, 6}, 8},
                                           {{7, -4}, {7, 8}, 7.5},
                                           {{0, 5}, {-2, 15}, 5},
                                           {{-20, 6}, {-23, 14}, 6},
                                           {{20, 6}, {23, 15}, 6},
                                           {{-19, -4}, {-13, 18}, 3},
                                           {{19, -4}, {15, 19}, 3}}};
    const auto between = [fallen](Vec from, Vec to) { return from + (to - from) * fallen; };
    Model model(64);
    // The core is painted before the stones, so it glows through the gaps between them. It has
    // shade 3 at 0.1, sinks to shade 1 at 0.6 and is gone at 1, when the eyes go out as well.
    if (fallen < 1) model.fill(oval(between({0, -3}, {0, 10}), 13, 10), palette::FIRE[fallen < 0.5 ? 3 : 1]);
    for (int i = 0; i < std::ssize(PIECES); ++i) {
        model.form(boulder(between(PIECES[i].standing, PIECES[i].lying), PIECES[i].radius, i), ROCK);
    }
    addShoulder(model, between({-17, -13}, {-15, 10}), ROCK);
    addShoulder(model, between({17, -13}, {16, 9}), ROCK);
    addHead(model, {between({0, -19}, {4, 13}), 0.06 * fallen}, View::FRONT,
            fallen < 1 ? "###..### #4#..#4# ###..### ..####.." : "###..### ###..### ........ ..####..");
    return model.outlined();
}

}  // namespace

// Frames are gathered by hand because two drawing functions share one sheet. Counted from 0, the
// front view takes 0 to 5, the back 6 to 11, the side 12 to 17, the collapse 18 to 20 and the fall
// 21 and 22. That makes 23 frames on a grid of 8 by 3.
void addGolem(Gallery& gallery) {
    std::vector<Canvas> frames;
    for (const View view : {View::FRONT, View::BACK}) {
        for (const Pose& pose : uprightPoses(view)) frames.push_back(drawGolem(pose));
    }
    for (const Pose& pose : SIDE_POSES) frames.push_back(drawGolem(pose));
    for (const double fallen : {0.1, 0.6, 1.0}) frames.push_back(drawCollapse(fallen));
    for (const Pose& pose : FALLING_POSES) frames.push_back(drawGolem(pose));
    gallery.add("Art/golem.png", sheet(frames, 8, 3));
}

}  // namespace forge::beasts
