// The root of the display list, and the screen that it is drawn on.
#pragma once

#include <string>

#include "platform/display/color.h"
#include "platform/display/node.h"

namespace zelkor {

// In content units. The content area starts at (0, 0) and is centred on a screen that may be wider or taller.
struct Screen {
    Vec2 contentSize;
    Box bounds;    // the whole screen; its left and top are 0 or negative
    Box safeArea;  // the screen less its insets

    Vec2 contentCenter() const { return contentSize / 2; }
};

class Stage : public Group {
public:
    Filter defaultFilter = Filter::LINEAR;

    const Screen& screen() const;

    // Loads a picture now, so that its first use costs nothing.
    void preload(std::string_view path);

    // Draws the stage into a file: a JPEG when the name ends in ".jpg", else a PNG. Answers whether it was written.
    bool capture(const std::string& file);

    int nodeCount() const;
};

extern Stage* g_stage;

inline const Screen& screen() {
    return g_stage->screen();
}

}  // namespace zelkor
