/*
 * Plays the ending as a chain in which each step sets off the next: 2400 ms of standing still,
 * 5000 ms for the hero's change, a 1000 ms fade to white, then the title, and 800 ms after its
 * callback the won game over.
 */
#include "arena/winSequence.h"

#include "application.h"
#include "arena/game.h"
#include "arena/titleCard.h"
#include "combat/hero.h"
#include "frame/text.h"
#include "interface/ui.h"
#include "platform/display/stage.h"

namespace zelkor {

WinSequence::WinSequence() {
    // So far off that the hero faces almost straight down from wherever he stands: at x = 300 he
    // is only about 0.17 degrees out.
    constexpr Vec2 STRAIGHT_DOWN{0, 100'000};
    g_ui->busy = true;
    g_ui->showUI(false);
    if (Hero* hero = liveHero()) {
        hero->stop();
        hero->isMobile = false;
        hero->faceTarget(STRAIGHT_DOWN);
    }
    after(2400, [this] { becomeTheZelkor(); });
}

WinSequence::~WinSequence() {
    // The title is added to the stage, not to this node, so it has to be removed separately.
    removeIfPresent(title_);
}

void WinSequence::becomeTheZelkor() {
    if (Hero* hero = liveHero()) hero->becomeTheZelkor();
    after(5000, [this] { fadeToWhite(); });
}

void WinSequence::fadeToWhite() {
    raiseCover(WHITECOLOR, 0);
    tween(*g_fadeRect, {.time = 1000, .alpha = 1, .onComplete = [this] { showTitle(); }});
}

void WinSequence::showTitle() {
    TitleCard& title = g_stage->add<TitleCard>(COLOR_BLACK);
    title.show({.delay = 3000, .hold = 5000}, [this] { after(800, [] { g_game->gameOver(true); }); });
    title_ = &title;
}

void WinSequence::cancel() {
    renew();
    removeIfPresent(title_);
    g_fadeRect->isVisible = g_game->isWon();
    // Into the scene, where the menu is about to open in front of it.
    g_game->insert(*g_fadeRect);
}

}  // namespace zelkor
