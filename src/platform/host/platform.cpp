#include "platform/host/platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/display/stage.h"
#include "platform/host/framePacer.h"
#include "platform/input/input.h"
#include "platform/native/gameService.h"
#include "platform/native/system.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/storage/folderLock.h"
#include "platform/storage/storage.h"
#include "platform/time/scheduler.h"
#include "platform/time/tween.h"

namespace zelkor {
namespace {

constexpr double SUSPENDED_POLL_MS = 50;

// A service that its global points at for as long as it lives, its own destructor included.
template <class T>
class Published {
public:
    template <class... Args>
    explicit Published(T*& global, Args&&... args) : global_(global) {
        if (global) throw Error("there is a platform already");
        service_ = std::make_unique<T>(std::forward<Args>(args)...);
        global = service_.get();
    }
    ~Published() {
        service_.reset();
        global_ = nullptr;
    }

private:
    T*& global_;
    std::unique_ptr<T> service_;
};

}  // namespace

struct Platform::Services {
    Services(Host& host, const PlatformOptions& options)
        : dataFolder(std::make_shared<const Folder>(options.dataFolder, *disk)),
          folderLock(*dataFolder),
          audio(g_audio, host.audioOutput()),
          storage(g_storage, dataFolder, std::move(disk)),
          system(g_system, options.device, host),
          stage(g_stage, screenOf(options.device, options.contentSize)) {}

    // The launch's one way to the disk, which the data folder is opened with, and the storage keeps: however often
    // the system fails them, they wait for it no longer than it allows, all together.
    std::unique_ptr<Disk> disk = std::make_unique<Disk>();
    // Before all else, so that a folder that can't be used, or a second game on it, stops before anything is opened or
    // touched.
    std::shared_ptr<const Folder> dataFolder;
    FolderLock folderLock;
    Published<RandomGenerator> random{g_random};
    Published<Scheduler> scheduler{g_scheduler};
    Published<Tweens> tweens{g_tweens};
    Published<Physics> physics{g_physics};
    Published<Audio> audio;
    Published<Storage> storage;
    Published<System> system;
    Published<Stage> stage;
    Published<Input> input{g_input, *g_stage};
    Published<GameService> gameService{g_gameService};
};

Platform::Platform(Host& host, const PlatformOptions& options)
    : host_(host), services_(std::make_unique<Services>(host, options)) {
    host_.attach(*g_stage);
    g_input->post(SystemEvent::START);
}

Platform::~Platform() {
    host_.detach();
    // The nodes go first, while every service that they may use on their way out is still there.
    g_stage->removeChildren();
    g_stage->overlay().removeChildren();
    g_stage->freeRemoved();
}

void Platform::run() {
    FramePacer pacer(host_.now());
    while (!hasExited_) {
        host_.sleep(pacer.timeToNextFrame(host_.now()));
        for (int frames = pacer.takeFrames(host_.now()); frames > 0; --frames) runFrame();
        if (g_input->isSuspended()) {
            host_.sleep(SUSPENDED_POLL_MS);
            pacer = FramePacer(host_.now());
        } else {
            host_.present();
        }
    }
}

void Platform::wait(double ms) {
    const auto frames = std::max(1LL, std::llround(std::ceil((ms - TIME_TOLERANCE_MS) / FRAME_MS)));
    for (long long frame = 0; frame < frames && !hasExited_; ++frame) step();
}

void Platform::step() {
    host_.sleep(FRAME_MS);
    runFrame();
}

void Platform::exit() {
    if (!std::exchange(hasExited_, true)) g_input->systemEvents.emit(SystemEvent::EXIT);
}

void Platform::runFrame() {
    if (hasExited_) return;
    host_.pollEvents(*g_input);
    // While the application is suspended its time stands still, and only events reach it.
    const bool wasSuspended = g_input->isSuspended();
    if (!wasSuspended) g_scheduler->beginFrame(static_cast<double>(g_scheduler->frameNumber() + 1) * FRAME_MS);
    g_input->deliver();
    if (!wasSuspended) {
        g_audio->advance(FRAME_MS);
        g_scheduler->runTimers();
        g_tweens->advance(FRAME_MS);
        g_stage->advanceSprites(FRAME_MS);
        g_physics->step();
        g_scheduler->runListeners();
    }
    g_stage->freeRemoved();
    if (g_system->isExitRequested()) exit();
}

}  // namespace zelkor
