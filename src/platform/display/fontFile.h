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
    std::map<std::pair<unsigned char, unsigned char>, double> kernings;
};

// `folder` is the resource folder of the page images. Characters above 255 are skipped; a malformed file is an `Error`.
FontFile parseFontFile(std::string_view text, std::string_view folder);
FontFile readFontFile(std::string_view folder, std::string_view file);

}  // namespace zelkor
