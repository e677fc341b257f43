/*
 * Drives an enemy's frame, its changes of state and its contacts. Each frame runs the creature's
 * part first and then, if it still lives, the thinking. Much of the rest steers that thinking
 * through lastThink_: moving it forward puts the next think off, moving it back brings it on.
 * Contacts feed touchObj_ and obstructions_, which the actions read when they choose a way around.
 */
#include "enemies/npc.h"

#include "arena/game.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "interface/ui.h"
#include "settings.h"

namespace zelkor {

double g_lastFallingCryTime = 0;
double g_lastWordTime = 0;

namespace {

// Runs on the merged table, so the bonus also counts for a shield or score that the caller gave:
// 200 points become 300, and 25 xp become 35.
std::shared_ptr<NpcParams> withShieldBonus(NpcParams params) {
    if (params.hasShield) {
        params.score = params.score * 3 / 2;
        params.xp += 10;
    }
    return std::make_shared<NpcParams>(std::move(params));
}

}  // namespace

// The base owns the table, and params is a view of that same object. The cast holds because
// withShieldBonus always builds an NpcParams.
Npc::Npc(NpcParams table)
    : Creature(withShieldBonus(std::move(table))),
      params(static_cast<NpcParams&>(Creature::params)),
      xp_(params.xp),
      lastThink_(g_game->time),
      restingPlace_(position()),
      timeline_(usualTimeline()) {
    if (g_forcedEnemeyHealth) health = static_cast<int>(*g_forcedEnemeyHealth);
    attackSuccess = -1;
    drawStrafeSide();
    g_game->enemySpawns();
}

void Npc::enterFrame() {
    // A body that is taken away reports no end of its contacts.
    if (touchObj_ && !touchObj_->hasBody()) touchObj_ = nullptr;

    Creature::enterFrame();
    // The creature's own frame can end its life, and the dead mustn't think.
    if (isDead) return;
    enemyThink();
    if (onFire && g_game->time > onFireTimeEnd_) stopFire();
}

bool Npc::changeState(State next) {
    if (Creature::changeState(next)) {
        attackAligned_ = false;
        return true;
    }
    if (state == State::STUNNED && isBig()) onStunnedAgain();
    return false;
}

void Npc::onStunnedAgain() {
    stateTime += 200;
    lastThink_ -= 300;
}

void Npc::stop() {
    // A stop mustn't cut a stun short or bring the dead back to IDLE.
    if (state == State::STUNNED || isDead) return;
    moveTarget.reset();
    setIdleFacing();
    changeState(State::IDLE);
    drawStrafeSide();
}

void Npc::holdBack() {
    constexpr double A_LONG_WHILE = 100'000;
    if (state != State::SPAWN || subState >= APPEARING) {
        stop();
        lastThink_ = g_game->time + A_LONG_WHILE;
    } else if (!isBoss() && !isBossSpawn()) {
        dontSpawn = true;
    }
}

bool Npc::isMeleeOnly() const {
    constexpr double ARMS_LENGTH = 15;
    return params.desiredAttackDistance < ARMS_LENGTH;
}

void Npc::leaveSpawn() {
    changeState(State::IDLE);
    lastThink_ = g_game->time + 400;
    if (params.spawnAudio.empty()) return;

    AM->playOnce(params.spawnAudio);
    sprite->play("sayDie");
    lastThink_ = g_game->time + 1200;
    // The idle clock starts below zero, so AIattack's wait for attackDelay also lasts the length
    // of the spoken line.
    stateTime = -params.spawnAudioDur;
}

void Npc::stunnedState() {
    // The hero can't keep a big enemy helpless by leaning on it.
    if (isHeroTouching_ && isBig()) stateTime += 5 * g_msPerFrame;
    Creature::stunnedState();
    if (const Hero* hero = liveHero(); hero && isBoss() && isIdle()) faceTarget(hero->position());
}

void Npc::collision(ContactPhase phase, Creature& other) {
    // Handled before the frozen test, so that a contact which ends during a freeze isn't
    // remembered.
    if (phase == ContactPhase::ENDED) {
        if (touchObj_ == &other) touchObj_ = nullptr;
        if (other.isHero()) isHeroTouching_ = false;
        return;
    }
    if (frozen) return;

    if (other.isHero()) isHeroTouching_ = true;
    if (other.isHero() && !isRangedOnly()) {
        // The hero replaces whatever was touched before; others are noted only while nothing is.
        touchObj_ = &other;
        if (isMoving()) lastThink_ -= 300;
    } else if (!touchObj_) {
        bumpInto(other);
    }
}

bool Npc::liesAhead(const Creature& other) const {
    return dot(other.position() - position(), dir) > 0;
}

void Npc::bumpInto(Creature& other) {
    touchObj_ = &other;
    if (!isMoving() || !liesAhead(other)) return;
    ++obstructions_;
    stop();
}

// Only a blow moves an enemy that stands: the hero can't just walk it off the pillar.
void Npc::holdGround() {
    constexpr double SETTLING_TIME = 500;
    const bool stands = state == State::IDLE || state == State::ATTACK || state == State::BLOCK || state == State::WARP;
    const bool isLeanedOn =
        isHeroTouching_ && g_hero && (g_hero->state != State::ATTACK || g_hero->stateTime >= SETTLING_TIME);

    if (stands && isLeanedOn && !parried && g_game->time - lastDamageTime > SETTLING_TIME) {
        // The hero's push is undone by returning to the last place where it wasn't leaned on. For
        // 500 ms after damage, or early in the hero's attack, the shove counts and the new place
        // is kept.
        setPosition(restingPlace_);
    } else {
        restingPlace_ = position();
    }
}

void Npc::onHeldAtEdge() {
    // Dates the last think far back, so that it can choose a new way without waiting.
    lastThink_ = 0;
}

void Npc::onHeartsLost() {
    if (isBoss()) g_ui->showBossHealth(health);
    morale_ -= 20;
}

}  // namespace zelkor
