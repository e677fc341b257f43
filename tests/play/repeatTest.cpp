// The same seed, date and input give the same game, frame for frame, whether it is seen and heard or not.

#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/display/drawList.h"
#include "platform/display/stage.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"
#include "playtest/state.h"

namespace zelkor {
namespace {

// Mixes every sound, and draws every frame as a window would.
class WatchedHost : public WindowlessHost {
public:
    AudioOutput audioOutput() const override { return AudioOutput::LOOPBACK; }

    void pollEvents(Input&) override {
        for (const float sample : g_audio->takeMix()) isHeard = isHeard || sample != 0;
        DrawList picture;
        picture.build(*g_stage, 1);
        drawCalls += picture.batches().size();
    }

    bool isHeard = false;
    std::size_t drawCalls = 0;
};

// What the bot's game looks like every half second for three minutes, from the title on.
std::vector<std::string> playedGame(std::uint64_t seed, WindowlessHost* host = nullptr) {
    constexpr int LOOKS = 360;
    constexpr double LOOK_EVERY_MS = 500;
    Playtest game({.seed = seed}, host);
    std::vector<std::string> looks;
    for (int look = 0; look < LOOKS; ++look) {
        if (!playBot(game, LOOK_EVERY_MS) && g_game && g_game->isGameOver()) game.wait(LOOK_EVERY_MS);
        looks.push_back(describeState(game));
    }
    return looks;
}

TEST(Repeatable, ASeedPlaysTheSameGameWhetherItIsSeenAndHeardOrNot) {
    const std::vector<std::string> plain = playedGame(7);
    WatchedHost watched;
    EXPECT_EQ(playedGame(7, &watched), plain);
    EXPECT_TRUE(watched.isHeard);
    EXPECT_GT(watched.drawCalls, 0U);
    EXPECT_NE(playedGame(8), plain) << "the looks are too coarse to tell two games apart";
}

}  // namespace
}  // namespace zelkor
