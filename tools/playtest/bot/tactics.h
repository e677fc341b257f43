// How the bot fights: whom it goes for, where it steps, and when a swing or an ability is worth it.
#pragma once

#include <optional>

#include "playtest/bot/glimpse.h"
#include "profile/powerItem.h"

namespace zelkor {
class Hero;
struct SacrificeRow;
}  // namespace zelkor

namespace zelkor::bot {

// What it plays for besides the level: a daily challenge that asks for another way of fighting.
enum class Aim {
    LEVEL,
    ACCURACY,   // no swing that fails to wound
    SHIELDS,    // bearers killed with their shields whole
    SKELETONS,  // skeletons shattered, not thrown off
};

Aim aimFor(const SacrificeRow* challenge);

// The answers for one moment. It reads the game and changes nothing.
class Tactics {
public:
    // The sword is ready in `swordWait` ms.
    Tactics(const Hero& hero, Glimpse seen, double swordWait, Aim aim = Aim::LEVEL);

    // A unit vector, or zero to stand.
    Vec2 heading() const;
    // Whether a swing that starts now would land, if the sword were longer by `misjudgement`.
    bool wouldHit(double misjudgement) const;
    bool isWorthUsing(Power ability) const;

private:
    const Foe* chooseTarget() const;
    bool hasOpening() const;
    double reluctanceFor(const Foe& foe) const;
    std::optional<Vec2> chooseLoot() const;
    double detourFor(const Loot& loot) const;
    Vec2 chooseGoal() const;
    Vec2 approach(const Foe& foe) const;

    Vec2 approachForAim(const Foe& foe) const;
    bool isOpen(const Foe& foe) const;
    bool mayStop(const Foe& foe) const;
    bool mustSpare(const Foe& foe) const;

    double swordReach(const Foe& foe) const;
    bool isInsideOf(const Foe& foe) const;
    double distanceTo(Vec2 point) const;
    double dangerAt(Vec2 point) const;
    double dangerFrom(const Foe& foe, Vec2 point) const;
    // What the foes within `range` of `spot` amount to: one for a common foe, more for one that a sword finds hard.
    int weightAround(Vec2 spot, double range) const;

    const Hero& hero_;
    Glimpse seen_;
    Aim aim_;
    bool isSwordNearlyReady_;
    const Foe* target_;
};

}  // namespace zelkor::bot
