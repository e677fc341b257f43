/*
 * Turns calls such as a tap or a key press into events on `g_input`, then steps the platform until
 * the queue is empty, so the events have been delivered when the call returns. Limits on waiting
 * are measured on the host's clock. `start` and `spawn` wait for the game scene first, then reach
 * into the game's globals directly.
 */
#include "playtest/playtest.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "application.h"
#include "config.h"
#include "frame/audioManager.h"
#include "interface/dialog.h"
#include "interface/ui.h"
#include "interface/uiGameOverMenu.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "playtest/sight.h"
#include "profile/player.h"

namespace zelkor {
namespace {

// Scripts number their own touches from 0, and may tap while they hold one.
constexpr int TAP_TOUCH_ID = -1;

std::int64_t parseDate(const std::string& date) {
    std::tm moment{};
    const char* end = strptime(date.c_str(), "%Y-%m-%dT%H:%M:%S", &moment);
    // `timegm` rewrites `moment` in place, so the day is kept first: 2026-02-30 comes back as
    // March 2, and 2 is not 30.
    const int day = moment.tm_mday;
    const std::int64_t seconds = timegm(&moment);
    // `timegm` moves a day that its month lacks into the next one.
    if (!end || *end != '\0' || moment.tm_mday != day) {
        throw Error(fmt::format("\"{}\" is not a date such as 2026-03-01T12:00:00", date));
    }
    return seconds;
}

}  // namespace

Playtest::Playtest(const PlaytestOptions& options, WindowlessHost* host)
    : options_{.device = deviceNamed(options.device),
               .dataFolder = options.dataFolder.value_or(scratch_.path()),
               .contentSize = config::CONTENT_SIZE},
      host_(host ? *host : plainHost_) {
    // The seed and the date go to the host before `launch`, so the application starts with them
    // already in place.
    host_.seed = options.seed;
    if (options.date) setDate(*options.date);
    launch();
}

Playtest::~Playtest() = default;

void Playtest::launch() {
    platform_.emplace(host_, options_);
    application_ = std::make_unique<Application>();
}

void Playtest::relaunch() {
    quit();
    // The application goes while its platform still stands, since `launch` destroys the old
    // platform as it emplaces the new one.
    application_.reset();
    launch();
}

bool Playtest::waitUntil(const std::function<bool()>& isDone, double limit) {
    const double end = host_.now() + limit;
    while (!isDone()) {
        // The limit is checked before a frame, not after, so with a limit of 0 the condition is
        // tested once and no frame runs.
        if (host_.now() >= end || hasQuit()) return false;
        platform_->step();
    }
    return true;
}

void Playtest::send(const InputEvent& event) {
    if (hasQuit()) throw Error("the game has quit");
    g_input->post(event);
    while (g_input->hasPendingEvents() && !hasQuit()) platform_->step();
}

void Playtest::key(const std::string& name) {
    // Only queued here; the release that follows is sent, and that runs frames until both are
    // delivered.
    g_input->post(KeyEvent{name, KeyPhase::DOWN});
    key(name, KeyPhase::UP);
}

void Playtest::tap(Vec2 position) {
    g_input->post(TouchEvent{TouchPhase::BEGAN, TAP_TOUCH_ID, position});
    touch(TouchPhase::ENDED, TAP_TOUCH_ID, position);
}

void Playtest::axis(int number, double value) {
    if (!g_input->controller()) send(ControllerEvent{});
    send(AxisEvent{g_input->controller().value_or(0), number, value});
}

void Playtest::press(std::string_view what) {
    const std::optional<Vec2> point = locate(what);
    if (!point) throw Error(fmt::format("nothing on the screen shows \"{}\"", what));
    tap(*point);
}

void Playtest::waitForScene() {
    const auto isShown = [] { return g_game && g_game->isVisible && g_game->alpha == 1; };
    if (!waitUntil(isShown, 1000)) throw Error("the game is not running");
}

// Both levels are only ever raised: with 3 reached, starting at 5 makes `maxLevel` 5, and starting
// at 2 leaves it at 3.
void Playtest::start(RunStart where) {
    waitForScene();
    // The menu offers no level that has not been reached, and endless mode to no one who has yet to take the sword.
    g_player->maxLevel = std::max(g_player->maxLevel, where.level.value_or(1));
    g_player->currentLevel = std::max(g_player->currentLevel, 1);
    // What may lie over the scene is cleared before the reset, so the new run doesn't begin under
    // a dialog, a pause or the last game-over menu.
    g_dialog->close();
    g_ui->forceClosePause();
    removeIfPresent(g_ui->gameOverMenu);
    AM->stopStream();
    g_game->reset(where);
}

GameObject* Playtest::spawn(SpawnType type, const SpawnParams& params) {
    waitForScene();
    return objectFactoryCreate(type, params);
}

std::vector<std::string> Playtest::texts() const {
    return visibleTexts();
}

bool Playtest::shows(std::string_view what) const {
    return locate(what).has_value();
}

void Playtest::shot(const std::string& file) const {
    if (!g_stage->capture(file)) throw Error(fmt::format("can't write {}", file));
}

void Playtest::setDate(const std::string& date) {
    host_.setCalendarTime(parseDate(date));
}

}  // namespace zelkor
