/*
 * Turns a pair of numbers into a row of slots, each of which is full, empty or hidden. `show` sets
 * the state of the slots and starts the pumps that mark a gain or a loss. `enterFrame` then shakes
 * the first two slots while one or two points are left, steering each icon towards a random target
 * near its place of rest.
 */
#include "interface/statsMeter.h"

#include <algorithm>
#include <span>
#include <utility>

#include "frame/clock.h"
#include "interface/pump.h"
#include "platform/random.h"

namespace zelkor {
namespace {

constexpr double SLOT_SPACING = 18;
constexpr int LOW_POINTS = 2;

Vec2 restOf(int slot) {
    return {-SLOT_SPACING * slot, 0};
}

}  // namespace

StatsMeter::StatsMeter(std::string_view fullImage, std::string_view emptyImage, int slots)
    : current_(slots), shownSlots_(slots) {
    for (int number = 1; number <= slots; ++number) {
        Slot& slot = slots_.emplace_back();
        if (!emptyImage.empty()) slot.empty = &add<Image>(emptyImage);
        slot.full = &add<Image>(fullImage);
        slot.rest = slot.shakeTarget = restOf(number);
        slot.moveTo(slot.rest);
    }
}

void StatsMeter::show(int current, int max, bool animate) {
    current_ = current;
    shownSlots_ = std::clamp(max, 0, static_cast<int>(slots_.size()));
    isVisible = max > 0;
    // While the meter is hidden its slots keep their old state, and the next visible `show`
    // compares against that.
    if (!isVisible) return;
    int number = 0;
    for (Slot& slot : slots_) {
        ++number;
        // Undoes any shaking, because `enterFrame` moves nothing once more than two points are
        // left.
        slot.moveTo(slot.rest);
        // With 4 slots, 2 points and a maximum of 3, slots 1 and 2 are filled, 3 is drained and 4
        // is hidden.
        if (number <= current) {
            slot.fill(animate);
        } else if (number <= max) {
            slot.drain();
        } else {
            slot.hide();
        }
    }
}

void StatsMeter::Slot::fill(bool animate) {
    full->isVisible = true;
    if (empty) empty->isVisible = true;
    // A slot that was full already stops here, so repeated calls do not pump it again.
    if (std::exchange(isFull, true)) return;
    // It may still be on its way out.
    full->cancelTweens();
    full->setScale(1);
    if (animate) pumpObject(*full, 1.5);
}

void StatsMeter::Slot::drain() {
    if (empty) empty->isVisible = true;
    // The slot counts as lost at once, but its icon shrinks and recovers for 500 ms before it
    // disappears.
    if (std::exchange(isFull, false)) pumpObject(*full, 0.25, [icon = full] { icon->isVisible = false; });
}

void StatsMeter::Slot::hide() {
    isFull = full->isVisible = false;
    if (empty) empty->isVisible = false;
}

void StatsMeter::Slot::moveTo(Vec2 point) const {
    full->setPosition(point);
    if (empty) empty->setPosition(point);
}

Vec2 StatsMeter::getMaxPos(int slot) const {
    return transform().apply(restOf(slot));
}

double StatsMeter::shownWidth() const {
    return isVisible ? SLOT_SPACING * shownSlots_ : 0;
}

void StatsMeter::enterFrame() {
    if (current_ <= 0 || current_ > LOW_POINTS) return;
    untilNextShake_ -= g_msPerFrame;
    const bool picksTargets = untilNextShake_ <= 0;
    if (picksTargets) untilNextShake_ = 100;

    // Fewer points shake harder: the reach is 4 with one point left (4.5 cut down) and 2 with two.
    const int reach = static_cast<int>(7 - 2.5 * current_);
    // The share of the remaining way covered in this frame: at 16 ms it is 0.27 with one point and
    // 0.22 with two.
    const double pull = g_msPerFrame * 0.02 - current_ * 0.05;
    // Needs a meter of at least two slots, since `first` must not ask for more than there are.
    for (Slot& slot : std::span(slots_).first(LOW_POINTS)) {
        if (!slot.full->isVisible) {
            slot.moveTo(slot.rest);
            continue;
        }
        if (picksTargets) slot.shakeTarget = slot.rest + Vec2{random(-reach, reach), random(-reach, reach)};
        const Vec2 from = slot.full->position();
        slot.moveTo(from + (slot.shakeTarget - from) * pull);
    }
}

}  // namespace zelkor
