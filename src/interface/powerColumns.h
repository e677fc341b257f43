// The HUD's two columns of equipped powers: abilities on the right, traits on the left. Slots count from 1, upward.
#pragma once

#include <vector>

#include "platform/display/node.h"
#include "profile/powerItem.h"

namespace zelkor {

class HudLayout;
class PowerButton;

// Keeps the hero's `traits` in step with the trait icons.
class PowerColumns {
public:
    // The columns stand in the two edge groups, and in `raised` while removal is offered.
    PowerColumns(const HudLayout& layout, Group& left, Group& right, Group& raised);

    PowerButton& addItem(const PowerItem& item, bool startCharging);
    // The buttons above slide down. An empty slot is left alone.
    void remove(PowerType type, int slot);
    void clear();

    // Nothing when the power is not on the HUD.
    PowerButton* find(Power name) const;
    int count(PowerType type) const;
    Vec2 slotPosition(PowerType type, int slot) const;

    void fireAbilityButton(int slot);
    void updatePowerLevels();
    void enablePowersRemoval(bool on);
    void layOut();
    void enterFrame();

private:
    struct Column {
        Group& edge;
        Group& group;
        std::vector<PowerButton*> buttons;
    };

    Column& column(PowerType type) { return type == PowerType::ABILITY ? abilities_ : traits_; }

    const HudLayout& layout_;
    Group& raised_;
    Column abilities_;
    Column traits_;
};

}  // namespace zelkor
