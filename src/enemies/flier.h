// What the bat and the bird share: a body in the air, over a ground line on which its shadow falls.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

class Flier : public Npc {
public:
    using Npc::Npc;

    void enterFrame() override;

protected:
    // Once a frame, after the enemy's own step, while it has a body.
    virtual void flightMechanics() = 0;

    void pullDown(double share);
    // Lets it turn freely and spins it, one way or the other.
    void spin(double impulse, double angularDamping = 0.04);
    bool isAloft() const { return !groundY_ || *groundY_ > y + 1; }
    // Of its shadow, which is fainter the higher it flies.
    double shade() const;

    static constexpr double AIR_DAMPING = 0.1;
    static constexpr double GROUND_DAMPING = 5;

    // None while it is over the void.
    std::optional<double> groundY_;
    double nextFlapTime_ = 0;
};

}  // namespace zelkor
