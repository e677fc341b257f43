/*
 * Four groups, one for each screen edge, hold most of the HUD, so that one slide or one visibility
 * switch moves all that stands at an edge. The stick is outside them and slides by itself.
 * `layOut()` has the layout work out its lines and then stands everything on them. `showEdges()`,
 * `showForPause()` and `endPause()` share the slides and a flag that tells edges shown by the run
 * from edges shown only for a pause.
 */
#include "interface/hud.h"

#include <algorithm>
#include <utility>

#include "arena/game.h"
#include "combat/hero.h"
#include "core.h"
#include "frame/text.h"
#include "interface/ui.h"
#include "platform/display/stage.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr double PAUSE_BUTTON_SIZE = 38;

// Starts the group 200 units off in the `outward` direction and brings it back to 0, 0: the top
// edge starts at y = -200. Earlier tweens go first, or they would pull at the same position.
Tween slideIn(Group& edge, Vec2 outward) {
    edge.cancelTweens();
    edge.setPosition(outward * 200);
    return edge.tween({.time = 500, .x = 0, .y = 0, .easing = Easing::OUT_BACK});
}

}  // namespace

// Members are built in the order in which the class declares them, so the edge groups have to stay
// ahead of the controls that are added to them.
Hud::Hud()
    : top(add<Group>()),
      left(add<Group>()),
      right(add<Group>()),
      bottom(add<Group>()),
      stick(add<MoveStick>()),
      pauseButton(top.add<Button>("UI/pauseButton.png")),
      backButton(top.add<Button>(ButtonFrame::BACK)),
      hearts(top.add<StatsMeter>("UI/heart.png", "UI/heartBlack.png", 12)),
      shields(top.add<StatsMeter>("UI/shield.png", "UI/shieldBlack.png", 10)),
      readouts(top.add<Readouts>(PAUSE_BUTTON_SIZE)),
      attackButton(right.add<AttackButton>()),
      powers(layout, left, right, *this) {
    pauseButton.setOnRelease([] { g_ui->forcePause(); });
    pauseButton.setScale(PAUSE_BUTTON_SIZE / pauseButton.width());
    pauseButton.setColor(BGCOLORUP);
    backButton.setOnRelease([] { g_ui->showAbilitiesScreen(false); });
    backButton.isVisible = false;
    hearts.setAnchor(Anchor::TOP_RIGHT);
    shields.setAnchor(Anchor::TOP_RIGHT);
    layOut();
}

void Hud::layOut() {
    // Comes first, because the line getters and `g_edgeUIOffsetXLeft` below read what it sets.
    layout.update(g_player->notchHider, g_player->tabletUIBottom);

    const Vec2 topLeft{layout.left(), layout.top()};
    pauseButton.setPosition(topLeft + Vec2{1, 1} * (PAUSE_BUTTON_SIZE / 2));
    backButton.setPosition(topLeft + Vec2{1, 1} * (BUTTON_SIZE / 2 + 2));
    readouts.x = g_edgeUIOffsetXLeft + 0.5;
    layOutMeters();

    attackButton.setPosition(Vec2{layout.right(), layout.bottomLine()} - Vec2{1, 1} * (AttackButton::SIZE / 2));
    stick.standIn({layout.left(), layout.bottomLine()});
    powers.layOut();
}

void Hud::layOutMeters() {
    hearts.setPosition({layout.right() - 6, layout.top() + 4});
    shields.setPosition(hearts.position() + Vec2{0, 17});
    fitMeters();
}

// Both rows keep one size, that of the longer.
void Hud::fitMeters() {
    constexpr double POWER_LABEL_REACH = 50;

    // With the hearts at x = 474 and the centre at 240, the room is 184, and a row 230 wide is
    // scaled to 0.8. The top right anchor keeps the right ends in place.
    const double room = hearts.x - screen().contentCenter().x - POWER_LABEL_REACH;
    const double widest = std::max(hearts.shownWidth(), shields.shownWidth());
    const double scale = widest > room ? room / widest : 1;
    hearts.setScale(scale);
    shields.setScale(scale);
}

void Hud::showEdges(bool visible) {
    // Edges that a pause shows already stay where they rest.
    const bool isInPlace = visible && isShownForPause_;
    isShownForPause_ = false;
    setEdgesVisible(visible);
    if (isInPlace) return;
    edgeSlides_ = {slideIn(top, {0, -1}), slideIn(left, {-1, 0}), slideIn(right, {1, 0}), slideIn(bottom, {0, 1})};
}

bool Hud::hasComeIn() const {
    return std::ranges::none_of(edgeSlides_, &Tween::isRunning) && !stick.isSlidingIn();
}

void Hud::showForPause() {
    // `top` speaks for all four edges, as they are switched together.
    if (!top.isVisible) {
        setEdgesVisible(true);
        isShownForPause_ = true;
    }
    for (Tween& slide : edgeSlides_) slide.cancel();
    // Needed after the cancelling, since a cancelled slide does not finish its way.
    for (Group* edge : {&top, &left, &right, &bottom}) edge->setPosition({0, 0});
    stick.comeInAtOnce();
}

void Hud::endPause() {
    // Edges that were visible before the pause never set the flag, so they stay, and a second call
    // does nothing.
    if (std::exchange(isShownForPause_, false)) setEdgesVisible(false);
}

void Hud::setEdgesVisible(bool visible) {
    top.isVisible = left.isVisible = right.isVisible = bottom.isVisible = visible;
}

void Hud::pulsePauseButton(bool on) {
    if (on) {
        pauseButton.startPulse({.color = {255, 51, 51}, .period = 1});
    } else {
        pauseButton.endPulse();
    }
    pauseButton.setColor(BGCOLORUP);
}

void Hud::enterFrame() {
    if (liveHero()) {
        if (g_game->mode == GameMode::ENDLESS) readouts.setClock();
        powers.enterFrame();
    }
    hearts.enterFrame();
    stick.enterFrame();
}

void Hud::addFirstLaunchHints() {
    const Hero* hero = liveHero();
    // From here on, a new player without the sword who stands still after 6000 ms is shown the
    // stick. Once he has the sword and 10000 ms have passed, the attack button's hint takes its
    // place.
    if (!hero || g_player->sessions >= 2 || g_player->currentLevel >= 2) return;
    if (g_game->time > 6000 && !hero->hasSword && !hero->isMoving()) stick.addHint();
    if (g_game->time > 10000 && hero->hasSword) {
        stick.removeHint();  // he has walked to the sword, and a narrow screen has no room for both captions
        attackButton.addHint();
    }
}

}  // namespace zelkor
