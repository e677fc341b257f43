// The lines that the HUD keeps to: clear of a phone's notch, and within the thumbs' reach on a tablet.
#pragma once

#include "profile/player.h"

namespace zelkor {

class HudLayout {
public:
    // Works the lines out anew for the way the device is held, and shows the covers that go with them.
    void update(NotchHider hider, bool tabletUIBottom);

    double left() const;
    double right() const;
    double top() const;
    // On which the bottom controls stand.
    double bottomLine() const;

private:
    double bottomInset_ = 0;
};

void raiseNotchCovers();

// A touch can bring Android's system bars back; this hides them again.
void renewImmersiveMode();

}  // namespace zelkor
