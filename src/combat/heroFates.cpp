// How a hero's run ends, or nearly does: the fall, the eagle's rescue, the fist and death.

#include "arena/camera.h"
#include "arena/game.h"
#include "combat/abilities/dart.h"
#include "combat/eagle.h"
#include "combat/fist.h"
#include "combat/halo.h"
#include "combat/hero.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"

namespace zelkor {

// The eagle saves him once: the flag is cleared here, so the next fall kills. A hero who is
// already dead still drops, but `die` then returns at once.
void Hero::onFall() {
    startFalling();
    if (!params.hasEagle || isDead) {
        if (state == State::STUNNED) death = DeathCause::FALLING;
        die();
    } else {
        params.hasEagle = false;
        changeState(State::EAGLE);
        isMobile = false;
        setSensor(true);
        // Has to follow the change of state, because the EAGLE state is what makes him invincible
        // here.
        updateInvincible();
    }
    dropPastTheRim();
}

// Each step checks the phase before it as well as the time, so it runs once, and only one eagle is
// created.
void Hero::eagleState() {
    enum { TOPPLING = 1, FALLING, RESCUED };
    if (subState == TOPPLING && stateTime > 350) {
        subState = FALLING;
        showFalling();
    } else if (subState == FALLING && stateTime > 1000) {
        subState = RESCUED;
        eagle_ = &createEagle(*this);
        if (eagleBoostIcon_) eagleBoostIcon_->isVisible = false;
    }
}

void Hero::getPickedUpByEagle() {
    isFalling = false;
    stopDead();
    sprite->pause();
}

// Undoes what `onFall` set up: the sensor, the lost mobility and the invincibility. The state must
// be IDLE before `updateInvincible` runs, or he would keep the protection of the rescue.
void Hero::returnToPillar() {
    behindPillar = false;
    g_heroLayer->insert(*view);
    view->xScale = 1;
    shadow->isVisible = true;

    stopDead();
    setSensor(false);
    currentSpeed = 0;
    outOfControlTime = 0;
    moveTarget.reset();
    setIdleFacing();
    changeState(State::IDLE);
    updateInvincible();
    release();
}

void Hero::getFisted() {
    view->add<Fist>([this] {
        // He may have died by other means before the fist lands, and that first cause is kept.
        if (!isDead) death = DeathCause::CAKE;
        die();
    });
}

void Hero::showDeath() {
    if (death == DeathCause::CAKE) {
        sprite->setSequence("dead");
    } else {
        Creature::showDeath();
    }
}

void Hero::die() {
    constexpr double TIME_TO_GAME_OVER = 4000;
    // Keeps a second cause of death from counting twice or starting another game-over timer.
    if (isDead) return;
    g_dailySacrifices->onPlayerDeath();
    cleanUp();
    if (dart_) dart_->putDown();
    if (eagle_) eagle_->destroy();
    Creature::die();
    ++g_player->timesDead;
    halo.fadeOut();
    // The timer is set on the run and its callback uses nothing of the hero.
    g_game->run.after(TIME_TO_GAME_OVER, [] { g_game->gameOver(); });
}

// Takes him away without `die`, so no death is counted and no game over follows. The camera lets
// go of him before he is destroyed.
void Hero::unspawn() {
    g_camera->setFocusObject(nullptr);
    state = State::DEAD;
    destroy();
}

void Hero::destroy() {
    // Several abilities were added to shared layers and not to his view, so they have to be
    // destroyed by name.
    destroyAbilities();
    if (eagle_) eagle_->destroy();
    Creature::destroy();
}

}  // namespace zelkor
