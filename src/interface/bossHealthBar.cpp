/*
 * Places a row of hearts near the bottom of the screen with the boss's name above it, then slides
 * the whole group into place.
 */
#include "interface/bossHealthBar.h"

#include "frame/bmFont.h"
#include "interface/statsMeter.h"
#include "platform/display/stage.h"

namespace zelkor {
namespace {

// A longer row is scaled down to the width of this many.
constexpr double WIDEST_ROW = 13;

}  // namespace

BossHealthBar::BossHealthBar(std::string_view bossName, int health)
    : hearts_(add<StatsMeter>("UI/heart.png", "", health)) {
    const Vec2 foot{screen().contentCenter().x + 12, screen().bounds.bottom - 12};
    hearts_.place(Anchor::BOTTOM_CENTER, foot);
    // A health of 26 gives a scale of 0.5. It is set here once, and `show` leaves it alone.
    if (health > WIDEST_ROW) hearts_.setScale(WIDEST_ROW / health);
    add<BMText>(bossName).place(Anchor::BOTTOM_CENTER, foot - Vec2{0, hearts_.height() + 5});

    // Starts 200 below its resting place, from which the tween brings it up to 0.
    y = 200;
    tween({.time = 500, .y = 0, .easing = Easing::OUT_BACK});
}

void BossHealthBar::show(int health) {
    hearts_.show(health, health);
}

}  // namespace zelkor
