#include "platform/display/letters.h"

#include "platform/display/painter.h"
#include "platform/display/stage.h"

namespace zelkor {
namespace {

const std::optional<FontFile::Glyph>& glyphOf(const FontFile& font, char character) {
    return font.chars[static_cast<unsigned char>(character)];
}

// A word too long for a line, such as a web address, breaks after one of these where it can.
constexpr std::string_view BREAKS_AFTER = "/.-?=&";

// How much of a paragraph goes on its first line.
std::size_t firstLineLength(const FontFile& font, std::string_view paragraph, double maxWidth) {
    if (measure(font, paragraph) <= maxWidth) return paragraph.size();
    std::size_t fitting = 1;
    while (fitting < paragraph.size() && measure(font, paragraph.substr(0, fitting + 1)) <= maxWidth) ++fitting;
    if (const std::size_t space = paragraph.rfind(' ', fitting); space != std::string_view::npos) return space;
    const std::size_t mark = paragraph.substr(0, fitting).find_last_of(BREAKS_AFTER);
    return mark == std::string_view::npos ? fitting : mark + 1;
}

}  // namespace

double measure(const FontFile& font, std::string_view line) {
    double width = 0;
    for (const char character : line) {
        if (const auto& glyph = glyphOf(font, character)) width += glyph->xadvance;
    }
    return width;
}

std::vector<std::string_view> breakIntoLines(const FontFile& font, std::string_view text, double maxWidth) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, firstLineLength(font, text.substr(0, text.find('\n')), maxWidth)));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

void addLetters(const FontFile& font, std::string_view line, Vec2 start, double scale, std::vector<Letter>& letters) {
    for (const char character : line) {
        const auto& glyph = glyphOf(font, character);
        if (!glyph) continue;
        if (glyph->frame) {
            const Sheet& page = font.spritesheets.at(static_cast<std::size_t>(glyph->page));
            const Picture& picture = g_stage->pictures().get(page.path());
            const Vec2 from = start + glyph->offset * scale;
            const Vec2 to = from + page.frameSize(*glyph->frame) * scale;
            letters.push_back(
                {&picture, page.framePixels(*glyph->frame, picture.size()), {from.x, from.y, to.x, to.y}});
        }
        start.x += glyph->xadvance * scale;
    }
}

void drawLetters(Painter& painter, const std::vector<Letter>& letters) {
    for (const Letter& letter : letters)
        painter.drawPicture(*letter.picture, letter.pixels, letter.place, Filter::NEAREST);
}

}  // namespace zelkor
