// The HUD's face of an equipped power: a button that fires an ability and shows its cooldown, or a trait's icon.
#pragma once

#include <optional>

#include "interface/button.h"
#include "profile/powerItem.h"

namespace zelkor {

class PowerButton final : public Button {
public:
    static constexpr double TRAIT_SCALE = 0.65;

    const PowerItem& item;

    PowerButton(const PowerItem& power, bool startCharging);

    // Shows the cross, and lets the button be tapped past the panel that holds the focus.
    void offerRemoval(bool on);

    // Uses the ability if it is ready and the hero can.
    void fireAbilityButton();
    bool isRecharging() const { return readyTime_.has_value(); }
    void enterFrame();

    void flash();
    // Draws a dot for each of the item's upgrades.
    void addPowerLevel();

private:
    bool isAbility() const { return item.type == PowerType::ABILITY; }
    void addCooldownOverlay();
    void addRemoveIcon();
    void onReleased();
    void recharge();
    void rechargeComplete();
    void showBolt();
    void flashTo(double peak, double holdTime, double fadeTime);
    void addTutorialArrow();
    void showArrowOnceEnemiesCome();

    Image* overlay_ = nullptr;
    Image* removeIcon_ = nullptr;
    Image* flash_ = nullptr;
    Group* levelPoints_ = nullptr;
    Ref<Image> bolt_;
    Tween cooldown_;
    std::optional<double> readyTime_;  // on the game clock
};

}  // namespace zelkor
