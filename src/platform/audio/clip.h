// Sound files, decoded a piece at a time so that no frame waits for a whole one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace zelkor {

struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

struct ClipInfo {
    std::string file;
    std::size_t frames = 0;
    int sampleRate = 0;

    double durationMs() const { return 1000.0 * static_cast<double>(frames) / sampleRate; }
};

// Far above the largest that the game ships, a tune of 1.8 MiB.
constexpr std::uintmax_t MAX_SOUND_BYTES = 64 * 1024 * 1024;

// Reads the header alone. Empty unless the file holds mono or stereo sound; the error says why.
std::shared_ptr<const ClipInfo> readClipInfo(const std::string& file, std::error_code& error);

class SoundFile;

class AudioClip {
public:
    AudioClip(std::shared_ptr<const ClipInfo> info, bool isStream);
    ~AudioClip();

    const ClipInfo& info() const { return *info_; }

    // Up to `count` frames from `first` on, valid until the next call; none past the end.
    std::span<const StereoFrame> read(std::size_t first, std::size_t count);

private:
    void decode(std::size_t first, std::size_t count);

    std::shared_ptr<const ClipInfo> info_;
    bool isStream_;
    std::unique_ptr<SoundFile> file_;   // open only while there is more to decode
    std::vector<StereoFrame> decoded_;  // a sound's beginning, or a stream's latest piece
};

}  // namespace zelkor
