/*
 * Plays a sprite's sequences against the test clock and checks which frame is shown every 100 ms,
 * along with pausing, counted loops, bounces, the end handler and frames outside the sheet. The
 * fixture's sequences are all timed to 100 ms a frame, so each entry that watch returns is one
 * frame of the sequence. Since watch also waits after its last entry, the next check begins one
 * frame later.
 */
#include "platform/display/sprite.h"

#include <gmock/gmock.h>

#include "support/pictureTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

class SpriteTest : public PictureTest {
protected:
    SpriteTest() {
        sprite.onEnded = [this] { ++endings; };
    }

    // The frame shown now and after every 100 ms.
    std::vector<int> watch(int count) {
        std::vector<int> frames;
        for (; count > 0; --count) {
            frames.push_back(sprite.frame());
            wait(100);
        }
        return frames;
    }

    // The picture is 4 pixels wide and 1 high but stands for a sheet of 32 by 8, so each frame of
    // 8 by 8 is one pixel.
    Sheet sheet{makePicture(4, std::vector(4, WHITE_PIXEL)), {8, 8}, 4, {32, 8}};
    Sprite& sprite = g_stage->add<Sprite>(sheet, std::vector<Sequence>{
                                                     {"walk", {2, 3}, 200},
                                                     {"twice", {4, 1}, 200, 2},
                                                     {"sway", {1, 2, 3}, 300, FOREVER, LoopDirection::BOUNCE},
                                                     {"nod", {1, 2, 3}, 300, ONCE, LoopDirection::BOUNCE},
                                                 });
    int endings = 0;
};

TEST_F(SpriteTest, StartsPausedLoopsAndPlaysOnFromWhereItWasPaused) {
    // A new sprite stands on the first frame of its first sequence.
    EXPECT_THAT(watch(2), ElementsAre(2, 2));
    sprite.play();
    EXPECT_THAT(watch(3), ElementsAre(2, 3, 2));
    sprite.pause();
    EXPECT_THAT(watch(2), ElementsAre(3, 3));
    sprite.play("unknown");
    // An unknown name leaves the sequence as it is and plays on from the frame where it was
    // paused.
    EXPECT_THAT(watch(2), ElementsAre(3, 2));
    EXPECT_EQ(sprite.sequence(), "walk");
}

TEST_F(SpriteTest, ACountedSequenceEndsOnceAndStaysOnItsLastFrame) {
    sprite.play("twice");
    EXPECT_THAT(watch(3), ElementsAre(4, 1, 4));
    EXPECT_EQ(endings, 0);
    // Two loops of 200 ms end at 400 ms; watch has used up 300 of them.
    wait(100);
    EXPECT_EQ(endings, 1);
    sprite.play();
    // Playing a sequence that has ended neither starts it again nor ends it a second time.
    EXPECT_THAT(watch(2), ElementsAre(1, 1));
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(sprite.isPlaying());
}

TEST_F(SpriteTest, ABounceGoesThereAndBack) {
    sprite.play("sway");
    // The frames at the turns, 3 and 1, are shown once each and not twice.
    EXPECT_THAT(watch(7), ElementsAre(1, 2, 3, 2, 1, 2, 3));
    sprite.play("nod");
    // One loop of a bounce includes the way back, so it ends on frame 1.
    EXPECT_THAT(watch(7), ElementsAre(1, 2, 3, 2, 1, 1, 1));
    EXPECT_EQ(endings, 1);
}

TEST_F(SpriteTest, TheEndHandlerMayStartAnotherSequence) {
    sprite.onEnded = [this] {
        // Clears the handler while it runs, so its captures must last until it returns. The new
        // sequence shows frame 2 at the very moment the old one ends.
        sprite.onEnded = nullptr;
        sprite.play("walk");
    };
    sprite.play("twice");
    EXPECT_THAT(watch(7), ElementsAre(4, 1, 4, 1, 2, 3, 2));
}

TEST_F(SpriteTest, AFrameBeyondTheSheetIsAnError) {
    // Sequences are checked as the sprite is made, even those not played yet; frames count from 1
    // to 4 here.
    EXPECT_THROW(Sprite(sheet, {{"fine", {1}}, {"broken", {5}}}), Error);
    EXPECT_THROW(sprite.setFrame(0), Error);
}

}  // namespace
}  // namespace zelkor
