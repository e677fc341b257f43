// The pause panel's other face: the high score, the game service, the switches, resetting the player and the credits.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

Group& createSettingsScreen(Group& panel);

}  // namespace zelkor
