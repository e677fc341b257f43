/*
 * Leads a run from its first moment to open play, in steps that mostly follow one another by
 * timer. `begin()` chooses the course: behind a title, the cover lifts and `endIntro()` comes
 * after it; without one, `beginAtOnce()` sets a short timer for `showPillar()`, where both courses
 * meet. `play_` goes from HELD to DUE to STARTED, and the game's state turns to PLAY as it
 * arrives. Where there is a sword, `enterFrame()` watches for the hero to reach it and hands over
 * to `takeSword()`. `skip()` can cut in between these steps, so later ones look at `isSkipped_`
 * and `sword_` before they act.
 */
#include "arena/startRitual.h"

#include <utility>

#include "application.h"
#include "arena/game.h"
#include "arena/glowingSword.h"
#include "arena/level.h"
#include "arena/pillar.h"
#include "arena/sky.h"
#include "arena/titleCard.h"
#include "combat/hero.h"
#include "core.h"
#include "frame/sounds.h"
#include "frame/text.h"
#include "interface/ui.h"
#include "platform/display/stage.h"
#include "platform/native/system.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {
namespace {

// Marks the rise of both the pillar and the sky, so that `skip()` can call them off by one name.
constexpr const char* RISE_TAG = "intro";
constexpr double FIRST_SONG_FADE_IN = 6000;

bool isAprilFoolsDay() {
    // `tm_mon` counts months from 0 while `tm_mday` counts days from 1, so the first of April
    // reads as 3 and 1.
    constexpr int APRIL = 3;
    const std::tm today = g_system->localTime(g_system->calendarTime());
    return today.tm_mon == APRIL && today.tm_mday == 1;
}

void playWind(double fadeIn) {
    AM->play(g_sounds->desertSound, {.loops = LOOP_FOREVER, .fadein = fadeIn});
}

// Level 0 has no waves: it is over once the hero has his sword.
void leaveLevelZero() {
    // A sword can also be asked for by `g_pickUpSwordOnStart` on a higher level, and there the
    // level must stay as it is.
    if (g_player->currentLevel == 0) g_player->levelUp();
}

void releaseHero() {
    // Five seconds have passed since `takeSword()`, so the hero is looked up anew. If he is gone,
    // neither the level nor the attack controls change.
    Hero* hero = liveHero();
    if (!hero) return;
    hero->isMobile = true;
    hero->faceTarget({});
    leaveLevelZero();
    g_ui->showAttackUI(true);
}

}  // namespace

StartRitual::StartRitual() {
    // Without a sword the member stays empty, and the other steps read that as having nothing to
    // wait for: the music then comes by timer.
    if (g_player->currentLevel == 0 || g_pickUpSwordOnStart) sword_ = &g_foregroundLayer->add<GlowingSword>();
    // Outside a release nothing is sunk here, and `showPillar()` leaves out the rise to match.
    if (!g_release) return;
    constexpr double PILLAR_SUNK_Y = 301, SKY_SUNK_Y = 50;
    // y grows downwards, so 301 puts the pillar below its resting place at 0, to which
    // `showPillar()` or `skip()` brings it back.
    g_currentLevel->pillar->y = PILLAR_SUNK_Y;
    g_sky->y = SKY_SUNK_Y;
    if (sword_) sword_->raise();
}

StartRitual::~StartRitual() {
    // The title hangs on the stage and its callback holds `this`, so it must not outlast the
    // ritual.
    removeIfPresent(title_);
}

void StartRitual::begin() {
    if (!g_release) {
        // With STARTED set here, a later `showPillar()` finds play neither held nor due and leaves
        // the game's state alone.
        play_ = Play::STARTED;
        g_game->state = GameState::PLAY;
    }
    // The short way needs both: no sword to fetch, and a launch that is already behind. Outside a
    // release, whatever gets past this line is left with the wind alone.
    if (!sword_ && !g_justLaunched) return beginAtOnce();
    after(5000, [] { playWind(4000); });
    if (g_release) gameIntro();
}

void StartRitual::beginAtOnce() {
    playWind(500);
    // The step that the intro reaches through `endIntro()`. Here the song has its own timer, one
    // second behind the pillar.
    after(1000, [this] { showPillar(); });
    after(2000, [] { g_game->playNextSong(5000); });
}

void StartRitual::gameIntro() {
    if (g_player->sessions == 1) g_player->logEvent("NEW PLAYER");
    g_ui->showUI(false);
    raiseCover(COLOR_BLACK, 1);
    TitleCard& title = isAprilFoolsDay() ? g_stage->add<TitleCard>(WHITECOLOR, "Flappy Zelkor", 80)
                                         : g_stage->add<TitleCard>(WHITECOLOR);
    // After `g_introTime` the card takes 100 ms to appear, 1800 to hold and 500 to fade, so
    // `liftCover()` comes about 2400 ms after that first wait.
    title.show({.delay = g_introTime, .hold = 1800, .fadeOut = Easing::IN_QUAD}, [this] { liftCover(); });
    title_ = &title;
}

