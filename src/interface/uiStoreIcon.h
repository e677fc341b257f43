// A power's icon in the store, and its flight from there to its place on the HUD.
#pragma once

#include "platform/display/image.h"
#include "profile/powerItem.h"

namespace zelkor {

struct PowerIcon {
    Sheet sheet;
    int frame;
    double scale;
};

// A stat has a picture for each state; any other item looks the same in all.
PowerIcon iconOf(const PowerItem& item, PowerState state);

// Sends the icon of a power that was just bought or equipped from a point of the screen to the HUD, where the power
// then shows. It gets there whatever becomes of the store. Answers the icon, which is gone once it has landed.
Node& flyToHud(PowerItem& item, Vec2 start, bool startCharging);

}  // namespace zelkor
