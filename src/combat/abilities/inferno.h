// INFERNO: a cone of flame from the hero's hand that sets enemies alight.
#pragma once

#include "combat/abilities/ability.h"

namespace zelkor {

class Inferno final : public Ability {
public:
    explicit Inferno(Hero& hero);

    void cast() override;
    void enterFrame() override;
    // Whatever else he does, or has done to him, cuts the flame short.
    void onStateChange() override;

private:
    // It keeps the reach that the hero's upgrades give it at its first use.
    void buildSensor();
    void burnDown();
    void finish();
    void switchOff();
    void scorch(Node& other);

    Sprite& flame_;
    bool on_ = false;
    Task endTimer_;
    Task afterglow_;
};

}  // namespace zelkor
