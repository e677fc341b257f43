// Casts the typeface into the game's bitmap fonts: BMFont text files and their page images.
#pragma once

#include "paint/gallery.h"

namespace forge {

void addFonts(Gallery& gallery);

}  // namespace forge
