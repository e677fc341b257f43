// The pause panel, which shows the abilities screen or the settings screen.
#pragma once

#include "interface/panel.h"

namespace zelkor {

class PauseScreen final : public Panel {
public:
    enum class State { HIDDEN, BUSY, ABILITIES, SETTINGS, NONE };

    void show(bool visible);
    State getState() const;
    // Of its background, on the screen.
    Vec2 center() const;
    bool looseFocus(const TouchEvent& touch) override;
};

PauseScreen& createPauseScreen(Group& parent);

}  // namespace zelkor
