// FREEZE: a blast of ice that lands ahead of the hero, freezes the enemies in it and ends their shots.
#pragma once

#include "combat/abilities/ability.h"

namespace zelkor {

class FreezeBlast final : public Ability {
public:
    explicit FreezeBlast(Hero& hero);

    void cast() override;

private:
    void land();
    void spread();
    void freezeWithin(double radius);

    Sprite& ice_;
    int frozenCount_ = 0;
};

}  // namespace zelkor
