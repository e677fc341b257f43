// The sheets of the heroes, and of the enemies and bosses of human shape.
#pragma once

#include "paint/gallery.h"

namespace forge {

void paintHeroes(Gallery& gallery);
void paintFoes(Gallery& gallery);

}  // namespace forge
