// The sheet of button faces that all screens share. A power's frame is its `imageIndex`.
#pragma once

#include "platform/display/image.h"

namespace zelkor {

namespace ButtonFrame {
inline constexpr int CHECK = 1, CROSS = 2, LEADERBOARDS = 3, ACHIEVEMENTS = 4;
inline constexpr int PLUS = 5, INFO = 6, BUY = 7, UPGRADE = 8;
inline constexpr int RESTART = 9, TO_SETTINGS = 10, TO_ABILITIES = 11, HUD_POSITION = 12;
inline constexpr int PRO_TIP = 13, SHARE = 14, UNLOCK = 15, LEVEL = 16;
inline constexpr int ENDLESS = 37, BACK = 38, LOADOUT = 39;
}  // namespace ButtonFrame

// The side of a frame, in content units.
inline constexpr double BUTTON_SIZE = 64;

Sheet buttonSheet();

Image& newButtonImage(Group& parent, int frame);

}  // namespace zelkor
