// The bat, which flaps towards a point over the hero's head and strikes from there.
#pragma once

#include "enemies/flier.h"

namespace zelkor {

struct FlightParams {
    double airMaxHeight = 50;
    double flapImpulse = 0.6;        // times its density
    double fallingMultiplier = 1.3;  // while it wants to be lower
    double groundDropRate = 0.3;     // the share of the falling speed that pulls it down
    double idleDelay = 400;
    double stunAnglurImpulse = 10;
};

class Bat : public Flier {
public:
    Bat(NpcParams table, const FlightParams& flight);

    void enterFrame() override;
    bool changeState(State next) override;
    void attack() override;
    void stop() override;
    void stun(double ms, bool forced) override;
    HitResult takeDamage(const Blow& blow, const Creature* attacker) override;

private:
    void onSpawn() override;
    void flightMechanics() override;
    bool handleMovement() override;
    double AIpursue(const AIDecision& decision) override;
    void showDeath() override;

    void followGround();
    double steeredSpeed(double across) const;
    double hoverDamping() const { return 0.7 * radius; }

    FlightParams flight_;
    Vec2 home_;  // the point that it hovers towards
};

SpriteDescriptor batSprite(std::string path, double size, double spriteScale);
NpcParams batParams();

Npc& createBat(const SpawnParams& overrides);

}  // namespace zelkor
