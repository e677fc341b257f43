// The bearded face carved in the middle of the pillar's top.
#pragma once

#include "paint/clay.h"

namespace forge::arena {

constexpr Ramp SANDSTONE = ramp(0x473e5c, 0x796c82, 0xb0a097, 0xd6c4a6, 0xf6e9cb);

// The carving alone, centred on the pillar's middle.
Canvas carvedFace();

}  // namespace forge::arena
