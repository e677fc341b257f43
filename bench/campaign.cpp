/*
 * Drives a whole campaign through the playtest bot, block by block, until the game is won. Between
 * blocks it either opens the pause panel and the settings or, after a fall, waits for the
 * game-over menu and starts the block again. All progress is read from the game's globals, so one
 * campaign runs at a time, and armHero comes before playCampaign.
 */
#include "campaign.h"

#include <fmt/core.h>

#include "interface/buttonSheet.h"
#include "interface/ui.h"
#include "interface/uiGameOverMenu.h"
#include "playtest/balance/builds.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr double LOOKING_TIME = 1000;
constexpr double BLOCK_TIME_LIMIT = 60 * 60'000;
constexpr int MOST_FALLS = 100;

void visitPausePanel(Playtest& game) {
    // The interface may not allow a pause just now, so the bot plays on until it does; if that
    // never comes, the visit is skipped without an error.
    if (!playBot(game, BLOCK_TIME_LIMIT, [] { return g_ui->canPause(); })) return;
    game.press("UI/pauseButton.png");
    game.wait(LOOKING_TIME);
    if (!g_game->isPaused()) return;
    game.press(fmt::format("UI/buttonSheet.png#{}", static_cast<int>(ButtonFrame::TO_SETTINGS)));
    game.wait(LOOKING_TIME);
}

void playBlock(Playtest& game) {
    const int nextBlock = Player::calculateLevelStart(g_player->currentLevel) + LEVELS_PER_BLOCK;
    // A win also ends the block, since a won game is over too. With blocks of ten, one that begins
    // at level 11 is done at level 21.
    const auto isDone = [nextBlock] { return g_player->currentLevel >= nextBlock || g_game->isGameOver(); };
    if (!playBot(game, BLOCK_TIME_LIMIT, isDone) || g_player->timesDead > MOST_FALLS) {
        throw Error(fmt::format("the campaign stalled at level {}", g_player->currentLevel));
    }
}

void waitForMenu(Playtest& game) {
    const auto isReady = [] { return g_ui->gameOverMenu && g_ui->gameOverMenu->isReady(); };
    if (!game.waitUntil(isReady, 30'000)) throw Error("the game-over menu did not come");
}

void tryAgain(Playtest& game) {
    waitForMenu(game);
    game.wait(LOOKING_TIME);
    // A fall costs the progress within the block, but not the blocks before it.
    game.start({.level = Player::calculateLevelStart(g_player->currentLevel)});
}

}  // namespace

void armHero(Playtest& game) {
    game.waitForScene();
    buyBuildFor(FULL_BUILD);
    game.relaunch();
    game.waitForScene();
    g_invincible = true;
}

void playCampaign(Playtest& game) {
    for (playBlock(game); !g_game->isWon(); playBlock(game)) {
        g_game->isGameOver() ? tryAgain(game) : visitPausePanel(game);
    }
    waitForMenu(game);
}

}  // namespace zelkor
