#include "platform/display/scrollView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/display/shapes.h"
#include "platform/input/input.h"

namespace zelkor {
namespace {

// Shares of the speed, or of the distance past an end, that are left after a frame.
constexpr double GLIDE_FRICTION = 0.95;
constexpr double BRAKING_PAST_END = 0.5;
constexpr double SPRING_BACK = 0.8;

constexpr double DRAG_PAST_END = 0.4;  // share of the finger's way that the content still follows
constexpr double REST = 0.05;          // units, and units a frame, too small to see
constexpr double WHEEL_STEP = 32;      // units a notch

}  // namespace

ScrollView::ScrollView(Vec2 size, std::string_view maskPath, double bottomPadding)
    : size_(size),
      bottomPadding_(bottomPadding),
      backdrop_(add<Rect>(size, Color{0, 0, 0, 0})),
      content_(add<Group>()) {
    setMask(maskPath);
    content_.y = -size.y / 2;
    backdrop_.onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::BEGAN) {
            takeFocus(event);
        } else {
            followTouch(event);
        }
        return true;
    };
    everyFrame([this] { step(); });
}

void ScrollView::jumpTo(double offset) {
    isGliding_ = false;
    velocity_ = 0;
    content_.y = offset;
}

void ScrollView::takeFocus(const TouchEvent& event) {
    if (isGone() || event.isOver()) return;
    g_input->setFocus(backdrop_, event.id);
    jumpTo(offset());
    drag_ = Drag{event.id, contentToLocal(event.position).y, offset()};
    reportScroll();
}

bool ScrollView::turnWheel(double notches) {
    if (isLocked) return false;
    jumpTo(withinLimits(offset() + notches * WHEEL_STEP));
    reportScroll();
    return true;
}

void ScrollView::followTouch(const TouchEvent& event) {
    if (!drag_ || drag_->touchId != event.id) return;
    const double fingerY = contentToLocal(event.position).y;
    const double follow = withinLimits(offset()) == offset() ? 1 : DRAG_PAST_END;
    if (!isLocked) content_.y += (fingerY - drag_->fingerY) * follow;
    drag_->fingerY = fingerY;
    if (event.isOver()) {
        drag_.reset();
        isGliding_ = true;
    }
    reportScroll();
}

void ScrollView::step() {
    if (drag_) {
        // Averaged over the last frames, so that a finger that rests before it lifts throws nothing.
        velocity_ = std::midpoint(velocity_, offset() - drag_->offsetLastFrame);
        drag_->offsetLastFrame = offset();
    } else if (isGliding_ && !isLocked) {
        glide();
    }
}

void ScrollView::glide() {
    const double moved = offset() + velocity_;
    const double allowed = withinLimits(moved);
    const double pastEnd = moved - allowed;
    velocity_ *= pastEnd == 0 ? GLIDE_FRICTION : BRAKING_PAST_END;
    content_.y = allowed + pastEnd * SPRING_BACK;
    if (std::abs(velocity_) < REST && std::abs(pastEnd) < REST) jumpTo(allowed);
}

double ScrollView::withinLimits(double offset) const {
    const double atTop = -size_.y / 2;
    const double atBottom = size_.y / 2 - content_.localBounds().bottom - bottomPadding_;
    return std::clamp(offset, std::min(atBottom, atTop), atTop);
}

void ScrollView::reportScroll() const {
    // A copy, because the handler may replace itself.
    if (const Callback handler = onScroll) handler();
}

}  // namespace zelkor
