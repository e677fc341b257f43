#include "platform/display/letters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/display/painter.h"
#include "platform/display/stage.h"
#include "platform/utf8.h"

namespace zelkor {
namespace {

// A word too long for a line, such as a web address, breaks after one of these where it can.
constexpr std::string_view BREAKS_AFTER = "/.-?=&";

double advanceOf(const FontFile& font, char32_t letter) {
    const FontFile::Glyph* glyph = font.glyphOf(letter);
    return glyph ? glyph->xadvance : 0;
}

// "unreadable-1" broken after its '-' would show "1." at the head of a line, where it reads as a list.
bool isHyphenBeforeDigit(std::string_view paragraph, std::size_t index) {
    const bool isBeforeDigit =
        index + 1 < paragraph.size() && paragraph[index + 1] >= '0' && paragraph[index + 1] <= '9';
    return paragraph[index] == '-' && isBeforeDigit;
}

bool isBreakAfter(std::string_view paragraph, std::size_t index) {
    return BREAKS_AFTER.find(paragraph[index]) != std::string_view::npos && !isHyphenBeforeDigit(paragraph, index);
}

// A line of nothing but slashes reads as a break of its own.
bool isOnlySlashes(std::string_view line) {
    return line.find_first_not_of('/') == std::string_view::npos;
}

// After the last run of slashes that the first `fitting` bytes hold whole, where more than slashes comes before it.
std::optional<std::size_t> afterLastSlashes(std::string_view paragraph, std::size_t fitting) {
    for (std::size_t mark = fitting; mark > 0; --mark) {
        if (paragraph[mark - 1] != '/' || (mark < paragraph.size() && paragraph[mark] == '/')) continue;
        if (isOnlySlashes(paragraph.substr(0, mark))) return std::nullopt;
        return mark;
    }
    return std::nullopt;
}

// What a break after `mark` bytes begins the next line with, at the least: the name up to the next run of slashes
// with that run, as the next line can break no sooner, or else to the end of the word.
std::string_view nameAfter(std::string_view paragraph, std::size_t mark) {
    const std::size_t slash = paragraph.find('/', mark);
    const std::size_t end =
        std::min(paragraph.find(' ', mark),
                 slash == std::string_view::npos ? std::string_view::npos : paragraph.find_first_not_of('/', slash));
    return paragraph.substr(mark, end == std::string_view::npos ? std::string_view::npos : end - mark);
}

// How much of a paragraph goes on its first line.
std::size_t firstLineLength(const FontFile& font, std::string_view paragraph, double maxWidth) {
    // At least one letter, however narrow the line.
    std::size_t fitting = 0;
    double width = 0;
    for (std::string_view rest = paragraph; !rest.empty(); fitting = paragraph.size() - rest.size()) {
        width += advanceOf(font, takeLetter(rest));
        if (fitting > 0 && width > maxWidth) break;
    }
    if (fitting == paragraph.size()) return fitting;
    if (const std::size_t space = paragraph.rfind(' ', fitting); space != std::string_view::npos) return space;
    // A path breaks after a '/', or a run of them, so that the name after it, a file's above all, stays whole where a
    // line can hold it.
    if (const std::optional<std::size_t> mark = afterLastSlashes(paragraph, fitting);
        mark && measure(font, nameAfter(paragraph, *mark)) <= maxWidth)
        return *mark;
    // The separators are single bytes, so a break after one never splits a letter.
    for (std::size_t mark = fitting; mark > 0; --mark) {
        if (isBreakAfter(paragraph, mark - 1) && !isOnlySlashes(paragraph.substr(0, mark))) return mark;
    }
    // Anywhere else, but still not between the hyphen and its number.
    return fitting > 1 && isHyphenBeforeDigit(paragraph, fitting - 1) ? fitting - 1 : fitting;
}

struct Reach {
    double top = 0;
    double bottom = 0;
};

std::optional<Reach> reachOf(const FontFile& font, const FontFile::Glyph* glyph) {
    if (!glyph || !glyph->frame) return std::nullopt;
    const double top = glyph->offset.y;
    return Reach{top, top + font.spritesheets.at(static_cast<std::size_t>(glyph->page)).frameSize(*glyph->frame).y};
}

Reach reachOf(const FontFile& font, std::string_view line) {
    Reach reach{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    while (!line.empty()) {
        if (const auto letter = reachOf(font, font.glyphOf(takeLetter(line)))) {
            reach = {std::min(reach.top, letter->top), std::max(reach.bottom, letter->bottom)};
        }
    }
    return reach;
}

}  // namespace

double measure(const FontFile& font, std::string_view line) {
    double width = 0;
    while (!line.empty()) width += advanceOf(font, takeLetter(line));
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

double lineSpacing(const FontFile& font, const std::vector<std::string_view>& lines) {
    Reach plain{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (char32_t letter = ' '; letter <= '~'; ++letter) {
        if (const auto reach = reachOf(font, font.chars[letter] ? &*font.chars[letter] : nullptr)) {
            plain = {std::min(plain.top, reach->top), std::max(plain.bottom, reach->bottom)};
        }
    }
    if (!std::isfinite(plain.top)) return font.lineHeight;
    double extra = 0;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const double overlap = reachOf(font, lines[index - 1]).bottom - reachOf(font, lines[index]).top;
        extra = std::max(extra, overlap - (plain.bottom - plain.top));
    }
    return font.lineHeight + extra;
}

void addLetters(const FontFile& font, std::string_view line, Vec2 start, double scale, std::vector<Letter>& letters) {
    while (!line.empty()) {
        const FontFile::Glyph* glyph = font.glyphOf(takeLetter(line));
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
