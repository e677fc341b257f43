// The blank faces that all buttons share: a metal rim around a field of enamel.
#pragma once

#include "interface/easel.h"

namespace forge::ui {

// The side of a frame of the button sheet.
constexpr int BUTTON_SIZE = 64;

// Round, for commands.
Canvas medallion(int size, const Ramp& rim, const Ramp& enamel);

// Square with cut corners and a burst of rays, for powers.
Canvas tile(int size, const Ramp& rim, const Ramp& enamel);
Shape tileShape(int size);

// Glossy, of any proportions, for captions and menu entries.
Canvas plaque(int width, int height, const Ramp& rim, const Ramp& enamel);

}  // namespace forge::ui
