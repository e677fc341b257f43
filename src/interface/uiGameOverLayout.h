// The places that the parts of the game-over menu share, in content coordinates.
#pragma once

#include "config.h"
#include "platform/display/stage.h"

namespace zelkor::gameOverLayout {

inline constexpr double CENTER_X = config::CONTENT_SIZE.x / 2;
// The line of the main row's buttons, and of the level and class buttons that stand in for them.
inline constexpr double ROW_Y = 191;
// Of the square buttons on that line.
inline constexpr double TILE_SCALE = 0.6;

// The line of the round buttons under the levels or the classes.
inline double footY() {
    return screen().bounds.bottom - 50;
}

}  // namespace zelkor::gameOverLayout
