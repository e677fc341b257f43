/*
 * Throws particles outward from a point. An active emitter picks a direction and an end point,
 * adds a square or a picture to the caller's group, and gives it one tween that moves it, fades it
 * and finally removes it. No particle refers back to the emitter, so switching that off leaves
 * those in flight alone.
 */
#include "frame/emitter.h"

#include "frame/moreMath.h"
#include "platform/display/image.h"
#include "platform/random.h"

namespace zelkor {

namespace {

Color drawColor(Color color) {
    // Drawn anew for each component of each particle: {RANDOM_COMPONENT, 0, 0} gives reds of
    // varying strength.
    const auto draw = [](float component) -> double {
        return component == Emitter::RANDOM_COMPONENT ? random(0, 255) : static_cast<double>(component);
    };
    return {draw(color.r), draw(color.g), draw(color.b)};
}

Shape& addParticle(const Emitter& emitter, Group& group, int angle) {
    if (emitter.particleImage.empty()) {
        Rect& square = group.add<Rect>(Vec2{emitter.thickness, emitter.thickness});
        square.setAnchor(Anchor::TOP_LEFT);
        square.alpha = emitter.initAlpha;
        return square;
    }
    Image& image = group.add<Image>(emitter.particleImage);
    image.setScale(emitter.particleImageSize.x / image.width(), emitter.particleImageSize.y / image.height());
    image.rotation = angle;
    return image;
}

}  // namespace

void Emitter::setColor(int red, int green, int blue) {
    color = Color{red, green, blue};
}

void Emitter::emit(Group& group, Vec2 from) const {
    if (!isactive) return;
    const int angle = random(0, 359);
    // A radiusRange of 100 gives flights of 70 to 130.
    const Vec2 end = from + VecFromAngleFixed(angle, random(0.7 * radiusRange, 1.3 * radiusRange));

    Shape& particle = addParticle(*this, group, angle);
    particle.setPosition(from);
    if (color) particle.fillColor = drawColor(*color);
    particle.tween({.time = particleDuration,
                    .x = end.x,
                    .y = end.y,
                    .alpha = endAlpha,
                    .easing = Easing::OUT_QUAD,
                    .onComplete = [&particle] { particle.remove(); }});
}

Vec2 VecFromAngleFixed(double degrees, double length) {
    // The minus turns the upward zero of vectorFromAngle into a downward one, so 90 points left.
    return -vectorFromAngle(degrees) * length;
}

}  // namespace zelkor
