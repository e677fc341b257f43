// A bird that crosses the arena once, and is worth a lot to whoever brings it down.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createFlappy(const SpawnParams& overrides);

}  // namespace zelkor
