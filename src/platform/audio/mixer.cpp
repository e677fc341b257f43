/*
 * Plays clips through OpenAL, each voice streaming through one source and a set of buffers that it
 * uses in turn. start() only queues the first pieces; update(), called from Mixer::advance(),
 * takes back played buffers, refills them and sets the source going. The voices need a current
 * context, so Mixer::open() sets that up before it builds the mixer. With a loopback device,
 * advance() also renders the frame's sound into mix_, where it gathers until takeMix() hands it
 * over.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <utility>

namespace zelkor {
namespace {

constexpr std::size_t PIECE_FRAMES = 2048;  // 46 ms
constexpr int PIECES_AT_START = 4;
// At 44100 Hz two pieces are about 93 ms of sound, so the queue gains on playback as long as
// updates come more often than that.
constexpr int PIECES_PER_UPDATE = 2;

// The sound drivers complain at length on standard error when they find no card, which is no fault here.
class MutedStderr {
public:
    MutedStderr() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        // Without a saved copy the redirection could not be undone, so it is left out.
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    // A copy would restore and close the same descriptor twice.
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

// A list of key and value pairs that a 0 ends. The loopback format, stereo floats, must match what
// render() makes room for in mix_.
std::vector<ALCint> contextAttributes(bool isLoopback) {
    std::vector<ALCint> attributes{ALC_FREQUENCY, Audio::SAMPLE_RATE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (isLoopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT});
        attributes.insert(attributes.end(), {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    return attributes;
}

void destroyContext(ALCcontext* context) {
    // OpenAL does not allow a current context to be destroyed, so it is released first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

ALint sourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Voice::Voice() {
    alGenSources(1, &source_);
    // Left goes to left and right to right, at their own level, with no placing in space.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(BUFFERS, buffers_.data());
    // Also fills the list of free buffers, which feed() draws from.
    stop();
}

Voice::~Voice() {
    // The source goes first, since a buffer still queued on a source can't be deleted.
    alDeleteSources(1, &source_);
    alDeleteBuffers(BUFFERS, buffers_.data());
}

void Voice::start(ClipHandle clip, int loops) {
    stop();
    clip_ = std::move(clip);
    position_ = 0;
    loopsLeft_ = loops;
    feed(PIECES_AT_START);
}

void Voice::stop() {
    // The queue can be detached only from a source that is neither playing nor paused, so the
    // rewind comes first. After that no buffer is in use and the whole set is free again.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
    freeBuffers_.assign(buffers_.begin(), buffers_.end());
    clip_.reset();
    isPaused_ = false;
}

// Resuming only clears the flag; the next update() finds the source not playing and starts it.
void Voice::setPaused(bool paused) {
    isPaused_ = paused;
    if (paused) alSourcePause(source_);
}

void Voice::setGain(double gain) {
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void Voice::update() {
    if (isPaused_) return;
    // Read first: a source that runs dry during the feeding must not replay the pieces that it still holds.
    const bool isRunning = sourceValue(source_, AL_SOURCE_STATE) == AL_PLAYING;
    reclaimBuffers();
    feed(PIECES_PER_UPDATE);
    // With every buffer free there is nothing queued, so a voice whose clip has ended is not
    // started again.
    if (!isRunning && freeBuffers_.size() < BUFFERS) alSourcePlay(source_);
}

void Voice::reclaimBuffers() {
    for (int played = sourceValue(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &freeBuffers_.emplace_back());
    }
    // A stopped source counts even newly queued pieces as played.
    if (freeBuffers_.size() == BUFFERS) alSourceRewind(source_);
}

void Voice::feed(int pieces) {
    for (; pieces > 0 && clip_ && !freeBuffers_.empty(); --pieces) {
        // Read before nextPiece(), which drops the clip when it reaches its end.
        const int sampleRate = clip_->info().sampleRate;
        const std::vector<StereoFrame> piece = nextPiece();
        if (piece.empty()) return;
        const auto bytes = static_cast<ALsizei>(std::span(piece).size_bytes());
        alBufferData(freeBuffers_.back(), AL_FORMAT_STEREO16, piece.data(), bytes, sampleRate);
        alSourceQueueBuffers(source_, 1, &freeBuffers_.back());
        freeBuffers_.pop_back();
    }
}

// A piece runs on across the end of a loop, which leaves no gap.
std::vector<StereoFrame> Voice::nextPiece() {
    // A clip of 3000 frames with one loop gives 2048 frames, then the last 952 joined to the first
    // 1096, then the remaining 1904 as a short final piece.
    std::vector<StereoFrame> piece;
    while (clip_ && piece.size() < PIECE_FRAMES) {
        const auto frames = clip_->read(position_, PIECE_FRAMES - piece.size());
        piece.insert(piece.end(), frames.begin(), frames.end());
        position_ += frames.size();
        if (!frames.empty()) continue;

        // A clip that yields nothing even from its start must be dropped, or one that loops
        // forever would keep this loop running without end.
        const bool isUnreadable = position_ == 0;
        if (loopsLeft_ == 0 || isUnreadable) clip_.reset();
        if (loopsLeft_ > 0) --loopsLeft_;
        position_ = 0;
    }
    return piece;
}

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    if (output == AudioOutput::SILENT) return nullptr;
    const bool isLoopback = output == AudioOutput::LOOPBACK;
    const MutedStderr muted;
    Device device(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr), alcCloseDevice);
    if (!device) return nullptr;
    Context context(alcCreateContext(device.get(), contextAttributes(isLoopback).data()), destroyContext);
    // The context must be current before the Mixer is built, because its voices create their
    // sources and buffers in it.
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    return std::unique_ptr<Mixer>(new Mixer(std::move(device), std::move(context), isLoopback));
}

Mixer::Mixer(Device device, Context context, bool isLoopback)
    : device_(std::move(device)), context_(std::move(context)), isLoopback_(isLoopback) {}

void Mixer::advance(double ms) {
    // Feeding comes before rendering, so that newly queued sound is part of this frame's mix.
    for (Voice& voice : voices_) voice.update();
    if (isLoopback_) render(ms);
}

std::vector<float> Mixer::takeMix() {
    return std::exchange(mix_, {});
}

void Mixer::render(double ms) {
    // The fraction is carried over so that rounding never adds up. A frame of 16 ms is due 705.6
    // frames: it renders 706 and carries -0.4, and the next, due 705.2, renders 705.
    framesDue_ += ms * Audio::SAMPLE_RATE / 1000;
    const auto frames = static_cast<ALCsizei>(std::lround(framesDue_));
    framesDue_ -= frames;
    const std::size_t start = mix_.size();
    mix_.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_.get(), mix_.data() + start, frames);
}

}  // namespace zelkor
