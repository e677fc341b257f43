// The popup that offers the powers which a milestone level unlocks.
#pragma once

#include "interface/panel.h"
#include "profile/powerItem.h"

namespace zelkor {

// Opens in the interface, which removes it if the run ends first.
Panel& createGrowInPower(int powerGained, PowerItem& first, PowerItem* second);

}  // namespace zelkor
