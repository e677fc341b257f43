/*
 * Plays short generated tones through the audio manager and checks which channels are heard. Music
 * uses channels 1 and 2, looping sounds 3 to 20, and one-shots start at 21, so the channel numbers
 * tell what is playing. Many waits are chosen against the tone lengths of 100 and 1000 ms: whether
 * a channel is still busy shows which tone it had or when it started.
 */
#include "frame/audioManager.h"

#include <gmock/gmock.h>

#include "frame/clock.h"
#include "frame/sounds.h"
#include "settings.h"
#include "support/platformTest.h"
#include "support/toneFile.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public PlatformTest {
protected:
    // The members below are built before this body runs, so the first sound is loaded before init
    // is called.
    AudioManagerTest() {
        g_sound = g_music = true;
        g_time = 1000;
        manager.init();
    }
    // One test switches both off, and as globals they would stay off for the next.
    ~AudioManagerTest() override { g_sound = g_music = true; }

    std::string tone(const std::string& name, int ms) {
        return writeTone(std::filesystem::path(folder.path()) / name, ms);
    }

    // Lists channels in rising order, which the ElementsAre checks depend on. A paused channel is
    // left out.
    static std::vector<int> playing() {
        std::vector<int> channels;
        for (int channel = 1; channel <= Audio::CHANNELS; ++channel) {
            if (g_audio->isPlaying(channel)) channels.push_back(channel);
        }
        return channels;
    }

    // The order of these members matters: the sound needs both the manager and the file written
    // for brief.
    AudioManager manager;
    std::string brief = tone("brief.wav", 100);
    std::string longer = tone("longer.wav", 1000);
    std::string other = tone("other.wav", 100);
    Sound sound = manager.load(brief);
    const PlayOptions looping{.loops = LOOP_FOREVER};
};

TEST_F(AudioManagerTest, CachesSoundsButNotGroupsAndNamesAMissingFile) {
    EXPECT_EQ(AM->load(brief), sound);
    // Two groups of the same files are distinct, so each has its own alternation and gap.
    EXPECT_NE(AM->load({brief, longer}), AM->load({brief, longer}));
    EXPECT_EQ(AM->load({brief, longer}).members().size(), 2U);
    EXPECT_THAT([] { AM->load("a.mp3"); }, testing::ThrowsMessage<Error>("sound a.mp3 not found"));
    EXPECT_THAT([] { AM->load({"a.mp3"}); }, testing::ThrowsMessage<Error>("sound not found a.mp3"));
}

TEST_F(AudioManagerTest, LoopsGoRoundTheirRingAndOneShotsAboveIt) {
    EXPECT_EQ(AM->play(sound), 21);
    // Loops take 4 to 20 and then wrap round to 3, which makes 18. With all of them busy a further
    // loop gets no channel, until stopping 9 frees that one.
    for (int channel = 4; channel <= 20; ++channel) EXPECT_EQ(AM->play(sound, looping), channel);
    EXPECT_EQ(AM->play(sound, looping), 3);
    EXPECT_EQ(AM->play(sound, looping), std::nullopt);
    AM->stop(9);
    EXPECT_EQ(AM->play(sound, looping), 9);
}

TEST_F(AudioManagerTest, AGroupAlternatesAndItsCopiesShareTheGap) {
    const Sound group = AM->load({brief, longer});
    std::optional<bool> lastWasLonger;
    for (int round = 0; round < 10; ++round) {
        const Channel channel = AM->play(group);
        ASSERT_TRUE(channel);
        g_time += 199;
        // 199 ms after the group played, even a copy is refused; one more makes the gap of 200 and
        // the next round may play.
        EXPECT_FALSE(AM->play(Sound(group)));
        g_time += 1;

        // After 200 ms the short tone has ended and the longer one has not, so a busy channel
        // means the longer was picked. In the first round the empty optional differs from either
        // answer.
        wait(200);
        EXPECT_NE(g_audio->isPlaying(*channel), lastWasLonger);
        lastWasLonger = g_audio->isPlaying(*channel);
        AM->stop(channel);
    }
}

