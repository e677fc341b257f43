// The device's own popups, drawn over the game and answered by touch, keys or controller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.h"

namespace zelkor {

class Shape;

struct PopupParams {
    std::string title;
    // Adds what stands between the title and the buttons, with the help of `popupStyle`.
    std::function<void(Group& column)> addContent;
    std::vector<std::string> buttons;  // "OK" if there are none
    // Counted from 1: the one that leaves everything as it is, where the highlight starts, so that no stray press of
    // a key does anything.
    int safeButton = 1;
    // Gets the button pressed, counted from 1, or 0 if the popup was dismissed.
    std::function<void(int)> onAnswer;
};

// Modal, and over everything. The answer is dropped if `asker` is gone by then.
void showPopup(Owner& asker, PopupParams params);

// Removes itself when it is answered.
class Popup : public Group {
public:
    Popup(Owner& asker, PopupParams params);

private:
    struct Button {
        Shape& face;
        Shape& label;
    };

    void addButtons(Group& panel, std::vector<std::string> labels, double middle);
    void select(int index);
    std::optional<int> buttonAt(Vec2 point) const;
    void handleTouch(const TouchEvent& event);
    void handleKey(const KeyEvent& event);
    void handleAxis(const AxisEvent& event);
    void answer(int number);

    Ref<Owner> asker_;
    std::function<void(int)> onAnswer_;
    std::vector<Button> buttons_;
    int selected_ = 0;
    std::optional<int> pressed_;
    int stickDirection_ = 0;
};

}  // namespace zelkor
