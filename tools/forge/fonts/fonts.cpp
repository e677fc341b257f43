#include "fonts/fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "fonts/typeface.h"

namespace forge {
namespace {

// In font pixels.
constexpr int EM = 18;
constexpr int SPACE_ADVANCE = 4;
constexpr int FIRST_SHADED_ROW = 7;
// A cell holds the widest letter with its outline and drop shadow, and a clear border against bleeding.
constexpr int CELL_WIDTH = 16;
constexpr int CELL_HEIGHT = ACCENT_RISE + CAPITAL_HEIGHT + DESCENDER_DEPTH + 3;

// Printable ASCII and Latin-1, and the mark.
constexpr int PAGE_COLUMNS = 16;
constexpr int PAGE_ROWS = 12;

// The glyph of the mark has the code that stands for a letter that could not be read.
constexpr char32_t MARK = 0xfffd;
constexpr char32_t NO_BREAK_SPACE = 0xa0;

struct Ink {
    Rgba upper;
    Rgba lower;
    Rgba outline = palette::OUTLINE;
    // In font pixels; at 1, neighbours share the outline between them.
    int letterGap = 1;
};

constexpr Ink SHADED_WHITE{palette::WHITE, rgb(0xeadfe6)};
constexpr Ink FLAT_WHITE{palette::WHITE, palette::WHITE};
// Its outline is translucent, so that the letters still read when the text is coloured black.
constexpr Ink PLAIN{palette::WHITE, palette::WHITE, rgb(0x1b1428, 140), 2};
// The title stands on plain black or white, where an outline would only smudge it.
constexpr Ink BARE{palette::WHITE, palette::WHITE, rgb(0xffffff, 0), 2};
constexpr Ink GRAY{rgb(0xdadeea), rgb(0xb9c0d4)};

// Lengths are in pixels of the page image.
struct Cut {
    std::string_view name;
    Ink ink;
    int pixelSize;
    int lineHeight;
    // Wrapped paragraphs set their words half of this apart.
    int base;
    // Where the outline above the capitals starts. The game's layouts expect captions to sit low in their bounds.
    int top;
};

constexpr Cut CUTS[] = {
    {"acknowledge35White", FLAT_WHITE, 2, 30, 16, -2},
    {"acknowledge38White", SHADED_WHITE, 2, 32, 16, -4},
    {"acknowledge38Gray", GRAY, 2, 32, 16, -4},
    {"acknowledge46White", SHADED_WHITE, 3, 44, 24, -9},
    {"plain", PLAIN, 1, EM, 14, 2},
    {"title", BARE, 1, EM, 14, 2},
};

Canvas inked(Canvas shape, Ink ink) {
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            if (shape.at(x, y).a != 0) shape.set(x, y, y < FIRST_SHADED_ROW ? ink.upper : ink.lower);
        }
    }
    return shape;
}

int paintedHeight(const Canvas& shape) {
    int height = 0;
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            if (shape.at(x, y).a != 0) height = y + 1;
        }
    }
    return height;
}

// The letter inside its outline, which is twice as thick below.
Canvas glyph(const Canvas& letter, Ink ink) {
    Canvas result(letter.width() + 2, paintedHeight(letter) + 3);
    for (int y = 0; y < letter.height(); ++y) {
        for (int x = 0; x < letter.width(); ++x) {
            if (letter.at(x, y).a != 0) result.fillRect(x, y, 3, 4, palette::OUTLINE);
        }
    }
    result = inked(result, {ink.outline, ink.outline});
    result.stamp(inked(letter, ink), 1, 1);
    return result;
}

Canvas glowingGlyph(const Canvas& sign) {
    Canvas result(sign.width() + 4, sign.height() + 3);
    result.stamp(sign, 2, 1);
    return result.outlined(palette::BLUE[0]).outlined(withAlpha(palette::ICE[2], 0.4));
}

// As `Letterform`, but outlined.
struct Glyph {
    Canvas picture;
    int rise = 0;
};

std::map<char32_t, Glyph> glyphs(Ink ink) {
    std::map<char32_t, Glyph> result{{' ', {}}, {NO_BREAK_SPACE, {}}, {'@', {glowingGlyph(powerSign())}}};
    for (const auto& [character, letter] : letterShapes()) result[character] = {glyph(letter.shape, ink), letter.rise};
    result[MARK] = {glyph(missingLetter(), ink)};
    return result;
}

int advance(const Canvas& letter, Ink ink) {
    return letter.width() == 0 ? SPACE_ADVANCE : letter.width() - 2 + ink.letterGap;
}

std::string header(const Cut& cut, const Canvas& page, std::size_t glyphCount) {
    return fmt::format(
        "info face=\"Zelkor\" size={} bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 "
        "padding=0,0,0,0 spacing=1,1\n"
        "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
        "page id=0 file=\"{}.png\"\n"
        "chars count={}\n",
        EM * cut.pixelSize, cut.lineHeight, cut.base, page.width(), page.height(), cut.name, glyphCount);
}

void addFont(Gallery& gallery, const Cut& cut) {
    const int size = cut.pixelSize;
    const std::map<char32_t, Glyph> letters = glyphs(cut.ink);
    for (char32_t letter = U'À'; letter <= U'ÿ'; ++letter) {
        if (!letters.contains(letter))
            throw std::runtime_error(fmt::format("U+{:04X} has no glyph", std::uint32_t{letter}));
    }
    if (std::ssize(letters) > PAGE_COLUMNS * PAGE_ROWS) throw std::runtime_error("the letters overflow their page");
    Canvas page(PAGE_COLUMNS * CELL_WIDTH * size, PAGE_ROWS * CELL_HEIGHT * size);
    std::string text = header(cut, page, letters.size());
    int cell = 0;
    for (const auto& [character, letter] : letters) {
        const Canvas& picture = letter.picture;
        if (picture.width() + 1 > CELL_WIDTH || picture.height() + 1 > CELL_HEIGHT) {
            throw std::runtime_error(fmt::format("the glyph of U+{:04X} overflows its cell", std::uint32_t{character}));
        }
        const int x = (cell % PAGE_COLUMNS * CELL_WIDTH + 1) * size;
        const int y = (cell / PAGE_COLUMNS * CELL_HEIGHT + 1) * size;
        ++cell;
        page.stamp(picture.scaled(size), x, y);
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset=0 yoffset={} xadvance={} page=0 chnl=15\n",
                            std::uint32_t{character}, x, y, picture.width() * size, picture.height() * size,
                            cut.top - letter.rise * size, advance(picture, cut.ink) * size);
    }
    gallery.add(fmt::format("Fonts/{}.png", cut.name), page);
    gallery.addText(fmt::format("Fonts/{}.fnt", cut.name), text);
}

}  // namespace

void addFonts(Gallery& gallery) {
    for (const Cut& cut : CUTS) addFont(gallery, cut);
}

Canvas lettering(std::string_view text, Rgba upper, Rgba lower) {
    const Ink ink{upper, lower};
    const std::map<char32_t, Glyph> letters = glyphs(ink);
    Canvas line;
    int pen = 0;
    // Only ASCII, whose letters all stand on the same line.
    for (const char character : text) {
        const Canvas& letter = letters.at(static_cast<unsigned char>(character)).picture;
        Canvas longer(pen + letter.width(), std::max(line.height(), letter.height()));
        longer.stamp(line, 0, 0);
        longer.stamp(letter, pen, 0);
        line = longer;
        pen += advance(letter, ink);
    }
    return line;
}

}  // namespace forge
