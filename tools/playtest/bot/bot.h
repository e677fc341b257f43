// A fair player for tests and for measuring the balance. It reads the game's state, but sees its enemies a reaction
// time late, misjudges its reach a little, and acts through a controller and taps alone.
#pragma once

#include <functional>

namespace zelkor {

class Playtest;
struct SacrificeRow;

// Plays for `ms`, or until the run is over or `isDone`, which is asked every frame. Answers whether `isDone` came true.
// With a daily challenge `playingFor`, it fights as one who takes that challenge on.
bool playBot(
    Playtest& game, double ms, const std::function<bool()>& isDone = [] { return false; },
    const SacrificeRow* playingFor = nullptr);

}  // namespace zelkor
