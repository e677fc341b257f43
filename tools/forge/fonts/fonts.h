// Casts the typeface into the game's bitmap fonts: BMFont text files and their page images.
#pragma once

#include "paint/gallery.h"

namespace forge {

void addFonts(Gallery& gallery);

// A line of outlined text for painting into a picture, one pixel to a font pixel.
Canvas lettering(std::string_view text, Rgba upper, Rgba lower);

}  // namespace forge
