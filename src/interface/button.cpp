/*
 * Builds a button from a face, an optional pressed picture, a caption and an icon, and turns
 * touches into presses and releases. `touch` hands a beginning touch to `press`, and later events
 * of the held touch to `drag` or `release`; `reset` ends the hold. `startScale_` keeps the resting
 * scale during a hold, so that the enlargement can be undone. The pulse runs on its own frame task
 * and changes the same scale and colours, which is why starting, stepping and ending it take
 * account of a press.
 */
#include "interface/button.h"

#include <cmath>

#include "frame/clock.h"
#include "frame/displayObjectHelper.h"
#include "frame/sounds.h"
#include "frame/text.h"
#include "interface/menuSounds.h"
#include "interface/ui.h"
#include "platform/display/scrollView.h"

namespace zelkor {
namespace {

constexpr Color DISABLED_TINT{150, 150, 150};
// A finger that has strayed further than this, across or down, is scrolling.
constexpr double DRAG_SLACK = 5;

bool isDrag(const TouchEvent& event) {
    // Measured from where the touch began, on each axis by itself: 4 across and 4 down is still a
    // tap, 6 down is a drag.
    const Vec2 way = event.position - event.start;
    return std::abs(way.x) > DRAG_SLACK || std::abs(way.y) > DRAG_SLACK;
}

// The action may replace itself, so it runs as a copy.
void run(Callback action) {  // NOLINT(performance-unnecessary-value-param)
    if (action) action();
}

}  // namespace

Button::Button(std::string_view path, ButtonOptions options)
    : Button([path](Group& self) -> Image& { return self.add<Image>(path); }, std::move(options)) {}

Button::Button(int frame, ButtonOptions options) : Button(buttonSheet(), frame, std::move(options)) {}

Button::Button(const Sheet& sheet, int frame, ButtonOptions options)
    : Button([&](Group& self) -> Image& { return self.add<Image>(sheet, frame); }, std::move(options)) {}

// The other constructors end here, differing only in how they add the face. `addFace` is called at
// once and not kept, so it may capture the caller's arguments by reference.
Button::Button(const std::function<Image&(Group&)>& addFace, ButtonOptions options)
    : options_(std::move(options)), face_(&addFace(*this)) {
    face_->filter = Filter::LINEAR;
    face_->setScale(options_.buttonScale);
    if (!options_.over.empty()) {
        over_ = &add<Image>(options_.over);
        over_->filter = Filter::LINEAR;
        over_->isVisible = false;
    }
    setText(options_.caption.text);
    setPosition(options_.position);
    onTouch = [this](const TouchEvent& event) { return touch(event); };
}

void Button::swapImage(std::string_view path) {
    face_->remove();
    face_ = &add<Image>(path);
    face_->filter = Filter::LINEAR;
    // A new image knows nothing of the old one's look, so the filter, resting colour and scale are
    // given again.
    face_->fillColor = defaultColor_;
    face_->setScale(options_.buttonScale);
    face_->toBack();
}

void Button::setText(TextValue text) {
    removeIfPresent(caption_);
    if (text.string.empty()) return;
    const ButtonCaption& style = options_.caption;
    caption_ = &add<BMText>(std::move(text), style.font ? style.font : g_grayFont);
    caption_->setTextColor(style.color);
    caption_->place(Anchor::CENTER, style.offset + Vec2{0.5, 0});
    caption_->setScale(style.scale);
}

void Button::setTextColor(Color color) {
    if (caption_) caption_->setTextColor(color);
}

Image& Button::setIcon(std::string_view path, Vec2 position, double scale) {
    Image& icon = add<Image>(path);
    icon.setPosition(position);
    icon.setScale(scale);
    return setIcon(icon);
}

Image& Button::setIcon(Image& icon) {
    // Setting the current icon again must not remove it, hence the comparison.
    if (icon_ != &icon) removeIfPresent(icon_);
    insert(icon);
    icon_ = &icon;
    return icon;
}

void Button::setIconVisible(bool visible) {
    if (icon_) icon_->isVisible = visible;
}

void Button::setColor(Color color) {
    face_->fillColor = defaultColor_ = color;
}

void Button::setTint(bool grey) {
    // Leaves `defaultColor_` as it is, so the next `showPressed(false)` on a button without an
    // `over` picture brings the resting colour back.
    face_->fillColor = grey ? DISABLED_TINT : WHITECOLOR;
}

void Button::setEnabled(bool enabled) {
    bEnable = enabled;
    setTint(!enabled);
}

void Button::startPulse(const ButtonPulse& look) {
    if (isPulsing()) return;
    pulseLook_ = look;
    pulseObjScale(*this, swell_, look.amplitude, look.period);
    // During a press the button stands enlarged. The pulse has to swing about the resting scale,
    // or the button would stay large after the release.
    if (heldTouch_) swell_.originalScale = startScale_;
    pulse_ = everyFrame([this] { stepPulse(); });
}

void Button::endPulse() {
    if (!isPulsing()) return;
    pulse_.cancel();
    stopPulse(*this, swell_);
    // A touch may still be held, and its `reset` has to return to the scale that the pulse swung
    // about.
    startScale_ = swell_.originalScale;
    fillFaceAndIcon(WHITECOLOR);
}

void Button::stepPulse() {
    if (isPulseHeld) return;
    const double swell = advancePulse(swell_);
    const Vec2 scale = swell_.originalScale + Vec2{1, 1} * (pulseLook_.amplitude * swell);
    setScale(scale.x, scale.y);
    // The scale goes on swinging during a press, but the colour is left to `showPressed`.
    if (isPressed_) return;
    // A swell of 1 gives the peak colour in full, a swell of 0 about 78% of it.
    const double brightness = (200 + 55 * swell) / 255;
    const Color& peak = pulseLook_.color;
    fillFaceAndIcon({peak.r * brightness, peak.g * brightness, peak.b * brightness});
}

void Button::fillFaceAndIcon(Color color) {
    face_->fillColor = color;
    if (icon_) icon_->fillColor = color;
}

void Button::reset() {
    if (!heldTouch_) return;
    heldTouch_.reset();
    showPressed(false);
    // Needed after `showPressed(false)`, which keeps a button with an `over` picture enlarged.
    setScale(startScale_.x, startScale_.y);
}

void Button::activate() const {
    run(options_.onRelease);
}

bool Button::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::BEGAN) {
        if (!takesPress()) return false;
        press(event);
        return true;
    }
    // With no touch held the comparison fails as well, so stray moves and ends are left to others.
    if (event.id != heldTouch_) return false;
    if (event.isOver()) {
        release(event);
    } else {
        drag(event);
    }
    return true;
}

