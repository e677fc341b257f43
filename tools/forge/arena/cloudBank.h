// A heap of billows in a few flat shades, lit from the upper left, that thins out towards its foot.
#pragma once

#include "paint/field.h"

namespace forge::arena {

constexpr Ramp VAPOUR = ramp(0x98a4ec, 0xb0bcf8, 0xd0d6fe, 0xeceaff, 0xffffff);

Canvas cloudBank(int width, int height, int seed);

}  // namespace forge::arena
