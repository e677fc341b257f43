// A row of billows, lit from the upper left, that thins out towards its ends and its foot.
#pragma once

#include "paint/field.h"

namespace forge::arena {

Canvas cloudBank(int width, int height, int seed);

}  // namespace forge::arena
