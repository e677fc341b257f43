// The berserker: a soldier who now and then rages and charges.
#pragma once

#include "enemies/mobSoldier.h"

namespace zelkor {

struct ChargeParams {
    int chargeVsAttackProb = 10;  // percent of its attacks that become a charge
    int chargeVsPursueProb = 21;
    // Counted from the start of one charge to the earliest start of the next.
    double chargeRecharge = 7000;
    double chargeDelay = 1100;  // the rage before the dash
    double chargeDelayRandom = 600;
    double chargeSpeed = 200;
    int chargeDmg = 1;
    double chargeForce = 12;
    double chargeRest = 1000;
};

class Berserker final : public Soldier {
public:
    Berserker(NpcParams table, const ChargeParams& charge);

    void setMovementFacing() override;
    // From the rage to the end of the slide a stun can't break the charge.
    bool canBeStunned() const override { return Soldier::canBeStunned() && state != State::CHARGE; }

private:
    // The steps of State::CHARGE, in order. ownState() does nothing for 0, so subState must be 1
    // when the state is entered; isCharging() needs DASHING and SLIDING to stay last.
    enum { STARTING = 1, RAGING, DASHING, SLIDING };

    double endSpawn() override;
    void onStunnedAgain() override;
    double AIattack(const AIDecision& decision) override;
    double AIpursue(const AIDecision& decision) override;
    void ownState() override;
    void collision(ContactPhase phase, Creature& other) override;

    bool startsCharge(const AIDecision& decision, int chance);
    void rage();
    void startDash();
    Vec2 aimAt(const Hero& hero) const;
    void endDash();
    void chargeHit(Creature& other);
    bool isCharging() const { return state == State::CHARGE && subState >= DASHING; }

    ChargeParams charge_;
    // Not always a real moment: onStunnedAgain() shifts it back to shorten the wait.
    double lastCharge_;
    // Drawn anew for each charge, and compared with stateTime.
    double rageTime_ = 0;
};

SpriteDescriptor berserkerSprite(std::string path, Pace pace);
NpcParams berserkerParams();

Npc& createBerserker(const SpawnParams& overrides);

}  // namespace zelkor
