// The group portrait in the documentation: everyone in the game, on the pillar.
#pragma once

#include "paint/gallery.h"

namespace forge {

// The gallery must hold the cast and the arena already.
Canvas castPicture(const Gallery& gallery);

}  // namespace forge
