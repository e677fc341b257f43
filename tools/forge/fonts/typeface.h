// The hand-drawn letters of the game's one typeface.
#pragma once

#include <map>

#include "paint/canvas.h"

namespace forge {

// In font pixels: the squares that the letters are drawn with.
constexpr int CAPITAL_HEIGHT = 11;
constexpr int DESCENDER_DEPTH = 3;
// An accent on a capital stands this far above it.
constexpr int ACCENT_RISE = 3;

// A letter in white, with the top of the capitals in row `rise`.
struct Letterform {
    Canvas shape;
    int rise = 0;
};

// Every printable character of Latin-1 that the typeface draws, but the spaces and "@": those of ASCII, a few letters
// and signs of their own, and the accented letters, each made of its letter and an accent that all of them share.
std::map<char32_t, Letterform> letterShapes();

// Stands for any letter that the typeface lacks: a hollow box as tall as a capital.
Canvas missingLetter();

// The orb that "@" stands for, as tall as a capital.
Canvas powerSign();

}  // namespace forge
