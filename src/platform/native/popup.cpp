/*
 * Puts a modal popup on the stage's overlay, with content that the caller draws and a row of
 * buttons. The constructor adds the title, the content and the buttons in turn, then the backdrop,
 * and begins the modal once the panel is complete. Touch, keys and stick share `selected_`, and
 * end in `answer` with the button's index plus one, or 0 for a dismissal.
 */
#include "platform/native/popup.h"

#include <algorithm>
#include <cmath>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/popupStyle.h"

namespace zelkor {

using namespace popupStyle;

namespace {

constexpr double MARGIN = 16;
constexpr double NARROWEST_BUTTON = 90;

constexpr Color SHADE{6, 8, 20, 170};

constexpr int DISMISSED = 0;
constexpr int HORIZONTAL_AXIS = 1;
constexpr double STICK_THRESHOLD = 0.5;

}  // namespace

void showPopup(Owner& asker, PopupParams params) {
    g_stage->overlay().add<Popup>(asker, std::move(params));
}

Popup::Popup(Owner& asker, PopupParams params) : asker_(&asker), onAnswer_(std::move(params.onAnswer)) {
    const Box whole = screen().bounds;
    add<Rect>(Vec2{whole.width(), whole.height()}, SHADE).setPosition(whole.center());

    Group& panel = add<Group>();
    addParagraph(panel, std::move(params.title), TITLE_SIZE, GOLD);
    // Runs once, before `showPopup` returns, so it may refer to the caller's locals. The buttons
    // go below whatever it added.
    params.addContent(panel);
    addButtons(panel, std::move(params.buttons), below(panel).y + (GAP + buttonHeight()) / 2);
    addBackdrop(panel, MARGIN);
    panel.place(Anchor::CENTER, whole.center());
    // Needs the backdrop in place, as that counts towards the height. A panel 800 high on a screen
    // of 640 shrinks to 0.8, and a smaller one keeps its size.
    panel.setScale(std::min(1.0, whole.height() / panel.height()));
    // Counts from 1 like the answers, so 2 selects index 1.
    select(params.safeButton - 1);

    g_input->beginModal({.owner = this,
                         .onTouch = [this](const TouchEvent& event) { handleTouch(event); },
                         .onKey = [this](const KeyEvent& event) { handleKey(event); },
                         .onAxis = [this](const AxisEvent& event) { handleAxis(event); }});
}

void Popup::addButtons(Group& panel, std::vector<std::string> labels, double middle) {
    if (labels.empty()) labels.emplace_back("OK");
    double width = NARROWEST_BUTTON;
    std::vector<Shape*> captions;
    for (std::string& text : labels) {
        // Each caption gets a group of its own, which its face joins in the second pass so that
        // both move together. The faces wait because they all take the widest button's width.
        captions.push_back(&addLine(panel.add<Group>(), std::move(text), TEXT_SIZE, TEXT, Anchor::CENTER, {}));
        width = std::max(width, buttonWidth(captions.back()->width()));
    }
    Vec2 center{-(width + GAP) * static_cast<double>(captions.size() - 1) / 2, middle};
    for (Shape* caption : captions) {
        Group& button = *caption->parent();
        Shape& face = addButtonFace(button, width);
        // Added after the caption, so it has to be sent behind it.
        face.toBack();
        button.setPosition(center);
        buttons_.push_back({face, *caption});
        center.x += width + GAP;
    }
}

void Popup::select(int index) {
    // The selection stops at either end of the row and doesn't wrap round.
    selected_ = std::clamp(index, 0, static_cast<int>(buttons_.size()) - 1);
    for (const Button& button : buttons_) showChosen(button.face, button.label, &button == &buttons_[selected_]);
}

std::optional<int> Popup::buttonAt(Vec2 point) const {
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        if (buttons_[index].face.contentBounds().contains(point)) return index;
    }
    return std::nullopt;
}

void Popup::handleTouch(const TouchEvent& event) {
    const std::optional<int> under = buttonAt(event.position);
    if (event.phase == TouchPhase::BEGAN) {
        // Stays empty if the touch began off the buttons, and such a touch can't answer wherever
        // it ends.
        pressed_ = under;
        if (under) select(*under);
    }
    if (event.phase == TouchPhase::ENDED && under && under == pressed_) answer(*under + 1);
    if (event.isOver()) pressed_.reset();
}

// On the press alone: a key that was held before the popup opened answers nothing as it is let go.
void Popup::handleKey(const KeyEvent& event) {
    if (event.phase != KeyPhase::DOWN) return;
    const std::string& key = event.keyName;
    if (key == "left" || key == "a") select(selected_ - 1);
    if (key == "right" || key == "d") select(selected_ + 1);
    if (key == "enter" || key == "space" || key == "buttonA") answer(selected_ + 1);
    if (key == "back" || key == "buttonB") answer(DISMISSED);
}

void Popup::handleAxis(const AxisEvent& event) {
    if (event.axis != HORIZONTAL_AXIS) return;
    // Only a change of direction moves the selection, so a stick held over moves it one step.
    // Falling back to 0 selects the same button again.
    const int direction = std::abs(event.value) < STICK_THRESHOLD ? 0 : static_cast<int>(std::copysign(1, event.value));
    if (direction != stickDirection_) select(selected_ + direction);
    stickDirection_ = direction;
}

void Popup::answer(int number) {
    remove();
    // If the asker is gone, the popup still closes but reports nothing.
    if (asker_ && onAnswer_) onAnswer_(number);
}

}  // namespace zelkor
