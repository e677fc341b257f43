// The share button, which posts a message with a picture of the screen.
#pragma once

#include <string>

namespace zelkor {

class Button;
class Group;
class Node;

// Where the game is to be had on this platform; empty when the settings don't say.
std::string gameLink();

// For the picture alone, `menuUI` is hidden and `menu` moved down. Null when the device can't share.
Button* createTweatButton(Group& parent, std::string message, std::string link, Node* menuUI = nullptr,
                          Node* menu = nullptr);

}  // namespace zelkor
