// Sheets whose frames are one drawing at successive moments.
#pragma once

#include "paint/field.h"

namespace forge::arena {

// A sheet of square cells, two to a row, from the colour at each point of each frame (counted from 0).
inline Canvas animatedField(int cell, int frames, const std::function<Rgba(Vec, int)>& colorAt) {
    std::vector<Canvas> cells;
    cells.reserve(static_cast<std::size_t>(frames));
    for (int frame = 0; frame < frames; ++frame) {
        cells.push_back(paintField(cell, cell, [&](Vec point) { return colorAt(point, frame); }));
    }
    return sheet(cells, 2, 2);
}

// Noise that streams along y by `travel` units in a loop of `phase` from 0 to 1.
inline double streamingNoise(Vec point, double travel, double phase) {
    const double blended = std::lerp(smoothNoise(point + Vec{0, travel * phase}),
                                     smoothNoise(point + Vec{0, travel * (phase - 1)}), phase);
    // Blending two noises flattens them; this gives the contrast back.
    return 0.5 + (blended - 0.5) / std::hypot(phase, 1 - phase);
}

// Fire by its heat from 0 to 1; nothing where it is colder.
inline Rgba fireShade(double heat) {
    return heat <= 0 ? palette::CLEAR : bandedShade(palette::FIRE, 0.13 + heat);
}

}  // namespace forge::arena
