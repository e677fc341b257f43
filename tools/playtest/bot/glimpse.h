// What the bot sees of the arena in one frame, kept so that it can act on it a reaction time later.
#pragma once

#include <vector>

#include "arena/item.h"
#include "combat/creature.h"
#include "frame/moreMath.h"

namespace zelkor::bot {

// Velocities are in units a second.
struct Mover {
    Vec2 position;
    Vec2 velocity;

    Vec2 positionIn(double ms) const { return position + velocity * (ms / 1000); }
};

enum class Weapon { NONE, BLADE, SHOTS, BODY };

struct Foe : Mover {
    CreatureName name;
    Weapon weapon;
    Vec2 facing;
    double radius;
    double reach;      // the distance between the two centres at which its blade touches the hero
    double knockback;  // how far its blow throws the hero
    bool isBoss;
    bool isBig;
    bool isAttacking;
    bool isHelpless;  // stunned, frozen or still appearing
    bool canBeHit;    // not so while it appears, lies in a heap of bones or stands in a bubble
    bool hasShield;
    bool isGuarding;  // its shield stops a blow from the front
    bool isParrying;  // its blade stops a blow from the front
    bool canParry;
    double vulnerableAt;   // the game time from which a blow wounds it again
    double bladeDownTill;  // the game time until which, having just struck, it can't raise its blade again

    bool isSkeleton() const { return name == CreatureName::SKELETON; }
    // Whether a blow struck along `direction` would be stopped by its shield or its blade. With a `margin` it also
    // is from a little behind, where a turn of the foe puts it.
    bool stops(Vec2 direction, double margin = 0) const {
        return (isGuarding || isParrying) && dot(direction, facing) <= margin;
    }
};

struct Loot {
    Vec2 position;
    ItemName name;
};

struct Glimpse {
    std::vector<Foe> foes;
    std::vector<Mover> shots;
    std::vector<Loot> loot;
    std::vector<Vec2> cakes;

    static Glimpse take(const Creature& hero);
    // Where everything will be if it keeps its course.
    Glimpse after(double ms) const;
};

}  // namespace zelkor::bot
