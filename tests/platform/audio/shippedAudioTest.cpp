// The sounds and tunes in assets/, as the game's own decoder reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/clip.h"
#include "platform/resources.h"

namespace zelkor {
namespace {

struct Decoded {
    std::size_t frames = 0;
    int peak = 0;
};

Decoded decode(const std::string& file) {
    Decoded decoded;
    const auto info = readClipInfo(file);
    if (!info) return decoded;
    AudioClip clip(info, true);
    for (;;) {
        const auto piece = clip.read(decoded.frames, Audio::SAMPLE_RATE);
        if (piece.empty()) return decoded;
        for (const StereoFrame& frame : piece) {
            decoded.peak = std::max({decoded.peak, std::abs(frame.left), std::abs(frame.right)});
        }
        decoded.frames += piece.size();
    }
}

TEST(ShippedAudio, EveryFileIsAudibleAndLeavesHeadroom) {
    constexpr int FULL_SCALE = 32768;
    for (const char* folder : {"Sound", "Music"}) {
        for (const auto& entry : std::filesystem::directory_iterator(resourcePath(folder))) {
            const int peak = decode(entry.path()).peak;
            EXPECT_GT(peak, FULL_SCALE / 20) << entry.path();
            EXPECT_LT(peak, FULL_SCALE * 3 / 4) << entry.path();
        }
    }
}

// An encoder's padding, left in, would be a gap at every repeat.
TEST(ShippedAudio, LoopsComeBackAtTheirExactLength) {
    EXPECT_EQ(decode(resourcePath("Sound/auraLoop.mp3")).frames, 2U * Audio::SAMPLE_RATE);
    // 52 bars of four beats at 144 a minute.
    EXPECT_EQ(decode(resourcePath("Music/Air.mp3")).frames, 52U * 4 * 60 * Audio::SAMPLE_RATE / 144);
}

}  // namespace
}  // namespace zelkor
