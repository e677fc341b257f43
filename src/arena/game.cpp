/*
 * Runs the game scene: it builds the lasting parts once in create, sets up each run in reset, and
 * steps the world, sky and interface every frame while shown. The state field decides what a call
 * may do: pausing switches between play and paused, and the end of a run leads to game over, from
 * which a new reset starts afresh. A reset first clears all that the last run left, then rebuilds
 * layers, level, hero and interface in that order.
 */
#include "arena/game.h"

#include "application.h"
#include "arena/camera.h"
#include "arena/level.h"
#include "arena/preload.h"
#include "arena/sky.h"
#include "arena/treasureChest.h"
#include "combat/hero.h"
#include "core.h"
#include "enemies/npc.h"
#include "frame/clock.h"
#include "frame/effects.h"
#include "frame/flashText.h"
#include "frame/floatingText.h"
#include "frame/text.h"
#include "interface/ui.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"
#include "services/gameNetworks.h"
#include "services/uiAds3.h"
#include "settings.h"

namespace zelkor {

Game* g_game;
int g_score;
double g_bestTime;

// What the scene makes that is not a node.
struct Game::Modules {
    explicit Modules(const double& gameTime) : effects(gameTime) {}

    Effects effects;
    Level level;
    // Stays null when ads are turned off. As the last member it is destroyed first, before the
    // level and the effects.
    std::unique_ptr<UIAds> ads = g_showAds ? createUIAds() : nullptr;
};

Game::Game() {
    g_game = this;
    g_score = 0;
    g_bestTime = 0;
    g_lastFallingCryTime = 0;
    // No fanatic speaks in the first moments of a launch.
    g_lastWordTime = g_time;
    // The audio manager keeps this function and may ask after the scene has gone, so the reference
    // is tested before use.
    AM->isGameOver = [game = Ref(this)] { return game && game->isGameOver(); };
}

Game::~Game() {
    // The modules go while g_game still points here, so that their destructors can reach the game.
    modules_.reset();
    g_game = nullptr;
}

void Game::create() {
    modules_ = std::make_unique<Modules>(time);
    preloadPictures();
    loadFlashText();
    g_dailySacrifices->init();
    // Added before the camera, so that the world is drawn over it.
    g_sky = &add<Sky>();
    g_camera = &add<Camera>();
    createUI(*this);
    makeFloatingTexts();

    // While a sign-in is awaited no run is set up here.
    if (g_waitForSignIn) return;
    GooglePlayLogin();
    if (!isReset) reset();
}

void Game::makeFloatingTexts() {
    // The score texts belong to the camera and move with the world; the experience texts below
    // belong to the interface and keep their place on the screen.
    floatingScore = &newFloatingText(*g_camera, time, {.color = WHITECOLOR, .font = g_whiteFont, .cacheSize = 10});
    floatingScore->initialize();

    floatingXP = &newFloatingText(*g_ui, time, {.color = XPCOLOR, .font = g_whiteFont, .cacheSize = 28});
    floatingXP->floatDown();
    floatingXP->delay = 0;
    floatingXP->initialize();
}

void Game::show() {
    mainLoop_ = everyFrame([this] { enterFrame(); });
    touches_ = g_input->touches.listen(*this, [](const TouchEvent& touch) { g_ui->touchScreen(touch); });
    g_physics->start();
}

// Undoes what show set up, so that no frame or touch reaches a hidden scene.
void Game::hide() {
    g_tweens->cancelAll();
    mainLoop_.cancel();
    touches_.cancel();
    AM->stopAll();
    g_physics->pause();
}

void Game::reset(RunStart start) {
    isReset = true;
    g_fadeRect->isVisible = false;
    cleanUp();
    g_physics->start();
    // The sword is picked up in the first run of a launch at most: both flags are cleared at the
    // end of this method.
    g_pickUpSwordOnStart = g_justLaunched && g_pickUpSwordOnStart;
    buildLayers(*g_camera);
    state = GameState::PAUSED;
    // The mode and the level have to be settled before the level and the hero are built from them.
    chooseStart(start);

    g_currentLevel->reset();
    g_effects->reset(*g_backgroundLayer, *g_foregroundLayer);
    g_player->createHero();
    g_camera->hardFocus(false);
    // The focus needs the new hero, and setting it also snaps the camera there, so that the run
    // doesn't open with a long glide.
    g_camera->setFocusObject(g_hero);

    g_ui->toFront();
    g_ui->reset();
    g_dailySacrifices->reset();
    g_player->reset();
    for (FloatingText* pool : {floatingScore.get(), floatingXP.get()}) {
        pool->reset();
        pool->toFront();
    }

    g_currentLevel->startRun();
    g_justLaunched = g_pickUpSwordOnStart = false;
    removeIfPresent(g_loadingTXT);
    if (g_testGameOverMenu) {
        g_currentLevel->endRun();
        g_ui->gameOver(false);
        state = GameState::PAUSED;
    }
}

// Leaves nothing of the last run that could act in the next one.
void Game::cleanUp() {
    g_tweens->cancelAll();
    itemsGroup.clear();
    // Objects are destroyed while their layers still exist; the global pointers are cleared
    // afterwards.
    forEachObject([](GameObject& object) { object.destroy(); });
    removeLayers();
    run.renew();
    g_hero = nullptr;
    g_treasureChestInstance = nullptr;
    g_treasureKeyInstance = nullptr;
    AM->stopAll();
    g_flashText->stop();

    time = g_bestTime = 0;
    liveEnemies = deadEnemies = g_score = 0;
    isWon_ = false;
}

void Game::chooseStart(const RunStart& start) {
    // The endless setting overrides the mode that was asked for, and a starting level is then
    // ignored.
    mode = g_endlessMode ? GameMode::ENDLESS : start.mode;
    if (mode == GameMode::ENDLESS || !start.level) return;
    // Level 0 stands for a new game; with no level at all the player's own progress is left as it
    // is.
    if (*start.level == 0) {
        g_player->newGame();
    } else {
        g_player->startLevel = g_player->currentLevel = *start.level;
    }
}

void Game::pause(bool on, bool pauseAudio) {
    // Pausing works from play alone and resuming from paused alone. A repeated call, or one after
    // the game is over, therefore does nothing, and tweens and physics are never paused twice.
    if (state != (on ? GameState::PLAY : GameState::PAUSED)) return;
    if (on) {
        state = GameState::PAUSED;
        g_tweens->pauseAll();
        g_physics->pause();
        if (pauseAudio) AM->pause();
    } else {
        state = GameState::PLAY;
        g_physics->start();
        g_tweens->resumeAll();
        AM->resume();
    }
    g_ui->pause(on);
    if (on) g_player->save();
    forEachObject([on](GameObject& object) { object.pauseObj(on); });
}

void Game::gameOver(bool won) {
    // A second end is ignored, and a fall can't undo a win that is already under way.
    if (isGameOver() || (!won && g_currentLevel->isWinning())) return;
    endRun(won, true);
    g_player->saveToGameNetwork();
}

void Game::abandonRun() {
    // Counts as not won, but shows no message and sends nothing to the game network.
    if (!isGameOver()) endRun(false, false);
}

void Game::endRun(bool won, bool showMessage) {
    isWon_ = won;
    g_currentLevel->endRun();
    g_ui->gameOver(won, showMessage);
    // The world runs on under the menu.
    pause(false);
    // This comes after the call above, which would do nothing once the state was game over.
    state = GameState::GAMEOVER;
}

void Game::playNextSong(double fadeIn) {
    auto song = static_cast<std::size_t>(random(0, g_gameMusic.size() - 1));
    // The same song drawn twice gives way to the next: with four songs, a repeat of index 3
    // becomes (3 + 1) % 4 = 0. A list of one song repeats it, and an empty list is not allowed.
    if (song == lastSong_) song = (song + 1) % g_gameMusic.size();
    lastSong_ = song;
    AM->playStream(g_gameMusic[song], {.fadeIn = fadeIn, .rewind = true});
}

void Game::playBossMusic(double fadeIn) {
    AM->playStream(g_bossMusic, {.fadeIn = fadeIn, .crossFade = true, .rewind = true});
}

void Game::enterFrame() {
    if (state == GameState::INIT) return;
    g_dailySacrifices->enterFrame();
    // A pause stops the world alone; the ritual, the sky and the interface below still get their
    // frame, and so does the world after a game over.
    if (!isPaused()) stepWorld();
    g_currentLevel->stepStartRitual();
    g_sky->enterFrame();
    g_ui->enterFrame();
}

}  // namespace zelkor
