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

// Text is UTF-8. A letter that the font has no glyph for, such as one beyond Latin-1 or a byte that begins none, is
// drawn as the font's mark, one for each.

// In pixels of the font.
double measure(const FontFile& font, std::string_view line);
// Between words, or within a word too long for a line of its own: after the line's last '/', or run of them, where the
// name that follows fits on a line, so that a file's name is not broken; else after a '/', '.', '-', '?', '=' or '&'
// where the line holds one, anywhere else where it holds none, but never within a letter, nor between a '-' and the
// digit after it, so that a number stays with the name it ends, nor where it would leave the line only slashes.
// Always at a newline.
std::vector<std::string_view> breakIntoLines(const FontFile& font, std::string_view text, double maxWidth);
// How far apart lines are set, in pixels of the font: the line height, or more where a letter taller than the
// capitals, such as an accented one, would come nearer the line above than any two lines of plain letters do.
double lineSpacing(const FontFile& font, const std::vector<std::string_view>& lines);
// Adds the letters of a line whose top left is at `start`, at `scale` units to a pixel of the font.
void addLetters(const FontFile& font, std::string_view line, Vec2 start, double scale, std::vector<Letter>& letters);
void drawLetters(Painter& painter, const std::vector<Letter>& letters);

}  // namespace zelkor
