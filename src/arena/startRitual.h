// How a run begins: the title, the pillar's rise out of the clouds, and the walk to the glowing sword.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

class GlowingSword;

// Made for one run, once its pillar stands. A new game and the first run after a launch get the whole ritual; any other
// run only sees the pillar rise.
class StartRitual : private Owner {
public:
    StartRitual();
    ~StartRitual() override;

    void begin();
    void enterFrame();
    // Puts the pillar in its place and the sword in the hero's hand. A title that is showing takes its time.
    void skip();
    // Nothing more of it happens.
    void cancel();

    bool isSwordWaiting() const;

private:
    void beginAtOnce();
    void gameIntro();
    void liftCover();
    void endIntro();
    void showPillar();
    void startPlayIfDue();
    void takeSword();

    Ref<GlowingSword> sword_;
    Ref<Node> title_;
    bool isSkipped_ = false;
    // Play is held back until it is due and no menu is open.
    enum class Play { HELD, DUE, STARTED } play_ = Play::HELD;
};

}  // namespace zelkor
