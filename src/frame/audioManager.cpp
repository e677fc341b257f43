/*
 * Loads sound effects, starts them on channels and controls them while they are active. play()
 * decides whether a sound may be heard at all, a group then picks one of its members, and
 * playClip() starts the clip and tags its channel with the type. forActiveChannels() later finds
 * the channels of a type by these tags, which is how pausing, stopping and volume changes reach
 * them. The constructor publishes the manager as AM, and loading and playing go through g_audio,
 * which must exist by then.
 */
#include "frame/audioManager.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "frame/clock.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr double GROUP_GAP_MS = 200;

bool isGiven(const PlayOptions& options) {
    return options.loops != 0 || options.channel || options.fadein > 0 || options.onComplete;
}

}  // namespace

std::string unloadable(std::string_view path, std::string whenMissing) {
    const std::error_code problem = g_audio->problemWith(path);
    // Without an error code there is no reason to report, so that case gets the caller's message
    // as well.
    if (!problem || problem == std::errc::no_such_file_or_directory) return whenMissing;
    return fmt::format("sound {} can't be used: {}", resourcePath(path), problem.message());
}

AudioManager* AM = nullptr;

struct Sound::Variations {
    std::vector<Sound> sounds;
    PlayOptions params;
    SoundType type = SoundType::DEFAULT;
    int lastSound = -1;
    double lastSoundTime = -1;
};

std::span<const Sound> Sound::members() const {
    return group_ ? group_->sounds : std::span<const Sound>();
}

AudioManager::AudioManager() {
    AM = this;
}

AudioManager::~AudioManager() {
    purge();
    AM = nullptr;
}

void AudioManager::init() {
    g_audio->reserveChannels(LAST_LOOP_CHANNEL);
}

Sound AudioManager::loadUncached(std::string_view path) {
    Sound sound;
    sound.clip_ = g_audio->loadSound(path);
    return sound;
}

Sound AudioManager::load(std::string_view path, SoundType type) {
    // at() throws for a type without a record, so a new SoundType also needs an entry in the
    // initializer of soundTypes_.
    auto& cache = soundTypes_.at(type).sounds;
    if (const auto cached = cache.find(path); cached != cache.end()) return cached->second;
    Sound sound = loadUncached(path);
    // Thrown before the sound is cached, so a failed path is tried afresh at the next call.
    if (!sound) throw Error(unloadable(path, fmt::format("sound {} not found", path)));
    cache.emplace(path, sound);
    return sound;
}

Sound AudioManager::load(Paths paths) {
    return newGroup(paths);
}

Sound AudioManager::newGroup(Paths paths, PlayOptions params, SoundType type) {
    Sound group;
    group.group_ = std::make_shared<Sound::Variations>(Sound::Variations{.params = std::move(params), .type = type});
    for (std::string_view path : paths) {
        if (!group.group_->sounds.emplace_back(loadUncached(path)))
            throw Error(unloadable(path, fmt::format("sound not found {}", path)));
    }
    return group;
}

Channel AudioManager::play(const Sound& sound, PlayOptions options, std::optional<SoundType> type) {
    // Naming a type, even DEFAULT, is not the same as leaving it out: only a named type is heard
    // once the game is over. For a group it merely opens this gate, since its members play under
    // the group's own type.
    if (!g_sound || !sound || (!type && isGameOver && isGameOver())) return std::nullopt;
    if (sound.group_) return playNextRandomInGroup(*sound.group_, options);
    return playClip(sound.clip_, std::move(options), type.value_or(SoundType::DEFAULT));
}

Channel AudioManager::playOnce(std::string_view path, PlayOptions options, std::optional<SoundType> type) {
    if (!g_sound) return std::nullopt;
    options.onComplete = nullptr;
    // Only the channel keeps the sound, so it is released when it ends, or at once if it can't start.
    return play(loadUncached(path), std::move(options), type);
}

Channel AudioManager::playOnce(Paths paths, PlayOptions options, std::optional<SoundType> type) {
    if (!g_sound || std::empty(paths)) return std::nullopt;
    return playOnce(randomChoice(paths), std::move(options), type);
}

