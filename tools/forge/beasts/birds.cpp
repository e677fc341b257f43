// The small bird that crosses the pillar, and the eagle that catches a falling hero.

#include <array>

#include "beasts/beasts.h"
#include "beasts/features.h"

namespace forge::beasts {

namespace {

using namespace clay;

struct Wingbeat {
    // How far the wing is spread above the shoulder, from 1 down to -1.
    double lift;
    // Added to the body's y, which grows downward, so a positive bob lowers the bird.
    double bob;
    // Read by drawBird alone; the eagle has no hurt frame.
    bool hurt = false;
};

// Spreads a wing up from the origin: a fan of flight feathers under their coverts.
void addWing(Model& model, const Material& feathers, const Material& coverts) {
    constexpr int FEATHERS = 7;
    // Runs backward so that the foremost feather is painted last and overlaps the others. Share
    // falls from 1 to 0: feather 6 is rooted at (-2, -2) and 12 long, feather 0 at (3, -13) and 15
    // long. The factor 1.0 keeps the division from being done in whole numbers.
    for (int i = FEATHERS - 1; i >= 0; --i) {
        const double share = 1.0 * i / (FEATHERS - 1);
        const Vec root{3 - 5 * share, -13 + 11 * share};
        model.form(limb(root, 2.8, root + polar(0.73 - 0.22 * share, 15 - 3 * share), 1.4), feathers);
    }
    model.form(rounded({{5, 3}, {8, -10}, {4, -20}, {-3, -14}, {-7, -6}, {-7, 3}}), coverts);
}

// Spread multiplies the shoulder's scale axis by axis. A negative y folds the wing below the
// shoulder and a negative x mirrors it. The wing's placement stays in force afterwards, so callers
// place the body again before adding to it.
void addWingAt(Model& model, const Placement& shoulder, Vec spread, const Material& feathers, const Material& coverts) {
    model.place({shoulder.at, shoulder.turns, shoulder.scale * spread});
    addWing(model, feathers, coverts);
}

// A swallow, facing right.
Canvas drawBird(const Wingbeat& beat) {
    constexpr Material BACK{palette::BLUE, Surface::MATT, 0.05, 0.35};
    constexpr Material TIPS{palette::BLUE, Surface::MATT, -0.12, 0.35};
    const Placement body{{1, beat.bob}};
    // The swallow beats by scaling: a lift of 1 gives a height of 0.68, and a lift of -1 gives
    // -0.68, the same wing turned downward.
    const Vec spread{0.75, 0.68 * beat.lift};
    Model model(48);
    // The far wing comes before the body, dimmed and at 85 percent, with its shoulder 4 further
    // forward than the near one's.
    addWingAt(model, body.then({2, -2}, 0.04 * beat.lift), spread * 0.85, TIPS.dimmed(), BACK.dimmed());
    model.place(body);
    model.form({{-6, -1}, {-22, -4}, {-15, 2}, {-21, 7}, {-6, 5}}, TIPS);
    // The tips of the beak lie half a pixel apart at rest, at -2.5 and -2, and 8 apart when hurt,
    // at -6 and 2.
    model.form({{12, -5}, {19, beat.hurt ? -6.0 : -2.5}, {14, -2}, {18, beat.hurt ? 2.0 : -2.0}, {12, 0}},
               {palette::GOLD, Surface::MATT, 0.15});
    model.form(rounded({{-13, 1}, {-2, -5}, {4, -5}, {7, -10}, {14, -7}, {14, 1}, {8, 8}, {-3, 8}}), BACK);
    model.form(rounded({{-9, 4}, {2, 1}, {10, 1}, {8, 7}, {-2, 8}}), {palette::BONE, Surface::MATT, 0.25, 0});
    model.form(rounded({{6, 0}, {14, -2}, {12, 4}, {6, 5}}), {palette::FIRE, Surface::MATT, -0.1, 0});
    model.decal(feature(beat.hurt ? "#w# w#w #w#" : ".ww. ww## ww## .ww."), {10, -4});
    addWingAt(model, body.then({-2, -1}, beat.hurt ? -0.1 : 0), spread, TIPS, BACK);
    return model.outlined();
}

// Stooping with both wings spread and its head to the left; the talons close on the carried hero's shoulders.
Canvas drawEagle(const Wingbeat& beat) {
    constexpr Material PLUMAGE{palette::LEATHER, Surface::FUR, 0.1, 0.5};
    constexpr Material PINIONS{palette::LEATHER, Surface::MATT, -0.05, 0.5};
    constexpr Material COVERTS{palette::TAN, Surface::FUR, 0.15, 0.4};
    constexpr Material DOWN{palette::BONE, Surface::MATT, 0.26, 0.3};
    constexpr Material HORN{palette::GOLD, Surface::MATT, 0.12};
    const Placement body{{0, -6 + beat.bob}};
    // The eagle's wings keep their size and beat by turning. A lift of 0.9 gives 0.112 of a turn
    // and a lift of -0.8 gives 0.316, so the wings sink as lift falls. The two take opposite signs
    // to stay symmetric.
    const double droop = 0.22 - 0.12 * beat.lift;
    Model model(64);
    model.place(body);
    for (const Vec tip : {Vec{16, 11}, Vec{8, 18}, Vec{13, 15}}) model.form(limb({4, 6}, 2.5, tip, 2.6), DOWN);
    addWingAt(model, body.then({-3, -4}, -droop), {0.9, 0.96}, PINIONS.dimmed(), COVERTS.dimmed());
    addWingAt(model, body.then({3, -4}, droop), {-0.9, 0.96}, PINIONS, COVERTS);
    model.place(body);
    model.form(rounded({{-8, -7}, {2, -9}, {7, 0}, {7, 10}, {-2, 9}, {-7, 2}}), PLUMAGE);
    for (const double x : {-8.0, 0.0}) {
        // Taking the bob away again cancels the one in the body's placement: -6 + bob + 14 - bob
        // is 8 in every frame. The talons therefore hold still on what they carry while the legs
        // stretch and shorten.
        const Vec foot{x, 14 - beat.bob};
        model.form(limb({x + 2, 8}, 1.4, foot, 1.2), HORN);
        model.decal(feature(".443. 43.32 o.o.n"), foot + Vec{0, 1.5});
        model.form(limb({x + 4, 4}, 3.2, {x + 2, 9}, 1.8), PLUMAGE);
    }
    model.form({{2, -7},
                {-1, -12},
                {-5, -15},
                {-10, -14},
                {-13, -11},
                {-11, -6},
                {-8, -4},
                {-7, 1},
                {-5, -2},
                {-2, 0},
                {-2, -3},
                {2, -3},
                {0, -6}},
               DOWN);
    model.form({{-11, -12}, {-16, -11}, {-18, -8}, {-17.5, -4}, {-15, -6.5}, {-9, -6}}, HORN);
    model.decal(feature("..## ###. .#4."), {-8, -10.5});
    return model.outlined();
}

}  // namespace

void addBirds(Gallery& gallery) {
    // Both tables hold four beats in frame order, to fill their sheets of 2 by 2. The bird's last
    // frame is the hurt one.
    constexpr std::array<Wingbeat, 4> BIRD{{{0.5, 0}, {1, 1}, {-1, -1}, {0.9, 0, true}}};
    constexpr std::array<Wingbeat, 4> EAGLE{{{0.9, 1}, {0.1, 0}, {-0.8, -1}, {-0.2, 0}}};
    gallery.add("Art/bird.png", sheetOfPoses(BIRD, 2, 2, drawBird));
    gallery.add("Art/eagle.png", sheetOfPoses(EAGLE, 2, 2, drawEagle));
}

}  // namespace forge::beasts
