/*
 * Fills popups with tables of scores or achievements, and slides a banner in for a new unlock. The
 * two view functions wrap a span in a callback and pass it through `showView` to the popup, whose
 * constructor runs it to add the rows. Rows are placed by their vertical middle `y`, which the
 * table functions step downwards. The banner goes straight to the stage's overlay and needs no
 * popup.
 */
#include "platform/native/gameServiceViews.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/native/popup.h"
#include "platform/native/popupStyle.h"

namespace zelkor {

using namespace popupStyle;

namespace {

// Both views are tables of one width, so these count from the middle.
constexpr double TABLE_WIDTH = 430;
// The outer text edges lie `GAP` inside the table's own edges at -215 and 215.
constexpr double LEFT = -TABLE_WIDTH / 2 + GAP;
constexpr double RIGHT = -LEFT;

constexpr double BOARD_HEIGHT = 30;
constexpr double BOARD_SPACING = BOARD_HEIGHT + 4;
constexpr double WEEK_RIGHT = 90;

constexpr double ACHIEVEMENT_HEIGHT = 14;
constexpr double DESCRIPTION_LEFT = -84;

constexpr double BANNER_MARGIN = 7;
constexpr double BANNER_SLIDE_TIME = 250;

void showView(Owner& asker, std::string title, std::function<void(Group&)> addContent, Callback onClose) {
    // The answer's number is ignored, so dismissing the view counts the same as pressing Close.
    // `onClose` is called unchecked and must be set.
    showPopup(asker, {.title = std::move(title),
                      .addContent = std::move(addContent),
                      .buttons = {"Close"},
                      .onAnswer = [onClose = std::move(onClose)](int) { onClose(); }});
}

std::string scoreText(std::optional<std::int64_t> score, ScoreUnit unit) {
    if (!score) return "-";
    if (unit == ScoreUnit::POINTS) return std::to_string(*score);
    // Part seconds are cut off and minutes run on past an hour: 125999 milliseconds read as 2:05,
    // and 3725 seconds as 62:05.
    const std::int64_t seconds = unit == ScoreUnit::SECONDS ? *score : *score / 1000;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void addBoard(Group& column, const LeaderboardRow& row, double y) {
    const auto addScore = [&](std::optional<std::int64_t> score, TimeScope scope, double right) {
        // An empty `highlighted` equals no scope, so a board that wasn't asked for shows no gold
        // score.
        const Color color = row.highlighted == scope ? GOLD : TEXT;
        addLine(column, scoreText(score, row.board.unit), TEXT_SIZE, color, Anchor::CENTER_RIGHT, {right, y});
    };
    addField(column, {TABLE_WIDTH, BOARD_HEIGHT}, y, ROUNDING);
    addLine(column, row.board.title, TEXT_SIZE, TEXT, Anchor::CENTER_LEFT, {LEFT, y});
    addScore(row.best.thisWeek, TimeScope::WEEK, WEEK_RIGHT);
    addScore(row.best.allTime, TimeScope::ALL_TIME, RIGHT);
}

void addBoards(Group& column, std::span<const LeaderboardRow> rows) {
    double y = below(column).y + SMALL_SIZE / 2;
    addLine(column, "Your best on this machine", SMALL_SIZE, FAINT_TEXT, Anchor::CENTER_LEFT, {LEFT, y});
    addLine(column, "This week", SMALL_SIZE, FAINT_TEXT, Anchor::CENTER_RIGHT, {WEEK_RIGHT, y});
    addLine(column, "All time", SMALL_SIZE, FAINT_TEXT, Anchor::CENTER_RIGHT, {RIGHT, y});
    // Goes from the middle of the headings to the middle of the first board.
    y += GAP + BOARD_HEIGHT / 2;
    for (const LeaderboardRow& row : rows) {
        addBoard(column, row, y);
        y += BOARD_SPACING;
    }
}

void addAchievement(Group& column, const ServiceAchievement& achievement, double y) {
    const bool isWon = achievement.isUnlocked;
    addMedal(column, {LEFT, y}, ACHIEVEMENT_HEIGHT, isWon);
    addLine(column, achievement.title, SMALL_SIZE, isWon ? GOLD : TEXT, Anchor::CENTER_LEFT, {LEFT + GAP, y});
    addLine(column, achievement.description, SMALL_SIZE, isWon ? TEXT : FAINT_TEXT, Anchor::CENTER_LEFT,
            {DESCRIPTION_LEFT, y});
}

void addAchievements(Group& column, std::span<const ServiceAchievement> achievements) {
    double y = below(column).y + ACHIEVEMENT_HEIGHT / 2;
    bool isStriped = true;
    for (const ServiceAchievement& achievement : achievements) {
        // Every other row gets a field, beginning with the first. It is added before the texts so
        // that it lies behind them.
        if (isStriped) addField(column, {TABLE_WIDTH, ACHIEVEMENT_HEIGHT}, y);
        addAchievement(column, achievement, y);
        y += ACHIEVEMENT_HEIGHT;
        isStriped = !isStriped;
    }
}

}  // namespace

void showLeaderboardsView(Owner& asker, std::span<const LeaderboardRow> rows, Callback onClose) {
    // Keeps the span and not the rows, which is enough because the popup fills itself before this
    // call returns.
    const auto addContent = [rows](Group& column) { addBoards(column, rows); };
    showView(asker, "Leaderboards", addContent, std::move(onClose));
}

void showAchievementsView(Owner& asker, std::span<const ServiceAchievement> achievements, Callback onClose) {
    const auto unlocked = std::ranges::count_if(achievements, &ServiceAchievement::isUnlocked);
    const auto addContent = [achievements](Group& column) { addAchievements(column, achievements); };
    showView(asker, fmt::format("Achievements: {} of {}", unlocked, achievements.size()), addContent,
             std::move(onClose));
}

void showAchievementBanner(const std::string& title) {
    Group& banner = g_stage->overlay().add<Group>();
    // This line ends at the banner's origin and the title starts there, which stacks the two.
    addLine(banner, "Achievement unlocked", SMALL_SIZE, TEXT, Anchor::BOTTOM_CENTER, {});
    addLine(banner, title, TEXT_SIZE, GOLD, Anchor::TOP_CENTER, {});
    addBackdrop(banner, BANNER_MARGIN);

    const double top = screen().bounds.top;
    // Starts with its bottom edge at the top of the screen, out of sight.
    banner.place(Anchor::BOTTOM_CENTER, {screen().contentCenter().x, top});
    banner.tween({.time = BANNER_SLIDE_TIME, .y = top + banner.height() + BANNER_MARGIN});
    // The way back starts at 2750, so that the slide is done when the banner goes at 3000, the
    // length that the service allows before the next one. The timers are the banner's own, so the
    // captured reference doesn't outlive it.
    banner.after(BANNER_TIME - BANNER_SLIDE_TIME,
                 [&banner, top] { banner.tween({.time = BANNER_SLIDE_TIME, .y = top}); });
    banner.after(BANNER_TIME, [&banner] { banner.remove(); });
}

}  // namespace zelkor
