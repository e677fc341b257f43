// The table of poses: a set for each way of fighting, and the ones that everybody shares.
#pragma once

#include <array>

#include "figures/pose.h"

namespace forge::figures {

// One pose in its three facings.
struct Turnaround {
    std::array<Pose, 3> poses;

    Pose operator[](Facing facing) const;
};

// The game shows `windUp` for a block and `recoil` for a wound as well, so each has to read both ways.
struct Style {
    Turnaround stand, windUp, strike, recoil;
};

namespace poses {

extern const Style SWORDPLAY, BOXING, ARCHERY, SORCERY;
extern const Turnaround COIL, FOLLOW_THROUGH, SHIELD_BLOCK, CAST;
extern const Pose HALF_RAISED, HOIST, RAGE, STAGGER, KNEEL, SLAIN, REEL, TOPPLE, SPRAWL;

// `phase` is 1 or -1 for the two steps and 0 for the moment between them.
Pose walking(Pose stand, int phase);
Pose charging(Pose stand, int phase);
Pose falling(int phase);

Pose feeling(Pose pose, Mood mood);
Pose flaring(Pose pose, double radius);
Pose moved(Pose pose, Point body);
// Shaking the free fist at the hero.
Pose taunting(Pose stand, Mood mood);

}  // namespace poses
}  // namespace forge::figures
