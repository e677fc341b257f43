#include "platform/display/plainText.h"

#include <algorithm>
#include <limits>

#include "platform/display/fontFile.h"
#include "platform/display/painter.h"
#include "platform/display/stage.h"

namespace zelkor {
namespace {

const std::optional<FontFile::Glyph>& glyphOf(char character) {
    return g_stage->plainFont().chars[static_cast<unsigned char>(character)];
}

// In pixels of the font.
double measure(std::string_view line) {
    double width = 0;
    for (const char character : line) {
        if (const auto& glyph = glyphOf(character)) width += glyph->xadvance;
    }
    return width;
}

// How much of a paragraph goes on its first line: whole words, or the part that fits of a word that is too long.
std::size_t firstLineLength(std::string_view paragraph, double maxWidth) {
    if (measure(paragraph) <= maxWidth) return paragraph.size();
    std::size_t fitting = 1;
    while (fitting < paragraph.size() && measure(paragraph.substr(0, fitting + 1)) <= maxWidth) ++fitting;
    const std::size_t space = paragraph.rfind(' ', fitting);
    return space == std::string_view::npos ? fitting : space;
}

std::vector<std::string_view> breakIntoLines(std::string_view text, double maxWidth) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, firstLineLength(text.substr(0, text.find('\n')), maxWidth)));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

}  // namespace

PlainText::PlainText(std::string text, double size, std::optional<double> wrapWidth)
    : scale_(size / g_stage->plainFont().size), wrapWidth_(wrapWidth) {
    setText(std::move(text));
}

void PlainText::setText(std::string text) {
    text_ = std::move(text);
    const auto lines = breakIntoLines(text_, wrapWidth_.value_or(std::numeric_limits<double>::infinity()) / scale_);
    const double lineHeight = g_stage->plainFont().lineHeight * scale_;

    size_ = {0, lineHeight * static_cast<double>(std::max<std::size_t>(lines.size(), 1))};
    for (const std::string_view line : lines) size_.x = std::max(size_.x, measure(line) * scale_);

    letters_.clear();
    Vec2 start = -size_ / 2;
    for (const std::string_view line : lines) {
        addLine(line, start);
        start.y += lineHeight;
    }
}

void PlainText::addLine(std::string_view line, Vec2 start) {
    for (const char character : line) {
        const auto& glyph = glyphOf(character);
        if (!glyph) continue;
        if (glyph->frame) {
            const Sheet& page = g_stage->plainFont().spritesheets[static_cast<std::size_t>(glyph->page)];
            const Picture& picture = g_stage->pictures().get(page.path());
            const Vec2 from = start + glyph->offset * scale_;
            const Vec2 to = from + page.frameSize(*glyph->frame) * scale_;
            letters_.push_back(
                {&picture, page.framePixels(*glyph->frame, picture.size()), {from.x, from.y, to.x, to.y}});
        }
        start.x += glyph->xadvance * scale_;
    }
}

Box PlainText::localBounds() const {
    return centeredBox(size_);
}

void PlainText::paintShape(Painter& painter) const {
    for (const Letter& letter : letters_)
        painter.drawPicture(*letter.picture, letter.pixels, letter.place, Filter::NEAREST);
}

}  // namespace zelkor
