// BUBBLE: a sphere around the hero in which blows and shots only push him.
#pragma once

#include "combat/abilities/ability.h"

namespace zelkor {

// In the hero's view.
class Bubble final : public Ability {
public:
    using Ability::Ability;

    bool isUp() const { return timeLeft_ > 0; }

    void cast() override;
    void enterFrame() override;

private:
    void form();

    Ref<Sprite> skin_;
    double timeLeft_ = 0;
};

}  // namespace zelkor
