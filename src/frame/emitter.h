// A radial emitter: each particle flies outward in a random direction and fades.
#pragma once

#include <optional>
#include <string>

#include "platform/display/shapes.h"

namespace zelkor {

struct Emitter {
    static constexpr int RANDOM_COMPONENT = -1;

    double radiusRange = 0;  // the mean distance of a flight
    double thickness = 1;    // the side of a square particle
    double particleDuration = 0;
    double initAlpha = 1;
    double endAlpha = 0;
    std::string particleImage;  // in place of the square
    Vec2 particleImageSize;
    std::optional<Color> color;
    bool isactive = true;

    void Activate() { isactive = true; }
    void Deactivate() { isactive = false; }
    void setColor(int red = RANDOM_COMPONENT, int green = RANDOM_COMPONENT, int blue = RANDOM_COMPONENT);
    // Throws one particle, unless the emitter is inactive.
    void emit(Group& group, Vec2 from) const;
};

// An angle of 0 points down the screen.
Vec2 VecFromAngleFixed(double degrees, double length = 1);

}  // namespace zelkor
