// The game's one way to sound: effects sorted by type, groups of variations, and one music track at a time.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"

namespace zelkor {

// Each type has its own volume and its own cache of loaded sounds.
enum class SoundType { DEFAULT, UI };

// Where a sound plays; empty when nothing started.
using Channel = std::optional<int>;

// A loaded sound, a group of which one member plays at a time, or none. The copies of a group are one group: they
// share the member played last and the gap between two plays.
class Sound {
public:
    Sound() = default;

    bool operator==(const Sound&) const = default;
    explicit operator bool() const { return clip_ || group_; }

    // Empty unless this is a group.
    std::span<const Sound> members() const;

private:
    friend class AudioManager;
    struct Variations;

    ClipHandle clip_;
    std::shared_ptr<Variations> group_;
};

struct StreamOptions {
    double fadeIn = 1500;  // ms; in a cross-fade the old track takes as long to fade out
    double fadeOut = 200;
    bool crossFade = false;
    bool rewind = false;  // asking for the track that is playing restarts it
    int loops = LOOP_FOREVER;
};

// `g_sound` gates the effects and `g_music` the music.
class AudioManager : public Owner {
public:
    using Paths = std::initializer_list<std::string_view>;

    AudioManager();
    ~AudioManager() override;

    // While it answers true, only sounds played with an explicit type are heard.
    std::function<bool()> isGameOver;

    // Claims the channels of the music and of looping sounds.
    void init();

    // A file that can't be loaded is an `Error`. Single sounds are cached; every list makes a new group.
    Sound load(std::string_view path, SoundType type = SoundType::DEFAULT);
    Sound load(Paths paths);
    // `params` serve whenever the group is played without options.
    Sound newGroup(Paths paths, PlayOptions params = {}, SoundType type = SoundType::DEFAULT);

    // A group sounds at most once in 200 ms, and never plays the same member twice running.
    Channel play(const Sound& sound, PlayOptions options = {}, std::optional<SoundType> type = {});
    // Plays a file, or one of several, without keeping it, and reports no completion. A path that names no file,
    // such as "none", plays nothing.
    Channel playOnce(std::string_view path, PlayOptions options = {}, std::optional<SoundType> type = {});
    Channel playOnce(Paths paths, PlayOptions options = {}, std::optional<SoundType> type = {});

    // Both do nothing for an empty channel.
    void fadeOut(Channel channel, double time);
    void stop(Channel channel);
    // These three leave the music alone.
    void stopAll();
    void pause(std::optional<SoundType> type = {});
    void resume(std::optional<SoundType> type = {});
    // Without a type it stops everything, the music too.
    void stopType(std::optional<SoundType> type = {});
    // Stops everything and empties the caches.
    void purge();

    double getVolume(SoundType type = SoundType::DEFAULT) const;
    void setVolume(double volume, SoundType type = SoundType::DEFAULT);
    double getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(double volume);

    // Without a cross-fade, the track waits for the one that is playing to fade out.
    void playStream(std::string_view path, StreamOptions options = {});
    void stopStream(StreamOptions options = {});
    void suspendStream();
    // Starts the current track again from its beginning.
    void resumeStream();
    bool isPlayingStream() const { return stream_ != nullptr; }
    const std::optional<std::string>& getCurrentStream() const { return track_; }

private:
    static constexpr int MUSIC_CHANNELS = 2;
    static constexpr int FIRST_LOOP_CHANNEL = MUSIC_CHANNELS + 1;
    static constexpr int LAST_LOOP_CHANNEL = 20;

    struct TypeRecord {
        std::map<std::string, Sound, std::less<>> sounds;
        double volume = 1;
    };

    struct QueuedTrack {
        std::string path;
        StreamOptions options;
    };

    static Sound loadUncached(std::string_view path);
    Channel playClip(const ClipHandle& clip, PlayOptions options, SoundType type);
    Channel playNextRandomInGroup(Sound::Variations& group, const PlayOptions& options);
    int nextLoopChannel();
    void forActiveChannels(std::optional<SoundType> type, const std::function<void(int)>& action);

    bool startStream(std::string_view path, const StreamOptions& options);
    void playQueuedTrack();
    void silenceMusic();

    std::map<SoundType, TypeRecord> soundTypes_{{SoundType::DEFAULT, {}}, {SoundType::UI, {}}};
    std::map<int, SoundType> tags_;  // by channel, the type of the sound last started there
    int loopChannel_ = FIRST_LOOP_CHANNEL;

    std::optional<std::string> track_;
    ClipHandle stream_;
    std::optional<QueuedTrack> queued_;
    int musicChannel_ = 1;
    double musicVolume_ = 1;
};

extern AudioManager* AM;

// What to say of a sound file that gave no sound: `whenMissing` if there is no such file, else the file and why not.
std::string unloadable(std::string_view path, std::string whenMissing);

}  // namespace zelkor
