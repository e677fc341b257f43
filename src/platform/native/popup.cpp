#include "platform/native/popup.h"

#include <algorithm>
#include <cmath>

#include "platform/display/plainText.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/popupStyle.h"

namespace zelkor {

using namespace popupStyle;

namespace {

constexpr double MARGIN = 16;
constexpr double BUTTON_HEIGHT = 30;
constexpr double NARROWEST_BUTTON = 90;

constexpr Color SHADE{6, 8, 20, 170};
constexpr Color SELECTED_BUTTON{62, 104, 190};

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
    params.addContent(panel);
    addButtons(panel, std::move(params.buttons), below(panel).y + (GAP + BUTTON_HEIGHT) / 2);
    addBackdrop(panel, MARGIN);
    panel.place(Anchor::CENTER, whole.center());
    panel.setScale(std::min(1.0, whole.height() / panel.height()));
    select(0);

    g_input->beginModal({.owner = this,
                         .onTouch = [this](const TouchEvent& event) { handleTouch(event); },
                         .onKey = [this](const KeyEvent& event) { handleKey(event); },
                         .onAxis = [this](const AxisEvent& event) { handleAxis(event); }});
}

void Popup::addButtons(Group& panel, std::vector<std::string> labels, double middle) {
    if (labels.empty()) labels.emplace_back("OK");
    double width = NARROWEST_BUTTON;
    for (std::string& text : labels) {
        buttons_.push_back(
            {panel.add<Rect>(Vec2{}, FIELD, ROUNDING), panel.add<PlainText>(std::move(text), TEXT_SIZE)});
        width = std::max(width, buttons_.back().label.width() + 2 * GAP);
    }
    Vec2 center{-(width + GAP) * static_cast<double>(buttons_.size() - 1) / 2, middle};
    for (const Button& button : buttons_) {
        button.face.setSize({width, BUTTON_HEIGHT});
        button.face.setPosition(center);
        button.label.setPosition(center);
        center.x += width + GAP;
    }
}

void Popup::select(int index) {
    selected_ = std::clamp(index, 0, static_cast<int>(buttons_.size()) - 1);
    for (const Button& button : buttons_) {
        const bool isSelected = &button == &buttons_[selected_];
        button.face.fillColor = isSelected ? SELECTED_BUTTON : FIELD;
        button.face.setStroke(EDGE, isSelected ? GOLD : FIELD_EDGE);
        button.label.fillColor = isSelected ? Color{} : TEXT;
    }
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
        pressed_ = under;
        if (under) select(*under);
    }
    if (event.phase == TouchPhase::ENDED && under && under == pressed_) answer(*under + 1);
    if (event.isOver()) pressed_.reset();
}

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
    const int direction = std::abs(event.value) < STICK_THRESHOLD ? 0 : static_cast<int>(std::copysign(1, event.value));
    if (direction != stickDirection_) select(selected_ + direction);
    stickDirection_ = direction;
}

void Popup::answer(int number) {
    remove();
    if (asker_ && onAnswer_) onAnswer_(number);
}

}  // namespace zelkor
