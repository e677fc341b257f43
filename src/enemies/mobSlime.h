// The green and the red slime, which leap at the hero.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

// Crouches before it leaps.
class Slime : public Npc {
public:
    using Npc::Npc;

    void attack() override;

protected:
    // It has begun to crouch.
    virtual void onCrouch() {}
};

// What every slime has, whatever its size.
NpcParams slimeParams();

Npc& createSlime(const SpawnParams& overrides);
Npc& createRedSlime(const SpawnParams& overrides);

}  // namespace zelkor
