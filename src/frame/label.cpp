/*
 * Builds a caption from centred lines, then fades it in and out on request while it pulses. The
 * constructor leaves it transparent, and show brings it in and may set a timer that calls show
 * again to hide it. The end of the fade-out destroys the label.
 */
#include "frame/label.h"

#include "frame/text.h"
#include "platform/display/plainText.h"

namespace zelkor {

namespace {
constexpr double LINE_SPACING = 16;
constexpr double FADE_OUT_TIME = 400;
// Added to a label's duration for its fade-in, however long that really takes.
constexpr double FADE_IN_ALLOWANCE = 400;
}  // namespace

Label::Label(const LabelOptions& options) : showTime_(options.showTime) {
    Vec2 lineCenter;
    for (const std::string& line : options.text) {
        addLine(line, options).place(Anchor::CENTER, lineCenter);
        lineCenter.y += LINE_SPACING;
    }
    // Aligned after the lines are in, so that the block is placed as a whole.
    place(options.alignment, options.position);
    alpha = 0;
    pulseObjScale(*this, pulse_);
}

Node& Label::addLine(const std::string& line, const LabelOptions& options) {
    if (options.bmFont) return add<BMText>(line, g_whiteFont);
    return add<PlainText>(line, options.size, options.text.size() == 1 ? options.width : std::nullopt);
}

void Label::show(bool visible, std::optional<double> duration, double delay) {
    // An earlier timer would otherwise cut the new showing short.
    autoHide_.cancel();
    if (!visible) {
        tween({.time = FADE_OUT_TIME, .alpha = 0, .onComplete = [this] { destroy(); }});
        return;
    }
    alpha = 0;
    tween({.time = showTime_, .delay = delay, .alpha = 1});
    // The delay is not added: a duration of 2000 starts the fade-out 2400 ms after this call,
    // whatever the delay.
    if (duration) autoHide_ = after(*duration + FADE_IN_ALLOWANCE, [this] { show(false); });
}

void Label::enterFrame() {
    pulseObjOnFrame(*this, pulse_);
}

Label& createLabel(Group& parent, const LabelOptions& options) {
    return parent.add<Label>(options);
}

}  // namespace zelkor
