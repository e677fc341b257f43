/*
 * Turns world coordinates into screen ones and moves the world group under a fixed anchor point on
 * the screen. Each frame glides the zoom first and then follows the focus, because a zoom also
 * changes the position. During a transition the anchor itself is shifted, and the camera snaps to
 * it instead of following softly.
 */
#include "arena/camera.h"

#include <algorithm>
#include <cmath>

#include "frame/clock.h"
#include "frame/moreMath.h"
#include "platform/display/stage.h"

namespace zelkor {

Ref<Camera> g_camera;

namespace {

// Drops small remainders on each axis, so that the view doesn't creep: 3.9 becomes 0, while 4
// stays 4.
double pastDeadZone(double distance) {
    constexpr double DEAD_ZONE = 4;
    return std::abs(distance) < DEAD_ZONE ? 0 : distance;
}

}  // namespace

void Camera::setFocusObject(Node* object, std::optional<double> offsetX) {
    focus_ = object;
    // Without an offset the previous one stays in force.
    if (offsetX) focusOffset_.x = *offsetX;
    snap();
}

void Camera::hardFocus(bool on) {
    softRadius_ = on ? 0 : SOFT_RADIUS;
}

void Camera::enterFrame() {
    if (xScale != desiredZoom_) glideZoom();
    if (isTransitioning()) {
        snap();
    } else if (focus_) {
        follow();
    }
}

Vec2 Camera::anchor() const {
    const Vec2 slide = isTransitioning() ? transitionOffset_ * transitionLeft_ : Vec2{};
    return screen().contentCenter() + screenOffset_ + slide;
}

Vec2 Camera::focusFromAnchor() const {
    return getScreenCoords(focus_->position() + focusOffset_) - anchor();
}

void Camera::snap() {
    if (focus_) setPosition(position() - focusFromAnchor());
}

// With a soft radius of 30, a focus 60 away has an excess of 30 and a rate of 30 / 60 = 0.5. In a
// frame of 13 ms the camera covers 0.5 * 13 / 130, or a twentieth, of that excess: 1.5 units.
void Camera::follow() {
    constexpr double CATCH_UP_TIME = 130;  // ms, at the full rate
    const Vec2 offset = focusFromAnchor();
    const double excess = length(offset) - softRadius_;
    if (excess <= 0) return;

    const Vec2 beyond = vectorNormalized(offset) * excess;
    const double rate = std::min(1.0, excess / (HARD_RADIUS - softRadius_));
    const Vec2 way{pastDeadZone(beyond.x), pastDeadZone(beyond.y)};
    setPosition(position() - way * (rate * g_msPerFrame / CATCH_UP_TIME));
}

Vec2 Camera::getScreenCoords(Vec2 world) const {
    return world * xScale + position();
}

Vec2 Camera::getWorldCoords(Vec2 onScreen) const {
    return (onScreen - position()) / xScale;
}

Box Camera::getWorldScreenBounds() const {
    const Vec2 topLeft = getWorldCoords({});
    const Vec2 bottomRight = getWorldCoords(screen().contentSize);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void Camera::setGameZoom(double zoom) {
    // The unclamped wish is kept, so that it can be applied again when the limits change. With
    // limits of 0.33 and 0.6, a wish of 0.7 shows as 0.6.
    gameZoom_ = zoom;
    desiredZoom_ = std::clamp(zoom, minZoom_, maxZoom_);
}

void Camera::setGameZoomExplicit(double zoom) {
    setGameZoom(zoom);
    zoomAboutAnchor(desiredZoom_);
}

void Camera::resetOrientation() {
    minZoom_ = 0.33;
    maxZoom_ = 0.6;
    screenOffset_ = {0, 120};
    setGameZoomExplicit(gameZoom_);
    snap();
}

void Camera::glideZoom() {
    constexpr double SHARE_PER_MS = 0.004;
    constexpr double SMALLEST_STEP = 1e-6;
    // At 16 ms a frame this covers 6.4% of the remaining gap; the cap keeps a very long frame from
    // overshooting.
    const double step = (desiredZoom_ - xScale) * std::min(1.0, SHARE_PER_MS * g_msPerFrame);
    // Steps that shrink for ever would never arrive, so the last one lands exactly on the target,
    // which ends the glide.
    zoomAboutAnchor(std::abs(step) < SMALLEST_STEP ? desiredZoom_ : xScale + step);
}

void Camera::zoomAboutAnchor(double zoom) {
    // The world point under the anchor is noted before the scale changes, and the new position
    // puts it back there.
    const Vec2 held = getWorldCoords(anchor());
    setScale(zoom);
    setPosition(anchor() - held * zoom);
}

void Camera::transitionFrom(Vec2 offset, double time) {
    // The old tween writes to the same value and would fight the new one.
    transition_.cancel();
    transitionOffset_ = offset;
    transitionLeft_ = 1;
    transition_ = tweenValue(transitionLeft_, 0, {.time = time, .easing = Easing::OUT_QUAD});
}

}  // namespace zelkor
