#include "profile/dailySacrifice.h"

#include <fmt/core.h>

#include <algorithm>

#include "arena/item.h"
#include "arena/level.h"
#include "arena/pillar.h"
#include "combat/hero.h"
#include "core.h"
#include "frame/audioManager.h"
#include "interface/bigMessage.h"
#include "interface/ui.h"
#include "interface/uiDailySacrifice.h"
#include "platform/native/system.h"
#include "profile/player.h"

namespace zelkor {

DailySacrifices* g_dailySacrifices;

namespace {

// Nothing else has the screen, and the hero stands ready with his sword.
bool isPlainPlay() {
    const Hero* hero = liveHero();
    return g_game->state == GameState::PLAY && !g_ui->busy && hero && hero->hasSword && hero->isMobile;
}

// He is on the pillar, in a run that goes on.
bool canHeroCollect() {
    const Hero* hero = liveHero();
    return hero && hero->state != State::SPAWN && !hero->isFalling && !g_game->isGameOver();
}

}  // namespace

DailySacrifices::DailySacrifices() {
    g_dailySacrifices = this;
}

DailySacrifices::~DailySacrifices() {
    g_dailySacrifices = nullptr;
}

void DailySacrifices::init() {
    on = currentSacrifice() != nullptr;
    setStepsDone(stepsDone());
    loseRoundProgress();
}

void DailySacrifices::reset() {
    const SacrificeRow* row = currentSacrifice();
    on = row && g_player->currentLevel >= row->level();
    loseRoundProgress();
    if (!inGameUI_) return;
    inGameUI_->isVisible = on;
    updateProgress();
}

void DailySacrifices::enterFrame() {
    if (g_hero && (g_hero->isDead || g_hero->isFalling)) on = false;
    followClockBack();
    if (secondsLeft() <= 0) {
        on = false;
        checkTimeForNewSacrifice();
    }
    if (g_player->xpOwed > 0 && !fountain_.isPending() && isPlainPlay() && canHeroCollect()) spitOutReward();
}

Button& DailySacrifices::createInGameUI(Group& parent) {
    inGameUI_ = &parent.add<SacrificeBar>();
    inGameUI_->showProgress(g_player->sacrificeCompletion);
    return *inGameUI_;
}

Button& DailySacrifices::createGameOverUI(Group& parent, std::function<void(RunStart)> start) {
    gameOverUIButton_ = &parent.add<SacrificeButton>(std::move(start));
    return *gameOverUIButton_;
}

// Progress.

const SacrificeRow* DailySacrifices::currentSacrifice() const {
    return sacrificeRow(g_player->currentSacrificeIndex);
}

int DailySacrifices::stepsDone() const {
    // Progress is saved as a share, which rounding may have left just short of a whole step.
    constexpr double TOLERANCE = 0.01;
    const SacrificeRow* row = currentSacrifice();
    return row ? static_cast<int>(g_player->sacrificeCompletion * row->amount + TOLERANCE) : 0;
}

void DailySacrifices::setStepsDone(int steps) {
    const SacrificeRow* row = currentSacrifice();
    g_player->sacrificeCompletion = row ? static_cast<double>(steps) / row->amount : 0;
}

bool DailySacrifices::isFinished() const {
    const SacrificeRow* row = currentSacrifice();
    return row && stepsDone() == row->amount;
}

const SacrificeRow* DailySacrifices::counting(SacrificeType type) const {
    const SacrificeRow* row = currentSacrifice();
    return on && row && row->type == type ? row : nullptr;
}

void DailySacrifices::incrementByOne() {
    setStepsDone(stepsDone() + 1);
    updateProgress();
}

// A finished challenge keeps its claim to the reward.
void DailySacrifices::loseRoundProgress() {
    const SacrificeRow* row = currentSacrifice();
    if (row && row->perRound() && !isFinished()) setStepsDone(0);
}

void DailySacrifices::updateProgress() {
    inGameUI_->showProgress(g_player->sacrificeCompletion);
    if (!isFinished()) return;
    on = false;
    if (completingRun_) return;
    completingRun_ = &g_game->run;
    inGameUI_->setBlinking(true);
    g_game->run.after(700, [this] { completeWhenFree(); });
}

void DailySacrifices::processSwing(bool dealtDamage) {
    if (!counting(SacrificeType::ACCURACY)) return;
    setStepsDone(dealtDamage ? stepsDone() + 1 : 0);
    updateProgress();
}

void DailySacrifices::processItemPickUp(const Item& item) {
    if (item.name == ItemName::HEALTH && counting(SacrificeType::HEARTS)) incrementByOne();
    if (item.name == ItemName::SHIELD && counting(SacrificeType::SHIELDS)) incrementByOne();
}

void DailySacrifices::processKill(const Creature& creature) {
    if (creature.isFalling) {
        if (counting(SacrificeType::FALL)) incrementByOne();
    } else if (creature.params.name != CreatureName::SKELETON) {
        countKillOnPillar(creature);
    }
}

void DailySacrifices::processFrozenKill(const Creature& /*creature*/) {
    if (counting(SacrificeType::FREEZE)) incrementByOne();
}

void DailySacrifices::processSkeletonKill(const Creature& skeleton) {
    if (!skeleton.isFalling && skeleton.params.name == CreatureName::SKELETON) countKillOnPillar(skeleton);
}

void DailySacrifices::countKillOnPillar(const Creature& creature) {
    const SacrificeRow* row = counting(SacrificeType::KILL);
    if (row && row->enemy == creature.params.name) incrementByOne();
}

void DailySacrifices::processLevelPass() {
    const SacrificeRow* row = currentSacrifice();
    if (row && !on && !isFinished() && g_player->currentLevel >= row->level()) reset();
}

void DailySacrifices::onPlayerDeath() {
    loseRoundProgress();
}

void DailySacrifices::processReceiveHit() {
    ++hitsReceived;
}

void DailySacrifices::dailyStartup() {
    hasStarted = true;
}

// Completion. Its timers belong to the run: if that ends first, the next one finds the challenge finished and unpaid.

// The scene waits its turn behind a pause, a dialog or another cut-scene.
void DailySacrifices::completeWhenFree() {
    if (isPlainPlay() && canHeroCollect()) {
        sacrificeComplete();
    } else if (!g_game->isGameOver()) {
        g_game->run.after(0, [this] { completeWhenFree(); });
    }
}

void DailySacrifices::sacrificeComplete() {
    const SacrificeRow& row = *currentSacrifice();
    inGameUI_->setBlinking(false);
    if (g_game->liveEnemies > 0) g_currentLevel->setTemporarySpawnTimeDelay(9000);
    g_ui->pauseForCutScene(true);
    g_hero->raiseSword();
    g_game->stopAllEnemies();
    g_player->logEvent(fmt::format("SACRIFICE COMPLETE - {}", row.name));
    for (const char* sound : {"Sound/introQuiet.mp3", "Sound/organWhoosh.mp3", "Sound/sacrificeComplete.mp3"}) {
        AM->playOnce(sound);
    }
    showIntermissionMsg(
        {"Sacrifice Complete", std::string(row.win)}, [this] { msgComplete(); }, Color{255, 80, 80});
    g_game->run.after(2500, [] { g_game->instaKillEnemies(); });
}

void DailySacrifices::msgComplete() {
    if (g_game->isGameOver()) return;
    g_ui->pauseForCutScene(false);
    if (!liveHero()) return;

    g_player->xpOwed += currentSacrifice()->reward();
    changeSacrifice(0);
    inGameUI_->isVisible = false;
    g_player->save();
}

// An orb that the hero is not there for stays owed, and comes in a later fountain, in this run or the next.
void DailySacrifices::spitOutReward() {
    g_currentLevel->pillar->spitOutXP(g_player->xpOwed, [](int value) {
        if (!canHeroCollect()) return false;
        g_player->xpOwed -= value;
        return true;
    });
    fountain_ = g_game->run.after(Pillar::FOUNTAIN_TIME, [] {});
}

// The draw.

void DailySacrifices::changeSacrifice(int index) {
    if (currentSacrifice()) g_player->lastSacrificeIndex = g_player->currentSacrificeIndex;
    g_player->currentSacrificeIndex = index;
    g_player->sacrificeCompletion = 0;
    on = index != 0;
    completingRun_ = nullptr;
}

// A stamp ahead of the clock, left by a clock that was set ahead and then put right, would hold the next challenge back
// for as long as it is ahead. It follows the clock back, and the wait starts again at a full day. The frame sees to
// it, since the clock may be put right while the game runs.
void DailySacrifices::followClockBack() {
    const std::int64_t now = g_system->calendarTime();
    if (g_player->dailySacrificeTimeStamp <= now) return;
    g_player->dailySacrificeTimeStamp = now;
    g_player->save();
}

std::int64_t DailySacrifices::secondsLeft() const {
    // A stamp ahead counts as now even before the frame has moved it, so that no wait is ever shown longer than a day.
    const std::int64_t now = g_system->calendarTime();
    return DAY - (now - std::min(g_player->dailySacrificeTimeStamp, now));
}

std::string DailySacrifices::getTimeLeft() const {
    const std::int64_t seconds = std::max<std::int64_t>(secondsLeft(), 0);
    const std::int64_t minutes = seconds % HOUR / MINUTE;
    if (seconds >= HOUR) return fmt::format("{:2}h {:2}m", seconds / HOUR, minutes);
    return fmt::format("{:2}m {:2}s", minutes, seconds % MINUTE);
}

void DailySacrifices::checkTimeForNewSacrifice() {
    // A finished challenge is paid before it is replaced.
    if (g_player->maxLevel < FIRST_SACRIFICE_LEVEL || secondsLeft() >= 0 || isFinished()) return;
    if (!isSacrificeDialogOpen() && !g_game->isGameOver() && !isPlainPlay()) return;

    const bool isFirstEver = g_player->dailySacrificeTimeStamp == 0;
    if (isSacrificeDialogOpen()) dismissSacrificeDialog();
    pickASacrifice();
    inGameUI_->announce(isFirstEver);
}

bool DailySacrifices::pickASacrifice() {
    if (g_player->maxLevel < FIRST_SACRIFICE_LEVEL) return false;
    const int previous = currentSacrifice() ? g_player->currentSacrificeIndex : g_player->lastSacrificeIndex;
    changeSacrifice(drawSacrifice(g_player->maxLevel, previous, g_player->hasAbility(Power::FREEZE)));
    g_player->dailySacrificeTimeStamp = g_system->calendarTime();
    g_player->save();
    if (gameOverUIButton_) gameOverUIButton_->refresh();
    return true;
}

int DailySacrifices::rushPrice() const {
    return sacrificeReward(hardestDifficulty(g_player->maxLevel)) / 2;
}

bool DailySacrifices::rush() {
    if (!g_player->deductXP(rushPrice())) return false;
    pickASacrifice();
    g_player->logEvent("RUSH SACRIFICE");
    return true;
}

}  // namespace zelkor
