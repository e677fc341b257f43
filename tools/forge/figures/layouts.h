// Which pose stands in which cell. The game's sprite descriptors count on these orders.
#pragma once

#include "figures/look.h"

namespace forge::figures {

// Each paints a whole sheet, and throws if a frame does not fit its cell.

// Down, up, right: stand 1, 7, 13; steps 2-3, 8-9, 14-16; wind up 4, 10, 17; strike 5, 11, 18 (also 20);
// recoil 6, 12, 19; cast 29, 30, 31; coil to throw 32, 33, 34. Death 21-23; fall 24-25; sword raised 26-28.
Canvas heroSheet(const Look& look);
// Six cells a row. The opening as above, and side on: wind up 17, strike 18, recoil 19; death 21-23; fall 20 and 24.
Canvas fallbackSheet(const Look& look);
Canvas soldierSheet(const Look& look);
Canvas shieldBearerSheet(const Look& look);
Canvas archerSheet(const Look& look);
Canvas fanaticSheet(const Look& look);
Canvas berserkerSheet(const Look& look);
Canvas darkKnightSheet(const Look& look);
Canvas skeletonSheet(const Look& look);
Canvas skeletonArcherSheet(const Look& look);
Canvas wizardSheet(const Look& look);

}  // namespace forge::figures
