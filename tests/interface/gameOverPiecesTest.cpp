// The pieces of the game-over menu: the run's result and its sharing, the death message, the tips, the level select
// and the walk along the progress bar.

#include <set>

#include "interface/button.h"
#include "interface/uiDeathMessage.h"
#include "interface/uiLevelSelect.h"
#include "interface/uiProgressBar.h"
#include "interface/uiRunResult.h"
#include "platform/display/stage.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using GameOverPiecesTest = GameTest;

// Works on plain values, so it needs no running game.
TEST(RunResult, OnlyAGoodRunIsOfferedForSharing) {
    struct Case {
        RunResult run;
        std::string message;  // empty when it is not offered
    };
    // Neighbouring cases stand on either side of a limit. In the endless game half the best score
    // is enough: 50 of 100 is offered, 50 of 101 is not. With a high score, 11 to 19 is 8 levels
    // and offered, while 7 are too few. With a score of 0, 11 to 22 is refused at 11 levels, and
    // 11 to 23 passes with 12. A time of 245000 ms reads 4:05.
    const Case cases[] = {
        {{.won = true, .startLevel = 100, .level = 100}, "I just beat #Zelkor!!!"},
        {{.isEndless = true, .score = 50, .bestScore = 100, .time = 245'000}, " #Zelkor Endless score 50 time 4:05!"},
        {{.isEndless = true, .score = 50, .bestScore = 101}, ""},
        {{.score = 9, .bestScore = 9, .startLevel = 11, .level = 19, .maxLevel = 30},
         "#Zelkor highscore 9!  8 levels passed"},
        {{.score = 9, .bestScore = 9, .startLevel = 11, .level = 18, .maxLevel = 30}, ""},
        {{.score = 9, .bestScore = 9, .startLevel = 1, .level = 11, .maxLevel = 11}, ""},
        {{.startLevel = 11, .level = 22, .maxLevel = 30}, ""},
        {{.startLevel = 11, .level = 23, .maxLevel = 30}, "#Zelkor highscore 0!  12 levels passed"},
        {{.startLevel = 91, .level = 100, .maxLevel = 100}, "I got to the final Boss in #Zelkor"},
    };
    for (const auto& [run, message] : cases) {
        // The message is asked for only when the run is worth sharing; the empty text stands for a
        // refusal.
        EXPECT_EQ(run.isWorthSharing() ? run.shareMessage() : "", message) << run.startLevel << " to " << run.level;
    }
}

TEST_F(GameOverPiecesTest, TheKillerCountsBeforeTheFallAndTheWinBeforeBoth) {
    startRun();
    EXPECT_EQ(endingOfLastRun(false), Ending::GENERAL);
    g_hero->isFalling = true;
    // The last damage is 3900 ms old. With no killer named yet the ending is the fall, but damage
    // of the same age still credits a killer below.
    g_hero->lastDamageTime = g_game->time - 3900;
    EXPECT_EQ(endingOfLastRun(false), Ending::FALL);

    g_hero->death = DeathCause::SLAIN;
    // The hero is still falling in each round. A slime has no ending of its own here, so the fall
    // shows through again.
    for (const auto& [killer, ending] : {std::pair{CreatureName::SOLDIER, Ending::SOLDIER},
                                         {CreatureName::WIZARD, Ending::FIRE},
                                         {CreatureName::BEAR, Ending::BEAR},
                                         {CreatureName::SLIME, Ending::FALL}}) {
        g_hero->slainBy = killer;
        EXPECT_EQ(endingOfLastRun(false), ending);
    }
    // Falling and the killer stay set from above, so this shows the cake going before them, and
    // the next line the win before everything.
    g_hero->death = DeathCause::CAKE;
    EXPECT_EQ(endingOfLastRun(false), Ending::CAKE);
    EXPECT_EQ(endingOfLastRun(true), Ending::WIN);
}

TEST_F(GameOverPiecesTest, EveryDeathMessageFitsTheNarrowestScreen) {
    launch();
    // Walks the endings by number and relies on WIN being the last; an ending added after it would
    // not be checked.
    for (int ending = 0; ending <= static_cast<int>(Ending::WIN); ++ending) {
        for (const std::string_view message : messagesFor(static_cast<Ending>(ending))) {
            EXPECT_LT(addDeathMessage(*g_stage, message).contentWidth(), screen().contentSize.x - 20) << message;
        }
    }
}

TEST_F(GameOverPiecesTest, EveryTipIsDealtBeforeTheFirstComesAgain) {
    launch();
    const std::string_view first = g_ui->proTips.next();
    // The order of the tips is left open: a set of 14 proves that no tip came twice in the first
    // 14.
    std::set tips{first};
    for (int i = 1; i < 14; ++i) tips.insert(g_ui->proTips.next());
    EXPECT_EQ(tips.size(), 14u);
    // The fifteenth call begins the round again with the same tip.
    EXPECT_EQ(g_ui->proTips.next(), first);
}

// The small buttons of the level select are the continue button drawn smaller, number and all.
TEST_F(GameOverPiecesTest, TheLevelSelectDrawsItsNumbersInTheContinueButtonsProportion) {
    // The height of the number as a part of the height of its face. Both are measured on the
    // stage, so the scale of the button cancels out.
    const auto share = [](const Button& button) {
        return button.caption()->contentBounds().height() / button.face().contentBounds().height();
    };
    launch({{"maxLevel", 45.0}});
    const double continued = share(addLevelButton(*g_stage, 31, [] {}));
    const LevelSelect& panel = g_stage->add<LevelSelect>([](RunStart) {}, [] {});
    int numbers = 0;
    for (int i = 0; i < panel.numChildren(); ++i) {
        const auto* button = dynamic_cast<const Button*>(&panel.child(i));
        // The panel also has children that are no buttons, or buttons without a number; they are
        // passed over.
        if (!button || !button->caption()) continue;
        ++numbers;
        EXPECT_NEAR(share(*button), continued, 0.02) << button->caption()->text();
    }
    // Makes sure that the loop really measured something.
    EXPECT_EQ(numbers, 6);
}

TEST_F(GameOverPiecesTest, TheWalkLightsTheBossesBeatenInThisRun) {
    // A walk from level start to level end, and the levels whose pegs must be lit afterwards.
    struct Case {
        int start, end;
        bool won;
        std::vector<int> lit;
    };
    launch();
    // From 11 to 30 the boss of 20 was beaten, but the one of 30 was just reached, and 10 lies
    // before the start. When the run is won, the boss of the last level counts too, hence 90 and
    // 100.
    for (const Case& c : {Case{1, 5, false, {}}, {11, 30, false, {20}}, {81, 100, true, {90, 100}}}) {
        g_player->startLevel = c.start;
        g_player->currentLevel = c.end;
        ProgressBar& bar = createProgressBar(*g_stage, c.won);
        bar.animate();
        // Gives the walk time to finish, since pegs are lit and the hero moves along the way.
        wait(2600);

        // Turns a place on the bar back into a level: its share of the width times the number of
        // levels, rounded because x is a fraction.
        const auto levelOf = [&bar](const Node& node) { return std::lround(node.x / bar.realWidth() * g_maxLevels); };
        std::vector<int> lit;
        for (int i = 0; i < bar.numChildren(); ++i) {
            const auto* peg = dynamic_cast<Image*>(&bar.child(i));
            // Yellow marks a lit peg; other pictures on the bar are told apart by their colour
            // alone.
            if (peg && peg->fillColor == Color{255, 255, 0}) lit.push_back(static_cast<int>(levelOf(*peg)));
        }
        EXPECT_EQ(lit, c.lit);
        // The hero is the last child of the bar, so a node added after it would be taken for the
        // hero here.
        EXPECT_EQ(levelOf(bar.child(bar.numChildren() - 1)), c.end) << "the hero";
    }
}

}  // namespace
}  // namespace zelkor
