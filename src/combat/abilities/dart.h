// DART: the hero stands, aims along an arrow and throws his sword.
#pragma once

#include "combat/abilities/ability.h"

namespace zelkor {

class FlyingSword;

// The node is the arrow, in the hero's view.
class Dart final : public Ability {
public:
    explicit Dart(Hero& hero);

    bool isAiming() const { return isVisible; }
    // Steering turns the hero where he stands.
    bool allowDirectionChangeOnly() const { return windUp_.isPending(); }

    void cast() override;
    void enterFrame() override;
    // At his death: a throw still to come is called off, and a sword in the air stops where it is.
    void putDown();
    void destroy() override;

private:
    void windUp();
    void letFly();

    Task windUp_;
    Task letFly_;
    Ref<FlyingSword> sword_;
};

}  // namespace zelkor
