// A meter: a row of hearts or shields that grows to the left, as the HUD and the boss's bar show them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/image.h"

namespace zelkor {

class StatsMeter final : public Group {
public:
    // Starts full. Without an `emptyImage`, a lost point leaves nothing behind.
    StatsMeter(std::string_view fullImage, std::string_view emptyImage, int slots);

    // A maximum of 0 hides the meter.
    void show(int current, int max, bool animate = true);
    // Where a slot, counted from 1 at the right, stands in the meter's parent.
    Vec2 getMaxPos(int slot) const;
    // Of the slots that the last `show` left standing, at full size; 0 while the meter is hidden.
    double shownWidth() const;
    // Shakes the last two points.
    void enterFrame();

private:
    struct Slot {
        Image* empty = nullptr;
        Image* full = nullptr;
        Vec2 rest;
        Vec2 shakeTarget;
        // The full icon outlasts this for as long as it takes to vanish.
        bool isFull = true;

        void fill(bool animate);
        void drain();
        void hide();
        void moveTo(Vec2 point) const;
    };

    std::vector<Slot> slots_;
    int current_;
    int shownSlots_;
    double untilNextShake_ = 0;
};

}  // namespace zelkor
