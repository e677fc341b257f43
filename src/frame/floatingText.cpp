/*
 * Keeps a ring of text slots, each with an optional icon, and reuses them in turn, so drawing
 * creates no nodes. A draw looks at the slot used last: if its text is still showing, a rising
 * text is moved below it and a falling one is made to wait. The slot's nodes then fly through
 * three tweens and hide themselves. The slots must exist first, so a draw before initialize does
 * nothing.
 */
#include "frame/floatingText.h"

#include "frame/tweenChain.h"

namespace zelkor {

namespace {
// The least time between the starts of two falling texts.
constexpr double FALLING_INTERVAL = 400;
}  // namespace

FloatingText::FloatingText(const double& gameTime, FloatingTextOptions options)
    : gameTime_(gameTime), options_(std::move(options)) {}

void FloatingText::initialize() {
    for (int i = 0; i < options_.cacheSize; ++i) {
        BMText& text = add<BMText>("", options_.font);
        text.setTextColor(options_.color);
        slots_.push_back({.text = &text, .image = addIcon()});
    }
    reset();
}

Image* FloatingText::addIcon() {
    // A sheet takes precedence over a picture when both are given.
    if (options_.sheet) return &add<Image>(*options_.sheet, options_.sheet->frameCount());
    return options_.image.empty() ? nullptr : &add<Image>(options_.image);
}

void FloatingText::floatDown() {
    motion = {.appearTime = 300,
              .floatTime = 1200,
              .fadeTime = 300,
              .appearHeight = -15,
              .floatHeight = -40,
              .fadeHeight = -10};
    bottomLimit = 200;
}

void FloatingText::reset() {
    // Hiding also frees the next text from stacking or waiting, since drawFloatingText heeds the
    // last slot only while its text is visible.
    for (int i = 0; i < numChildren(); ++i) child(i).isVisible = false;
}

void FloatingText::drawFloatingText(Vec2 position, const TextValue& text, bool showIcon, std::optional<int> frame) {
    if (slots_.empty()) return;
    Vec2 start = position;
    double wait = delay;
    if (lastUsed_ && slots_[*lastUsed_].text->isVisible) {
        // The sign of appearHeight tells the two modes apart: positive rises, negative sinks.
        if (motion.appearHeight > 0) {
            start.y = stackedY(position.y, slots_[*lastUsed_]);
        } else {
            wait = spacedDelay(slots_[*lastUsed_]);
        }
    }
    lastUsed_ = lastUsed_ ? (*lastUsed_ + 1) % slots_.size() : 0;
    Slot& slot = slots_[*lastUsed_];
    // This can lie in the future, as the text is still waiting then.
    slot.timeStamp = gameTime_ + wait;

    const bool hasText = !text.string.empty();
    if (hasText) {
        slot.text->setText(text);
        slot.text->place(Anchor::CENTER, start);
        slot.text->setScale(imageScale);
        fly(*slot.text, wait, 1);
    }
    if (slot.image) {
        slot.image->isVisible = false;
        if (showIcon && frame && options_.sheet) slot.image->setFrame(*frame);
        if (showIcon) drawIcon(*slot.image, position, hasText ? slot.text : nullptr);
    }
    toFront();
}

double FloatingText::stackedY(double wanted, const Slot& previous) const {
    // Measured from where the last text has drifted to by now. With the defaults and that text at
    // 100, a wish for 95 becomes 112, while 130 is clear of it and stays.
    const double below = wanted - previous.text->y;
    return below >= bottomLimit && below <= verticalSpacing ? previous.text->y + verticalSpacing : wanted;
}

double FloatingText::spacedDelay(const Slot& previous) const {
    // Negative while the last text still waits. If that one starts at 1150 and it is now 1000, the
    // age is -150 and the wait 550, so this one starts at 1550, just 400 later.
    const double age = gameTime_ - previous.timeStamp;
    return age < FALLING_INTERVAL ? FALLING_INTERVAL - age : delay;
}

void FloatingText::drawIcon(Image& icon, Vec2 position, const BMText* beside) {
    const double sheetScale = options_.sheet ? options_.sheetScale : 1;
    // The x offset is subtracted, so its default of -4 widens the gap: a text 30 wide and an icon
    // 16 wide, at a sheetScale of 1, put the icon's centre 23 + 4 = 27 to the right.
    if (beside) position += {(beside->width() + icon.width() * sheetScale) / 2 - imageOffset.x, imageOffset.y};
    icon.setPosition(position);
    icon.setScale(0.01 * sheetScale);
    fly(icon, delay, imageScale * sheetScale);
}

void FloatingText::fly(Node& node, double wait, double scale) {
    // Screen y grows downward, so heights are subtracted: with the defaults a node at 100 goes to
    // 80, 30 and 20.
    const double appeared = node.y - motion.appearHeight;
    const double drifted = appeared - motion.floatHeight;
    const TweenParams appear{.time = motion.appearTime, .delay = wait, .y = appeared, .scale = scale, .alpha = 1};
    const TweenParams drift{.time = motion.floatTime, .y = drifted};
    const TweenParams fade{.time = motion.fadeTime, .y = drifted - motion.fadeHeight, .alpha = 0};

    // The slot may still be in flight, and that flight would drag the new text off its way and hide it early.
    node.cancelTweens();
    // Visible but transparent during the wait, so that the next draw already counts this text as
    // showing.
    node.isVisible = true;
    node.alpha = 0;
    tweenInTurn(node, {appear, drift, fade}, [&node] { node.isVisible = false; });
}

FloatingText& newFloatingText(Group& parent, const double& gameTime, FloatingTextOptions options) {
    return parent.add<FloatingText>(gameTime, std::move(options));
}

}  // namespace zelkor
