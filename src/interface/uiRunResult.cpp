/*
 * Collects the figures of a finished run and turns them into result rows, a verdict on sharing and
 * a message. ofLastRun() copies the values out of the game and the profile, and everything after
 * it works on that copy alone, so later changes to the profile do not alter a result already
 * taken. showRunResult() puts the score, and in an endless run the time, above the tally, and
 * passes on how far right the upper row reaches so that the share button can stand clear of it.
 */
#include "interface/uiRunResult.h"

#include <fmt/core.h>

#include <algorithm>

#include "arena/game.h"
#include "frame/moreMath.h"
#include "frame/pulse.h"
#include "frame/text.h"
#include "interface/uiGameOverLayout.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {

using gameOverLayout::CENTER_X;

namespace {

constexpr double SCORE_Y = 90;
constexpr double TALLY_Y = 132;
constexpr double RECORD_SWELL = 1.2;

BMText& addHeadline(Group& parent, const std::string& text, Vec2 center) {
    BMText& line = parent.add<BMText>(text, g_headerFont);
    line.place(Anchor::CENTER, center);
    return line;
}

// A record stands alone in gold; anything less has the best under it. Answers how far to the right the row reaches.
double addMeasure(Group& parent, double x, const std::string& achieved, const std::string& best, bool isRecord) {
    BMText& line = addHeadline(parent, achieved, {x, SCORE_Y});
    if (isRecord) {
        line.y += 7;
        // With no second line below, the record moves from 90 to 97, nearer the middle of the
        // space that two lines would take.
        line.setTextColor(GOLDCOLOR);
        pulseScaleOBJForever(line, 1, RECORD_SWELL);
        return x + line.width() * RECORD_SWELL / 2;
    }
    // Any closer, and the two lines' outlines would run together.
    BMText& bestLine = addHeadline(parent, best, {x, SCORE_Y + 21});
    bestLine.setTextColor(GOLDCOLOR);
    bestLine.setScale(0.7);
    // The best line is drawn smaller, so its width is scaled before the two are compared: 160 wide
    // at 0.7 counts as 112 and beats an achieved line of 100.
    return x + std::max(line.width(), bestLine.width() * bestLine.xScale) / 2;
}

void addTally(Group& parent, const RunResult& result) {
    Group& row = parent.add<Group>();
    const auto append = [&row](Node& node, double gap) {
        // The node has been added to the row already and is its last child, so the one before it
        // is second from the end. The first node has none and goes to 0.
        const Node* before = row.numChildren() > 1 ? &row.child(row.numChildren() - 2) : nullptr;
        node.place(Anchor::CENTER_LEFT, {before ? before->x + before->width() + gap : 0, 0});
    };
    append(row.add<Image>("UI/skull.png"), 0);
    append(row.add<BMText>(result.kills), 4);
    BMText& power = row.add<BMText>(fmt::format("@ {}", result.powerGained));
    power.setTextColor(XPCOLOR);
    append(power, 24);
    // Centred last, when the row has all its parts and its final width.
    row.place(Anchor::CENTER, {CENTER_X, TALLY_Y});
}

}  // namespace

RunResult RunResult::ofLastRun(bool won) {
    // The mode picks which best score applies. The time fields are filled in either mode, but they
    // are read just for endless runs.
    const bool isEndless = g_game->mode == GameMode::ENDLESS;
    return {.won = won,
            .isEndless = isEndless,
            .score = g_score,
            .bestScore = isEndless ? g_player->endlessHighScore : g_player->highScore,
            .time = g_bestTime,
            .bestTime = g_player->endlessBestTime,
            .startLevel = g_player->startLevel,
            .level = g_player->currentLevel,
            .maxLevel = g_player->maxLevel,
            .kills = g_player->sacrifices,
            .powerGained = g_player->xpGained};
}

bool RunResult::isWorthSharing() const {
    // An endless run needs half the best score: 500 against 1000 is enough, 499 is not and must
    // pass the tests below.
    if (won || (isEndless && 2 * score >= bestScore)) return true;
    const bool wentFar = levelsPassed() > 7 && level > 11;
    // From level 1, reaching level 12 passes 11 levels and still needs a record or a new furthest
    // level; reaching 13 passes 12, which is enough alone.
    return wentFar &&
           (isScoreRecord() || isTimeRecord() || level >= g_maxLevels || level > maxLevel || levelsPassed() > 11);
}

std::string RunResult::shareMessage() const {
    if (isEndless) return fmt::format(" #Zelkor Endless score {} time {}!", score, milisecondsToTimeString(time));
    // Tested before the level, because a run won on the last level meets both conditions and would
    // be reported as merely having got there.
    if (won) return "I just beat #Zelkor!!!";
    if (level >= g_maxLevels) return "I got to the final Boss in #Zelkor";
    return fmt::format("#Zelkor highscore {}!  {} levels passed", score, levelsPassed());
}

Vec2 showRunResult(Group& parent, const RunResult& result) {
    constexpr double COLUMN_OFFSET = 100;

    double right =
        addMeasure(parent, CENTER_X - (result.isEndless ? COLUMN_OFFSET : 0), fmt::format("Score {}", result.score),
                   fmt::format("HighScore {}", result.bestScore), result.isScoreRecord());
    if (result.isEndless) {
        // The time column stands to the right of the score, so its edge replaces the score's as
        // the one to keep clear of.
        right = addMeasure(parent, CENTER_X + COLUMN_OFFSET, "Time " + milisecondsToTimeString(result.time),
                           "Best Time " + milisecondsToTimeString(result.bestTime), result.isTimeRecord());
    }
    addTally(parent, result);
    return {right + 30, SCORE_Y + 8};
}

}  // namespace zelkor
