// SkullRaiser, the last boss, who raises skeletons and hides in a bubble for as long as they stand.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createNecromancer(const SpawnParams& overrides);

}  // namespace zelkor
