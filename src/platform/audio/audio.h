// Sounds and streamed music on numbered channels. Without a sound card it is silent, and channels still end on time.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/owner.h"

namespace zelkor {

// A loaded sound or stream, released with its last handle. A channel holds one while it plays.
class AudioClip;
using ClipHandle = std::shared_ptr<AudioClip>;

class Mixer;
struct ClipInfo;

// DEVICE is silent too when there is no sound card. LOOPBACK mixes into memory, in step with the frames.
enum class AudioOutput { DEVICE, SILENT, LOOPBACK };

inline constexpr int LOOP_FOREVER = -1;

struct PlayOptions {
    int loops = 0;  // repeats after the first play
    std::optional<int> channel;
    double fadein = 0;
    Callback onComplete;  // on the next frame after the sound has ended, faded out or been stopped
};

// Channels run on the frame clock, not the sound card's, so a game goes the same way whatever the output.
class Audio {
public:
    static constexpr int CHANNELS = 32;  // numbered from 1
    static constexpr int SAMPLE_RATE = 44100;

    explicit Audio(AudioOutput output);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    // The host calls it once a frame: it moves the channels on, feeds the output and reports completions.
    void advance(double ms);
    // What a LOOPBACK output has mixed since the last call: left and right in turn, from -1 to 1.
    std::vector<float> takeMix();

    // Keeps the automatic choice of a channel off channels 1 to `count`.
    void reserveChannels(int count);

    // Empty when the file is missing or can't be decoded. Both are decoded piece by piece as they play; a sound keeps
    // what was decoded, and a stream does not.
    ClipHandle loadSound(std::string_view path);
    ClipHandle loadStream(std::string_view path);
    // Why the file at the path gave no clip: nothing when it did, or was never asked for.
    std::error_code problemWith(std::string_view path) const;

    // Answers the channel, or nothing when the channel asked for is playing or none is free. A paused channel
    // that is asked for gives up its sound.
    std::optional<int> play(const ClipHandle& clip, PlayOptions options);
    // The channel stops when the fade ends. Fades leave the channel's volume as it was set.
    void fadeOut(int channel, double time);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    void rewind(int channel);
    void setVolume(int channel, double volume);

    bool isPlaying(int channel) const;
    // Playing or paused.
    bool isActive(int channel) const;

private:
    // A level that moves evenly to its target.
    struct Fade {
        double level = 1;
        double target = 1;
        double timeLeft = 0;

        void advance(double ms);
    };

    struct Playback {
        ClipHandle clip;
        int loops = 0;
        Fade fade;
        Callback onComplete;
        double elapsed = 0;
        bool isPaused = false;
    };

    struct Slot {
        std::optional<Playback> playback;
        double volume = 1;
    };

    ClipHandle load(std::string_view path, bool isStream);
    Slot& slot(int channel);
    std::optional<int> freeChannel() const;
    void setPaused(int channel, bool paused);
    void advanceChannel(int channel, double ms);
    void applyGain(int channel);
    void finish(int channel);

    std::unique_ptr<Mixer> mixer_;  // none when silent
    std::array<Slot, CHANNELS> slots_;
    int reserved_ = 0;
    std::vector<Callback> completions_;
    struct KnownFile {
        std::shared_ptr<const ClipInfo> info;
        std::error_code problem;
    };
    std::map<std::string, KnownFile, std::less<>> knownFiles_;
};

extern Audio* g_audio;

}  // namespace zelkor
