// Plays the real application with no window, on a virtual clock, through the input that a player has.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/game.h"
#include "arena/objectFactory.h"
#include "platform/host/platform.h"
#include "platform/host/windowlessHost.h"
#include "platform/input/events.h"
#include "platform/storage/scratchFolder.h"

namespace zelkor {

class Application;

struct PlaytestOptions {
    std::uint64_t seed = 1;
    std::string device{DEFAULT_DEVICE};
    std::optional<std::string> date;        // as 2026-03-01T12:00:00, which is the default
    std::optional<std::string> dataFolder;  // a throwaway one by default
};

// Launches the application; no frame has run yet. What can't be done is an `Error`.
class Playtest {
public:
    // A host that is given takes the place of the plain one, and must outlive the game.
    explicit Playtest(const PlaytestOptions& options = {}, WindowlessHost* host = nullptr);
    ~Playtest();

    // The virtual clock, in ms.
    double now() const { return host_.now(); }
    // Runs one frame.
    void step() { platform_->step(); }
    void wait(double ms) { platform_->wait(ms); }
    // Runs frames until `isDone`, for at most `limit` ms, and answers whether it came true.
    bool waitUntil(const std::function<bool()>& isDone, double limit);

    // Each of these runs frames until its events are delivered: one frame, or three for a press and its release.
    void send(const InputEvent& event);
    void key(const std::string& name, KeyPhase phase) { send(KeyEvent{name, phase}); }
    void key(const std::string& name);
    void touch(TouchPhase phase, int id, Vec2 position) { send(TouchEvent{phase, id, position}); }
    void tap(Vec2 position);
    // Connects a controller if there is none.
    void axis(int number, double value);
    // Taps the frontmost visible node that shows this text, or this image: "UI/pauseButton.png", "UI/sheet.png#9".
    void press(std::string_view what);
    void suspend() { send(SystemEvent::SUSPEND); }
    void resume() { send(SystemEvent::RESUME); }
    // As the window does when another takes the keyboard, and when it has it back.
    void deactivate() { send(SystemEvent::DEACTIVATE); }
    void activate() { send(SystemEvent::ACTIVATE); }

    // Runs frames until the game scene is on the screen.
    void waitForScene();
    // Starts a run as the game-over menu would, whatever the game is doing and however far the profile has come.
    void start(RunStart where);
    // Builds an object as a wave would. A chest comes later, so for that the answer is null.
    GameObject* spawn(SpawnType type, const SpawnParams& params = {});

    // Every visible text, from back to front.
    std::vector<std::string> texts() const;
    // Whether `press` would find it.
    bool shows(std::string_view what) const;
    void shot(const std::string& file) const;

    void setDate(const std::string& date);
    // Ends the application as closing the window does.
    void quit() { platform_->exit(); }
    bool hasQuit() const { return platform_->hasExited(); }
    // Quits, and launches again with the same data folder and calendar.
    void relaunch();

    std::uint64_t seed() const { return host_.randomSeed(); }
    const std::string& dataFolder() const { return options_.dataFolder; }

private:
    void launch();

    ScratchFolder scratch_;
    PlatformOptions options_;
    WindowlessHost plainHost_;
    WindowlessHost& host_;
    std::optional<Platform> platform_;
    std::unique_ptr<Application> application_;
};

}  // namespace zelkor
