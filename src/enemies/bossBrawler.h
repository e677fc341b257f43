// Mc Fisto, boss of level 60: a berserker with bare fists.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createBrawler(const SpawnParams& overrides);

}  // namespace zelkor
