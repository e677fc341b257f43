// What a leaf of the display list draws itself with, in its own coordinates.
#pragma once

#include <span>

#include "platform/display/color.h"

namespace zelkor {

class Picture;

class Painter {
public:
    // For what is drawn next. The colour fills polygons and tints pictures.
    virtual void setInk(Color color, BlendMode blendMode) = 0;
    virtual void fillConvex(std::span<const Vec2> polygon) = 0;
    // Stretches those pixels of the picture over `place`. None of the pixels around them shows.
    virtual void drawPicture(const Picture& picture, const Box& pixels, const Box& place, Filter filter) = 0;

    virtual ~Painter() = default;
};

}  // namespace zelkor
