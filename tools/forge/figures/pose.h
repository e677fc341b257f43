// How a figure holds itself in one frame, whoever it is.
#pragma once

#include "figures/brush.h"
#include "figures/drawing.h"

namespace forge::figures {

enum class Mood { RESTING, FIERCE, SHOUTING, WINCING, TERRIFIED, LIFELESS };
enum class BowString { NONE, SLACK, NOCKED, DRAWN };

// Offsets are in pixels, with y downward.
struct Pose {
    Facing facing = Facing::DOWN;
    Point body = {};     // from standing upright
    Point hand = {};     // the weapon hand, from its shoulder
    double angle = 0;    // of the weapon
    Point offHand = {};  // the shield hand, from its shoulder
    Point foot = {};     // on the weapon's side, from standing
    Point offFoot = {};
    Point head = {};  // from the top of the neck
    Mood mood = Mood::RESTING;
    Sweep sweep = {};  // the trail of a blow
    double flare = 0;  // radius of the light at the weapon's tip or the fist
    BowString string = BowString::NONE;
    double wind = 0;  // how far the hem of a cape trails
    bool disarmed = false;
    double tilt = 0;        // of the whole figure about its middle
    double tiltHeight = 0;  // of that middle above the ground
};

}  // namespace forge::figures
