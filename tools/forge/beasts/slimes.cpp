// The small slimes and their giant bosses: one drop of jelly, squashed and stretched.

#include <array>

#include "beasts/beasts.h"
#include "beasts/features.h"

namespace forge::beasts {

namespace {

using namespace clay;

// The order carries meaning. The moods before BURST count as whole bodies in Jelly, and drawSmall
// uses those three as indexes into its faces. A new mood for a whole body belongs before BURST and
// needs a face there.
enum class Mood { CALM, FIERCE, PAINED, BURST, PUDDLE };

struct Pose {
    // Factors on the resting width and height, so one pose serves both the small and the giant
    // build.
    Vec stretch;
    // How far the top leans forward, and the body leaves the ground, in body heights.
    double lean, hop;
    Mood mood;
};
using Poses = std::array<Pose, 9>;

constexpr Pose RESTING{{1, 1}, 0, 0, Mood::CALM};
constexpr Pose SQUASHED{{1.1, 0.86}, -0.06, 0, Mood::CALM};
constexpr Pose STRETCHED{{0.9, 1.1}, 0.1, 0, Mood::CALM};
constexpr Pose CROUCHED{{1.15, 0.78}, -0.1, 0, Mood::FIERCE};
constexpr Pose LAUNCHING{{0.84, 1.07}, 0.2, 0, Mood::FIERCE};
// The only pose with a hop. It lifts by 0.12 of the resting height: 1.2 pixels for a small slime,
// about 4 for a giant.
constexpr Pose FLYING{{0.95, 0.98}, 0.12, 0.12, Mood::FIERCE};
constexpr Pose STRUCK{{1.04, 0.92}, -0.2, 0, Mood::PAINED};
constexpr Pose BURSTING{{1.1, 0.45}, 0, 0, Mood::BURST};
constexpr Pose SPILT{{1.16, 0.22}, 0, 0, Mood::PUDDLE};

constexpr Poses SMALL_POSES{RESTING, CROUCHED, SQUASHED, STRETCHED, LAUNCHING, FLYING, STRUCK, BURSTING, SPILT};
// The same nine poses as in the small table, but crouching comes fourth instead of second. Frame
// numbers therefore don't carry over between small and giant sheets.
constexpr Poses GIANT_POSES{RESTING, SQUASHED, STRETCHED, CROUCHED, LAUNCHING, FLYING, STRUCK, BURSTING, SPILT};

// The size of the resting body and where it sits in its cell, in pixels.
struct Build {
    int cell;
    // Ground is the y of the foot. A small body at rest reaches from y 6 up to -4, a giant one
    // from 17 up to -17.
    double halfWidth, height, ground;
};
constexpr Build SMALL{16, 6, 10, 6};
constexpr Build GIANT{64, 26, 34, 17};

// The body of a pose. Its own coordinates run from -1 to 1 across, and from 0 at the foot to -1 at the top.
struct Jelly {
    Build build;
    Pose pose;

