/*
 * Keeps each column in two forms: as display children, whose number is the slot count, and as a
 * list of button pointers in slot order. Adding and removing must change both, because the range
 * checks use the one and the indexing uses the other. A button's place follows from its slot and
 * the layout alone, so it can be worked out afresh after a removal or a new layout. While removal
 * is offered, the whole groups hang in the raised layer.
 */
#include "interface/powerColumns.h"

#include "combat/hero.h"
#include "interface/hudLayout.h"
#include "interface/powerButton.h"

namespace zelkor {

PowerColumns::PowerColumns(const HudLayout& layout, Group& left, Group& right, Group& raised)
    : layout_(layout), raised_(raised), abilities_{right, right.add<Group>()}, traits_{left, left.add<Group>()} {}

PowerButton& PowerColumns::addItem(const PowerItem& item, bool startCharging) {
    Column& into = column(item.type);
    PowerButton& button = into.group.add<PowerButton>(item, startCharging);
    into.buttons.push_back(&button);
    // The button is already a child of the group, so the count is its own slot: the third button
    // gets slot 3.
    button.setPosition(slotPosition(item.type, count(item.type)));
    button.offerRemoval(into.group.parent() == &raised_);
    if (g_hero && item.type == PowerType::TRAIT) g_hero->traits.insert(item.name);
    return button;
}

void PowerColumns::remove(PowerType type, int slot) {
    if (slot < 1 || slot > count(type)) return;
    std::vector<PowerButton*>& buttons = column(type).buttons;
    auto next = buttons.begin() + (slot - 1);
    // The name is read through the button, so this must precede its removal. For an ability the
    // erase finds nothing that `addItem` put there.
    if (g_hero) g_hero->traits.erase((*next)->item.name);
    (*next)->remove();
    // `slot` starts at the gap: with slot 2 of 4 removed, the old third and fourth buttons slide
    // to slots 2 and 3.
    for (next = buttons.erase(next); next != buttons.end(); ++next) {
        (*next)->tween({.time = 200, .y = slotPosition(type, slot++).y});
    }
}

void PowerColumns::clear() {
    for (Column* each : {&abilities_, &traits_}) {
        // The list holds plain pointers, which must not outlive the buttons removed next.
        each->buttons.clear();
        each->group.removeChildren();
    }
    if (g_hero) g_hero->traits.clear();
}

PowerButton* PowerColumns::find(Power name) const {
    for (const Column* each : {&abilities_, &traits_}) {
        for (PowerButton* button : each->buttons) {
            if (button->item.name == name) return button;
        }
    }
    return nullptr;
}

int PowerColumns::count(PowerType type) const {
    return (type == PowerType::ABILITY ? abilities_ : traits_).group.numChildren();
}

Vec2 PowerColumns::slotPosition(PowerType type, int slot) const {
    constexpr double HALF = BUTTON_SIZE / 2;
    if (type == PowerType::ABILITY) {
        return {layout_.right() - HALF - 5, layout_.bottomLine() - HALF - 17 - slot * (BUTTON_SIZE - 2)};
    }
    // Traits are drawn smaller than abilities, so their slots stand closer together.
    return {layout_.left() + HALF - 6, layout_.bottomLine() - BUTTON_SIZE - 20 - slot * (BUTTON_SIZE - 20)};
}

void PowerColumns::fireAbilityButton(int slot) {
    if (slot < 1 || slot > count(PowerType::ABILITY)) return;
    abilities_.buttons[static_cast<std::size_t>(slot - 1)]->fireAbilityButton();
}

void PowerColumns::updatePowerLevels() {
    for (PowerButton* button : abilities_.buttons) button->addPowerLevel();
}

void PowerColumns::enablePowersRemoval(bool on) {
    for (Column* each : {&abilities_, &traits_}) {
        (on ? raised_ : each->edge).insert(each->group);
        if (on) each->group.toBack();
        for (PowerButton* button : each->buttons) button->offerRemoval(on);
    }
}

void PowerColumns::layOut() {
    for (const PowerType type : {PowerType::ABILITY, PowerType::TRAIT}) {
        int slot = 1;
        for (PowerButton* button : column(type).buttons) button->setPosition(slotPosition(type, slot++));
    }
}

void PowerColumns::enterFrame() {
    // Traits are left out, as only abilities recharge in play.
    for (PowerButton* button : abilities_.buttons) button->enterFrame();
}

}  // namespace zelkor
