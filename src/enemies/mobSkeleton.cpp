/*
 * Gives skeletons with sword or bow a death they can return from. turnToBone and boneSprite lay
 * the shared traits over either table, and one class supplies the behaviour of both. die enters
 * the dead state but counts the death only after a fall or a critical hit; deadState then leads
 * subState through collapse, lying and rising back to IDLE, or through shattering to removal.
 * isCountedDead tells the final death from the passing one, and both payment and repeated blows
 * depend on it.
 */
#include "enemies/mobSkeleton.h"

#include "arena/game.h"
#include "combat/figures.h"
#include "enemies/mobArcher.h"
#include "profile/dailySacrifice.h"

namespace zelkor {
namespace {

// Serves at creation and again in startRising, so a risen skeleton casts the same shadow as a new
// one.
constexpr double SHADOW_ALPHA = 0.6;

SpriteDescriptor boneSprite(std::string path, std::initializer_list<FacingPose> poses, double dieTime,
                            double fallTime) {
    // The rising plays the frames of the death backwards and ends on frame 1, the first idle
    // frame, so it passes smoothly into standing.
    return figureSprite(std::move(path), 27, poses,
                        {{"die", {21, 22, 23}, dieTime, ONCE},
                         {"shatter", {21, 26, 27}, 350, ONCE},
                         {"resurect", {23, 22, 21, 1}, g_deathAnimationTime, ONCE},
                         {"fall", {24, 25}, fallTime}});
}

// What sets a skeleton apart from the living, whatever it is armed with.
void turnToBone(NpcParams& p) {
    p.name = CreatureName::SKELETON;
    p.health = 1;
    p.shieldHealth = 4;
    p.stunLinearDamping = 7;
    p.stunTime = 600;
    p.stunPerForce = 15;
    p.bleeds = false;
    p.diesFrozen = true;
    p.dropHealth = false;
    p.attackForce = 5.5;
    p.shadowOffset = 3;
    p.lungeSound = p.painSound = {};
    p.deathSound = g_sounds->skeletonDie;
    p.fallingSound = g_sounds->boneRattle;
}

// It rises with no hearts, so the next blow fells it again.
class Skeleton final : public Npc {
public:
    explicit Skeleton(NpcParams table) : Npc(std::move(table)) { shadow->alpha = SHADOW_ALPHA; }

    void die() override;
    void instaKill() override;

private:
    // The order matters: the clean-up in deadState tests for COLLAPSED or later, which covers
    // every step but the first.
    enum { COLLAPSING = 1, COLLAPSED, LYING, RISING, SHATTERING };

    double endSpawn() override { return params.moveDelay; }
    void takeFireDamage() override;
    void deadState() override;
    void payForDeath() override;
    void showDeath() override;

    bool isCriticalDeath() const;
    void collapse();
    void startRising();
    void standUp();

