/*
 * A sheet turns a frame number into a box, and an image draws the pixels in that box. Copies of a
 * sheet share one unchanging layout, so passing sheets about never copies the boxes. At each
 * painting the box is converted to pixels of the picture's real size and stretched over the
 * image's local bounds. The stage must exist before an image is made, since its pictures and
 * default filter come from there.
 */
#include "platform/display/image.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/display/painter.h"
#include "platform/display/stage.h"

namespace zelkor {
namespace {

std::vector<Box> cutIntoCells(Vec2 cellSize, int frames, Vec2 sheetSize) {
    constexpr double ROUNDING = 1e-6;
    // The small addend keeps a quotient such as 2.9999999 from being cut to 2 columns. At least
    // one column remains for a sheet narrower than a cell, as the loop divides by this number.
    const int columns = std::max(1, static_cast<int>(sheetSize.x / cellSize.x + ROUNDING));
    std::vector<Box> cells;
    for (int i = 0; i < frames; ++i) {
        const int row = i / columns;
        const Vec2 corner{(i % columns) * cellSize.x, row * cellSize.y};
        cells.push_back({corner.x, corner.y, corner.x + cellSize.x, corner.y + cellSize.y});
    }
    return cells;
}

Sheet wholeFile(std::string_view path) {
    const Vec2 size = g_stage->pictures().get(path).size();
    return {path, {Box{0, 0, size.x, size.y}}};
}

}  // namespace

Sheet::Sheet(std::string_view path, Vec2 cellSize, int frames, Vec2 sheetSize)
    : layout_(
          std::make_shared<Layout>(Layout{std::string(path), cutIntoCells(cellSize, frames, sheetSize), sheetSize})) {}

Sheet::Sheet(std::string_view path, std::vector<Box> frames)
    : layout_(std::make_shared<Layout>(Layout{std::string(path), std::move(frames), std::nullopt})) {}

Vec2 Sheet::frameSize(int frame) const {
    const Box& box = frameBox(frame);
    return {box.width(), box.height()};
}

Box Sheet::framePixels(int frame, Vec2 fileSize) const {
    const Box& box = frameBox(frame);
    const Vec2 size = layout_->size.value_or(fileSize);
    // Edges are rounded, not widths, so that cells side by side still meet without a gap or an
    // overlap. In a file of twice the content size, a cell from 10 to 20 covers pixels 20 to 40.
    const auto column = [&](double x) { return std::round(x * fileSize.x / size.x); };
    const auto row = [&](double y) { return std::round(y * fileSize.y / size.y); };
    return {column(box.left), row(box.top), column(box.right), row(box.bottom)};
}

void Sheet::requireFrame(int frame) const {
    if (frame < 1 || frame > frameCount()) throw Error(fmt::format("{} has no frame {}", path(), frame));
}

const Box& Sheet::frameBox(int frame) const {
    requireFrame(frame);
    return layout_->frames[static_cast<std::size_t>(frame - 1)];
}

Image::Image(std::string_view path) : Image(wholeFile(path), 1) {}

Image::Image(const Sheet& sheet, int frame)
    : filter(g_stage->defaultFilter), sheet_(sheet), picture_(g_stage->pictures().get(sheet.path())), frame_(frame) {
    sheet_.requireFrame(frame);
}

void Image::setFrame(int frame) {
    // The check comes first, so a bad number throws and leaves the old frame showing.
    sheet_.requireFrame(frame);
    frame_ = frame;
}

Box Image::localBounds() const {
    return centeredBox(sheet_.frameSize(frame_));
}

void Image::paintShape(Painter& painter) const {
    painter.drawPicture(picture_, sheet_.framePixels(frame_, picture_.size()), localBounds(), filter);
}

}  // namespace zelkor
