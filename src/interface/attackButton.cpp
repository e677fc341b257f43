/*
 * Swings the hero's sword on a press rather than a release, once `attack` has passed its gates.
 * The cooldown counts on the game clock, and the first swing ends the hint for good.
 */
#include "interface/attackButton.h"

#include <fmt/core.h>

#include "arena/game.h"
#include "combat/hero.h"
#include "interface/ui.h"
#include "profile/player.h"

namespace zelkor {
namespace {

std::string facePath() {
    return fmt::format("UI/attackButton{}.png", g_player->attackDamage);
}

}  // namespace

AttackButton::AttackButton() : Button(facePath(), {.isSilent = true, .onPress = [this] { attack(); }}) {
    // Reckoned once, from the first face: a picture 160 wide gets 0.5. `loadFace` keeps this
    // scale, so another face comes out at `SIZE` if it is equally wide.
    setScale(SIZE / face().width());
}

void AttackButton::loadFace() {
    swapImage(facePath());
}

void AttackButton::attack() {
    if (!g_hero || g_ui->busy || g_game->isPaused()) return;
    if (g_game->time - lastAttackTime_ <= g_attackCoolDown * g_hero->attackSpeedMultiplier) return;
    if (!g_hero->hasSword || g_hero->isAiming()) return;
    // Set only after every gate, so a refused press doesn't restart the cooldown.
    lastAttackTime_ = g_game->time;
    hasSwung_ = true;
    removeIfPresent(arrow);
    g_hero->attack();
}

void AttackButton::addHint() {
    if (hasSwung_ || arrow) return;
    arrow = &addYellowArrow(*this, {.position = {-SIZE, -1.2 * SIZE},
                                    .rotation = 135,
                                    .period = 0.75,
                                    .caption = "Attack",
                                    .captionPosition = {-90, -14},  // any nearer, the word would cover the arrow's tail
                                    .scale = 2});
}

}  // namespace zelkor
