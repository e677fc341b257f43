// The sounds and tunes in assets/, as the game's own decoder reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/clip.h"
#include "platform/resources.h"

namespace zelkor {
namespace {

// Every sound that the game plays round and round; all the music does too.
constexpr const char* LOOPED_SOUNDS[] = {
    "auraLoop.mp3",       "batFlap1.mp3",      "bearSound.mp3",      "desertSound.mp3",       "facePulse.mp3",
    "facePulseFast.wav",  "flapping.mp3",      "footSteps1.mp3",     "footSteps2.mp3",        "footSteps3.mp3",
    "footStepsGnome.mp3", "footStepsSoft.mp3", "footstepsGolem.mp3", "footstepsHeavyRun.mp3", "onFire.mp3",
    "onFireScream1.mp3",  "onFireScream2.mp3", "rapidPulse.wav",     "slimeBigMove.mp3",      "slimeMove.mp3",
    "treasurePulse.wav",  "whirlwind.mp3",
};

struct Decoded {
    std::size_t frames = 0;
    int peak = 0;
    std::vector<StereoFrame> samples;
};

Decoded decode(const std::string& file, bool keepSamples = false) {
    Decoded decoded;
    std::error_code error;
    const auto info = readClipInfo(file, error);
    if (!info) return decoded;
    AudioClip clip(info, true);
    for (;;) {
        const auto piece = clip.read(decoded.frames, Audio::SAMPLE_RATE);
        if (piece.empty()) return decoded;
        for (const StereoFrame& frame : piece) {
            decoded.peak = std::max({decoded.peak, std::abs(frame.left), std::abs(frame.right)});
        }
        if (keepSamples) decoded.samples.insert(decoded.samples.end(), piece.begin(), piece.end());
        decoded.frames += piece.size();
    }
}

// How sharply the sound bends at each frame, the loop's end leading into its start: a click bends the most.
std::vector<int> bends(const std::vector<StereoFrame>& loop) {
    const std::size_t size = loop.size();
    std::vector<int> bends(size);
    for (std::size_t i = 0; i < size; ++i) {
        const StereoFrame& before = loop[(i + size - 1) % size];
        const StereoFrame& after = loop[(i + 1) % size];
        bends[i] = std::max(std::abs(before.left - 2 * loop[i].left + after.left),
                            std::abs(before.right - 2 * loop[i].right + after.right));
    }
    return bends;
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

// An encoder that hears silence beyond the ends answers the jump with a click, which every repeat would play.
TEST(ShippedAudio, LoopsRunOnAcrossTheirSeam) {
    constexpr std::size_t NEAR = 1152;  // an encoder's frame
    std::vector<std::string> loops;
    for (const char* sound : LOOPED_SOUNDS) loops.push_back(resourcePath("Sound/") + sound);
    for (const auto& entry : std::filesystem::directory_iterator(resourcePath("Music"))) loops.push_back(entry.path());
    for (const std::string& loop : loops) {
        const std::vector<int> bent = bends(decode(loop, true).samples);
        ASSERT_GT(bent.size(), 4 * NEAR) << loop;
        const int atSeam = std::max(*std::max_element(bent.begin(), bent.begin() + NEAR),
                                    *std::max_element(bent.end() - NEAR, bent.end()));
        const int within = *std::max_element(bent.begin() + NEAR, bent.end() - NEAR);
        EXPECT_LE(atSeam, within * 3 / 2) << loop;
    }
}

}  // namespace
}  // namespace zelkor
