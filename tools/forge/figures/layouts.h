// Which pose stands in which cell. The game's sprite descriptors count on these orders.
#pragma once

#include "figures/look.h"

namespace forge::figures {

// Each paints a whole sheet.
Canvas heroSheet(const Look& look);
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
