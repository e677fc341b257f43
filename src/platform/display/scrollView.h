// A window onto taller content, scrolled by dragging, with inertia, or by the mouse wheel.
#pragma once

#include <string_view>

#include "platform/display/node.h"

namespace zelkor {

// Its origin is the centre of the window. Touches outside the window do not reach the content.
class ScrollView : public Group {
public:
    ScrollView(Vec2 size, std::string_view maskPath, double bottomPadding);

    // Called whenever the player touches or scrolls the view.
    Callback onScroll;
    bool isLocked = false;

    // Its origin is halfway across the window, and can be scrolled down as far as the window's top edge.
    Group& content() { return content_; }
    // Of the content's origin, below the window's centre.
    double offset() const { return content_.y; }
    void jumpTo(double offset);

    // Takes over a touch that began on something inside, as a drag.
    void takeFocus(const TouchEvent& event);

    Box localBounds() const override { return centeredBox(size_); }
    bool admitsTouch(Vec2 point) const override { return localBounds().contains(point); }
    bool turnWheel(double notches) override;

private:
    struct Drag {
        int touchId;
        double fingerY;
        double offsetLastFrame;
    };

    void followTouch(const TouchEvent& event);
    void step();
    void glide();
    // The nearest offset at which the content fills the window.
    double withinLimits(double offset) const;
    void reportScroll() const;

    Vec2 size_;
    double bottomPadding_;
    Node& backdrop_;  // takes the touches that nothing in the content wants
    Group& content_;
    std::optional<Drag> drag_;
    double velocity_ = 0;  // units a frame
    bool isGliding_ = false;
};

}  // namespace zelkor
