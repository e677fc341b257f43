// Skeletons, with sword or bow. They stand up again unless they fall or a critical hit shatters them.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

Npc& createSkeleton(const SpawnParams& overrides);
Npc& createSkeletonArcher(const SpawnParams& overrides);

}  // namespace zelkor