bool Button::takesPress() const {
    return ignoreFocus || (bEnable && passesFocusGate());
}

bool Button::passesFocusGate() const {
    const Panel* focus = g_ui->currentFocus;
    // Open when no panel has the focus, or when the button or its `otherParent` stands within the
    // one that has it.
    return ignoreFocus || !focus || isWithin(*focus) || (otherParent && otherParent->isWithin(*focus));
}

void Button::press(const TouchEvent& event) {
    // A second finger takes over from the first, and finds the button enlarged already.
    if (!heldTouch_) startScale_ = {xScale, yScale};
    heldTouch_ = event.id;
    grabFocus(*this, event);
    showPressed(true);
    // Shared by all buttons, so a press on one also delays what counts as a release on another.
    g_ui->lastButtonPress = g_time;
    run(options_.onPress);
}

void Button::drag(const TouchEvent& event) {
    if (!passesFocusGate()) return;
    if (options_.scrollView && isDrag(event)) {
        // Lets go before the scroll view takes over. Later events of this touch no longer match
        // `heldTouch_`, so the release action doesn't run.
        reset();
        options_.scrollView->takeFocus(event);
        return;
    }
    // A finger that slides off shows the button unpressed but keeps the hold, and sliding back
    // presses it again.
    showPressed(contentBounds().contains(event.position));
}

// The button comes to rest even if a panel has taken the focus since the press; only its action is refused then.
void Button::release(const TouchEvent& event) {
    // Worked out before `reset`, which changes the scale and with it the area tested. With the
    // default interval of 20, a release 20 ms after the latest press is refused and one at 21
    // counts.
    const bool counts = passesFocusGate() && contentBounds().contains(event.position) &&
                        g_time - g_ui->lastButtonPress > options_.buttonPressInterval;
    removeIfPresent(arrow);
    reset();
    if (!counts) return;
    activate();
    if (!options_.isSilent) playMenuSound(g_sounds->click);
}

void Button::showPressed(bool pressed) {
    isPressed_ = pressed;
    if (over_) {
        over_->isVisible = pressed;
        face_->isVisible = !pressed;
    } else {
        face_->fillColor = pressed ? options_.overTint : defaultColor_;
    }
    // With an `over` picture the button stays enlarged until `reset`, even when the finger has
    // slid off. Without one, it shrinks back at once.
    const Vec2 scale = startScale_ * (pressed || over_ ? options_.overScale : 1);
    setScale(scale.x, scale.y);
}

}  // namespace zelkor
