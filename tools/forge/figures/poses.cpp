/*
 * Supplies the stances of the painted figures as constant tables and small functions that derive
 * further ones from them. A set of three rows covers the facings, and the painter reads a row as
 * offsets in a cell whose y grows downwards: hands from the shoulders, feet from the ground, body
 * from the spine. The functions take a pose by value and return the changed copy, so they can be
 * chained and the shared tables stay as they are. Walking, charging and falling take a phase of
 * -1, 0 or 1 that moves the limbs to and fro.
 */
#include "figures/poses.h"

namespace forge::figures {

Pose Turnaround::operator[](Facing facing) const {
    // The facing's numeric value is the index, so the rows of each table must stand in the order
    // of the enumerators. Nothing compares a row's own facing with its place; `at` throws only
    // when the index is past the third row.
    return poses.at(static_cast<std::size_t>(facing));
}

namespace poses {

using enum Facing;
using enum Mood;
using enum BowString;

// The light that warns of a blow.
constexpr double GLINT = 5;

// clang-format off
// A row is: facing, body, hand, angle, off hand, foot, off foot, head, mood, sweep, flare, string, wind.
const Style SWORDPLAY{
    .stand = {{{
        {DOWN,  {},       {-3, 4},   -18, {1, 5}},
        {UP,    {},       {3, 4},    18,  {-1, 5}},
        {RIGHT, {},       {6, 4},    27,  {-1, 5}}}}},
    .windUp = {{{
        {DOWN,  {-1, 0},  {-4, -5},  -27, {-3, 3}, {-2, -1}, {1, 1},  {},       FIERCE, {}, GLINT},
        {UP,    {1, 1},   {4, -3},   45,  {0, -1}, {2, 1},   {-1, -1}, {},      FIERCE, {}, GLINT},
        {RIGHT, {-2, 0},  {-9, -6},  -45, {4, 4},  {3, 0},   {-3, 0},  {},       FIERCE, {}, GLINT}}}},
    .strike = {{{
        {DOWN,  {1, 2},   {9, 7},    143, {3, 2},  {0, 3},   {2, -1}, {0, 1},   SHOUTING, {285, 143}, 0, NONE, -2},
        {UP,    {-1, -2}, {-14, -7}, -45, {-3, 6}, {0, -3},  {-2, 0}, {},       SHOUTING, {95, -52}, 0, NONE, 3},
        {RIGHT, {3, 1},   {6, 3},    117, {-5, 3}, {5, 0},   {-3, 0}, {1, 0},   SHOUTING, {-15, 112}, 0, NONE, -5}}}},
    .recoil = {{{
        {DOWN,  {0, 1},   {5, 7},    117, {4, 1},  {-1, 1},  {2, -1}, {1, -1},  WINCING},
        {UP,    {-1, 1},  {-15, -1}, -72, {-2, 5}, {1, -1},  {-2, 0}, {-1, 1},  WINCING},
        {RIGHT, {0, 1},   {6, 5},    117, {-4, 2}, {4, 0},   {-2, 0}, {-2, 0},  WINCING}}}},
};

// For a look without a weapon the angle turns no picture, but it still says on which side of the
// fist the flare sits. That is why the strikes, which flare, have angles of 180, 0 and 90, while
// the other rows leave it at 0.
const Style BOXING{
    .stand = {{{
        {DOWN,  {},       {-2, 4},   0,   {2, 4}},
        {UP,    {},       {2, 4},    0,   {-2, 4}},
        {RIGHT, {},       {6, 2},    0,   {3, 4}}}}},
    .windUp = {{{
        {DOWN,  {-1, 0},  {-5, -6},  0,   {-3, 2}, {-2, -1}, {1, 1},  {},       FIERCE, {}, GLINT},
        {UP,    {1, 1},   {5, 3},    0,   {-1, -4}, {2, 1},  {-1, -1}, {},      FIERCE, {}, GLINT},
        {RIGHT, {-2, 0},  {8, -1},   0,   {-7, 0}, {4, 0},   {-3, 0}, {},       FIERCE, {}, GLINT}}}},
    .strike = {{{
        {DOWN,  {1, 2},   {5, 11},   180, {2, 0},  {0, 3},   {2, -1}, {0, 1},   SHOUTING, {280, 185}, 5, NONE, -2},
        {UP,    {-1, -2}, {0, -9},   0,   {-2, 5}, {0, -3},  {-2, 0}, {-1, 1},  SHOUTING, {100, 20}, 5, NONE, 3},
        {RIGHT, {3, 1},   {10, 0},   90,  {-3, 4}, {5, 0},   {-3, 0}, {1, 0},   SHOUTING, {20, 85}, 5, NONE, -5}}}},
    .recoil = {{{
        {DOWN,  {0, 1},   {2, 6},    0,   {4, -1}, {-1, 1},  {2, -1}, {1, -1},  WINCING},
        {UP,    {-1, 1},  {4, -3},   0,   {-4, 2}, {1, -1},  {-2, 0}, {-1, 1},  WINCING},
        {RIGHT, {-1, 1},  {7, 3},    0,   {-3, 3}, {4, 0},   {-2, 0}, {-2, 0},  WINCING}}}},
};

// Here `windUp` nocks the arrow and `strike` holds the bow drawn.
const Style ARCHERY{
    .stand = {{{
        {DOWN,  {},       {-6, 3},   270, {1, 5},  {},       {},      {},       RESTING,  {}, 0, SLACK},
        {UP,    {},       {6, 3},    90,  {-1, 5}, {},       {},      {},       RESTING,  {}, 0, SLACK},
        {RIGHT, {},       {10, 3},   90,  {-1, 5}, {},       {},      {},       RESTING,  {}, 0, SLACK}}}},
    .windUp = {{{
        {DOWN,  {},       {2, 7},    207, {-7, 3}, {-1, 1},  {1, 0},  {},       FIERCE,   {}, 0, NOCKED},
        {UP,    {},       {6, -8},   45,  {1, 1},  {1, -1},  {-1, 0}, {},       FIERCE,   {}, 0, NOCKED},
        {RIGHT, {},       {9, 4},    117, {6, 3},  {2, 0},   {-1, 0}, {},       FIERCE,   {}, 0, NOCKED}}}},
    .strike = {{{
        {DOWN,  {},       {6, 13},   180, {-6, 1}, {-1, 2},  {2, -1}, {},       FIERCE,   {}, 0, DRAWN},
        {UP,    {0, 1},   {-6, -19}, 0,   {-2, -2}, {1, -2}, {-2, 0}, {0, 1},   FIERCE,   {}, 0, DRAWN},
        {RIGHT, {-1, 0},  {13, 1},   90,  {6, 1},  {3, 0},   {-3, 0}, {},       FIERCE,   {}, 0, DRAWN}}}},
    .recoil = {{{
        {DOWN,  {0, 1},   {3, 8},    200, {4, -2}, {-1, 1},  {2, -1}, {1, -1},  WINCING,  {}, 0, SLACK},
        {UP,    {0, 1},   {6, -9},   45,  {-4, 1}, {1, -1},  {-2, 0}, {-1, 1},  WINCING,  {}, 0, SLACK},
        {RIGHT, {-2, 1},  {13, 1},   80,  {-5, 0}, {3, 0},   {-3, 0}, {-1, 0},  WINCING,  {}, 0, SLACK}}}},
};

// Here `strike` holds the staff up while the spell gathers, and `recoil` lets it go.
const Style SORCERY{
    .stand = {{{
        {DOWN,  {},       {-5, 4},   0,   {1, 5}},
        {UP,    {},       {5, 4},    0,   {-1, 5}},
        {RIGHT, {},       {9, 4},    0,   {-1, 5}}}}},
    .windUp = {{{
        {DOWN,  {},       {-5, -1},  -12, {3, 2},  {-1, 0},  {1, 0},  {},       FIERCE},
        {UP,    {},       {5, -1},   12,  {-3, 2}, {1, 0},   {-1, 0}, {},       FIERCE},
        {RIGHT, {-1, 0},  {10, -1},  0,   {-4, 3}, {2, 0},   {-2, 0}, {},       FIERCE}}}},
    .strike = {{{
        {DOWN,  {},       {-5, -3},  0,   {5, -3}, {-1, 0},  {1, 0},  {},       SHOUTING, {}, 0, NONE, 2},
        {UP,    {},       {5, -3},   0,   {-5, -3}, {1, 0},  {-1, 0}, {},       SHOUTING, {}, 0, NONE, 2},
        {RIGHT, {},       {8, -1},   27,  {-6, -1}, {3, 0},  {-3, 0}, {},       SHOUTING, {}, 0, NONE, -4}}}},
    .recoil = {{{
        {DOWN,  {0, 1},   {-2, 4},   207, {4, -1}, {-1, 1},  {2, 0},  {1, 0},   WINCING},
        {UP,    {0, 1},   {2, -5},   -18, {-4, 2}, {1, -1},  {-2, 0}, {-1, 1},  WINCING},
        {RIGHT, {0, 1},   {6, 2},    63,  {-5, 2}, {4, 0},   {-2, 0}, {-1, 0},  WINCING}}}},
};

// The body shifts towards the weapon hand in the first two rows and backwards in the side view,
// and sinks by 1 in all three. No row has a sweep, so no trail is painted.
const Turnaround COIL{{{
    {DOWN,  {-2, 1},  {-4, -2},  -63, {-4, 4}, {-3, -1}, {1, 1},  {},       FIERCE},
    {UP,    {2, 1},   {4, 2},    110, {1, -1}, {3, 1},   {-1, -1}, {},      FIERCE},
    {RIGHT, {-3, 1},  {-9, -2},  -72, {4, 5},  {4, 0},   {-3, 0},  {-1, 0},  WINCING, {}, GLINT}}}};

// Each sweep ends close to the weapon's own angle: 112 for a blade at 117, -75 for -72, 130 for
// 135. Change an angle and its sweep together, or the trail comes away from the blade.
const Turnaround FOLLOW_THROUGH{{{
    {DOWN,  {2, 2},   {10, 6},   117, {3, 0},  {0, 3},   {2, -1}, {0, 1},   FIERCE, {190, 112}},
    {UP,    {-2, -1}, {-14, -3}, -72, {-2, 6}, {0, -3},  {-2, 0}, {},       FIERCE, {10, -75}},
    {RIGHT, {3, 2},   {4, 5},    135, {-5, 2}, {5, 0},   {-3, 0}, {1, 0},   FIERCE, {60, 130}, 0, NONE, -3}}}};

// The body sinks by 2 but the feet are placed from the ground, so the legs shorten into a crouch.
// The off hand carries the shield, which in the side view is held 9 ahead of its shoulder.
const Turnaround SHIELD_BLOCK{{{
    {DOWN,  {0, 2},   {-3, 1},   -45, {-6, 2}, {-2, 0},  {2, 0},  {0, 1},   FIERCE},
    {UP,    {0, 2},   {3, 3},    63,  {0, -7}, {2, 0},   {-2, 0}, {0, 1},   FIERCE},
    {RIGHT, {-1, 2},  {-8, 1},   -45, {9, 2},  {3, 0},   {-4, 0},  {0, 1},   FIERCE}}}};

// Here the off hand makes the gesture, 11 ahead in the side view, while the weapon is kept back or
// low.
const Turnaround CAST{{{
    {DOWN,  {0, 1},   {-4, 3},   -63, {-4, 7}, {-2, -1}, {1, 2},  {},       SHOUTING, {}, 0, NONE, -2},
    {UP,    {0, -1},  {4, 4},    117, {-2, -9}, {2, 0},  {-1, -2}, {},      SHOUTING, {}, 0, NONE, 2},
    {RIGHT, {2, 1},   {-9, 3},   -63, {11, 2}, {4, 0},   {-3, 0},  {},       SHOUTING, {}, 0, NONE, -5}}}};

const Pose HALF_RAISED{DOWN, {0, 1}, {-4, -1}, 0,   {2, 4},  {-1, 0}, {1, 0}, {},      FIERCE};
const Pose HOIST      {DOWN, {},     {-3, -9}, 0,   {2, 4},  {-2, 0}, {2, 0}, {},      RESTING, {}, 0, NONE, 3};
const Pose RAGE       {DOWN, {0, 1}, {-5, -4}, -27, {5, -4}, {-2, 0}, {2, 0}, {0, -1}, SHOUTING};
const Pose STAGGER    {DOWN, {},     {-4, -1}, -45, {5, -2}, {-1, 0}, {2, -2}, {1, -1}, TERRIFIED};
// clang-format on

const Pose KNEEL{.body = {0, 4},
                 .hand = {-1, 6},
                 .offHand = {-3, 4},
                 .foot = {-2, 0},
                 .offFoot = {2, 0},
                 .head = {1, 2},
                 .mood = WINCING,
                 .disarmed = true};
// A tilt turns the finished cell as a whole, so the limbs are given as for a standing figure.
// After the turn, the point at chin height lies 5 above the ground.
const Pose SLAIN{.hand = {-2, -5},
                 .offHand = {1, 6},
                 .foot = {-1, 0},
                 .offFoot = {2, -1},
                 .mood = LIFELESS,
                 .disarmed = true,
                 .tilt = 90,
                 .tiltHeight = 5};
// Not disarmed, so the weapon is still in the hand and tilts along with the figure.
const Pose REEL{.facing = RIGHT,
                .hand = {7, -2},
                .angle = 45,
                .offHand = {5, 2},
                .foot = {3, -2},
                .head = {-1, 0},
                .mood = TERRIFIED,
                .tilt = -18,
                .tiltHeight = 17};
// Between the poses before and after it: the tilt goes -18, -63.4, -90 while the height drops 17,
// 12, 5. From here on the weapon is on the ground instead of in the hand.
const Pose TOPPLE{.facing = RIGHT,
                  .hand = {8, 0},
                  .offHand = {7, 3},
                  .foot = {4, -2},
                  .offFoot = {1, 0},
                  .mood = WINCING,
                  .disarmed = true,
                  .tilt = -63.4,
                  .tiltHeight = 12};
const Pose SPRAWL{.facing = RIGHT,
                  .hand = {1, 6},
                  .offHand = {-4, 4},
                  .foot = {1, -1},
                  .mood = LIFELESS,
                  .wind = 3,
                  .disarmed = true,
                  .tilt = -90,
                  .tiltHeight = 5};

// Both steps come from one formula by the sign of `phase`. The angle, head and mood of `stand`
// pass through unchanged.
Pose walking(Pose stand, int phase) {
    const double step = phase;
    if (stand.facing == RIGHT) {
        // Assigned, not added, so the side view drops the body and foot offsets of `stand`. The
        // body is 1 higher in the moment between the steps.
        stand.body = {1, phase == 0 ? -1.0 : 0.0};
        // Phase 1 gives a foot at {4, 0} and an off foot at {-3, -1}; phase -1 gives {-7, -1} and
        // {7, 0}. The foot that is behind is the one raised.
        stand.foot = phase == 0 ? Point{-1, 0} : Point{step > 0 ? 4.0 : -7.0, step < 0 ? -1.0 : 0.0};
        stand.offFoot = phase == 0 ? Point{1, -2} : Point{step > 0 ? -3.0 : 7.0, step > 0 ? -1.0 : 0.0};
        // Each hand swings against the foot of its own side: at phase 1 the weapon hand goes back
        // by 1 and the off hand forward by 3.
        stand.hand.x -= step;
        stand.offHand = stand.offHand + Point{3 * step, phase == 0 ? 0.0 : -1.0};
        stand.wind = -3 - step;
        return stand;
    }
    stand.body.y -= 1;
    // Seen from the front or behind, a step shows as height: phase 1 puts the feet at 1 and -3,
    // phase -1 at -3 and 1, phase 0 both at -1. Their x stays that of `stand`.
    stand.foot.y = -1 + 2 * step;
    stand.offFoot.y = -1 - 2 * step;
    stand.hand.y -= step;
    stand.offHand.y += step * 1.5;
    stand.wind = 2 * step;
    return stand;
}

Pose charging(Pose stand, int phase) {
    Pose pose = feeling(walking(stand, phase), SHOUTING);
    // Lengthens the stride that `walking` has just set: in the side view at phase 1 the foot goes
    // from 4 to 5.6.
    pose.foot = pose.foot * 1.4;
    pose.offFoot = pose.offFoot * 1.4;
    if (pose.facing == RIGHT) {
        pose.body = pose.body + Point{2, 1};
        pose.head = {3, 2};
        // Replaces the off hand's swing from `walking` with a smaller one behind the body, at -5,
        // -4 or -3; the fixed angle likewise overrides that of `stand`.
        pose.offHand = {-4.0 - phase, 3};
        pose.angle = 72;
    } else {
        // Added to what `stand` and `walking` gave, so here the weapon keeps its own angle.
        pose.head.y += 2;
        pose.hand.y -= 6;
        pose.offHand.y -= 4;
    }
    return pose;
}

Pose falling(int phase) {
    // A double, because an int variable inside the braces below would be a narrowing conversion,
    // which does not compile.
    const double flail = phase;
    // The limbs of a pair move oppositely: phase 1 puts the hands at -2 and -7 and the feet at -4
    // and 0, phase -1 puts them at -6 and -3, and 0 and -4.
    return {.hand = {-4, -4 + 2 * flail},
            .angle = -32 - 13 * flail,
            .offHand = {5, -5 - 2 * flail},
            .foot = {-2, -2 - 2 * flail},
            .offFoot = {2, -2 + 2 * flail},
            .head = {flail, 0},
            .mood = TERRIFIED,
            .wind = 4 * flail};
}

Pose feeling(Pose pose, Mood mood) {
    pose.mood = mood;
    return pose;
}

Pose flaring(Pose pose, double radius) {
    // A radius of 0 takes the flare away, as the painter skips anything not above 0.
    pose.flare = radius;
    return pose;
}

Pose moved(Pose pose, Point body) {
    // Head, arms and torso hang from the body and move along; the soles do not, so the legs
    // stretch or bend.
    pose.body = pose.body + body;
    return pose;
}

Pose taunting(Pose stand, Mood mood) {
    stand.offHand = {4, -5};
    // This spreads the feet where the weapon side is on the left of the cell, which is the DOWN
    // facing.
    stand.foot.x -= 1;
    stand.offFoot.x += 1;
    return feeling(stand, mood);
}

}  // namespace poses
}  // namespace forge::figures
