// Draws a draw list on the processor alone, as a graphics card would: for captures, and where there is no card.
#pragma once

#include "platform/display/drawList.h"

namespace zelkor {

// Onto opaque black.
Bitmap rasterize(const DrawList& list);

}  // namespace zelkor
