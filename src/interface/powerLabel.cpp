/*
 * Lays a second globe over the first as added light and keeps it breathing through tweens that
 * each start their opposite, while a call to `setValue` pumps the whole label.
 */
#include "interface/powerLabel.h"

#include "frame/text.h"
#include "interface/pump.h"

namespace zelkor {
namespace {

constexpr std::string_view GLOBE = "Art/xpGlobeLarge.png";

}  // namespace

PowerLabel::PowerLabel(int value) : globe_(add<Image>(GLOBE)), glow_(add<Image>(GLOBE)), number_(add<BMText>(value)) {
    glow_.blendMode = BlendMode::ADD;
    number_.setTextColor(XPCOLOR_ULT);
    layOut();
    breathe(true);
}

void PowerLabel::setValue(std::optional<int> value) {
    pumpObject(*this, 1.2);
    if (value) number_.setText(*value);
    layOut();
}

void PowerLabel::layOut() {
    number_.place(Anchor::TOP_LEFT, {2, -0.5});
    // Puts the globe's right edge 2 left of the origin: a width of 20 gives a centre at x = -12.
    globe_.setPosition({-2 - globe_.width() / 2, 0.75 * globe_.height()});
    glow_.setPosition(globe_.position());
    glow_.alpha = 1;
}

void PowerLabel::breathe(bool in) {
    // The tween resumes itself when paused, so the glow breathes on through a pause.
    breath_ = glow_.tween({.time = 500,
                           .scale = in ? 1.15 : 1,
                           .alpha = in ? 0.4 : 0.05,
                           .onPause = [this] { breath_.resume(); },
                           .onComplete = [this, in] { breathe(!in); }});
}

PowerLabel& createPowerLabel(Group& parent, int value) {
    return parent.add<PowerLabel>(value);
}

}  // namespace zelkor
