// The pillar on whose top the fight takes place: its eyes, its earthquakes and its fountain of rewards.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

class Pillar final : public Group {
public:
    void enterFrame();
    void earthQuake();
    // Pays a finished daily challenge in reward orbs.
    void spitOutXP(int amount);
};

}  // namespace zelkor
