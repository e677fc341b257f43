// Pictures and the sheets that they are cut from. Each file is one texture, loaded once.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/shapes.h"

namespace zelkor {

// A cheap, copyable description of how a file is cut into frames, which count from 1.
class Sheet {
public:
    // Cells run left to right, then top to bottom. Both sizes are in content units, whatever the file's pixels.
    Sheet(std::string_view path, Vec2 cellSize, int frames, Vec2 sheetSize);
    // Frames given in the file's pixels, each as many units as it has pixels.
    Sheet(std::string_view path, std::vector<Box> frames);

    const std::string& path() const;
    int frameCount() const;
};

// A missing or broken file is an `Error` that names its path.
class Image : public Shape {
public:
    // As many units as the file has pixels.
    explicit Image(std::string_view path);
    Image(const Sheet& sheet, int frame);

    Filter filter;  // starts as the stage's `defaultFilter`

    const std::string& path() const;
    int frame() const;
    void setFrame(int frame);

    Box localBounds() const override;
};

}  // namespace zelkor
