// The Big Green One and The Big Red One, bosses of levels 20 and 80, which split when they are hurt.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createBigSlime(const SpawnParams& overrides);
Npc& createBigRedSlime(const SpawnParams& overrides);

}  // namespace zelkor
