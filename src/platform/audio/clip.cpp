#include "platform/audio/clip.h"

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>

#include "platform/storage/disk.h"

namespace zelkor {
namespace {

// Lossy formats overshoot full scale, which libsndfile's own conversion would wrap into a crack.
std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * std::numeric_limits<std::int16_t>::max());
}

// The MP3 decoder writes its complaints about a damaged file to the console, beside the game's own line. So what can't
// be an MP3 at all, with neither a tag nor a frame at its start, never reaches it.
bool mayBeMp3(const FileHandle& file) {
    std::array<char, 3> start{};
    if (::pread(file.get(), start.data(), start.size(), 0) != std::ssize(start)) return false;
    const auto byte = [&start](std::size_t i) { return static_cast<unsigned char>(start.at(i)); };
    const bool isTagged = std::string_view(start.data(), start.size()) == "ID3";
    const bool isFrame = byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0;
    return isTagged || isFrame;
}

}  // namespace

// Opened only through a descriptor that was checked, so that a pipe or a huge file put there is never read.
class SoundFile {
public:
    SoundFile(FileHandle file, bool isMp3)
        : file_(std::move(file)),
          handle_(file_.isOpen() && (!isMp3 || mayBeMp3(file_)) ? sf_open_fd(file_.get(), SFM_READ, &format_, SF_FALSE)
                                                                : nullptr,
                  sf_close) {}
    explicit SoundFile(const std::string& file, std::error_code& error)
        : SoundFile(openPlainFile(file, MAX_SOUND_BYTES, error), std::filesystem::path(file).extension() == ".mp3") {}

    bool isUsable() const { return handle_ && format_.frames > 0 && format_.channels <= 2; }
    const SF_INFO& format() const { return format_; }

    // A mono file gives both sides the same sample.
    void append(std::vector<StereoFrame>& frames, sf_count_t first, sf_count_t count) {
        if (!isUsable() || (first != position_ && sf_seek(handle_.get(), first, SEEK_SET) < 0)) return;
        std::vector<float> samples(count * format_.channels);
        const sf_count_t read = sf_readf_float(handle_.get(), samples.data(), count);
        position_ = first + read;
        for (sf_count_t frame = 0; frame < read; ++frame) {
            const float* sides = &samples[frame * format_.channels];
            frames.push_back({toSample(sides[0]), toSample(sides[format_.channels - 1])});
        }
    }

private:
    FileHandle file_;  // outlives the decoder that reads it
    SF_INFO format_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle_;
    sf_count_t position_ = 0;
};

std::shared_ptr<const ClipInfo> readClipInfo(const std::string& file, std::error_code& error) {
    const SoundFile sound(file, error);
    if (error) return nullptr;
    if (!sound.isUsable()) {
        error = FileError::UNDECODABLE;
        return nullptr;
    }
    return std::make_shared<ClipInfo>(
        ClipInfo{file, static_cast<std::size_t>(sound.format().frames), sound.format().samplerate});
}

AudioClip::AudioClip(std::shared_ptr<const ClipInfo> info, bool isStream)
    : info_(std::move(info)), isStream_(isStream) {}

AudioClip::~AudioClip() = default;

std::span<const StereoFrame> AudioClip::read(std::size_t first, std::size_t count) {
    const std::size_t end = std::min(first + count, info_->frames);
    if (first >= end) return {};
    if (isStream_) {
        decoded_.clear();
        decode(first, end - first);
        return decoded_;
    }
    if (decoded_.size() < end) decode(decoded_.size(), end - decoded_.size());
    // A damaged file may hold less than its header says.
    const auto available = std::span(decoded_).first(std::min(end, decoded_.size()));
    return available.subspan(std::min(first, available.size()));
}

void AudioClip::decode(std::size_t first, std::size_t count) {
    std::error_code ignored;  // it is left silent, as one that was never there
    if (!file_) file_ = std::make_unique<SoundFile>(info_->file, ignored);
    file_->append(decoded_, static_cast<sf_count_t>(first), static_cast<sf_count_t>(count));
    if (first + count == info_->frames) file_.reset();
}

}  // namespace zelkor
