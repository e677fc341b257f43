// The save format: the profile as one flat record of keys and values.
#pragma once

#include "platform/storage/storage.h"

namespace zelkor {

class Player;

Record writeRecord(const Player& player);

// Replaces the profile's saved values, powers and slots. Any record gives a playable profile: a value that is missing
// or of the wrong type is a new player's, and one that is out of range is clamped.
void readRecord(const Record& record, Player& player);

}  // namespace zelkor
