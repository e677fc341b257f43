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
// Settles the leap once the caller's numbers are in, so that a caller's start is moved on too: the start comes
// `extraStart` ms later, and the slime stays armed for `armedTime` ms after it, whatever the caller said of that.
NpcParams timedLeap(NpcParams merged, double extraStart, double armedTime);

Npc& createSlime(const SpawnParams& overrides);
Npc& createRedSlime(const SpawnParams& overrides);

}  // namespace zelkor
