// The Dark Knight, boss of level 90: fast, heavy and all but fearless.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createDarkKnight(const SpawnParams& overrides);

}  // namespace zelkor
