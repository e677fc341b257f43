/*
 * Places the texts and marks of the corner relative to the screen's top left and the size of the
 * pause button. One text serves as level or as endless clock, and `reset` picks its colour and
 * first content by the game's mode. The score text hangs on its caption's position. Changes are
 * marked by a vertical pump, which leaves the horizontal scale alone.
 */
#include "interface/readouts.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "arena/game.h"
#include "frame/moreMath.h"
#include "frame/text.h"
#include "interface/button.h"
#include "interface/pump.h"
#include "platform/display/stage.h"
#include "platform/random.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr Color SCORE_COLOR{240, 240, 240};
constexpr Color CLOCK_COLOR{255, 204, 0};
constexpr double TEXT_PUMP = 1.4;
constexpr double LEVEL_INDENT = 7;

}  // namespace

// `corner_` must stay declared before `scoreCaption_`, whose position is worked out from it during
// initialization.
Readouts::Readouts(double pauseButtonSize)
    : corner_(screen().bounds.left, screen().bounds.top),
      pauseButtonSize_(pauseButtonSize),
      level_(add<BMText>()),
      scoreCaption_(NEWTEXT(*this, "SCR", corner_ + Vec2{1.1 * pauseButtonSize, g_fontYOffset - 1.5})),
      score_(add<BMText>()),
      boosts_(add<Group>()) {
    level_.setTextColor(LEVELCOLOR);
    scoreCaption_.setTextColor(SCORE_COLOR);
    score_.setTextColor(SCORE_COLOR);
    showScore(g_score);

    Button& dailyBar = g_dailySacrifices->createInGameUI(*this);
    dailyBar.setScale(0.55);
    // The scale has to be set before this, since the offset uses it: a `width()` of 100 puts the
    // bar 33 to the right.
    dailyBar.setPosition(scoreCaption_.position() + Vec2{0.6 * dailyBar.width() * dailyBar.xScale, 29});
}

void Readouts::reset() {
    // Changes the text alone; `g_score` is untouched, and the next `updateScore` shows it.
    showScore(g_testScore ? random(0, 999'999) : 0);
    if (g_game->mode == GameMode::ENDLESS) {
        level_.setTextColor(CLOCK_COLOR);
        setClock();
    } else {
        level_.setTextColor(LEVELCOLOR);
        setLevel(g_player->currentLevel);
    }
}

void Readouts::setLevel(int level) {
    // Pumps once for each change to a level above 1. Level 1 does not reach the exchange, so going
    // 3, 1, 3 pumps only for the first 3.
    if (level > 1 && std::exchange(pumpedLevel_, level) != level) pumpObjectY(level_, TEXT_PUMP);
    level_.setText(fmt::format("L {}", std::max(level, 1)));
    level_.place(Anchor::TOP_LEFT, corner_ + Vec2{LEVEL_INDENT, 37});
}

void Readouts::setClock() {
    level_.setText(milisecondsToTimeString(g_game->time));
    level_.place(Anchor::TOP_LEFT, corner_ + Vec2{LEVEL_INDENT, 0.9 * pauseButtonSize_ + g_fontYOffset});
}

void Readouts::updateScore() {
    showScore(g_score);
    pumpObjectY(score_, TEXT_PUMP);
    pumpObjectY(scoreCaption_, TEXT_PUMP);
}

void Readouts::showScore(int score) {
    score_.setText(score);
    score_.place(Anchor::TOP_LEFT, scoreCaption_.position() + Vec2{45, 0});
}

Node& Readouts::addBoost(int frame) {
    // The marks are counted before the new one joins them, so the first stands at x = 6, the
    // second at 29 and the third at 52.
    const Vec2 spot = corner_ + Vec2{6 + 23 * boosts_.numChildren(), 55};
    Image& mark = newButtonImage(boosts_, frame);
    mark.setScale(0.35);
    mark.place(Anchor::TOP_LEFT, spot);
    return mark;
}

}  // namespace zelkor
