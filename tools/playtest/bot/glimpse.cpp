/*
 * Copies the live objects of the arena into plain values, so that a snapshot can outlast the
 * objects it was taken from. Glimpse::take walks the game's objects for foes and hostile shots,
 * then the items for loot and cakes; the helpers above it turn a creature's parameters and state
 * into what a fighter needs to know. Glimpse::after works on a copy and leaves the snapshot as it
 * was.
 */
#include "playtest/bot/glimpse.h"

#include "arena/game.h"
#include "combat/projectile.h"
#include "enemies/npc.h"

namespace zelkor::bot {
namespace {

constexpr double KNOCKBACK_PER_FORCE = 6;

Mover moverOf(const GameObject& object) {
    return {object.position(), object.body() ? object.body()->linearVelocity() : Vec2{}};
}

// The order of the tests decides. A creature that charges counts as BODY for as long as the charge
// lasts, even if it shoots at other times, and the two names at the top are harmless whatever
// their parameters say.
Weapon weaponOf(const Npc& npc) {
    using enum CreatureName;
    const CreatureName name = npc.params.name;
    if (name == FLAPPY || name == LOOT_GNOME) return Weapon::NONE;
    if (npc.params.attackWithBody || name == BEAR || npc.state == State::CHARGE) return Weapon::BODY;
    if (npc.params.rangedAttack || name == WIZARD || name == NECROMANCER) return Weapon::SHOTS;
    return Weapon::BLADE;
}

// A dead skeleton stays in the list, and foeOf marks it as helpless and not to be hit. Other dead
// are dropped, and so is whatever falls or has no body, skeletons included.
bool isInTheFight(const Npc& npc) {
    const bool willRise = npc.params.name == CreatureName::SKELETON;
    return npc.hasBody() && !npc.isFalling && (!npc.isDead || willRise);
}

// The values stand in the order of Foe's fields, with the Mover base first. Many neighbours are
// bools, so two swapped by mistake would still compile.
Foe foeOf(const Npc& npc, const Creature& hero) {
    const bool isAway = npc.isDead || npc.state == State::SPAWN;
    const bool isRunningWild = npc.state == State::CHARGE || (npc.params.name == CreatureName::BEAR && npc.isMoving());
    // With the game time at 5000, 300 of rest left and an attack delay of 200, the blade is down
    // till 5500. With no rest left it is 0, which no later time falls below.
    const double rest = npc.restLeft();
    Foe foe{moverOf(npc),
            npc.params.name,
            weaponOf(npc),
            npc.dir,
            npc.radius,
            npc.params.attackDistance + npc.params.attackRadius + hero.radius,
            npc.params.attackForce * KNOCKBACK_PER_FORCE,
            npc.isBoss(),
            npc.isBig(),
            npc.state == State::ATTACK || isRunningWild,
            isAway || npc.frozen || npc.state == State::STUNNED,
            !isAway && !npc.invincible && !(npc.frozen && npc.health == 0),
            npc.hasShield,
            npc.canBlock(),
            npc.isParrying(),
            npc.params.canParry,
            npc.lastDamageTime + g_timeTillNextDamage,
            rest > 0 ? g_game->time + rest + npc.params.attackDelay : 0};
    // What has been knocked back soon stops sliding.
    if (foe.isHelpless) foe.velocity = foe.velocity / 2;
    return foe;
}

}  // namespace

Glimpse Glimpse::take(const Creature& hero) {
    Glimpse seen;
    g_game->forEachObject([&](GameObject& object) {
        if (const auto* npc = dynamic_cast<const Npc*>(&object)) {
            if (isInTheFight(*npc)) seen.foes.push_back(foeOf(*npc, hero));
        } else if (const auto* shot = dynamic_cast<const Projectile*>(&object)) {
            if (shot->on && shot->alignment != Alignment::HERO) seen.shots.push_back(moverOf(*shot));
        }
    });
    for (const Ref<Item>& item : g_game->itemsGroup) {
        // The reference is tested before it is read, since the group may hold empty ones.
        if (!item || item->isFalling) continue;
        // A cake is noted whether or not it can be picked up, because the tactics keep clear of it
        // instead of fetching it.
        if (item->name == ItemName::CAKE) {
            seen.cakes.push_back(item->position());
        } else if (item->canPickUp && (item->name != ItemName::TREASURE_CHEST || hero.treasureKey)) {
            seen.loot.push_back({item->position(), item->name});
        }
    }
    return seen;
}

// At 50 units a second, 200 ms shift a foe by 10. Only positions move: facing, attack state and
// the game times stay as they were seen.
Glimpse Glimpse::after(double ms) const {
    Glimpse later = *this;
    for (Foe& foe : later.foes) foe.position = foe.positionIn(ms);
    for (Mover& shot : later.shots) shot.position = shot.positionIn(ms);
    return later;
}

}  // namespace zelkor::bot
