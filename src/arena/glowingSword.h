// The sword that floats over the pillar, waiting for the hero to walk up and take it.
#pragma once

#include <array>

#include "platform/display/image.h"

namespace zelkor {

class GlowingSword final : public Group {
public:
    GlowingSword();

    // Lifts it high above its place, from where `descend` brings it back.
    void raise();
    void descend(double time);
    bool isDescending() const { return descent_.isRunning(); }

    void bob();
    bool isWithinReach(Vec2 point) const;

private:
    static constexpr double REST_HEIGHT = 15;

    std::array<Image*, 2> halos_{};
    double restY_ = REST_HEIGHT;
    double bobPhase_ = 0;
    Tween descent_;
};

}  // namespace zelkor
