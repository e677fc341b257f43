// The game scene: its states, the game clock, the main loop and the start and end of a run.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "arena/layers.h"
#include "frame/gameObject.h"
#include "platform/display/scene.h"

namespace zelkor {

class FloatingText;
class Item;

enum class GameState { INIT, PLAY, PAUSED, GAMEOVER };

enum class GameMode { NORMAL, ENDLESS };

// Where a run starts. Without a level it starts at the profile's; level 0 is a new game.
struct RunStart {
    std::optional<int> level;
    GameMode mode = GameMode::NORMAL;
};

class Game final : public Scene {
public:
    GameState state = GameState::INIT;
    GameMode mode = GameMode::NORMAL;
    bool isReset = false;
    // The game clock: ms of play in this run. It stands still in a pause and while the interface is busy.
    double time = 0;
    // An enemy is live from its making, before it shows.
    int liveEnemies = 0;
    int deadEnemies = 0;
    std::vector<Ref<Item>> itemsGroup;
    Ref<FloatingText> floatingScore;
    Ref<FloatingText> floatingXP;
    // Owns the timers and tweens that belong to the run rather than to one of its objects. A reset renews it.
    Owner run;

    Game();
    ~Game() override;

    // Builds the interface, the camera and the level, and starts the first run.
    void create();
    void show() override;
    void hide() override;

    void reset(RunStart start = {});
    void pause(bool on, bool pauseAudio = true);
    // Stops the world where it is, with none of a pause's other effects.
    void quit() { state = GameState::PAUSED; }
    bool isPaused() const { return state == GameState::PAUSED; }
    bool isGameOver() const { return state == GameState::GAMEOVER; }
    // Whether the run is over, and ended in the win.
    bool isWon() const { return isWon_; }
    // A run has one ending: once it is over, these two do nothing. Nor can it be lost once the win has begun.
    void gameOver(bool won = false);
    // The pause panel's restart: ends the run without a message and without handing in its scores.
    void abandonRun();

    void playNextSong(double fadeIn = 1000);
    void playBossMusic(double fadeIn = 1500);
    void silenceObjects();

    void enemySpawns();
    void enemyDies();
    void stopAllEnemies();
    void instaKillEnemies();

    // Draws a score rising from a point of the world and adds it to the run's.
    void awardScore(Vec2 position, int points);

    // Visits the object layer from its last object to its first. A visit may add and remove objects.
    void forEachObject(const std::function<void(GameObject&)>& visit);

private:
    struct Modules;

    void makeFloatingTexts();
    void cleanUp();
    void chooseStart(const RunStart& start);
    void endRun(bool won, bool showMessage);

    void enterFrame();
    void stepWorld();
    // Calls `visit` on what `walk_` holds from index `first` on, last first, and takes those entries off again.
    void walkBack(std::size_t first, const std::function<void(GameObject&)>& visit);

    std::unique_ptr<Modules> modules_;
    Task mainLoop_;
    Task touches_;
    bool isWon_ = false;
    std::optional<std::size_t> lastSong_;
    // The objects of the walks in progress, an inner walk's above an outer one's. Kept so that walks don't allocate.
    std::vector<GameObject*> walk_;
};

extern Game* g_game;
extern int g_score;
// The survival time of an endless run, in ms.
extern double g_bestTime;

}  // namespace zelkor
