// The bearded face carved in the middle of the pillar's top.
#pragma once

#include "paint/clay.h"

namespace forge::arena {

constexpr Ramp SANDSTONE = ramp(0x4e4560, 0x7d7182, 0xa89a98, 0xc9bba6, 0xece0c2);

// The carving alone, centred on the pillar's middle.
Canvas carvedFace();

}  // namespace forge::arena
