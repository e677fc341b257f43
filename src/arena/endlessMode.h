// Endless mode: enemies are bought out of a budget that grows ever faster, and the run is measured in time.
#pragma once

#include "platform/display/image.h"

namespace zelkor {

struct EndlessRow;

// Made for one run.
class EndlessMode {
public:
    EndlessMode();

    // For each frame in which the hero lives and nothing holds the game up.
    void enterFrame();

private:
    void spawn();
    void pulseEyes();

    double spawnPool_ = 8;
    double poolGrowth_ = 0.4;  // a second
    // It waits until the pool can pay for it, and holds back every other pick.
    const EndlessRow* pendingPick_ = nullptr;
    Ref<Image> eyes_;
};

}  // namespace zelkor
