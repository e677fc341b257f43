/*
 * Turns screen bounds, notch and player settings into the lines on which the HUD stands.
 * `update()` keeps the side offsets in globals and the bottom inset in the object, and the getters
 * add them to the current bounds, so it has to run before they are read.
 */
#include "interface/hudLayout.h"

#include <cmath>

#include "core.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/system.h"

namespace zelkor {

void HudLayout::update(NotchHider hider, bool tabletUIBottom) {
    const bool isNotchOnLeft = g_input->orientation() == Orientation::LANDSCAPE_RIGHT;
    const bool sparesLeft = hider == NotchHider::BOTH || isNotchOnLeft;
    const bool sparesRight = hider == NotchHider::BOTH || !isNotchOnLeft;

    if (const auto& [leftCover, rightCover] = g_notchBezel; leftCover && rightCover) {
        leftCover->isVisible = sparesLeft && hider != NotchHider::OFF;
        rightCover->isVisible = sparesRight && hider != NotchHider::OFF;
    }
    raiseNotchCovers();

    g_edgeUIOffsetXLeft = g_edgeUIOffsetX + (sparesLeft ? g_notchUIOffsetX : 0);
    // Negative, as it leads inward from the right. With an edge offset of 5, a notch offset of 30
    // and the notch on the left, the left gets 35 and the right -5.
    g_edgeUIOffsetXRight = -g_edgeUIOffsetX - (sparesRight ? g_notchUIOffsetX : 0);
    bottomInset_ = tabletUIBottom ? top() : std::abs(top());
}

double HudLayout::left() const {
    return screen().bounds.left + g_edgeUIOffsetXLeft;
}

double HudLayout::right() const {
    return screen().bounds.right + g_edgeUIOffsetXRight;
}

double HudLayout::top() const {
    return screen().bounds.top;
}

double HudLayout::bottomLine() const {
    return screen().contentSize.y - bottomInset_;
}

void raiseNotchCovers() {
    for (const Ref<Image>& cover : g_notchBezel) {
        if (cover) cover->toFront();
    }
}

void renewImmersiveMode() {
    if (isAndroid()) g_system->systemUi = SystemUi::IMMERSIVE;
}

}  // namespace zelkor
