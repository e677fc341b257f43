/*
 * Lets physics carry a thrown sword until flightTime_ exceeds dartTimeToReturn, then steers it to
 * its owner. Contacts arrive through the body's onCollision and hurt only in THROW and
 * OUT_OF_CONTROL, so on its way back, as a sensor, it cuts nobody. At contact hit notes whether
 * the target blocks or charges, and leaves the damage to a delayed task that goes through the
 * owner. flyingSound_ holds the current flight sound, which the return replaces.
 */
#include "combat/flyingSword.h"

#include <algorithm>

#include "arena/layers.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {

FlyingSword& createFlyingSword(Hero& owner) {
    return g_backgroundLayer->add<FlyingSword>(owner);
}

FlyingSword::FlyingSword(Hero& owner) : Image("Art/flyingSword.png"), owner_(owner) {
    setPosition(owner.position());
    rotation = owner.getAngle();
    Body& blade = addBody({.radius = 5, .bounce = 0.1, .filter = g_heroDamageFilter});
    blade.setLinearDamping(0.05);
    // The mass cancels out in the resulting velocity, so dartImpulse sets the launch speed
    // whatever the blade weighs.
    blade.applyLinearImpulse(owner.dir * blade.mass() * owner.params.dartImpulse);
    blade.onCollision = [this](ContactPhase, Node& other) { collision(other); };

    playFlyingSound("Sound/swordThrow.mp3");
    AM->playOnce("Sound/whooshQuick.mp3");
}

void FlyingSword::enterFrame() {
    if (state_ == Flight::RETURN_TO_OWNER) {
        home();
    } else if (flightTime_ > owner_.params.dartTimeToReturn) {
        flyBackToOwner();
    }
    flightTime_ += g_msPerFrame;
}

void FlyingSword::collision(Node& other) {
    const bool cuts = state_ == Flight::THROW || state_ == Flight::OUT_OF_CONTROL;
    auto* target = dynamic_cast<Creature*>(&other);
    if (!cuts || !target || !target->canBeAttacked()) return;
    hit(*target);

    // Only the first hit finds THROW, so the whirl sounds once however many creatures are struck.
    if (std::exchange(state_, Flight::OUT_OF_CONTROL) == Flight::THROW) AM->playOnce("Sound/swordWhirl.mp3");
    body()->applyAngularImpulse(oneChanceIn(2) ? 0.75 : -0.75);
    after(50, [this] { AM->fadeOut(std::exchange(flyingSound_, std::nullopt), 100); });
}

void FlyingSword::hit(Creature& target) {
    constexpr double CHARGER_STUN = 400;
    // Measured from the owner and not from the blade, so the block and the push depend on where he
    // stands.
    const Vec2 direction = hitDirection(owner_.position(), target.position());
    const double force = owner_.params.dartPushForce;
    const bool isBlocked = target.blocksFrom(direction);
    const bool isCharging = target.state == State::CHARGE;
    target.resetDamageTime();
    target.hitBy = HitKind::FLYING_SWORD;
    if (isBlocked) target.parried = true;

    after(1, [this, victim = Ref(&target), direction, force, isBlocked, isCharging] {
        if (!victim) return;
        if (isBlocked) {
            owner_.hitShield(*victim, {.direction = direction, .damage = 1, .force = force}, true);
        } else {
            owner_.damageEnemy(*victim, {.direction = direction, .damage = 2, .force = force});
        }
        // The victim is tested again because the blow above may have removed it.
        if (isCharging && victim) owner_.pushEnemy(*victim, force, CHARGER_STUN);
    });
}

void FlyingSword::flyBackToOwner() {
    state_ = Flight::RETURN_TO_OWNER;
    body()->setLinearVelocity({});
    body()->setSensor(true);
    playFlyingSound("Sound/swordReturn.mp3");
}

// It comes hilt first, and faster as it nears his hand.
void FlyingSword::home() {
    const double distance = lengthBetween(position(), owner_.position());
    if (distance <= owner_.radius) {
        destroy();
        owner_.returnSword();
        AM->playOnce("Sound/catch.mp3");
        return;
    }
    const Vec2 direction = lineNormalized(position(), owner_.position());
    rotation = angleOf(direction) + 180;
    body()->setAngularVelocity(0);
    // The speed is 300 while he is more than about 83 units away, then rises: 330 at a distance of
    // 50, and towards 375 close by.
    body()->setLinearVelocity(direction * 1.5 * std::max(250 - 0.6 * distance, 200.0));
}

void FlyingSword::comeToRest() {
    state_ = Flight::AT_REST;
    body()->setLinearVelocity({});
    body()->setAngularVelocity(0);
    body()->setSensor(true);
    stopFlyingSound();
}

void FlyingSword::playFlyingSound(std::string_view path) {
    stopFlyingSound();
    flyingSoundLife_.renew();
    const auto forget = [this, life = Ref(&flyingSoundLife_)] {
        if (life) flyingSound_.reset();
    };
    flyingSound_ = AM->play(AM->load(path), {.onComplete = forget});
}

void FlyingSword::stopFlyingSound() {
    // The channel is emptied as it is stopped, so comeToRest followed by destroy does not stop the
    // same one twice.
    AM->stop(std::exchange(flyingSound_, std::nullopt));
}

void FlyingSword::destroy() {
    stopFlyingSound();
    remove();
}

}  // namespace zelkor
