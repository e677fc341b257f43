/*
 * Layers each button face from the bottom up: a drop shadow, a solid rim, a bevel over the rim
 * alone, then the enamel field. Sizes are worked inwards from the canvas, leaving a margin for the
 * outline and the shadow. The caller gets a finished canvas and adds its own emblem or text.
 */
#include "interface/faces.h"

#include <algorithm>
#include <cmath>

namespace forge::ui {
namespace {

constexpr Rgba DROP_SHADOW = rgb(0x1b1428, 110);

// The ramp one shade darker, which leaves the lightest shades to whatever stands on it.
Ramp deepened(const Ramp& shades) {
    return {shades[0], mix(shades[0], shades[1], 0.6), mix(shades[1], shades[2], 0.3), mix(shades[1], shades[2], 0.75),
            shades[3]};
}

void mount(const Easel& easel, const Shape& outline, const Ramp& rim) {
    easel.moved(0, 2).flat(outline, DROP_SHADOW);
    easel.solid(outline, rim);
}

}  // namespace

Canvas medallion(int size, const Ramp& rim, const Ramp& enamel) {
    Canvas face(size, size);
    const Easel easel(face);
    // At size 80 the radius is 37, and the shadow, 2 lower, ends at 40 + 2 + 37 = 79, still inside
    // the canvas.
    const double radius = size / 2.0 - 3;
    const double field = radius - 5;
    const Ramp shades = deepened(enamel);
    mount(easel, disc(radius), rim);
    easel.bevelled(ring(field, radius), rim);
    easel.solid(disc(field), shades);
    easel.flat(disc(field - 2), shades[2]);
    easel.flat(disc(field - 2) & disc(field * 1.3, {-field * 0.3, -field * 1.1}), shades[3]);
    for (int degrees = 0; degrees < 360; degrees += 90) {
        easel.turned(degrees).moved(0, 2 - radius).solid(plate(8, 8, 4), rim);
    }
    return face;
}

Shape tileShape(int size) {
    return plate(size - 6, size - 6, 6);
}

Canvas tile(int size, const Ramp& rim, const Ramp& enamel) {
    constexpr int RAYS = 12;
    Canvas face(size, size);
    const Easel easel(face);
    const Shape field = plate(size - 14, size - 14, 5);
    mount(easel, tileShape(size), rim);
    easel.bevelled(tileShape(size) - field, rim);
    easel.solid(field, enamel);
    easel.shaded(field, [&](Vec point) {
        const bool onRay = std::cos(std::atan2(point.y, point.x) * RAYS) > 0;
        // Rounding cuts the glow into bands of a third. At the centre a ray gives 5.9, so 6 / 3 =
        // 2, the bright end; the corners of large tiles fall below zero, which max catches.
        const double glow = std::round(5 - point.length() * 10 / size + (onRay ? 0.9 : 0)) / 3;
        return glow < 1 ? mix(enamel[0], enamel[1], std::max(glow, 0.0)) : mix(enamel[1], enamel[2], glow - 1);
    });
    return face;
}

Canvas plaque(int width, int height, const Ramp& rim, const Ramp& enamel) {
    Canvas face(width, height);
    // One up, which puts the top of the outline shape at row 1 and leaves room at the foot for the
    // shadow.
    const Easel easel = Easel(face).moved(0, -1);
    const Shape outline = plate(width - 2, height - 4, 6);
    const Shape field = plate(width - 10, height - 12, 4);
    mount(easel, outline, rim);
    easel.bevelled(outline - field, rim);
    easel.solid(field, deepened(enamel));
    return face;
}

}  // namespace forge::ui
