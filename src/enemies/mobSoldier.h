// The swordsman in his three ranks, any of whom can carry a shield.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

// Stands for its `moveDelay` after it has appeared. The berserker and Sir Steadfast are soldiers too.
class Soldier : public Npc {
public:
    using Npc::Npc;

protected:
    double endSpawn() override { return params.moveDelay; }
};

NpcParams soldierParams();

Npc& createSoldier(const SpawnParams& overrides);
Npc& createSoldier2(const SpawnParams& overrides);
Npc& createSoldier3(const SpawnParams& overrides);

}  // namespace zelkor
