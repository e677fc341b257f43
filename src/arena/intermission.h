// The rest after a boss: a message, the level-up, and the pillar's face, which charges with light and at which the hero
// must stand to call the next wave.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/audioManager.h"
#include "platform/display/image.h"

namespace zelkor {

class Hero;

// Made for one run.
class Intermission : private Owner {
public:
    // `onCalled` follows each stand that the hero sees through.
    explicit Intermission(Callback onCalled) : onCalled_(std::move(onCalled)) {}
    ~Intermission() override;

    void begin(std::vector<std::string> lines);
    bool isRunning() const { return isRunning_; }
    // For each frame of the world while it runs.
    void enterFrame();
    // Stops it, and takes its message away.
    void cancel();

private:
    void showMessage();
    void levelUp();
    void endMessage();

    void charge(const Hero& hero);
    void awaitStand(const Hero& hero);
    void beginStand();
    void finishStand();
    void stop();
    void playPulse(const Sound& sound, double fadeIn = 0);

    Callback onCalled_;
    bool isRunning_ = false;
    std::vector<std::string> lines_;
    Ref<Group> message_;
    Ref<Image> glow_;
    double intensity_ = 0;
    // Both are game times.
    std::optional<double> messageTime_;
    std::optional<double> standingSince_;
    Task firstPulse_;
    Channel pulseChannel_;
};

}  // namespace zelkor
