// The golem: slow, heavy stone that neither burns nor reels.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createGolem(const SpawnParams& overrides);

}  // namespace zelkor
