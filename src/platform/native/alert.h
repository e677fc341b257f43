// The device's own alert, drawn over the game and answered by touch, keys or controller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.h"

namespace zelkor {

class PlainText;
class Rect;

// Removes itself when it is answered.
class Alert : public Group {
public:
    Alert(std::string title, std::string message, std::vector<std::string> labels, std::function<void(int)> onAnswer);

private:
    struct Button {
        Rect& face;
        PlainText& label;
    };

    void addButtons(Group& panel, std::vector<std::string> labels, double middle);
    void select(int index);
    std::optional<int> buttonAt(Vec2 point) const;
    void handleTouch(const TouchEvent& event);
    void handleKey(const KeyEvent& event);
    void handleAxis(const AxisEvent& event);
    void answer(int number);

    std::function<void(int)> onAnswer_;
    std::vector<Button> buttons_;
    int selected_ = 0;
    std::optional<int> pressed_;
    int stickDirection_ = 0;
};

}  // namespace zelkor
