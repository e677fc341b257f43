// The pulsing yellow arrow that points at the control which the player should use next.
#pragma once

#include <string>

#include "frame/pulse.h"

namespace zelkor {

struct ArrowOptions {
    Vec2 position;
    double rotation = 0;  // 0 points up; the caption stays level
    double amplitude = 0.25;
    double period = 0.5;  // seconds
    std::string caption;
    Vec2 captionPosition;  // of its top left corner, from the arrow's centre
    double scale = 1;
};

// Pulses by itself, also while the game is paused. Its owner keeps a `Ref` and removes it.
class PointerArrow final : public Group {
public:
    explicit PointerArrow(const ArrowOptions& options);

    // A hint is not part of the control that carries it.
    bool admitsTouch(Vec2 /*point*/) const override { return false; }

private:
    Pulse pulse_;
};

PointerArrow& addYellowArrow(Group& parent, const ArrowOptions& options);

}  // namespace zelkor
