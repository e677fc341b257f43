// A fight that never ends, against a steady number of enemies.
#pragma once

#include <vector>

#include "combat/creature.h"
#include "playtest/playtest.h"

namespace zelkor {

// The hero, with every upgrade, walks in a circle, swings and uses his abilities; he takes blows but loses no
// heart, and can't fall. The enemies are a mix of thirteen kinds. Every enemy that dies is replaced at once, by one of
// its kind.
class Fight {
public:
    // Plays until as many corpses fade as fall, so that the pillar is as crowded as it will get.
    explicit Fight(int enemies);

    // It is an `Error` if the fight has come to a halt.
    void playFrame();

private:
    void replaceTheDead();
    void moveHero();

    Playtest game_;
    std::vector<Ref<Creature>> enemies_;
};

}  // namespace zelkor
