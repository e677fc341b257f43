#include "application.h"

#include <charconv>
#include <optional>

#include "arena/game.h"
#include "core.h"
#include "frame/audioManager.h"
#include "frame/clock.h"
#include "frame/ctrans.h"
#include "frame/data.h"
#include "frame/sounds.h"
#include "frame/text.h"
#include "interface/buttonSheet.h"
#include "interface/ui.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/system.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/time/scheduler.h"
#include "profile/player.h"
#include "services/analytics.h"
#include "services/gameNetworks.h"
#include "services/uiAds3.h"
#include "settings.h"

namespace zelkor {

Ref<Rect> g_fadeRect;
Ref<Node> g_loadingTXT;
bool g_waitForSignIn;

// In start-up order, so that they are unmade in reverse.
struct Application::Modules {
    std::optional<Fonts> fonts;
    std::unique_ptr<GameNetwork> gameNetwork;
    std::optional<SaveStore> data;
    std::unique_ptr<Analytics> analytics;
    std::optional<Player> player;
    std::optional<Transitions> transitions;
    std::optional<AudioManager> audio;
    std::optional<Sounds> sounds;
};

namespace {

// The loading text has been on the screen for two frames by then.
constexpr int DEFERRED_START_FRAME = 3;

// Android has had the sticky mode since 4.4; a version that can't be read is taken for a recent one.
bool hasStickyImmersiveMode(std::string_view platformVersion) {
    const std::string_view start = platformVersion.substr(0, 3);
    double version = 0;
    const bool isNumber = std::from_chars(start.data(), start.data() + start.size(), version).ec == std::errc{};
    return !isNumber || version >= 4.4;
}

void hideSystemBars(SystemUi androidMode) {
    g_system->isStatusBarHidden = true;
    if (g_system->device().platformName == "Android") g_system->systemUi = androidMode;
}

void coverScreen() {
    const double side = 2 * screen().bounds.width() + 2;
    g_fadeRect = &g_stage->add<Rect>(Vec2{side, side}, COLOR_BLACK);
    g_fadeRect->setPosition(screen().contentCenter());
}

void showLoadingText() {
    g_loadingTXT = &NEWTEXT(*g_stage, "loading... ", {}, g_headerFont);
    g_loadingTXT->place(Anchor::CENTER, screen().contentCenter());
    g_loadingTXT->setScale(2);
}

// The device's own popups are drawn as the game's panels are, with its fonts and buttons.
PopupLook popupLook() {
    return {.panel = {.path = "UI/popupBG.png",
                      .middle = {32, 34, 96, 98},  // four lozenges square, below the title band
                      .step = 16,                  // a lozenge
                      .tint = BGCOLORUP},
            .heading = {16, 7, 112, 33},  // the title band, between the gems of its corners
            .button = {.path = "UI/buttonSmall.png", .middle = {12, 0, 100, 32}, .tint = WHITECOLOR},
            .fontFolder = "Fonts/",
            .titleFont = "acknowledge46White.fnt",
            .textFont = "acknowledge38White.fnt",
            .smallFont = "acknowledge35White.fnt",
            .title = GOLDCOLOR,
            .text = WHITECOLOR,
            .faint = Color{176, 184, 214},
            .field = Color{16, 10, 40, 90},
            .unchosen = Color{140, 140, 160},
            .emblem = PopupLook::Emblem{buttonSheet(), ButtonFrame::ACHIEVEMENTS}};
}

void onDevelopersKey(std::string_view key) {
    if (key == "f" && g_isSimulator) takeScreentShot();
    if (key == "b" && !g_release) {
        g_debug = !g_debug;
        g_physics->setDebugDraw(g_debug);
    }
}

}  // namespace

Application::Application() : modules_(std::make_unique<Modules>()) {
    hideSystemBars(SystemUi::IMMERSIVE);
    loadSettings();
    resetClock();
    loadDeviceProfile();
    modules_->fonts.emplace();
    g_system->setPopupLook(popupLook());
    coverScreen();
    g_loggedIntoGC = true;
    g_waitForSignIn = false;
    modules_->gameNetwork = loadGameNetwork();
    modules_->data.emplace();
    modules_->analytics = loadAnalytics();
    modules_->player.emplace();

    g_loadingTXT = nullptr;
    everyFrame([this] { onFrame(); });
    g_input->systemEvents.listen(*this, [this](SystemEvent event) { onSystemEvent(event); });
    g_input->onKey = [this](const KeyEvent& event) { return onKey(event); };
}

// The nodes go first, while every module that they may use on their way out is still there.
Application::~Application() {
    g_input->onKey = nullptr;
    g_stage->removeChildren();
    g_stage->overlay().removeChildren();
    g_stage->freeRemoved();
    g_system->setPopupLook(std::nullopt);
}

void Application::onFrame() {
    if (loadingFrames_ < DEFERRED_START_FRAME) {
        ++loadingFrames_;
        if (loadingFrames_ == 1) showLoadingText();
        if (loadingFrames_ == DEFERRED_START_FRAME) deferredStart();
    }
    advanceClock(g_scheduler->now());
}

void Application::deferredStart() {
    g_input->enableMultitouch();
    scenes_ = &g_stage->add<SceneManager>();
    scenes_->toBack();
    modules_->transitions.emplace();
    modules_->audio.emplace().init();
    modules_->sounds.emplace();
    seedRandom(g_system->randomSeed());

    g_physics->setDebugDraw(g_debug);
    g_physics->setVelocityIterations(g_performance.physicsStep);
    g_physics->start();

    scenes_->load<Game>().create();
    after(200, [this] { scenes_->goTo(*g_game, g_loggedIntoGC ? 100 : 1); });
}

void Application::onSystemEvent(SystemEvent event) {
    switch (event) {
        case SystemEvent::START: return InitGameNetwork();
        case SystemEvent::SUSPEND: return suspend();
        case SystemEvent::RESUME: return resume();
        case SystemEvent::DEACTIVATE: return deactivate();
        case SystemEvent::ACTIVATE: return activate();
        case SystemEvent::EXIT: g_player->save();
    }
}

void Application::suspend() {
    // A phone may end a suspended application without a word.
    g_player->save();
    if (AM) {
        AM->suspendStream();
        AM->pause();
    }
    if (!g_ui) return;
    g_ui->stopMoveStick();
    // Nor does the player come back to a fight that went on without them.
    g_ui->pauseForBackground();
}

void Application::resume() {
    if (g_ui) g_ui->stopMoveStick();
    if (hasStickyImmersiveMode(g_system->device().platformVersion)) {
        hideSystemBars(SystemUi::IMMERSIVE_STICKY);
    } else {
        // Dimmed first, which is all that the oldest versions can do.
        hideSystemBars(SystemUi::LOW_PROFILE);
        hideSystemBars(SystemUi::IMMERSIVE);
    }
    if (!AM) return;
    if (!g_game->isPaused()) AM->resume();
    AM->resumeStream();
    if (g_ads) g_ads->onResumeApp();
}

void Application::deactivate() {
    if (g_ui) g_ui->pauseForBackground();
}

void Application::activate() {
    if (g_ui) g_ui->cancelPauseForBackground();
}

bool Application::onKey(const KeyEvent& event) {
    if (event.phase == KeyPhase::DOWN) onDevelopersKey(event.keyName);
    return !g_ui || g_ui->keyEvent(event);
}

}  // namespace zelkor
