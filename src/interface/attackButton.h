// The button that swings the sword, and the cooldown between two swings.
#pragma once

#include "interface/button.h"

namespace zelkor {

class AttackButton final : public Button {
public:
    // On the screen.
    static constexpr double SIZE = 80;

    AttackButton();

    // Shows the face of the profile's attack stat.
    void loadFace();
    // What a touch and the attack key do. A press that comes too soon, or that the hero can't follow, does nothing.
    void attack();
    // The game clock starts again with every run.
    void resetCooldown() { lastAttackTime_ = -500; }
    // Points itself out to a player who has never swung.
    void addHint();

private:
    double lastAttackTime_ = 0;
    bool hasSwung_ = false;
};

}  // namespace zelkor
