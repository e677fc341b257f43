// Reads fonts in the BMFont text format.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/image.h"

namespace zelkor {

// All metrics are in pixels of the page images.
struct FontFile {
    struct Glyph {
        Vec2 offset;
        double xadvance = 0;
        int page = 0;
        std::optional<int> frame;  // none for a character without a picture, such as the space
    };

    double size = 0;
    double lineHeight = 0;
    double base = 0;
    std::optional<double> outline;
    std::vector<Sheet> spritesheets;
    std::array<std::optional<Glyph>, 256> chars;
    // Stands for every letter that has no glyph of its own: its char line is that of U+FFFD.
    std::optional<Glyph> mark;
    std::map<std::pair<unsigned char, unsigned char>, double> kernings;

    // The glyph of a letter, or else the mark; none only when the font has no mark.
    const Glyph* glyphOf(char32_t letter) const;
};

// `folder` is the resource folder of the page images. Characters above 255 but the mark are skipped, as are kernings
// with them; a malformed file is an `Error`.
FontFile parseFontFile(std::string_view text, std::string_view folder);
FontFile readFontFile(std::string_view folder, std::string_view file);

}  // namespace zelkor
