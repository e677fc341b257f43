// Sounds and streamed music on numbered channels. Without a sound card it is silent, and channels still end on time.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/owner.h"

namespace zelkor {

// A loaded sound or stream, released with its last handle. A channel holds one while it plays.
class AudioClip;
using ClipHandle = std::shared_ptr<AudioClip>;

inline constexpr int LOOP_FOREVER = -1;

struct PlayOptions {
    int loops = 0;  // repeats after the first play
    std::optional<int> channel;
    double fadein = 0;
    Callback onComplete;  // on the next frame after the sound has ended, faded out or been stopped
};

class Audio {
public:
    static constexpr int CHANNELS = 32;  // numbered from 1

    // Keeps the automatic choice of a channel off channels 1 to `count`.
    void reserveChannels(int count);

    // Empty when the file is missing or can't be decoded.
    ClipHandle loadSound(std::string_view path);
    ClipHandle loadStream(std::string_view path);

    // Answers the channel, or nothing when the channel asked for is playing or none is free.
    std::optional<int> play(const ClipHandle& clip, PlayOptions options);
    // The channel stops when the fade ends.
    void fadeOut(int channel, double time);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    void rewind(int channel);
    void setVolume(int channel, double volume);

    bool isPlaying(int channel) const;
    // Playing or paused.
    bool isActive(int channel) const;
};

extern Audio* g_audio;

}  // namespace zelkor
