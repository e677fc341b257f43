// A player at the keyboard who pauses and means to carry on never quits by a stray key.
#include "support/gameTest.h"

namespace zelkor {
namespace {

constexpr auto QUESTION = "Quit Zelkor?";

using QuitQuestionTest = GameTest;

TEST_F(QuitQuestionTest, EscapeTwiceAndAnAttackLeaveTheGameRunning) {
    startRun();
    game->key("back");
    game->key("back");
    ASSERT_TRUE(game->shows(QUESTION));
    game->key("space");
    EXPECT_FALSE(game->shows(QUESTION));
    EXPECT_FALSE(game->hasQuit());

    game->key("space", KeyPhase::DOWN);
    game->key("back");
    ASSERT_TRUE(game->shows(QUESTION));
    game->key("space", KeyPhase::UP);
    EXPECT_TRUE(game->shows(QUESTION)) << "the attack was held before the question came";

    game->key("left");
    game->key("enter");
    EXPECT_TRUE(game->hasQuit());
}

}  // namespace
}  // namespace zelkor
