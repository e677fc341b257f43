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

// The ms that a figure's sequences take.
struct Pace {
    double move;
    double sidewaysExtra;
    double attack;
    double die = g_deathAnimationTime;
};

SpriteDescriptor shieldBearerSprite(std::string path, Pace pace);
NpcParams soldierParams();

Npc& createSoldier(const SpawnParams& overrides);
Npc& createSoldier2(const SpawnParams& overrides);
Npc& createSoldier3(const SpawnParams& overrides);

}  // namespace zelkor
