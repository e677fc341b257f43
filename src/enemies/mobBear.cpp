/*
 * Runs from one random point to the next and hits what it meets, without aiming at the hero.
 * enemyThink() picks a new goal when the bear is idle, collision() decides whether a contact
 * counts as a charge, and chargeHit() sweeps enemies aside or hits the hero and stuns the bear
 * itself. A growl loops from its spawning until silence() stops it.
 */
#include "enemies/mobBear.h"

#include "arena/game.h"
#include "enemies/charge.h"
#include "platform/random.h"

namespace zelkor {
namespace {

NpcParams bearParams() {
    NpcParams p;
    p.name = CreatureName::BEAR;
    p.xp = 100;
    p.score = 1000;
    p.speed = variedSpeed(130);
    p.startSpeed = 1;
    p.acceleration = 100;
    p.health = 6;
    p.density = 0.8;
    p.radius = 15;
    p.linearDamping = 10;
    p.stunLinearDamping = 7;
    p.resistance = 0.82;
    p.attackForce = 18;
    p.thinkPeriod = 200;
    p.outOfBounds = 145;
    p.msg = "Free Hugs!";
    p.msgTime = 0;
    p.moveSound = AM->load("Sound/footStepsSoft.mp3");
    p.painSound = AM->load("Sound/painDeep.mp3");
    p.deathSound = AM->load("Sound/deathHeavy.mp3");
    p.fallingSound = AM->load("Sound/fallingBear.mp3");
    // The bear is long and stands low in its cell: its shadow runs under the whole body, just below the paws.
    p.shadowOffset = 3;
    p.shadowScale = 2.4;
    p.spriteDirections = 1;
    p.defaultSprite = {.name = "Art/bear.png",
                       .size = 64,
                       .frames = 11,
                       .sheetWidth = 256,
                       .sheetHeight = 192,
                       .sequenceData = {{"idle", {1}, 1, ONCE},
                                        {"hurt", {6}, 1, ONCE},
                                        {"move", {2, 3, 4, 5}, 300},
                                        {"die", {6, 7, 8, 9}, 1500, ONCE},
                                        {"fall", {10, 11}, 110}}};
    return p;
}

class Bear final : public Npc {
public:
    using Npc::Npc;

    // growl_ is emptied as it is read, so destroy() after die() doesn't stop the old channel a
    // second time.
    void silence() override { AM->stop(std::exchange(growl_, std::nullopt)); }

    void die() override {
        Npc::die();
        silence();
    }

    void destroy() override {
        silence();
        Npc::destroy();
    }

private:
    void onSpawn() override { growl_ = AM->play(AM->load("Sound/bearSound.mp3"), {.loops = LOOP_FOREVER}); }

    bool enemyThink(bool force) override {
        constexpr int RANGE = 150;
        updatePlayerDistance();
        if (!force && !isTimeToThink()) return false;
        // A run under way isn't redirected, but lastThink_ moves on all the same.
        if (isIdle()) {
            const Vec2 anywhere{random(-RANGE, RANGE), random(-RANGE, RANGE)};
            const ClampedPoint goal = adjustForOutOfBoundsFirm(anywhere, params.outOfBounds);
            isOutOfBounds = goal.wasOut;
            goTo(goal.point);
        }
        lastThink_ = g_game->time;
        return true;
    }

    void collision(ContactPhase phase, Creature& other) override {
        constexpr double RUN_UP_TIME = 300;
        if (phase == ContactPhase::ENDED) {
            // It has to have run for more than 300 ms; a bear that has just set off does no harm.
            Npc::collision(phase, other);
        } else if (!other.isDead && !frozen && isMoving() && stateTime > RUN_UP_TIME) {
            // The hero is hit even while it touches something else, unless he whirls; others only
            // while it touches nothing.
            if (other.isHero() ? other.state != State::WHIRLWIND : !touchObj_) chargeHit(other);
            touchObj_ = &other;
        }
    }

    void chargeHit(Creature& other) {
        if (!other.canBeAttacked()) return;
        if (!other.isHero()) {
            sweepAside(*this, other, params.attackForce, g_sounds->bearPunch);
            return;
        }
        other.stop();
        g_effects->play(EffectType::PUFF, other);
        // The Ref shows whether the hero still exists when the timer fires. The bear is stunned
        // either way.
        after(1, [this, hero = Ref(&other)] {
            if (hero) bodyHit(*hero);
            stun(400);
        });
    }

    Channel growl_;
};

}  // namespace

Npc& createBear(const SpawnParams& overrides) {
    return createNPC<Bear>(bearParams(), overrides);
}

}  // namespace zelkor
