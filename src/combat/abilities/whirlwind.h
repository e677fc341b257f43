// WHIRLWIND: the hero spins, out of harm's way, and strikes everything around him.
#pragma once

#include "combat/abilities/ability.h"
#include "frame/audioManager.h"

namespace zelkor {

class Creature;
class GameObject;

class Whirlwind final : public Ability {
public:
    explicit Whirlwind(Hero& hero);

    void cast() override;
    void enterFrame() override;
    void onStateChange() override { end(); }
    void destroy() override;

private:
    void reachFullSpeed();
    void sweep(GameObject& object);
    void strike(Creature& enemy);
    void end();

    Sprite& swirl_;
    Channel soundChannel_;
};

}  // namespace zelkor
