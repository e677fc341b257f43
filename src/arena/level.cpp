/*
 * Runs the course of a level: each frame steps at most one of endless mode, an intermission and
 * the wave schedule, and then the pillar. The state of one run sits in `run_`, which `reset`
 * replaces, so `reset` must come before any method that reads it. The schedule alternates between
 * a countdown that ends in a wave and, once no enemy is alive, a level-up that starts the next
 * countdown. When `levelUp` answers false, the win sequence begins and holds the schedule.
 */
#include "arena/level.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "arena/endlessMode.h"
#include "arena/game.h"
#include "arena/intermission.h"
#include "arena/item.h"
#include "arena/pillar.h"
#include "arena/sky.h"
#include "arena/startRitual.h"
#include "arena/winSequence.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "interface/ui.h"
#include "platform/random.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {

Level* g_currentLevel;

namespace {

constexpr double TIME_BETWEEN_WAVES = 3000;

// Each of a group's spawns comes one step after the one before, plus a random delay of up to `spread`.
struct Pace {
    double step;
    double spread;
};

// A group's own `spawnDelay` is shared out among its spawns: 2000 for 10 spawns gives a step and a
// spread of 200. A share of 50 or less, such as 300 / 10, gives `FASTEST`. Without one, 4 spawns
// get a step of 500 and a spread of 3000, and 9 a spread of 4000.
Pace paceOf(const WaveGroup& group) {
    constexpr double USUAL_STEP = 500;
    constexpr Pace FASTEST{.step = 50, .spread = 800};
    const auto count = static_cast<double>(group.spawns.size());
    if (!group.spawnDelay) return {.step = USUAL_STEP, .spread = std::max((count - 1) * USUAL_STEP, 3000.0)};
    const double step = *group.spawnDelay / count;
    return step <= FASTEST.step ? FASTEST : Pace{.step = step, .spread = step};
}

// The first levels' lone enemies are not kept waiting.
double firstSpawnDelay(int level) {
    constexpr int LAST_BRISK_LEVEL = 8;
    return level <= LAST_BRISK_LEVEL ? 100 : 600;
}

// Only under a crowd, and never on a level at which runs start.
bool drawsEarthquake(const WaveGroup& group, int level) {
    constexpr int LAST_CALM_LEVEL = 12;
    constexpr std::size_t CROWD = 4;
    return level > LAST_CALM_LEVEL && Player::calculateLevelStart(level) != level && group.spawns.size() >= CROWD &&
           oneChanceIn(25);
}

// Null for a level that has none.
const WaveEntry* waveOf(int level) {
    // Levels count from 1, so the caller must have ruled out level 0.
    const WaveTable& table = g_demoMode ? g_quickDemoWave : g_waves;
    return g_noEnemies || level > std::ssize(table) ? nullptr : &table[level - 1];
}

// For working on the popup without playing up to a milestone. It comes once.
void previewGrowInPower() {
    if (!g_testGrowInPower || g_game->time < 2200) return;
    g_testGrowInPower = false;
    g_ui->showGrowInPower(0, 0, g_player->getItem(Power::PUSH), &g_player->getItem(Power::FREEZE));
}

}  // namespace

// All that lasts for one run. The cut-scenes own their timers, so a new run is safe from the last one's.
struct Level::Run {
    Ref<Group> behindPillarLayer;
    double waveCountdown = g_spawnDelay + TIME_BETWEEN_WAVES;  // at 0 or less, the level's wave is out
    double temporarySpawnTimeDelay = 0;
    std::optional<EndlessMode> endless;
    StartRitual startRitual;
    // The callback holds this `Run`'s address, so a `Run` must stay where it was made, behind the
    // `unique_ptr`. It makes the countdown positive again, so that a wave comes next and not a
    // level-up.
    Intermission intermission{[this] { waveCountdown = TIME_BETWEEN_WAVES; }};
    std::optional<WinSequence> win;
};

Level::Level() {
    g_currentLevel = this;
}

Level::~Level() {
    g_currentLevel = nullptr;
}

void Level::reset() {
    // Skipping the last run's intro has lowered it.
    if (g_release) g_spawnDelay = RELEASE_SPAWN_DELAY;
    AM->setMusicVolume(0.5);
    surprise = false;

    // Added before the pillar, and so drawn beneath it.
    Group& behindPillar = g_backgroundLayer->add<Group>();
    pillar = &g_backgroundLayer->add<Pillar>();
    // `g_spawnDelay` must be settled by now, as the new countdown starts from it.
    run_ = std::make_unique<Run>();
    run_->behindPillarLayer = &behindPillar;
    if (g_game->mode == GameMode::ENDLESS) run_->endless.emplace();

    g_ui->showAttackUI(false);
    g_sky->changeSkyColor();
}

