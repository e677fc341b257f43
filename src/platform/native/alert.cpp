/*
 * Builds a modal panel over a shaded screen and turns touches, keys and stick movement into one
 * numbered answer. The constructor stacks title, message and buttons downwards, fits a backdrop
 * round them, centres the result and then takes over the input. The input handlers share the
 * `selected_` index, which `select` keeps in range, and end in `answer`, which removes the alert
 * before it calls back.
 */
#include "platform/native/alert.h"

#include <algorithm>
#include <cmath>

#include "platform/display/plainText.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"

namespace zelkor {
namespace {

constexpr double WRAP_WIDTH = 400;
constexpr double MARGIN = 16;
constexpr double GAP = 10;
constexpr double BUTTON_HEIGHT = 30;
constexpr double NARROWEST_BUTTON = 90;
constexpr double PANEL_ROUNDING = 8;
constexpr double BUTTON_ROUNDING = 5;
constexpr Vec2 SHADOW_DROP{0, 4};
constexpr double EDGE = 1;
constexpr double TITLE_SIZE = 27;
constexpr double TEXT_SIZE = 18;

constexpr Color SHADE{6, 8, 20, 170};
constexpr Color SHADOW{0, 0, 0, 110};
constexpr Color PANEL{30, 34, 58};
constexpr Color GOLD{241, 214, 102};
constexpr Color TEXT{226, 230, 244};
constexpr Color BUTTON{46, 52, 84};
constexpr Color BUTTON_EDGE{86, 96, 142};
constexpr Color SELECTED_BUTTON{62, 104, 190};

// Buttons answer with their index plus one, which leaves 0 free for a dismissal.
constexpr int DISMISSED = 0;
constexpr int HORIZONTAL_AXIS = 1;
constexpr double STICK_THRESHOLD = 0.5;

// Puts a text below `top`, and answers where the next thing goes.
double addText(Group& panel, std::string text, double size, Color color, double top) {
    PlainText& node = panel.add<PlainText>(std::move(text), size, WRAP_WIDTH);
    node.fillColor = color;
    // A text is centred on its `y`: one 30 high with `top` at 0 sits at 15, and the next thing
    // starts at 40.
    node.y = top + node.height() / 2;
    return top + node.height() + GAP;
}

// Goes behind what is on the panel, and is as large as that needs.
void addBackdrop(Group& panel) {
    // Measured before the face and shadow are added, since they would count towards the bounds.
    // Content of 300 by 200 gets a face of 332 by 232.
    const Box content = panel.localBounds();
    const Vec2 size{content.width() + 2 * MARGIN, content.height() + 2 * MARGIN};
    Rect& face = panel.add<Rect>(size, PANEL, PANEL_ROUNDING);
    face.setStroke(EDGE, GOLD);
    face.setPosition(content.center());
    face.toBack();
    Rect& shadow = panel.add<Rect>(size, SHADOW, PANEL_ROUNDING);
    shadow.setPosition(content.center() + SHADOW_DROP);
    // Sent back after the face, so it ends up behind that as well.
    shadow.toBack();
}

}  // namespace

Alert::Alert(std::string title, std::string message, std::vector<std::string> labels, std::function<void(int)> onAnswer)
    : onAnswer_(std::move(onAnswer)) {
    const Box whole = screen().bounds;
    add<Rect>(Vec2{whole.width(), whole.height()}, SHADE).setPosition(whole.center());

    Group& panel = add<Group>();
    double top = addText(panel, std::move(title), TITLE_SIZE, GOLD, 0);
    top = addText(panel, std::move(message), TEXT_SIZE, TEXT, top) + GAP / 2;
    addButtons(panel, std::move(labels), top + BUTTON_HEIGHT / 2);
    addBackdrop(panel);
    panel.place(Anchor::CENTER, whole.center());
    select(0);

    // Comes last, as the handlers need the buttons in place. The alert is named as the owner
    // because the handlers hold a bare `this`.
    g_input->beginModal({.owner = this,
                         .onTouch = [this](const TouchEvent& event) { handleTouch(event); },
                         .onKey = [this](const KeyEvent& event) { handleKey(event); },
                         .onAxis = [this](const AxisEvent& event) { handleAxis(event); }});
}

void Alert::addButtons(Group& panel, std::vector<std::string> labels, double middle) {
    // `select` clamps to the last button, so there must be at least one.
    if (labels.empty()) labels.emplace_back("OK");
    double width = NARROWEST_BUTTON;
    for (std::string& text : labels) {
        // The braces are evaluated left to right, so each face is added before its label and lies
        // under it. Its size waits until the widest label is known.
        buttons_.push_back(
            {panel.add<Rect>(Vec2{}, BUTTON, BUTTON_ROUNDING), panel.add<PlainText>(std::move(text), TEXT_SIZE)});
        width = std::max(width, buttons_.back().label.width() + 2 * GAP);
    }
    // Centres the row on 0: three buttons of width 90 stand at -100, 0 and 100.
    Vec2 center{-(width + GAP) * static_cast<double>(buttons_.size() - 1) / 2, middle};
    for (const Button& button : buttons_) {
        button.face.setSize({width, BUTTON_HEIGHT});
        button.face.setPosition(center);
        button.label.setPosition(center);
        center.x += width + GAP;
    }
}

void Alert::select(int index) {
    selected_ = std::clamp(index, 0, static_cast<int>(buttons_.size()) - 1);
    for (const Button& button : buttons_) {
        const bool isSelected = &button == &buttons_[selected_];
        button.face.fillColor = isSelected ? SELECTED_BUTTON : BUTTON;
        button.face.setStroke(EDGE, isSelected ? GOLD : BUTTON_EDGE);
        button.label.fillColor = isSelected ? Color{} : TEXT;
    }
}

std::optional<int> Alert::buttonAt(Vec2 point) const {
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        if (buttons_[index].face.contentBounds().contains(point)) return index;
    }
    return std::nullopt;
}

// A button answers if the touch both began and ended on it. Sliding off and back still counts.
void Alert::handleTouch(const TouchEvent& event) {
    const std::optional<int> under = buttonAt(event.position);
    if (event.phase == TouchPhase::BEGAN) {
        pressed_ = under;
        if (under) select(*under);
    }
    if (event.phase == TouchPhase::ENDED && under && under == pressed_) answer(*under + 1);
    if (event.isOver()) pressed_.reset();
}

void Alert::handleKey(const KeyEvent& event) {
    if (event.phase != KeyPhase::DOWN) return;
    const std::string& key = event.keyName;
    if (key == "left" || key == "a") select(selected_ - 1);
    if (key == "right" || key == "d") select(selected_ + 1);
    if (key == "enter" || key == "space" || key == "buttonA") answer(selected_ + 1);
    if (key == "back" || key == "buttonB") answer(DISMISSED);
}

void Alert::handleAxis(const AxisEvent& event) {
    if (event.axis != HORIZONTAL_AXIS) return;
    // One push moves one step: values of 0.3, 0.7 and 0.9 give 0, 1 and 1, and the change to 1
    // alone moves the selection. Returning below 0.5 readies the stick for another step.
    const int direction = std::abs(event.value) < STICK_THRESHOLD ? 0 : static_cast<int>(std::copysign(1, event.value));
    if (direction != stickDirection_) select(selected_ + direction);
    stickDirection_ = direction;
}

void Alert::answer(int number) {
    remove();
    onAnswer_(number);
}

}  // namespace zelkor
