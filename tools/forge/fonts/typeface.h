// The hand-drawn letters of the game's one typeface.
#pragma once

#include <map>

#include "paint/canvas.h"

namespace forge {

// In font pixels: the squares that the letters are drawn with.
constexpr int CAPITAL_HEIGHT = 11;
constexpr int DESCENDER_DEPTH = 3;

// Every printable ASCII character but the space and "@", in white, with the top of the capitals in row 0.
std::map<char, Canvas> letterShapes();

// The orb that "@" stands for, as tall as a capital.
Canvas powerSign();

}  // namespace forge
