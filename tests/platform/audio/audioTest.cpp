/*
 * Tests playback by stepping a simulated frame clock and inspecting the channels or the mixed
 * samples. The fixture writes a short tone to a scratch folder and loads it; step() moves time on,
 * framesUntilEnd() measures how long a channel lasts, and listen() collects what was mixed
 * meanwhile. The tests of channels run with silent and with loopback output alike, as timing and
 * callbacks must not depend on whether anything is mixed. The tests of the mix need the loopback,
 * where the samples can be read back.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <utility>

#include "platform/resources.h"
#include "platform/storage/scratchFolder.h"
#include "platform/time/scheduler.h"
#include "support/toneFile.h"

namespace zelkor {
namespace {

namespace fs = std::filesystem;

// A tenth of a second, matching the 100 ms of the fixture's tone.
constexpr std::size_t TONE_FRAMES = Audio::SAMPLE_RATE / 10;

float peak(std::span<const float> samples) {
    float highest = 0;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    // The loudest sample of either sign; an empty span gives 0.
    return highest;
}

class AudioFixture : public testing::Test {
protected:
    explicit AudioFixture(AudioOutput output) : audio(output) {}

    void step(int frames) {
        // Time passes only here, so the counts of frames are exact and do not depend on the speed
        // of the machine.
        for (int frame = 0; frame < frames; ++frame) audio.advance(FRAME_MS);
    }

    int framesUntilEnd(int channel) {
        int frames = 0;
        // The limit turns a sound that never ends into a wrong count instead of a hanging test.
        for (; audio.isActive(channel) && frames < 1000; ++frames) step(1);
        return frames;
    }

    std::vector<float> listen(int frames) {
        // Throws away what was mixed before, so the result covers just the frames asked for. Its
        // samples alternate between left and right.
        audio.takeMix();
        step(frames);
        return audio.takeMix();
    }

    // The order of these members matters. The folder must exist before the tone is written, and
    // the device and the file before the clip is loaded; they are torn down in reverse, so the
    // folder goes last.
    ScratchFolder folder;
    Audio audio;
    std::string toneFile = writeTone(fs::path(folder.path()) / "tone.wav", 100);
    ClipHandle tone = audio.loadSound(toneFile);
    int completions = 0;
    Callback count = [this] { ++completions; };
};

class Channels : public AudioFixture, public testing::WithParamInterface<AudioOutput> {
protected:
    Channels() : AudioFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Outputs, Channels, testing::Values(AudioOutput::SILENT, AudioOutput::LOOPBACK));

TEST_P(Channels, EndOnTheFrameClock) {
    EXPECT_EQ(framesUntilEnd(*audio.play(tone, {.onComplete = count})), 6);
    // Loops count the repeats after the first pass: 2 of them make three passes of 6 frames, 18 in
    // all.
    EXPECT_EQ(framesUntilEnd(*audio.play(tone, {.loops = 2, .onComplete = count})), 18);

    audio.play(tone, {.loops = LOOP_FOREVER, .channel = 5, .onComplete = count});
    step(100);
    audio.fadeOut(5, 200);
    // An endless sound ends with its fade: 200 ms are 12 frames. Its callback comes as for the
    // others, which makes three.
    EXPECT_EQ(framesUntilEnd(5), 12);
    EXPECT_EQ(completions, 3);
}

TEST_P(Channels, PauseHoldsAndRewindRestarts) {
    audio.play(tone, {.channel = 1});
    step(4);
    audio.pause(1);
    step(50);
    EXPECT_TRUE(audio.isActive(1));
    // A paused channel is still active, as its sound can go on, but it is not playing.
    EXPECT_FALSE(audio.isPlaying(1));
    audio.resume(1);
    // Four of the six frames were played before the pause, and the 50 during it do not count.
    EXPECT_EQ(framesUntilEnd(1), 2);

    audio.play(tone, {.channel = 1});
    step(4);
    audio.rewind(1);
    EXPECT_EQ(framesUntilEnd(1), 6);
}

TEST_P(Channels, AreChosenAboveTheReservedOnesAndRefusedWhenBusy) {
    audio.reserveChannels(30);
    EXPECT_EQ(audio.play(tone, {.onComplete = count}), 31);
    EXPECT_EQ(audio.play(tone, {}), 32);
    audio.pause(31);
    // A paused channel is passed over when one is chosen automatically, so both free ones are
    // taken. Channel 32 is playing and refuses even when named.
    EXPECT_EQ(audio.play(tone, {}), std::nullopt);
    EXPECT_EQ(audio.play(tone, {.channel = 32}), std::nullopt);

    // A paused channel gives way when it is asked for by number, and the sound it held still
    // reports its end on the next frame.
    EXPECT_EQ(audio.play(tone, {.channel = 31}), 31);
    EXPECT_TRUE(audio.isPlaying(31));
    step(1);
    EXPECT_EQ(completions, 1) << "the paused sound gave way";
    // There are 32 channels, counted from 1.
    EXPECT_THROW(audio.stop(33), Error);
}

TEST_P(Channels, ReportAStopOnceOnTheNextFrameAndReleaseTheClip) {
    const std::weak_ptr<AudioClip> watched = tone;
    // The exchange gives up the test's own handle, so the channel holds the last one and the weak
    // pointer shows when it lets go.
    audio.play(std::exchange(tone, nullptr), {.loops = LOOP_FOREVER, .channel = 1, .onComplete = count});
    EXPECT_FALSE(watched.expired());
    audio.stop(1);
    audio.stop(1);
    EXPECT_TRUE(watched.expired());
    // The clip is released at once, but the callback waits for the next frame. The second stop
    // must not add another call.
    EXPECT_EQ(completions, 0);
    step(2);
    EXPECT_EQ(completions, 1);
}

TEST_P(Channels, PlayNothingForAMissingOrBrokenFile) {
    for (const char* name : {"broken.wav", "broken.mp3"}) {
        const fs::path broken = fs::path(folder.path()) / name;
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before loading begins.
        std::ofstream(broken) << "not a sound";
        testing::internal::CaptureStderr();
        EXPECT_FALSE(audio.loadSound(broken.string()));
        // The game has a line of its own to say so.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
    }
    EXPECT_FALSE(audio.loadStream("Music/missing.mp3"));
    EXPECT_EQ(audio.play(nullptr, {}), std::nullopt);
}

class Mix : public AudioFixture {
protected:
    Mix() : AudioFixture(AudioOutput::LOOPBACK) {}
};

TEST_F(Mix, LoopsWithoutAGapAtTheFilesLevelOnBothSides) {
    constexpr int PASSES = 10;
    for (const ClipHandle& clip : {tone, audio.loadStream(toneFile)}) {
        audio.play(clip, {.loops = PASSES - 1});
        // Ten passes of 6 frames fill 60; the other 10 frames show that silence follows.
        std::vector<float> mix = listen(70);
        // The limiter looks ahead, which delays the tone; its first frame is silent.
        const auto onset = std::ranges::find_if(mix, [](float sample) { return sample > 0.01; });
        // Goes back one left and right pair from the first audible sample, to the tone's silent
        // first frame. The minimum keeps this from reaching before the start of the mix.
        mix.erase(mix.begin(), onset - std::min<std::ptrdiff_t>(onset - mix.begin(), 2));

        double worst = 0;
        for (std::size_t sample = 0; sample < 2 * PASSES * TONE_FRAMES; ++sample) {
            // Two samples share one frame of the tone, so dividing by 2 compares both sides with
            // the same value. The index runs on over the passes, so a gap between two of them
            // would shift all that follows.
            worst = std::max(worst, std::abs(mix.at(sample) - toneSample(sample / 2)));
        }
        EXPECT_LT(worst, 0.002);
        // The margin of 1000 samples lets the limiter settle after the last pass.
        EXPECT_LT(peak(std::span(mix).subspan(2 * PASSES * TONE_FRAMES + 1000)), 0.001);
    }
}

TEST_F(Mix, FollowsVolumeFadesAndPauses) {
    audio.setVolume(1, 0.5);
    audio.play(tone, {.loops = LOOP_FOREVER, .channel = 1, .fadein = 1000});
    // After 30 frames, or 500 ms, the fade is half done: half of the volume of 0.5 leaves a
    // quarter of the tone's level. The next 40 frames complete it.
    EXPECT_NEAR(peak(listen(30)), TONE_LEVEL / 4, 0.01);
    EXPECT_NEAR(peak(listen(40)), TONE_LEVEL / 2, 0.01);

    audio.pause(1);
    // Lets the sound already on its way through the limiter run out before silence is expected.
    step(1);
    EXPECT_LT(peak(listen(10)), 0.001);
    audio.resume(1);
    audio.fadeOut(1, 1000);
    step(30);
    // Thirty frames into this fade the level is down to a quarter again, and it only falls from
    // there, so the peak is at the start of the stretch.
    EXPECT_NEAR(peak(listen(30)), TONE_LEVEL / 4, 0.01);
    EXPECT_LT(peak(listen(10)), 0.01);

    audio.play(tone, {.channel = 1});
    EXPECT_NEAR(peak(listen(6)), TONE_LEVEL / 2, 0.01) << "the fade left the volume as it was set";
}

TEST_F(Mix, LimitsAPileOfSounds) {
    for (int sound = 0; sound < 8; ++sound) audio.play(tone, {.loops = 5});
    // Skips the frames in which the limiter takes hold. Six passes last 36 frames, so all eight
    // sounds are still playing during the 20 that follow.
    step(6);
    EXPECT_NEAR(peak(listen(20)), 1, 0.1);
}

TEST_F(Mix, PlaysEverySoundAndTuneOfTheGame) {
    for (const char* assets : {"Sound", "Music"}) {
        for (const fs::path& file : fs::directory_iterator(resourcePath(assets))) {
            // A file that cannot be loaded gives no clip, so play() refuses it and the test stops
            // with its name.
            ASSERT_TRUE(audio.play(audio.loadStream(file.string()), {.channel = 1})) << file;
            float loudest = 0;
            while (audio.isActive(1)) loudest = std::max(loudest, peak(listen(1)));
            EXPECT_GT(loudest, 0.01) << file;
        }
    }
}

}  // namespace
}  // namespace zelkor
