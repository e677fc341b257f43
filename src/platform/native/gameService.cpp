/*
 * Answers sign-in, score and achievement requests from a record held in memory and saved to
 * storage. A score or an unlock is carried out at once, and `answer` then delivers the finished
 * result after `latency` on the asker's own timer. `init` has to come first, since it loads the
 * box and sets the lists that requests are checked against. Scores are stored as numbers and
 * unlocks as flags, side by side in that box.
 */
#include "platform/native/gameService.h"

#include <algorithm>

#include "platform/native/system.h"
#include "platform/time/scheduler.h"

namespace zelkor {

GameService* g_gameService = nullptr;

namespace {

constexpr const char* PLAYER_ID = "local";
constexpr const char* PLAYER_NAME = "Player";
constexpr double LARGEST_NUMBER = 1e15;  // a double holds every whole number up to here

// In the box, a board's best stands under its id, and the week's under these endings.
constexpr const char* WEEK = "/week";
constexpr const char* WEEK_BEST = "/weekBest";

// Weeks begin on Monday in UTC; the epoch was a Thursday.
std::int64_t thisWeek() {
    // Shifts the days so that the count turns over on Monday: day 3, a Sunday, gives 6 / 7 = 0,
    // and day 4 gives 7 / 7 = 1.
    constexpr std::int64_t SECONDS_PER_DAY = 86'400;
    return (g_system->calendarTime() / SECONDS_PER_DAY + 3) / 7;
}

template <class T>
T* withId(std::vector<T>& list, const std::string& id) {
    // The result points into the list, so it is good only until the list changes. An unknown id
    // gives null.
    const auto found = std::ranges::find(list, id, &T::id);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

template <class T>
void GameService::answer(Owner& asker, Listener<T> listener, T value) const {
    // `value` was settled when the request came, so later changes don't show in it. `listener` is
    // called unchecked and must not be empty.
    asker.after(latency, [listener = std::move(listener), value = std::move(value)] { listener(value); });
}

void GameService::init(const std::string& name, std::vector<Leaderboard> boards,
                       std::vector<ServiceAchievement> achievements) {
    boxName_ = name;
    box_ = g_storage->load(name);
    boards_ = std::move(boards);
    achievements_ = std::move(achievements);
    // The key's presence alone marks an unlock, so an achievement must not share its id with a
    // board that has a score.
    for (ServiceAchievement& achievement : achievements_) achievement.isUnlocked = box_.contains(achievement.id);
}

void GameService::signIn(Owner& asker, bool isUserInitiated, Listener<SignInAnswer> onAnswer) {
    const SignInAnswer verdict = judgeSignIn(isUserInitiated);
    // Runs on the service's own timer, so the sign-in takes hold even if the asker is gone. A
    // later failed verdict doesn't sign the player out.
    after(latency, [this, verdict] { isSignedIn_ = isSignedIn_ || verdict == SignInAnswer::SIGNED_IN; });
    answer(asker, std::move(onAnswer), verdict);
}

void GameService::loadLocalPlayer(Owner& asker, Listener<std::optional<ServicePlayer>> onAnswer) {
    const ServicePlayer player{PLAYER_ID, PLAYER_NAME};
    answer(asker, std::move(onAnswer), isServing() ? std::optional(player) : std::nullopt);
}

void GameService::loadOwnScore(Owner& asker, const std::string& boardId,
                               Listener<std::optional<ServiceScore>> onAnswer) {
    std::optional<ServiceScore> score;
    if (const auto best = number(boardId); best && isServing()) score = {PLAYER_ID, *best};
    answer(asker, std::move(onAnswer), score);
}

void GameService::loadAchievements(Owner& asker, Listener<std::optional<std::vector<ServiceAchievement>>> onAnswer) {
    answer(asker, std::move(onAnswer), isServing() ? std::optional(achievements_) : std::nullopt);
}

void GameService::submitScore(Owner& asker, const std::string& boardId, std::int64_t value, Listener<bool> onAnswer) {
    if (!isServing() || !withId(boards_, boardId)) return answer(asker, std::move(onAnswer), false);
    // Read before the week's stamp is rewritten, as the stamp decides whether the stored weekly
    // best still counts. With an all-time best of 900 and a weekly best from last week, a score of
    // 500 leaves the 900 and becomes the new weekly best.
    const BestScores best = bestScores(boardId);
    box_[boardId] = static_cast<double>(std::max(value, best.allTime.value_or(value)));
    box_[boardId + WEEK_BEST] = static_cast<double>(std::max(value, best.thisWeek.value_or(value)));
    box_[boardId + WEEK] = static_cast<double>(thisWeek());
    answer(asker, std::move(onAnswer), save());
}

void GameService::unlockAchievement(Owner& asker, const std::string& id, bool showsBanner, Listener<bool> onAnswer) {
    ServiceAchievement* achievement = withId(achievements_, id);
    bool isAccepted = isServing() && achievement;
    // An achievement won before is accepted without another save or banner.
    if (isAccepted && !achievement->isUnlocked) {
        achievement->isUnlocked = true;
        box_[id] = true;
        isAccepted = save();
        if (isAccepted && showsBanner) queueBanner(achievement->title);
    }
    answer(asker, std::move(onAnswer), isAccepted);
}

void GameService::revealAchievement(Owner& asker, const std::string& id, Listener<bool> onAnswer) {
    answer(asker, std::move(onAnswer), isServing() && withId(achievements_, id));
}

void GameService::showLeaderboards(Owner& asker, const std::string& boardId, TimeScope scope,
                                   Listener<SignInAnswer> onClose) {
    std::vector<LeaderboardRow> rows;
    for (const Leaderboard& board : boards_) {
        rows.push_back({board, bestScores(board.id), board.id == boardId ? std::optional(scope) : std::nullopt});
    }
    showLeaderboardsView(asker, rows, reportSignIn(std::move(onClose)));
}

void GameService::showAchievements(Owner& asker, Listener<SignInAnswer> onClose) {
    showAchievementsView(asker, achievements_, reportSignIn(std::move(onClose)));
}

Callback GameService::reportSignIn(Listener<SignInAnswer> listener) const {
    return [this, listener = std::move(listener)] {
        // Reads the sign-in as the view closes, not as it was on opening.
        if (listener) listener(isSignedIn_ ? SignInAnswer::SIGNED_IN : SignInAnswer::FAILED);
    };
}

std::optional<std::int64_t> GameService::number(const std::string& key) const {
    const auto found = box_.find(key);
    // A missing key, a value of another type and a number out of range all count as no score.
    const double* value = found == box_.end() ? nullptr : std::get_if<double>(&found->second);
    if (!value || *value < 0 || *value > LARGEST_NUMBER) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

BestScores GameService::bestScores(const std::string& boardId) const {
    return {.thisWeek = number(boardId + WEEK) == thisWeek() ? number(boardId + WEEK_BEST) : std::nullopt,
            .allTime = number(boardId)};
}

void GameService::queueBanner(const std::string& title) {
    // Banners follow one another. At time 1000 with a latency of 100, the first waits 100 and ends
    // at 4100; a second unlocked at the same moment waits 3100 and ends at 7100.
    const double wait = std::max(latency, bannersEndAt_ - g_scheduler->now());
    bannersEndAt_ = g_scheduler->now() + wait + BANNER_TIME;
    after(wait, [title] { showAchievementBanner(title); });
}

}  // namespace zelkor
