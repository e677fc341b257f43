// PUSH: a shock wave that hurls back and stuns the enemies ahead of the hero, and turns their shots.
#pragma once

#include "combat/abilities/ability.h"

namespace zelkor {

class PushWave final : public Ability {
public:
    // It keeps the reach that the hero's upgrades give it now.
    explicit PushWave(Hero& hero);

    void cast() override;
    void enterFrame() override;

private:
    void fadeAway();
    void park();
    void push(Node& other);

    Image& wave_;
    bool on_ = false;
};

}  // namespace zelkor