    bool criticalHit_ = false;
};

bool Skeleton::isCriticalDeath() const {
    return frozen || hitBy == HitKind::FLYING_SWORD || hitBy == HitKind::DEATH_SPHERE || hitBy == HitKind::FIRE ||
           hitBy == HitKind::INSTA_KILL;
}

// Bones that lie can still slide over the edge.
void Skeleton::die() {
    // Bones that already lie can die once more only by falling, and that second death is the one
    // that counts.
    if (isCountedDead() || (isDead && !isFalling)) return;
    enterDeadState();
    if (isCriticalDeath()) {
        // Thawed only after isCriticalDeath has answered, since being frozen is one of the things
        // it looks for.
        if (frozen) unFreeze();
        criticalHit_ = true;
        g_dailySacrifices->processSkeletonKill(*this);
    }
    if (isFalling) {
        after(10, [this] { dropLootOnce(); });
    } else {
        showDeathEffect();
    }
    if (isFalling || criticalHit_) countDead();
    settleBossFight();
}

void Skeleton::instaKill() {
    // die would turn back at once for bones that lie still, so they are removed directly. Bosses
    // and their spawn take the usual way.
    if (isDead && !isCountedDead() && !isBoss() && !isBossSpawn()) {
        vanish();
    } else {
        Npc::instaKill();
    }
}

// No recent blow shields it from fire.
void Skeleton::takeFireDamage() {
    // Set before the blow, because isCriticalDeath reads it: a skeleton killed by fire shatters
    // and does not rise.
    hitBy = HitKind::FIRE;
    takeDamage({.damage = 1});
}

void Skeleton::deadState() {
    constexpr double RESURECT_TIME = 5000;
    constexpr double RISING_TIME = 800;
    // Bones that neither rise nor reach the ground below are cleared away at last.
    constexpr double CORPSE_LIFETIME = 60000;
    if (!isFalling) settleCorpse();
    if (subState >= COLLAPSED && stateTime > CORPSE_LIFETIME) {
        destroy();
        return;
    }

    // All times count from the moment of death: it collapses after 200 ms, or at once on a
    // critical hit, lies from 1000, starts to rise after 4200 and stands after 5000. A fall holds
    // it at LYING, and SHATTERING has no step here because the fade in collapse destroys it.
    if (subState == COLLAPSING) {
        if (stateTime > 200 || criticalHit_) collapse();
    } else if (subState == COLLAPSED && stateTime > 1000) {
        stopFire();
        subState = LYING;
    } else if (subState == LYING && stateTime > RESURECT_TIME - RISING_TIME && !isFalling) {
        startRising();
    } else if (subState == RISING && stateTime > RESURECT_TIME && !isFalling) {
        standUp();
    }
}

void Skeleton::collapse() {
    showEnd();
    payForDeath();
    subState = criticalHit_ ? SHATTERING : COLLAPSED;
    if (!criticalHit_) return;

    sprite->play("shatter");
    AM->play(g_sounds->shatter);
    tween(*view, {.time = 800, .alpha = 0, .onComplete = [this] { destroy(); }});
}

// Only a death for good scores, and a fall earns no more than a shattering.
void Skeleton::payForDeath() {
    dropLootOnce();
    // Loot falls at the first collapse, but a skeleton that may still rise brings no score yet.
    // This keeps one skeleton from paying again at each collapse.
    if (!isCountedDead()) return;
    g_game->awardScore({x, y - 2}, params.score);
    g_dailySacrifices->processKill(*this);
}

// The bones stay in front of their shadow, which comes back when they rise.
void Skeleton::showDeath() {
    sprite->play("die");
    AM->play(params.deathSound);
}

void Skeleton::startRising() {
    subState = RISING;
    shadow->tween({.time = 800, .delay = 200, .alpha = SHADOW_ALPHA});
    sprite->play("resurect");
    AM->play(g_sounds->skeletonReanimate);
}

void Skeleton::standUp() {
    // Takes back what death changed: the layer, the sensor body and the dead mark. isDead is
    // cleared before the state changes, so IDLE begins with a living creature.
    g_creatureLayer->insert(*view);
    setSensor(false);
    isDead = false;
    changeState(State::IDLE);
}

}  // namespace

Npc& createSkeleton(const SpawnParams& overrides) {
    NpcParams p;
    turnToBone(p);
    p.xp = 15;
    p.speed = variedSpeed(65);
    p.radius = 9.5;
    p.density = 1.1;
    p.outOfBounds = 158;
    p.canParry = true;
    p.attackRadius = 8.5;
    p.attackStart = 650;
    p.defaultSprite = boneSprite("Art/skeleton.png",
                                 {{"idle{}", {1}, {7}, {13}},
                                  {"move{}", {1, 2, 1, 3}, {7, 8, 7, 9}, {14, 15, 14, 16}, 500, FOREVER, 100},
                                  {"attack{}", {4, 5, 6}, {10, 11, 12}, {17, 20, 18, 19, 18}, 450},
                                  {"block{}", {4}, {10}, {17}},
                                  {"hurt{}", {6}, {12}, {18}}},
                                 g_deathAnimationTime, 150);
    return createNPC<Skeleton>(std::move(p), overrides);
}

Npc& createSkeletonArcher(const SpawnParams& overrides) {
    NpcParams p = archerParams();
    // Comes after archerParams so that the bone values win, and before the lines below so that
    // they have the last word.
    turnToBone(p);
    p.xp = 25;
    p.score = 190;
    p.speed = variedSpeed(75);
    p.projectileSpeed = 3.5;
    p.projectileInaccuracy = 25;
    p.defaultSprite = boneSprite("Art/skeletonArcher.png",
                                 {{"idle{}", {1}, {7}, {13}},
                                  {"move{}", {1, 2, 1, 3}, {7, 8, 7, 9}, {14, 15, 14, 16}, 550, FOREVER, 100},
                                  {"attack{}", {4, 5, 5}, {10, 11, 11}, {17, 18, 18}, 350},
                                  {"attack{}2", {5, 5, 5, 6, 1}, {11, 11, 11, 12, 7}, {19, 19, 19, 20, 13}, 700},
                                  {"block{}", {2}, {10}, {16}},
                                  {"hurt{}", {6}, {12}, {20}}},
                                 800, 200);
    return createNPC<Skeleton>(std::move(p), overrides);
}

}  // namespace zelkor
