// Makes the channels heard through OpenAL. It decides nothing and reports nothing back to the game.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/clip.h"

namespace zelkor {

// One OpenAL source, fed a little ahead of what is heard.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // The sound begins at the next update, by when its gain has been set.
    void start(ClipHandle clip, int loops);
    void stop();
    void setPaused(bool paused);
    void setGain(double gain);
    void update();

private:
    static constexpr int BUFFERS = 12;

    void reclaimBuffers();
    void feed(int pieces);
    std::vector<StereoFrame> nextPiece();

    ALuint source_ = 0;
    std::array<ALuint, BUFFERS> buffers_{};
    std::vector<ALuint> freeBuffers_;
    ClipHandle clip_;  // until its last piece is queued
    std::size_t position_ = 0;
    int loopsLeft_ = 0;
    bool isPaused_ = false;
};

class Mixer {
public:
    // Empty for a silent output, or when there is no sound card.
    static std::unique_ptr<Mixer> open(AudioOutput output);

    Voice& voice(int channel) { return voices_[channel - 1]; }
    void advance(double ms);
    std::vector<float> takeMix();

private:
    using Device = std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)>;
    using Context = std::unique_ptr<ALCcontext, void (*)(ALCcontext*)>;

    Mixer(Device device, Context context, bool isLoopback);
    void render(double ms);

    Device device_;
    Context context_;
    std::array<Voice, Audio::CHANNELS> voices_;
    bool isLoopback_;
    double framesDue_ = 0;
    std::vector<float> mix_;
};

}  // namespace zelkor