    // Scales the point, then shears it: the sideways shift grows with the height above the foot,
    // so the foot stays put. A crouching giant is 34 * 0.78 = 26.52 high; its top (0, -1) lands at
    // x -2.65, because the lean is -0.1, and at y 17 - 26.52 = -9.52. The hop uses the resting
    // height, so squashing doesn't change how far the body is lifted.
    Vec at(Vec point) const {
        const double height = build.height * pose.stretch.y;
        return {point.x * build.halfWidth * pose.stretch.x - point.y * pose.lean * height,
                build.ground + point.y * height - pose.hop * build.height};
    }
    // Takes the shape by value and bends that copy, so the caller's outline is left alone.
    Shape at(Shape shape) const {
        for (Vec& point : shape) point = at(point);
        return shape;
    }
    bool whole() const { return pose.mood < Mood::BURST; }
};

// Shared by both sizes. All outlines are in the jelly's own coordinates and pass through at, so
// shine and shadow squash and lean with the body. The model is returned without its outline, since
// the callers still add faces and trimmings.
Model modelBody(const Jelly& jelly, const Ramp& shades) {
    const Material gel{shades, Surface::GLOSSY, 0.03, 0};
    // In the air the base draws in to 0.6 of the half width; on the ground it spreads to 1.04.
    const double foot = jelly.pose.hop > 0 ? 0.6 : 1.04;
    Model model(jelly.build.cell);
    model.form(jelly.at(rounded(symmetric({{0.36, -1.02}, {0.86, -0.74}, {1.02, -0.32}, {foot, -0.03}, {0.5, 0.01}}))),
               gel);
    // Light that has passed through the jelly gathers low on the far side.
    model.fill(jelly.at(rounded({{-0.5, -0.1}, {0.5, -0.16}, {0.85, -0.42}, {0.75, -0.08}, {0, -0.04}})),
               withAlpha(shades[3], 0.55));
    model.fill(jelly.at(rounded({{-0.72, -0.56}, {-0.58, -0.82}, {-0.24, -0.92}, {-0.3, -0.78}, {-0.5, -0.68}})),
               palette::WHITE);
    if (jelly.whole()) return model;

    const bool bursting = jelly.pose.mood == Mood::BURST;
    // The drops are spaced by dividing by drops - 1, so there must be at least two.
    const int drops = jelly.build.cell == GIANT.cell ? 6 : 3;
    for (int i = 0; i < drops; ++i) {
        // Spreads the drops evenly over an arc: three of them fly at 0.56, 0.75 and 0.94 of a
        // turn.
        const Vec flight = polar(0.56 + 0.38 * i / (drops - 1), 1);
        const double radius = 0.5 + jelly.build.halfWidth * (0.06 + 0.07 * scatter(i));
        // In a burst the drops are thrown up and outward from above the foot. In a puddle only
        // their sideways part is kept, and odd ones lie a little lower, so they don't form a
        // straight row; there they are also flattened to half their height.
        const Vec at =
            bursting ? jelly.at(flight * Vec{0.9, 1.7} + Vec{0, -0.6}) : jelly.at({flight.x * 0.9, 0.3 * (i % 2)});
        model.form(oval(at, radius, bursting ? radius : radius / 2), gel);
    }
    return model;
}

Canvas drawSmall(const Pose& pose, const Ramp& shades, bool angry, bool festive) {
    // Has entries only for CALM, FIERCE and PAINED, so it may be indexed only while the body is
    // whole.
    constexpr std::array<std::string_view, 3> FACES{"ww..ww w#..w# w#..w# ..##..", "##..## w#..#w ..##.. .#aa#.",
                                                    "##..## ww..ww ..##.. ..##.."};
    constexpr std::string_view SCOWL = "#....# 5#..#5 55..55 ..##..";
    const Jelly jelly{SMALL, pose};
    Model model = modelBody(jelly, shades);
    if (jelly.whole()) {
        // An angry slime differs just in its calm face; fierce and pained ones look the same for
        // both kinds.
        const bool scowling = angry && pose.mood == Mood::CALM;
        model.decal(feature(scowling ? SCOWL : FACES[static_cast<std::size_t>(pose.mood)]), jelly.at({0.12, -0.45}));
    }
    // The hat is added outside the test for a whole body, so it rides on the sinking top and ends
    // up on the puddle.
    if (festive) model.decal(feature("w.cdc... .cbddc.. ..bcccc. .wwwwwon"), jelly.at({-0.15, -1}) + Vec{0, 0.4});
    return model.outlined();
}

void addGiantFace(Model& model, const Jelly& jelly, const Ramp& shades, bool fanged) {
    const Mood mood = jelly.pose.mood;
    for (const double side : {-1.0, 1.0}) {
        // Both eyes use one set of coordinates, with x -5 toward the middle of the face; the scale
        // mirrors them for the left side. They sit at -0.19 and 0.47 across, which turns the face
        // to the right.
        model.place({.at = jelly.at({0.14 + 0.33 * side, -0.58}), .scale = {side, 1}});
        if (mood == Mood::PAINED) {
            model.fill({{4, -4}, {-5, 0}, {4, 4}, {4, 2}, {0, 0}, {4, -2}}, palette::OUTLINE);
            continue;
        }
        // A larger y is lower, so 1.5 pulls the inner end of the lid down into a frown, while -1
        // leaves it raised.
        const double frown = mood == Mood::FIERCE ? 1.5 : -1;
        const Ramp& white = fanged ? palette::GOLD : palette::BONE;
        model.form(rounded({{-5, frown}, {-5, frown}, {5, -5}, {5, -5}, {5, 4}, {-3, 5}}),
                   {white, Surface::MATT, 0.35, 0.8});
        // The mirrored eye turns its offset round as well: 0.5 stays 0.5 on the right, and -1.5
        // becomes 1.5 on the left. Both pupils thus look to the right.
        model.fill(oval({side - 0.5, 1}, fanged ? 1.1 : 1.8, 2.4), palette::OUTLINE);
        model.fill(limb({-5, frown - 0.5}, 1.1, {6, -5.5}, 1.1), shades[0]);
    }
    const double gape = mood == Mood::CALM ? 4 : 9;
    model.place({.at = jelly.at({0.14, -0.33})});
    // Corners at 5 hang below the upper lip in pain; at -2 they are drawn up.
    const double corner = mood == Mood::PAINED ? 5 : -2;
    model.form(rounded(symmetric({{4, 0}, {12, corner}, {12, corner}, {7, gape}})),
               {palette::RED, Surface::MATT, -0.6, 0.8});
    if (mood != Mood::CALM) model.fill(oval({0, gape - 2}, 4, 1.8), palette::PINK[2]);
    if (mood == Mood::PAINED) return;
    model.formPair({{4, -0.5}, {8, -1}, {6, fanged ? 6.0 : 3.5}}, {palette::BONE, Surface::MATT, 0.4, 0.3});
}

// The blade of someone who tried, and the arrow of another, stuck fast in the jelly.
void addTrophies(Model& model, const Placement& top, const Ramp& shades) {
    model.place(top.then({-13, 8}, -0.11));
    model.line({{0, 1}, {0, -11}}, palette::LEATHER[3]);
    model.form(symmetric({{2.5, -14}, {2, -9}, {0, -7}}), {palette::RED});
    model.place(top.then({5, 2}, 0.07));
    model.fill(symmetric({{2, 0}, {2, 4}, {0, 7}}), withAlpha(shades[0], 0.4));
    model.form(symmetric({{2.2, -6}, {2.2, 1}}), {palette::STEEL, Surface::GLOSSY, 0.2, 0.3});
    model.form(limb({0, -7}, 1.2, {0, -11}, 1.3), {palette::LEATHER});
    model.form(limb({-5, -6}, 1.3, {5, -6}, 1.3), {palette::GOLD, Surface::GLOSSY, 0.15});
    model.form(oval({0, -11.5}, 1.8, 1.8), {palette::GOLD, Surface::GLOSSY, 0.15, 0});
}

void addHorns(Model& model, const Placement& top) {
    model.place(top);
    model.formPair(rounded({{7, 2}, {12, -2}, {13, -10}, {13, -10}, {20, -3}, {17, 6}, {11, 7}}),
                   {palette::BONE, Surface::GLOSSY, 0.12});
    model.form(rounded(symmetric({{0, -8}, {3.5, 0}, {2, 3}})), {palette::BONE, Surface::GLOSSY, 0.12});
}

Canvas drawGiant(const Pose& pose, const Ramp& shades, bool horned) {
    const Jelly jelly{GIANT, pose};
    Model model = modelBody(jelly, shades);
    if (jelly.whole()) {
        for (const Vec bubble : {Vec{-0.74, -0.3}, Vec{-0.55, -0.18}, Vec{-0.54, -0.45}}) {
            // Bubbles shrink as they rise: 2.44 at a height of -0.18, but 1.9 at -0.45.
            const double radius = 2.8 + 2 * bubble.y;
            model.form(oval(jelly.at(bubble), radius, radius), {shades, Surface::GLOSSY, 0.25, 0.12});
        }
        addGiantFace(model, jelly, shades, horned);
    }
    // Taken a little below the crest, at -0.94, so that whatever is mounted there is rooted in the
    // jelly. It turns by a quarter of the lean: 0.2 when launching gives 0.05 of a turn.
    const Placement top{jelly.at({0, -0.94}), pose.lean / 4};
    if (horned) {
        addHorns(model, top);
    } else {
        // Once the body has burst, the trophies are raised by 3 and tipped a little further, as
        // the top itself has sunk close to the ground.
        addTrophies(model, jelly.whole() ? top : top.then({0, -3}, 0.04), shades);
    }
    return model.outlined();
}

}  // namespace

// Nine poses fill each sheet of 3 by 3. Names, colours and flags are paired here: red small slimes
// are angry, and the red giant has horns, which also gives it fangs and golden eyes.
void addSlimes(Gallery& gallery) {
    const auto add = [&gallery](const std::string& name, const Poses& poses, const auto& draw) {
        gallery.add("Art/" + name + ".png", sheetOfPoses(poses, 3, 3, draw));
    };
    using palette::GREEN, palette::RED;
    add("greenSlime", SMALL_POSES, [](const Pose& pose) { return drawSmall(pose, GREEN, false, false); });
    add("greenSlimeHolidays", SMALL_POSES, [](const Pose& pose) { return drawSmall(pose, GREEN, false, true); });
    add("redSlime", SMALL_POSES, [](const Pose& pose) { return drawSmall(pose, RED, true, false); });
    add("bigSlime", GIANT_POSES, [](const Pose& pose) { return drawGiant(pose, GREEN, false); });
    add("bigRedSlime", GIANT_POSES, [](const Pose& pose) { return drawGiant(pose, RED, true); });
}

}  // namespace forge::beasts
