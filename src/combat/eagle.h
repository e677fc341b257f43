// The eagle that catches a falling hero, sets him down in the middle of the pillar and flies away.
#pragma once

#include "frame/audioManager.h"
#include "frame/sprites.h"

namespace zelkor {

class Hero;

// The hero steps it, and destroys it before he goes.
class Eagle final : public Group {
public:
    explicit Eagle(Hero& hero);

    // Answers true at the end of its flight.
    bool enterFrame();
    void destroy();

private:
    enum class Leg { PICKUP, RAISE, DROP, LEAVE };

    // Answers whether it has arrived.
    bool flyTowardsTarget();
    void catchHero();
    void clearRim();
    void setHeroDown();
    void turn(double heading);

    Hero& hero_;
    Sprite& sprite_;
    Channel flapping_;
    Leg leg_ = Leg::PICKUP;
    Vec2 target_;
    Vec2 carryOffset_;         // from the hero in its talons
    double speed_ = 15;        // units in a sixtieth of a second
    double acceleration_ = 7;  // per second
};

// It comes from high above, on the hero's side.
Eagle& createEagle(Hero& hero);

}  // namespace zelkor