void StartRitual::liftCover() {
    // With a `g_introTime` of 1000 the cover stays for 500 ms more and then clears over 1500. It
    // is hidden at the end, since until then it is still a visible node in front of the stage,
    // however faint.
    g_fadeRect->tween(
        {.time = g_introTime + 500, .delay = g_introTime / 2, .alpha = 0, .easing = Easing::OUT_QUAD, .onComplete = [] {
             g_fadeRect->isVisible = false;
         }});
    // While a title shows, `skip()` leaves the hero's delay alone; it is set here, once the title
    // has gone.
    if (isSkipped_ && g_hero) g_hero->spawnDelay = 1000;
    // The sum uses `g_spawnDelay` as it stands now. After a skip that is 1, so the wait is 3 * 1 +
    // 1000 = 1003 ms.
    after(3 * g_spawnDelay + 1000, [this] { endIntro(); });
}

void StartRitual::endIntro() {
    showPillar();
    // With a sword still on the pillar the song is left to `takeSword()` or `skip()`.
    if (!sword_) after(3000, [] { g_game->playNextSong(FIRST_SONG_FADE_IN); });
}

void StartRitual::showPillar() {
    // Only a held play becomes due. If `skip()` has already started it, a late call from
    // `endIntro()` must not start it again.
    if (play_ == Play::HELD) play_ = Play::DUE;
    startPlayIfDue();
    // After a skip the pillar and the sky are already at 0, and the sword has been dealt with.
    if (!g_release || isSkipped_) return;

    // With a `g_spawnDelay` of 1000 the pillar and the sky rise together over 1500 ms, while the
    // sword is given 1900.
    const TweenParams rise{.time = g_spawnDelay + 500, .y = 0, .easing = Easing::OUT_QUAD, .tag = RISE_TAG};
    g_currentLevel->pillar->tween(rise);
    g_sky->tween(rise);
    if (sword_) sword_->descend(g_spawnDelay + 900);
}

void StartRitual::startPlayIfDue() {
    // An open menu leaves play due. `enterFrame()` asks again on each call, so play starts once
    // the menu has closed.
    if (play_ != Play::DUE || g_ui->isMenuON()) return;
    play_ = Play::STARTED;
    g_game->state = GameState::PLAY;
}

void StartRitual::enterFrame() {
    startPlayIfDue();
    const Hero* hero = liveHero();
    // A sword still on its way down can't be taken, even by a hero who stands beneath it.
    if (!sword_ || sword_->isDescending() || !hero) return;
    sword_->bob();
    if (sword_->isWithinReach(hero->position())) takeSword();
}

void StartRitual::takeSword() {
    sword_->remove();
    // `enterFrame()` has just found a live hero, so `g_hero` is used without a look. He is held
    // here until `releaseHero()` lets him go, four seconds after the music has begun.
    g_hero->isMobile = false;
    g_hero->faceTarget({});
    g_hero->stop();
    g_hero->pickUpSword();
    after(1000, [] { g_game->playNextSong(FIRST_SONG_FADE_IN); });
    after(5000, releaseHero);
}

void StartRitual::skip() {
    // Sets the mark and reads its old value in one go, so a second call changes nothing.
    if (std::exchange(isSkipped_, true)) return;
    // The rise has to be called off before y is set, or it would go on moving the pillar and the
    // sky.
    g_tweens->cancel(RISE_TAG);
    g_currentLevel->pillar->y = g_sky->y = 0;
    g_spawnDelay = 1;  // the intro's remaining waits are reckoned from it
    // Without a sword the timers that are already running still bring play and music;
    // `showPillar()` then sees the mark and leaves out the rise.
    if (!sword_) return;

    sword_->remove();
    if (Hero* hero = liveHero()) {
        hero->startWithSword();
        leaveLevelZero();
        if (!title_) hero->spawnDelay = 100;
    }
    if (play_ == Play::STARTED) {
        // The intro is over, and the music was waiting for the sword to be taken.
        g_ui->showAttackUI(true);
        g_game->playNextSong(FIRST_SONG_FADE_IN);
    } else if (!title_) {
        // With no title up, play need not wait for the timer. Under a title it stays held, and
        // `endIntro()` makes it due later.
        play_ = Play::DUE;
        startPlayIfDue();
    }
}

void StartRitual::cancel() {
    renew();
    // STARTED leaves `startPlayIfDue()` nothing to do, and the mark below makes a later `skip()`
    // return at once.
    play_ = Play::STARTED;
    isSkipped_ = true;
    if (!title_) return;
    title_->remove();
    g_fadeRect->isVisible = false;
}

bool StartRitual::isSwordWaiting() const {
    return sword_;
}

}  // namespace zelkor
