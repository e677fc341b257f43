/*
 * Keeps a table of numbered channels, timed by the milliseconds given to advance(), while an
 * optional mixer makes the sound. play() fills a slot and starts the mixer's voice of the same
 * number. advance() feeds the mixer, moves each playing channel's time and fade on, and ends what
 * is done. Playbacks end through finish(), which queues their callbacks, and advance() runs that
 * queue last. The mixer may be null, so each use of it is guarded and the slots alone decide what
 * is playing.
 */
#include "platform/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"
#include "platform/resources.h"

namespace zelkor {
namespace {

// Frame times don't add up exactly, and that must not cost a frame.
constexpr double ROUNDING_MS = 1e-6;

// Channel 1 is index 0 and channel 32 is index 31; 0 and 33 throw.
std::size_t indexOf(int channel) {
    if (channel < 1 || channel > Audio::CHANNELS) throw Error(fmt::format("there is no audio channel {}", channel));
    return static_cast<std::size_t>(channel - 1);
}

}  // namespace

Audio* g_audio = nullptr;

Audio::Audio(AudioOutput output) : mixer_(Mixer::open(output)) {}

// Defined here because the unique_ptr needs the complete Mixer to delete it, and the header only
// declares that class.
Audio::~Audio() = default;

// Only freeChannel() heeds this: after a count of 4 it searches from channel 5, while play() still
// accepts channel 2 when asked for it by number.
void Audio::reserveChannels(int count) {
    reserved_ = count;
}

ClipHandle Audio::loadSound(std::string_view path) {
    return load(path, false);
}

ClipHandle Audio::loadStream(std::string_view path) {
    return load(path, true);
}

// The header of a path is read once, and a failure is remembered as well, so a file that was
// missing at first stays without a clip. Each call makes a new AudioClip, which shares the info
// but decodes for itself.
ClipHandle Audio::load(std::string_view path, bool isStream) {
    auto known = knownFiles_.find(path);
    if (known == knownFiles_.end()) {
        KnownFile file;
        file.info = readClipInfo(resourcePath(path), file.problem);
        known = knownFiles_.emplace(path, std::move(file)).first;
    }
    return known->second.info ? std::make_shared<AudioClip>(known->second.info, isStream) : nullptr;
}

std::error_code Audio::problemWith(std::string_view path) const {
    const auto known = knownFiles_.find(path);
    return known == knownFiles_.end() ? std::error_code() : known->second.problem;
}

std::optional<int> Audio::play(const ClipHandle& clip, PlayOptions options) {
    const std::optional<int> channel = options.channel ? options.channel : freeChannel();
    if (!clip || !channel || isPlaying(*channel)) return std::nullopt;
    // Only a paused sound can still be here; its callback is queued before the slot is
    // overwritten.
    finish(*channel);

    const Fade fade = options.fadein > 0 ? Fade{.level = 0, .timeLeft = options.fadein} : Fade{};
    slot(*channel).playback = Playback{clip, options.loops, fade, std::move(options.onComplete)};
    if (mixer_) mixer_->voice(*channel).start(clip, options.loops);
    // A voice keeps its gain from one sound to the next, so without this a channel that had faded
    // out would stay mute.
    applyGain(*channel);
    return channel;
}

void Audio::fadeOut(int channel, double time) {
    // The fade starts from the present level, so a fade-in cut short at 0.4 sinks from 0.4 without
    // a jump.
    if (auto& playback = slot(channel).playback) playback->fade = {playback->fade.level, 0, time};
}

void Audio::stop(int channel) {
    finish(channel);
    if (mixer_) mixer_->voice(channel).stop();
}

void Audio::pause(int channel) {
    setPaused(channel, true);
}

void Audio::resume(int channel) {
    setPaused(channel, false);
}

void Audio::setPaused(int channel, bool paused) {
    auto& playback = slot(channel).playback;
    if (!playback) return;
    playback->isPaused = paused;
    if (mixer_) mixer_->voice(channel).setPaused(paused);
}

void Audio::rewind(int channel) {
    auto& playback = slot(channel).playback;
    if (!playback) return;
    playback->elapsed = 0;
    if (mixer_) mixer_->voice(channel).start(playback->clip, playback->loops);
    // Starting the voice again clears its pause, so a paused channel has to be paused anew.
    setPaused(channel, playback->isPaused);
}

void Audio::setVolume(int channel, double volume) {
    slot(channel).volume = std::clamp(volume, 0.0, 1.0);
    applyGain(channel);
}

bool Audio::isPlaying(int channel) const {
    const auto& playback = slots_[indexOf(channel)].playback;
    return playback && !playback->isPaused;
}

bool Audio::isActive(int channel) const {
    return slots_[indexOf(channel)].playback.has_value();
}

void Audio::advance(double ms) {
    if (mixer_) mixer_->advance(ms);
    for (int channel = 1; channel <= CHANNELS; ++channel) {
        if (isPlaying(channel)) advanceChannel(channel, ms);
    }
    // The queue is swapped out first because a callback may stop or replace a sound, which adds to
    // it; such additions wait for the next frame.
    for (const Callback& onComplete : std::exchange(completions_, {})) onComplete();
}

std::vector<float> Audio::takeMix() {
    return mixer_ ? mixer_->takeMix() : std::vector<float>();
}

Audio::Slot& Audio::slot(int channel) {
    return slots_[indexOf(channel)];
}

std::optional<int> Audio::freeChannel() const {
    for (int channel = reserved_ + 1; channel <= CHANNELS; ++channel) {
        if (!isActive(channel)) return channel;
    }
    return std::nullopt;
}

void Audio::advanceChannel(int channel, double ms) {
    Playback& playback = *slot(channel).playback;
    playback.elapsed += ms;
    playback.fade.advance(ms);
    applyGain(channel);

    // A clip of 2000 ms with 2 loops lasts 6000 ms. LOOP_FOREVER would give 0, which is why the
    // test below asks for loops of at least 0.
    const double length = playback.clip->info().durationMs() * (playback.loops + 1);
    if (playback.fade.target == 0 && playback.fade.timeLeft == 0) {
        stop(channel);
    } else if (playback.loops >= 0 && playback.elapsed + ROUNDING_MS >= length) {
        // The sound card is a little behind the frames, so the voice is left to ring out.
        finish(channel);
    }
}

void Audio::applyGain(int channel) {
    const auto& [playback, volume] = slot(channel);
    if (mixer_ && playback) mixer_->voice(channel).setGain(volume * playback->fade.level);
}

// The callback is queued, not called, so by the time it runs the slot is empty and it can play on
// the same channel.
void Audio::finish(int channel) {
    auto& playback = slot(channel).playback;
    if (playback && playback->onComplete) completions_.push_back(std::move(playback->onComplete));
    playback.reset();
}

// Going from 1 to 0 with 100 ms left, a step of 25 gives 0.75 with 75 left, and the next 0.5 with
// 50 left. No time left counts as arrival, which also avoids a division by zero.
void Audio::Fade::advance(double ms) {
    const bool arrives = ms + ROUNDING_MS >= timeLeft;
    level = arrives ? target : level + (target - level) * ms / timeLeft;
    timeLeft = arrives ? 0 : timeLeft - ms;
}

}  // namespace zelkor
