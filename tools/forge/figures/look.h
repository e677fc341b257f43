// What sets one figure apart from another: its build, parts, gear and colours.
#pragma once

#include "figures/bodies.h"
#include "figures/faces.h"

namespace forge::figures {

// In pixels; heights count up from the ground.
struct Build {
    double chin, neck, hip;
    double shoulder;  // from the spine
    double limb;      // radius of arms and legs
    double reach;     // factor on the hand and foot positions of a pose
};

constexpr Build SLIGHT{.chin = 16, .neck = 17, .hip = 8, .shoulder = 6, .limb = 1.1, .reach = 1};
constexpr Build AVERAGE{.chin = 16, .neck = 17, .hip = 8, .shoulder = 6.5, .limb = 1.7, .reach = 1};
constexpr Build BURLY{.chin = 16, .neck = 17, .hip = 8, .shoulder = 7.5, .limb = 2.2, .reach = 1};
constexpr Build SQUAT{.chin = 12, .neck = 14, .hip = 5, .shoulder = 7.5, .limb = 2.1, .reach = 0.9};
constexpr Build HULKING{.chin = 18, .neck = 20, .hip = 8, .shoulder = 9.5, .limb = 2.5, .reach = 1.1};
constexpr Build RANGY{.chin = 20, .neck = 22, .hip = 11, .shoulder = 9, .limb = 2.1, .reach = 1};
constexpr Build TOWERING{.chin = 19, .neck = 21, .hip = 10, .shoulder = 9.5, .limb = 2.4, .reach = 1.15};

struct Look {
    Build build = AVERAGE;
    int ground = 44;  // the row of the cell on which the game centres the shadow

    Drawing head = {};
    Drawing restingFace = faces::FIERCE;  // none where `head` is the whole head
    Drawing torso = bodies::TUNIC;
    Drawing cape = {};  // or whatever else is worn on the back
    Drawing pauldron = {};
    Drawing foot = bodies::BOOT;
    Drawing shield = {};
    Weapon weapon = {};

    Ramp skin = palette::SKIN;
    Ramp hair = palette::LEATHER;
    Ramp cloth = palette::BLUE;
    Ramp accent = palette::RED;
    Ramp metal = palette::STEEL;
    Ramp trim = palette::GOLD;
    Ramp glow = palette::ICE;
    Ramp blade = palette::STEEL;
    Ramp capeColor = accent;
    Ramp shieldColor = cloth;
    Ramp sleeves = cloth;
    Ramp forearms = skin;
    Ramp hands = skin;
    Ramp legs = palette::IRON;
    Ramp boots = palette::LEATHER;

    double fist = build.limb + 0.3;  // radius
    double swing = 21;               // radius of the trail that a blow leaves; 0 for none
};

// The colours of the letters listed in drawing.h.
Legend legendOf(const Look& look);

}  // namespace forge::figures
