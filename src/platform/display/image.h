// Pictures and the sheets that they are cut from. Each file is one texture, loaded once.
#pragma once

#include <memory>
#include <optional>
#include <string>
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

    const std::string& path() const { return layout_->path; }
    int frameCount() const { return static_cast<int>(layout_->frames.size()); }
    // In content units. A frame beyond the sheet is an `Error`.
    Vec2 frameSize(int frame) const;
    // The frame's place in a file of `fileSize` pixels.
    Box framePixels(int frame, Vec2 fileSize) const;
    void requireFrame(int frame) const;

private:
    struct Layout {
        std::string path;
        std::vector<Box> frames;
        std::optional<Vec2> size;  // none when a unit is a pixel
    };

    const Box& frameBox(int frame) const;

    std::shared_ptr<const Layout> layout_;
};

// A missing or broken file is an `Error` that names its path.
class Image : public Shape {
public:
    // As many units as the file has pixels.
    explicit Image(std::string_view path);
    Image(const Sheet& sheet, int frame);

    Filter filter;  // starts as the stage's `defaultFilter`

    const std::string& path() const { return sheet_.path(); }
    const Sheet& sheet() const { return sheet_; }
    int frame() const { return frame_; }
    void setFrame(int frame);

    Box localBounds() const override;

private:
    void paintShape(Painter& painter) const override;

    Sheet sheet_;
    const Picture& picture_;
    int frame_;
};

}  // namespace zelkor