Channel AudioManager::playClip(const ClipHandle& clip, PlayOptions options, SoundType type) {
    // A looping sound needs a channel from the loop range unless the caller has chosen one; other
    // sounds leave the choice to g_audio.
    if (options.loops != 0 && !options.channel) options.channel = nextLoopChannel();
    const Channel channel = g_audio->play(clip, std::move(options));
    if (channel) {
        tags_[*channel] = type;
        g_audio->setVolume(*channel, getVolume(type));
    }
    return channel;
}

Channel AudioManager::playNextRandomInGroup(Sound::Variations& group, const PlayOptions& options) {
    if (group.sounds.empty() || g_time - group.lastSoundTime < GROUP_GAP_MS) return std::nullopt;
    const int count = static_cast<int>(group.sounds.size());
    int index = random(0, count - 1);
    // Moves a repeat on to the next member: of three, a second 2 in a row becomes 0. A group of
    // one still repeats, as (0 + 1) % 1 is 0.
    if (index == group.lastSound) index = (index + 1) % count;

    // The caller's options replace the group's as a whole and are not merged: giving only a
    // fade-in also drops the group's loops and channel.
    const Channel channel = playClip(group.sounds[index].clip_, isGiven(options) ? options : group.params, group.type);
    // A play that found no channel leaves the gap and the last member as they were, so the next
    // attempt isn't held back.
    if (channel) {
        group.lastSound = index;
        group.lastSoundTime = g_time;
    }
    return channel;
}

int AudioManager::nextLoopChannel() {
    // Goes round the channels 3 to 20, starting after the one given out last. If all those tried
    // are busy, the last one tried is returned all the same, so the result may be in use.
    for (int tries = 0; tries < LAST_LOOP_CHANNEL - FIRST_LOOP_CHANNEL; ++tries) {
        loopChannel_ = loopChannel_ == LAST_LOOP_CHANNEL ? FIRST_LOOP_CHANNEL : loopChannel_ + 1;
        if (!g_audio->isPlaying(loopChannel_)) break;
    }
    return loopChannel_;
}

void AudioManager::fadeOut(Channel channel, double time) {
    if (!channel || *channel <= 0 || !g_sound) return;
    g_audio->fadeOut(*channel, time);
    // The tag goes at once, while the sound is still fading, so a later call for its type passes
    // over this channel.
    tags_.erase(*channel);
}

void AudioManager::stop(Channel channel) {
    if (!channel || *channel <= 0) return;
    g_audio->stop(*channel);
    tags_.erase(*channel);
}

void AudioManager::stopAll() {
    forActiveChannels(std::nullopt, [](int channel) { g_audio->stop(channel); });
}

void AudioManager::pause(std::optional<SoundType> type) {
    forActiveChannels(type, [](int channel) { g_audio->pause(channel); });
}

void AudioManager::resume(std::optional<SoundType> type) {
    if (g_sound) forActiveChannels(type, [](int channel) { g_audio->resume(channel); });
}

void AudioManager::stopType(std::optional<SoundType> type) {
    forActiveChannels(type, [](int channel) { g_audio->stop(channel); });
    tags_.clear();
    if (type) return;
    // The loop over the channels doesn't reach the music, so it is silenced separately.
    // silenceMusic() keeps track_, and clearing it here leaves resumeStream() nothing to restart.
    silenceMusic();
    track_.reset();
}

void AudioManager::purge() {
    stopType();
    for (auto& [type, record] : soundTypes_) record.sounds.clear();
}

double AudioManager::getVolume(SoundType type) const {
    return soundTypes_.at(type).volume;
}

void AudioManager::setVolume(double volume, SoundType type) {
    // Stored for sounds that start later; the ones already playing are changed below.
    soundTypes_.at(type).volume = volume;
    forActiveChannels(type, [volume](int channel) { g_audio->setVolume(channel, volume); });
}

void AudioManager::forActiveChannels(std::optional<SoundType> type, const std::function<void(int)>& action) {
    // Starts above the music's channels 1 and 2. A sound that ends by itself leaves its tag
    // behind, so the tag alone proves nothing and isActive() has to confirm it.
    for (int channel = FIRST_LOOP_CHANNEL; channel <= Audio::CHANNELS; ++channel) {
        const auto tag = tags_.find(channel);
        const bool matches = !type || (tag != tags_.end() && tag->second == type);
        if (matches && g_audio->isActive(channel)) action(channel);
    }
}

}  // namespace zelkor
