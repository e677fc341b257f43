/*
 * Shows one notice at a time in a banner that is made once and then reused. A call of show
 * restyles the text and starts the pop-in, whose completion starts the delayed shrink, whose
 * completion hides the banner. All of these are tweens of the banner itself, so cancelling them
 * ends the whole sequence at whatever stage it is.
 */
#include "frame/flashText.h"

#include "frame/text.h"
#include "platform/display/stage.h"
#include "settings.h"

namespace zelkor {

Ref<FlashText> g_flashText;

namespace {

constexpr double POP_TIME = 300;

struct Style {
    Color color;
    double holdTime;
};

// A red notice takes 300 + 1400 + 300 = 2000 ms from start to end, a green one 2300.
Style styleOf(FlashColor color) {
    if (color == FlashColor::RED) return {{200, 51, 51}, 1400};
    if (color == FlashColor::GREEN) return {{121, 220, 101}, 1700};
    return {{121, 121, 250}, 1400};
}

}  // namespace

FlashText::FlashText() : defaultPosition_(screen().contentCenter() + Vec2{0, screen().bounds.top}) {
    Image& banner = add<Image>("UI/flashTextBG.png");
    banner.filter = Filter::NEAREST;
    banner.setScale(1.3);
    text_ = &add<BMText>("", g_headerFont);
    setPosition(screen().contentCenter());
    isVisible = false;
}

bool FlashText::show(std::string_view text, FlashColor color, const FlashOptions& options) {
    if (text.empty()) return false;
    // Without this, the shrink of the previous notice would go on and hide the new one.
    cancelTweens();
    toFront();

    const Style style = styleOf(color);
    text_->setText(text);
    // Lifts the text's centre above the banner's: a height of 40 gives 24, or 10 in v2 mode.
    text_->place(Anchor::CENTER, {0, -text_->height() * (g_v2Mode ? 0.25 : 0.6)});
    text_->setScale(options.scale);
    text_->setTextColor(style.color);

    setPosition({options.x.value_or(defaultPosition_.x), options.y.value_or(defaultPosition_.y)});
    setScale(0.001);
    isVisible = true;
    TweenParams popIn{.time = POP_TIME, .scale = 1, .easing = Easing::IN_OUT_EXPO};
    // With alwaysOn nothing follows the pop-in, so the banner stays.
    if (!options.alwaysOn) popIn.onComplete = [this, style] { shrinkAway(style.holdTime); };
    tween(std::move(popIn));
    return true;
}

void FlashText::shrinkAway(double holdTime) {
    tween({.time = POP_TIME, .delay = holdTime, .scale = 0.01, .easing = Easing::IN_OUT_EXPO, .onComplete = [this] {
               isVisible = false;
           }});
}

void FlashText::stop() {
    cancelTweens();
    isVisible = false;
}

void FlashText::resetOrientation() {
    defaultPosition_ = {screen().contentCenter().x, screen().bounds.top + 80};
}

void loadFlashText() {
    g_flashText = &g_stage->add<FlashText>();
}

}  // namespace zelkor
