// The bat and its boss, seen from the front.

#include <array>

#include "beasts/beasts.h"
#include "beasts/features.h"

namespace forge::beasts {

namespace {

using namespace clay;

// The right wing and the body's height, in the small bat's pixels.
struct Pose {
    // Negative y is up: the raised pose has its first fingertip at -14.5.
    Vec wrist;
    // From the outermost to the one nearest the body. The wing's trailing edge follows this order,
    // and the first tip also carries the bone and the leading edge.
    std::array<Vec, 3> fingertips;
    // Moves the body but not the wings. It is positive, and so downward, when the wings are
    // raised.
    double bob;
    bool biting;
};

// Level, raised, lowered, biting.
constexpr std::array<Pose, 4> POSES{{{{8.5, -7}, {{{15, -1}, {11.5, 3.5}, {7, 5}}}, 0, false},
                                     {{6.5, -10}, {{{13, -14.5}, {14, -7}, {10, -0.5}}}, 1, false},
                                     {{9, -1}, {{{13, 8}, {9, 11}, {5.5, 8}}}, -1, false},
                                     {{8, -9}, {{{15, -8}, {14.5, 0}, {9, 4}}}, 0, true}}};

struct Breed {
    // Scales the shapes and the model, 32 for size 1 and 64 for size 2. The faces are drawn
    // separately for each breed, 8 and 16 columns wide.
    int size;
    Ramp fur;
    Ramp membrane;
    std::string_view face;
    std::string_view bitingFace;
    bool crowned;
};

constexpr Breed BAT{1,
                    palette::PURPLE,
                    ramp(0x2b1747, 0x7a2a68, 0xb03d73, 0xe8699a, 0xffa3b8),
                    R"(
    ##....##
    .54..45.
    ........
    ..####..
    ..w..w..)",
                    R"(
    ##....##
    .wd..dw.
    ..####..
    .#waaw#.
    ..#cc#..)",
                    false};

constexpr Breed BOSS{2,   palette::IRON, palette::RED,
                     R"(
    ###..........###
    #55##......##55#
    .#45c#....#c54#.
    ..####.dd.####..
    ......#bb#......
    ..#..........#..
    ...##########...
    ...#wo#..#ow#...
    ....w......w....
    ....n......n....
    ................)",
                     R"(
    ###..........###
    #ww##......##ww#
    .#wwc#.dd.#cww#.
    ..#####bb#####..
    ...##########...
    ..#wwaoaaoaww#..
    ..#woaaaaaaow#..
    ..#waaaaaaaaw#..
    ...#aabccbaa#...
    ...#oacddcao#...
    ....########....)", true};

// Describes only the right wing, in the small bat's units; drawBat gets the left one by mirroring
// the placement.
void addWing(Model& model, const Breed& breed, const Pose& pose) {
    constexpr Vec SHOULDER{2, -1};
    constexpr Vec HIP{2, 5};
    // A factor of 0.5 would give the midpoint of wrist and first tip. The 0.54 pushes it 8% away
    // from the origin, so the leading edge bows: in the level pose, from (11.75, -4) to (12.69,
    // -4.32).
    Shape edge{SHOULDER, pose.wrist, (pose.wrist + pose.fingertips[0]) * 0.54};
    for (std::size_t i = 0; i < pose.fingertips.size(); ++i) {
        const Vec tip = pose.fingertips[i];
        // The hip only guides the last two points and is not added to the outline itself.
        const Vec next = i + 1 < pose.fingertips.size() ? pose.fingertips[i + 1] : HIP;
        edge.push_back(tip);
        // Two points between neighbouring tips, each pulled a fifth of the way to the wrist,
        // hollow the membrane between the fingers. In the level pose, the first moves from (13.95,
        // 0.35) to (12.86, -1.12).
        for (const double share : {0.3, 0.7}) edge.push_back((tip + (next - tip) * share) * 0.8 + pose.wrist * 0.2);
    }
    model.form(edge, {breed.membrane});
    // The finger lines stop 8% short of the tips.
    for (const Vec tip : pose.fingertips) model.line({pose.wrist, tip * 0.92 + pose.wrist * 0.08}, breed.membrane[1]);
    const Material bone{breed.fur, Surface::MATT, 0.15, 0};
    model.form(limb(SHOULDER, 1.2, pose.wrist, 0.8), bone);
    model.form(limb(pose.wrist, 0.8, pose.fingertips[0], 0.4), bone);
    model.line({pose.wrist + Vec{0, -0.5}, pose.wrist + Vec{-0.5, -1.5}}, palette::BONE[3]);
}

Canvas drawBat(const Breed& breed, const Pose& pose) {
    const double size = breed.size;
    const Material fur{breed.fur, Surface::GLOSSY, breed.crowned ? 0.12 : -0.04};
    Model model(32 * breed.size);
    for (const double side : {-1.0, 1.0}) {
        // A negative x scale mirrors the wing for the left side.
        model.place({.scale = {side * size, size}});
        addWing(model, breed, pose);
    }
    // The bob grows with the breed, so one unit in a pose moves the boss by two.
    model.place({.at = {0, pose.bob * size}, .scale = {size, size}});
    model.formPair(limb({1.5, 5}, 1, {pose.biting ? 3.5 : 2, 8.5}, 0.7), {palette::BONE});
    model.form(oval({0, 3}, 3.6, 4.4), fur);
    if (breed.crowned) {
        model.form(symmetric({{4, 0}, {4.5, 3.5}, {2.8, 3}, {2.4, 5.5}, {1.2, 4.5}, {0, 7}}), {palette::STEEL});
    }
    model.formPair({{1, -5}, {5, -10.5}, {5.4, -6}, {4.5, -3}}, fur);
    model.form(oval({0, -2}, 5, 4.2), fur);
    for (const double side : {-1.0, 1.0}) model.line({{3.8 * side, -6}, {4.3 * side, -7.6}}, breed.membrane[3]);
    if (breed.crowned) {
        model.form(symmetric({{0, -10.5}, {1.2, -7.5}, {3, -9.5}, {2.6, -5.5}}), {palette::GOLD, Surface::GLOSSY, 0.1});
    }
    model.decal(feature(pose.biting ? breed.bitingFace : breed.face), {0, -1.4});
    return model.outlined();
}

Canvas batSheet(const Breed& breed) {
    // Both breeds use the same poses, so a change to POSES alters both pictures.
    return sheetOfPoses(POSES, 2, 2, [&breed](const Pose& pose) { return drawBat(breed, pose); });
}

}  // namespace

void addBats(Gallery& gallery) {
    gallery.add("Art/bat.png", batSheet(BAT));
    gallery.add("Art/bossBat.png", batSheet(BOSS));
}

}  // namespace forge::beasts
