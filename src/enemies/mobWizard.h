// The wizard, who throws fireballs and blinks out of trouble.
#pragma once

#include "enemies/caster.h"

namespace zelkor {

struct BlinkParams {
    double blinkDistance = 85;  // of a flight on foot
    double blinkTime = 925;
    double blinkCoolDown = 4400;
    double firstBlinkAfter = 1400;
    double flashTime = 400;  // of the flash in which it arrives
};

class Wizard : public Caster {
public:
    Wizard(NpcParams table, const BlinkParams& blink);

    bool changeState(State next) override;

protected:
    void fireProjectile() override;

    BlinkParams blink_;
    double lastBlinkCooldown_;  // the game time of its last blink

private:
    enum { STARTING = 1, GATHERING, FADING, ARRIVED };

    bool isSpellEnding() const override;
    double AIflee(const AIDecision& decision) override;
    void onFall() override;
    void ownState() override;

    bool isBlinkReady() const;
    void startFading(double flashDelay);
    void showArrivalFlash();
    void blink();
    Vec2 blinkGoal(Vec2 anchor) const;

    Image& blinkImage_;
};

SpriteDescriptor wizardSprite(std::string path, double blinkPoseTime);

Npc& createWizard(const SpawnParams& overrides);

}  // namespace zelkor
