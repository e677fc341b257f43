/*
 * Lays text out when it changes, so that painting only draws finished letters. `setText` breaks
 * the text into lines, measures them in the font's own pixels, scales them to content units and
 * places them from the top left of a block centred on the origin.
 */
#include "platform/display/plainText.h"

#include <algorithm>
#include <limits>

#include "platform/display/letters.h"
#include "platform/display/stage.h"

namespace zelkor {

PlainText::PlainText(std::string text, double size, std::optional<double> wrapWidth)
    : scale_(size / g_stage->plainFont().size), wrapWidth_(wrapWidth) {
    setText(std::move(text));
}

void PlainText::setText(std::string text) {
    text_ = std::move(text);
    const FontFile& font = g_stage->plainFont();
    // The limit is in font pixels: 200 units at a scale of 0.5 allow 400.
    const auto lines =
        breakIntoLines(font, text_, wrapWidth_.value_or(std::numeric_limits<double>::infinity()) / scale_);
    const double lineHeight = lineSpacing(font, lines) * scale_;

    // With no lines at all, the height is still that of one.
    size_ = {0, lineHeight * static_cast<double>(std::max<std::size_t>(lines.size(), 1))};
    for (const std::string_view line : lines) size_.x = std::max(size_.x, measure(font, line) * scale_);

    letters_.clear();
    Vec2 start = -size_ / 2;
    for (const std::string_view line : lines) {
        addLetters(font, line, start, scale_, letters_);
        start.y += lineHeight;
    }
}

Box PlainText::localBounds() const {
    return centeredBox(size_);
}

void PlainText::paintShape(Painter& painter) const {
    drawLetters(painter, letters_);
}

}  // namespace zelkor
