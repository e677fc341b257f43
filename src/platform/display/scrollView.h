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

    // Unscrolled, its origin lies on the window's top edge, halfway across.
    Group& content();
    // 0 at the top, negative further down the content.
    double offset() const;
    void jumpTo(double offset);

    // Takes over a touch that began on something inside, as a drag.
    void takeFocus(const TouchEvent& event);
};

}  // namespace zelkor
