// Lines of text in a bitmap font: broken to a width, and cut into the pictures of their letters.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/fontFile.h"

namespace zelkor {

class Painter;
class Picture;

struct Letter {
    const Picture* picture;
    Box pixels;
    Box place;
};

// In pixels of the font.
double measure(const FontFile& font, std::string_view line);
// Between words, or within a word too long for a line of its own: after a '/', '.', '-', '?', '=' or '&' where the
// line holds one, anywhere else where it holds none. Always at a newline.
std::vector<std::string_view> breakIntoLines(const FontFile& font, std::string_view text, double maxWidth);
// Adds the letters of a line whose top left is at `start`, at `scale` units to a pixel of the font.
void addLetters(const FontFile& font, std::string_view line, Vec2 start, double scale, std::vector<Letter>& letters);
void drawLetters(Painter& painter, const std::vector<Letter>& letters);

}  // namespace zelkor
