// The sheets of everyone who walks on two legs and holds a weapon or a grudge.
#pragma once

#include "paint/gallery.h"

namespace forge {

void paintHeroes(Gallery& gallery);
void paintFoes(Gallery& gallery);

}  // namespace forge
