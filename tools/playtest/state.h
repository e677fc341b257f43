// The state of the running game, as one line of JSON.
#pragma once

#include <string>

namespace zelkor {

class Playtest;

std::string describeState(const Playtest& game);

}  // namespace zelkor
