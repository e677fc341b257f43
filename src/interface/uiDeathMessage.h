// The quip with which the game comments on the end of a run.
#pragma once

#include <string_view>
#include <vector>

namespace zelkor {

class Group;
class Node;

enum class Ending { GENERAL, SOLDIER, FALL, UNHURT_FALL, CAKE, FIRE, BEAR, WIN };

// Read from the hero, so it must be asked before he is taken away.
Ending endingOfLastRun(bool won);

// Each is one to three lines, parted by newlines.
std::vector<std::string_view> messagesFor(Ending ending);

class DeathMessages {
public:
    // Draws a second time when the first draw repeats the last.
    std::string_view draw(Ending ending);

private:
    int lastIndex_ = 0;  // from 1, in whichever list it was
};

// Large, and a little above the middle of the screen.
Node& addDeathMessage(Group& parent, std::string_view message);

}  // namespace zelkor
