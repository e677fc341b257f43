// Random touches, keys, suspends and resumes, anywhere and at any moment, to shake out what no script would try.
#pragma once

namespace zelkor {

class Playtest;

// The playtest's seed decides every move. It never confirms quitting, and ends resumed, with nothing held.
void playMonkey(Playtest& game, double ms);

}  // namespace zelkor
