// The hero's side of his abilities: casting them, and the push that several of them deal.

#include "arena/game.h"
#include "combat/abilities/bubble.h"
#include "combat/abilities/dart.h"
#include "combat/abilities/freezeBlast.h"
#include "combat/abilities/inferno.h"
#include "combat/abilities/pushWave.h"
#include "combat/abilities/whirlwind.h"
#include "combat/hero.h"
#include "combat/projectile.h"
#include "frame/moreMath.h"
#include "services/gameNetworks.h"

namespace zelkor {
namespace {

// Stamps the time even when it refuses, so that something which is pushed on and on is pushed once.
bool admitsPush(double& lastPushTime) {
    return g_game->time - std::exchange(lastPushTime, g_game->time) >= g_timeTillNextPush;
}

}  // namespace

void Hero::buildAbilities() {
    dart_ = &view->add<Dart>(*this);
    bubble_ = &view->add<Bubble>(*this);
    abilities_ = {{Power::PUSH, &g_creatureLayer->add<PushWave>(*this)},
                  {Power::FREEZE, &g_backgroundLayer->add<FreezeBlast>(*this)},
                  {Power::WHIRLWIND, &g_creatureLayer->add<Whirlwind>(*this)},
                  {Power::INFERNO, &g_creatureLayer->add<Inferno>(*this)},
                  {Power::DART, dart_.get()},
                  {Power::BUBBLE, bubble_.get()}};
}

// What would go on acting without him. The freeze blast still lands, and the rest go with his view or his destroy.
void Hero::cleanUp() {
    for (const Power name : {Power::PUSH, Power::INFERNO, Power::WHIRLWIND}) {
        const auto found = abilities_.find(name);
        if (found == abilities_.end()) continue;
        if (found->second) found->second->destroy();
        abilities_.erase(found);
    }
}

void Hero::destroyAbilities() {
    for (const auto& [name, ability] : std::exchange(abilities_, {})) {
        if (ability) ability->destroy();
    }
}

bool Hero::useAbility(Power ability) {
    const bool isReady = isIdle() || (isMoving() && hasSword);
    if (!isReady || !abilities_.contains(ability)) return false;
    stop();
    setDamping(params.linearDamping);
    abilities_.at(ability)->cast();
    return true;
}

bool Hero::isAiming() const {
    return dart_ && dart_->isAiming();
}

void Hero::hold(double ms) {
    isMobile = false;
    holdTimer_.cancel();
    holdTimer_ = after(ms, [this] { release(); });
}

void Hero::release() {
    holdTimer_.cancel();
    isMobile = true;
}

void Hero::strikeCastPose() {
    playPose("cast");
    hold(params.abilityCastingTime);
}

void Hero::updateInvincible() {
    invincible = state == State::EAGLE || (bubble_ && bubble_->isUp());
}

// More than the full force at his feet, and next to none at the end of the wave's reach.
double Hero::pushFalloff(Vec2 point) const {
    const double share = (stats.pushDistance - 0.9 * lengthBetween(position(), point) + 15) / stats.pushDistance;
    return share * share;
}

bool Hero::pushEnemy(Creature& target, double force, double stunMs) {
    if (target.isDead || !target.hasBody() || !admitsPush(target.lastPushTime)) return false;
    const double impulse = target.calculatePushForce(force) * pushFalloff(target.position());
    target.stun(stunMs * target.params.resistance, true);
    target.hitBy = HitKind::PUSH;
    target.body()->applyLinearImpulse(hitDirection(position(), target.position()) * impulse);
    AM->play(g_sounds->pushWhoosh);
    return true;
}

bool Hero::pushEnemy(Projectile& shot, double force) {
    if (!admitsPush(shot.lastPushTime)) return false;
    const double mass = shot.body()->mass();
    const double momentum = length(shot.body()->linearVelocity()) * mass;
    shot.changeSides();
    shot.body()->applyAngularImpulse(0.1 * mass * force * pushFalloff(shot.position()));
    shot.body()->applyLinearImpulse(shot.dir * 0.05 * momentum);
    AM->play(g_sounds->pushWhoosh);
    return true;
}

void Hero::countPushedOff() {
    constexpr int MASS_PUSH = 3;
    if (++pushedEnemiesAtOnce == MASS_PUSH) unlockAchievement(Achievement::MASSPUSH);
}

}  // namespace zelkor
