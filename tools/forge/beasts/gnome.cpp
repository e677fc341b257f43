// The thieving gnome and his sack, facing right.

#include <array>

#include "beasts/beasts.h"
#include "beasts/features.h"

namespace forge::beasts {

namespace {

using namespace clay;

constexpr Material COAT{palette::GREEN, Surface::MATT, -0.1};
constexpr Material BOOT{palette::LEATHER, Surface::MATT, -0.1, 0.3};
constexpr Material SACKING{palette::TAN, Surface::MATT};

constexpr std::string_view HAT = R"(
    .54.cd......
    .43cddd.....
    ...b.cdd....
    .....cddc...
    ....bcddcc..
    ....bcdccc..
    ...bccccccb.
    ..abbbbbbbbb)";

// Has the same 10 columns and 8 rows as SHOCKED, because drawGnome puts either of them at the same
// point. A face of another size would sit differently under the hat.
constexpr std::string_view SLY = R"(
    .gh##i##..
    ihiw#iw#..
    .gnhiijji.
    .noowhiih.
    .nww##ggo.
    ..owwwwon.
    ...owwon..
    .....on...)";

constexpr std::string_view SHOCKED = R"(
    .ghwwiww..
    ihiw#i#w..
    .gnhiijji.
    .noowhiih.
    .nww#aago.
    ..ow#ccon.
    ...owwon..
    .....on...)";

// Feet and hand move and turn with the body, but the sack is placed in the cell on its own. That
// lets it swing, lag or drop while the gnome does something else.
struct Pose {
    Placement body;
    // In the body's coordinates.
    std::array<Vec, 2> feet;
    // The end of the one arm that is drawn; the hand is painted right on it.
    Vec hand;
    // In the cell, whose ground lies at y 8.
    Placement sack;
    bool shocked = false;
    bool spilling = false;
};

constexpr std::array<Vec, 2> STANDING{{{2, 7}, {-2, 7}}};
// In the body's coordinates, so a gnome standing at (1, 1) holds his hand at (-2, 0), beside the
// neck of a sack at (-8, 0).
constexpr Vec ON_SACK{-3, -1};

// Thirteen frames in sheet order, on a grid of 4 by 4. An entry that leaves out the flags is
// neither shocked nor spilling.
constexpr std::array<Pose, 13> POSES{{
    // Idling and running.
    {{{1, 1}}, STANDING, ON_SACK, {{-8, 0}}},
    {{{1, 2}}, {{{2, 6}, {-2, 6}}}, ON_SACK, {{-8, 2}}},
    {{{2, 1}}, {{{1, 7}, {-1, 5}}}, ON_SACK, {{-7, -1}}},
    {{{2, 0}}, {{{5, 6}, {-5, 7}}}, ON_SACK, {{-7, 0}, -0.03}},
    {{{2, 0}}, {{{-5, 5}, {4, 7}}}, ON_SACK, {{-7, -3}, 0.03}},
    // Struck.
    {{{-1, 0}}, {{{5, 5}, {0, 8}}}, {7, -1}, {{-8, -3}, -0.1}, true},
    // Snatching, and stuffing the sack.
    {{{3, 3}}, {{{2, 5}, {-5, 5}}}, {10, 3}, {{-7, 3}}},
    {{{1, 1}}, STANDING, {-5, -5}, {{-8, 2}, 0, {1.12, 1.12}}, false, true},
    // Falling.
    {{{1, 1}}, {{{5, 6}, {-3, 8}}}, {-6, -5}, {{-8, -6}, 0.1}, true},
    {{{1, 1}}, {{{2, 8}, {-5, 6}}}, {-7, 0}, {{-8, -7}, 0.05}, true},
    // Bowled over.
    {{{3, -2}, -0.25}, {{{5, 6}, {0, 8}}}, {6, 3}, {{-7, 5}, -0.05}, true, true},
    {{{3, 3}, -0.25}, {{{5, 6}, {1, 7}}}, {6, 3}, {{-5, -2}, 0.1, {1, 0.85}}, true, true},
    {{{3, 5}, -0.25}, {{{1, 7}, {-2, 7}}}, {-4, 4}, {{-4, 1}, 0.15, {0.9, 0.75}}, true, true},
}};

// Everything here is relative to the sack's own placement, so a pose can tilt or flatten the bag
// without touching the gnome. The neck is formed before the bag, which overlaps its lower end, and
// the cord is drawn over both.
void addSack(Model& model, const Pose& pose) {
    model.place(pose.sack);
    model.form({{1, -3}, {1, -8}, {6, -6}, {4, -2}}, SACKING);
    model.form(rounded({{2, -5}, {-5, -5}, {-7, 2}, {-4, 6}, {4, 6}, {5, -1}}), SACKING);
    model.line({{1, -4.5}, {4, -3}}, palette::LEATHER[0]);
    model.line({{-1, -3}, {-3, -1}}, palette::TAN[1]);
    model.decal(feature(".54. 5443 4432 .32."), {-3, 2});
    if (pose.spilling) model.decal(feature(".tw..ws. tss..ss. .s.wt..."), {2, -8.5});
}

// The sack is painted first because it hangs behind him. Legs follow, then the coat over their
// upper ends, the face, the hat over the brow, and last the arm, which reaches across the coat.
Canvas drawGnome(const Pose& pose) {
    Model model(32);
    addSack(model, pose);
    model.place(pose.body);
    for (const Vec foot : pose.feet) {
        // Each leg starts at a third of its foot's x, so a wide stride also parts the hips a
        // little: a foot at x 6 has its hip at x 2. The start at y 3 is hidden by the coat, which
        // hangs to y 5.
        model.form(limb({foot.x / 3, 3}, 1.2, foot, 1), BOOT);
        model.form(limb(foot, 1.3, foot + Vec{2, 0}, 1), BOOT.seamless());
    }
    model.form(rounded(symmetric({{3, -3}, {5, 5}, {4, 5}})), COAT);
    model.line({{-3, 3}, {3, 3}}, palette::LEATHER[0]);
    model.decal(feature(pose.shocked ? SHOCKED : SLY), {1, -3});
    model.decal(feature(HAT), {-1, -11});
    model.form(limb({-2, 1}, 1.4, pose.hand, 1.1), {COAT.shades, Surface::MATT, 0.15, 0.3});
    model.decal(feature("ji ih"), pose.hand);
    return model.outlined();
}

}  // namespace

void addGnome(Gallery& gallery) {
    gallery.add("Art/lootGnome.png", sheetOfPoses(POSES, 4, 4, drawGnome));
}

}  // namespace forge::beasts