void Level::startRun() {
    run_->startRitual.begin();
    if (!g_cheatShield) return;
    createShield({0, 120});
    for (const int side : {-1, 1}) createHealth({20 * side, 120});
    for (int orb = 0; orb < 8; ++orb) createXP({20 * orb - 70, 100}, 20);
}

void Level::endRun() {
    run_->startRitual.cancel();
    run_->intermission.cancel();
    if (run_->win) run_->win->cancel();
}

void Level::enterFrame() {
    if (!g_hero) return;
    // Outside endless mode an intermission is stepped even when this is true. The pillar is
    // stepped either way.
    const bool isHeld = !liveHero() || g_ui->busy || surprise || isWinning();
    if (run_->endless) {
        if (!isHeld) run_->endless->enterFrame();
    } else if (isIntermission()) {
        run_->intermission.enterFrame();
    } else if (!isHeld) {
        scheduleWaves();
    }
    pillar->enterFrame();
    if (!isHeld) previewGrowInPower();
}

void Level::stepStartRitual() {
    run_->startRitual.enterFrame();
}

void Level::scheduleWaves() {
    if (g_noEnemies && !g_release) return;
    if (g_game->liveEnemies > 0 || g_player->currentLevel == 0 || run_->startRitual.isSwordWaiting()) return;
    if (run_->waveCountdown > 0) {
        run_->waveCountdown -= g_msPerFrame;
        const WaveEntry* wave = waveOf(g_player->currentLevel);
        if (run_->waveCountdown <= 0 && wave) spawnWave(*wave);
    } else if (g_player->levelUp()) {
        run_->waveCountdown = TIME_BETWEEN_WAVES + std::exchange(run_->temporarySpawnTimeDelay, 0);
    } else {
        gameWin();
    }
}

void Level::spawnWave(const WaveEntry& entry) {
    if (entry.empty()) return;
    const WaveGroup& group = randomChoice(entry);
    const int level = g_player->currentLevel;
    const Pace pace = paceOf(group);

    double earliest = firstSpawnDelay(level);
    // The copy keeps the wave table unchanged. A spawn's own delay takes the place of the random
    // part only: on level 10 at the usual pace, the third spawn comes no sooner than 600 + 2 * 500
    // = 1600 ms, or at 1650 with its own delay of 50.
    for (auto [type, params] : group.spawns) {
        params.spawnDelay = earliest + (params.spawnDelay ? *params.spawnDelay : random(0, pace.spread));
        objectFactoryCreate(type, params);
        earliest += pace.step;
    }
    if (drawsEarthquake(group, level)) pillar->after(random(6000, 16000), [this] { pillar->earthQuake(); });
}

void Level::setTemporarySpawnTimeDelay(double ms) {
    run_->temporarySpawnTimeDelay = ms;
}

bool Level::outOfBounds(Vec2 point) {
    return outOfBoundsDistance(point) > 0;
}

double Level::outOfBoundsDistance(Vec2 point) {
    // The point (180, 0) gives 32400 - 30276 = 2124; one right on the edge gives 0 and counts as
    // inside.
    return lengthSqrd(point) - radius * radius;
}

ClampedPoint Level::adjustForOutOfBoundsFirm(Vec2 point) {
    // A radius of 134: (200, 0) becomes (134, 0). The centre returns early, so a vector of length
    // zero is never normalized.
    constexpr double INNER_RADIUS = radius - 40;
    if (length(point) < INNER_RADIUS) return {point, false};
    return {vectorNormalized(point) * INNER_RADIUS, true};
}

bool Level::insertFallingObject(Node& object) {
    const bool isOnFarSide = object.y < 0;
    if (isOnFarSide) run_->behindPillarLayer->insert(object);
    return isOnFarSide;
}

void Level::skipIntro() {
    run_->startRitual.skip();
}

void Level::defeatBoss(std::vector<std::string> lines) {
    if (liveHero() && !isWinning()) run_->intermission.begin(std::move(lines));
}

bool Level::isIntermission() const {
    return run_->intermission.isRunning();
}

void Level::gameWin() {
    // A second `emplace` would destroy the running sequence and start it over.
    if (!isWinning()) run_->win.emplace();
}

bool Level::isWinning() const {
    return run_->win.has_value();
}

}  // namespace zelkor
