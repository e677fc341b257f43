// Colours and the ways in which they are drawn.
#pragma once

#include "platform/geometry.h"

namespace zelkor {

// Components run from 0 to 255.
struct Color {
    float r = 255;
    float g = 255;
    float b = 255;
    float a = 255;

    constexpr Color() = default;
    template <Number Alpha = int>
    constexpr Color(Number auto red, Number auto green, Number auto blue, Alpha alpha = 255)
        : r(static_cast<float>(red)),
          g(static_cast<float>(green)),
          b(static_cast<float>(blue)),
          a(static_cast<float>(alpha)) {}

    constexpr bool operator==(const Color&) const = default;
};

enum class BlendMode { NORMAL, ADD, MULTIPLY, SCREEN };

enum class Filter { NEAREST, LINEAR };

}  // namespace zelkor