TEST_F(AudioManagerTest, StaysSilentForNoneForGameOverAndWhenSwitchedOff) {
    EXPECT_FALSE(AM->play({}));
    EXPECT_FALSE(AM->playOnce("none"));

    AM->isGameOver = [] { return true; };
    EXPECT_FALSE(AM->play(sound));
    EXPECT_FALSE(AM->playOnce(brief));
    // Naming DEFAULT is not the same as leaving the type out: at game over only the latter is
    // silenced.
    EXPECT_TRUE(AM->play(sound, {}, SoundType::DEFAULT));
    EXPECT_TRUE(AM->playOnce({brief, longer}, {}, SoundType::UI));

    g_sound = g_music = false;
    AM->stopAll();
    AM->play(sound, {}, SoundType::UI);
    AM->playOnce(brief, {}, SoundType::UI);
    AM->playStream(brief);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(AudioManagerTest, PausesAndStopsByTypeAndSparesTheMusic) {
    AM->playStream(longer);
    AM->play(sound, looping);
    AM->play(sound, {}, SoundType::UI);
    AM->pause(SoundType::UI);
    // The music is on 1, the loop on 4 and the paused UI sound on 21. No time passes between these
    // steps, so the short sound cannot end by itself.
    EXPECT_THAT(playing(), ElementsAre(1, 4));
    AM->pause();
    AM->stop(std::nullopt);
    EXPECT_THAT(playing(), ElementsAre(1));
    AM->resume();
    AM->stopType(SoundType::DEFAULT);
    EXPECT_THAT(playing(), ElementsAre(1, 21));
    AM->stopAll();
    EXPECT_THAT(playing(), ElementsAre(1));
    // Without a type this stops the music too, which stopAll spares.
    AM->stopType();
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(AudioManagerTest, TheLatestTrackAskedForFollowsTheFadeOut) {
    AM->playStream(other);
    AM->playStream(longer);
    // Replaces the longer track, which is still waiting for the fade. Had that one been played,
    // the channel would still be busy at 350 ms.
    AM->playStream(brief, {.loops = 0});
    EXPECT_EQ(AM->getCurrentStream(), brief);
    wait(250);
    EXPECT_THAT(playing(), ElementsAre(1));
    wait(100);
    EXPECT_THAT(playing(), IsEmpty());

    AM->playStream(longer);
    EXPECT_THAT(playing(), ElementsAre(1)) << "a track that has ended holds up nothing";
}

TEST_F(AudioManagerTest, TheSameTrackRestartsOnlyWhenRewound) {
    AM->playStream(longer, {.loops = 0});
    wait(600);
    // Without the rewind the track would end at 1000 ms, before the check at 1200. The plain
    // request further down does not restart it, and neither request makes it loop.
    AM->playStream(longer, {.rewind = true});
    wait(600);
    AM->playStream(longer);
    EXPECT_THAT(playing(), ElementsAre(1));
    wait(600);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(AudioManagerTest, ACrossFadeOverlapsAndItsEndDoesNotStartAQueuedTrack) {
    AM->playStream(brief);
    AM->playStream(longer, {.fadeIn = 500, .crossFade = true});
    wait(450);
    EXPECT_THAT(playing(), ElementsAre(1, 2));
    AM->playStream(other, {.fadeOut = 400, .loops = 0});
    wait(350);
    // The cross-fade ended at 500 ms, and the queued track must not start then: it still has to
    // wait for its own fade-out of 400.
    EXPECT_THAT(playing(), ElementsAre(2));
    wait(200);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(AudioManagerTest, ATrackStartedWhileTheLastFadesAwayIsHeard) {
    AM->playStream(brief);
    AM->stopStream({.fadeOut = 4000});
    EXPECT_FALSE(AM->isPlayingStream());
    AM->playStream(longer);
    // Waits past the end of the 4000 ms fade, which must not take the new track with it.
    wait(5000);
    EXPECT_THAT(playing(), ElementsAre(1));
}

TEST_F(AudioManagerTest, SuspendSilencesEvenASwitchAndResumeLoopsOnTheFirstChannel) {
    AM->playStream(brief);
    AM->playStream(longer, {.crossFade = true});
    AM->playStream(other, {.loops = 0});
    AM->suspendStream();
    step(2);
    EXPECT_THAT(playing(), IsEmpty());
    AM->resumeStream();
    // The track lasts 100 ms and was asked for without loops, so hearing it after 2000 shows that
    // resuming loops it.
    wait(2000);
    EXPECT_THAT(playing(), ElementsAre(1));
    EXPECT_EQ(AM->getCurrentStream(), other);
}

TEST_F(AudioManagerTest, AMissingTrackLeavesTheMusicSilent) {
    AM->playStream("Music/missing.mp3");
    EXPECT_FALSE(AM->isPlayingStream());
    EXPECT_EQ(AM->getCurrentStream(), std::nullopt);
}

TEST_F(AudioManagerTest, EverySharedSoundLoads) {
    // Building this is most of the test, since loading a missing file throws.
    const Sounds sounds;
    EXPECT_TRUE(AM->play(g_sounds->swoosh));
}

}  // namespace
}  // namespace zelkor
