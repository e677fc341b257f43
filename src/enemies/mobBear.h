// The bear, which runs about at random and bowls over whoever is in its way.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createBear(const SpawnParams& overrides);

}  // namespace zelkor
