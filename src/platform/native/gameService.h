// The device's game service. It signs in one local player, keeps that player's scores and achievements in a storage
// box of its own, and answers through the event loop, as a remote service would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/gameServiceViews.h"
#include "platform/owner.h"
#include "platform/storage/storage.h"

namespace zelkor {

enum class SignInAnswer { SIGNED_IN, FAILED, NEEDS_SIGN_IN_VIEW };

struct ServicePlayer {
    std::string id;
    std::string name;
};

struct ServiceScore {
    std::string playerId;
    std::int64_t value = 0;
};

// An answer is dropped if its `asker` is gone by then. Without a sign-in, every request is refused.
class GameService : private Owner {
public:
    template <class T>
    using Listener = std::function<void(T)>;

    // How the service behaves: it can be made as slow and unwilling as a remote one.
    double latency = 100;  // ms
    std::function<SignInAnswer(bool isUserInitiated)> judgeSignIn = [](bool) { return SignInAnswer::SIGNED_IN; };
    bool refusesRequests = false;

    // Opens the box `name`, and takes note of what the application has to offer.
    void init(const std::string& name, std::vector<Leaderboard> boards, std::vector<ServiceAchievement> achievements);

    void signIn(Owner& asker, bool isUserInitiated, Listener<SignInAnswer> onAnswer);
    bool isSignedIn() const { return isSignedIn_; }

    // A refused request is answered with nothing.
    void loadLocalPlayer(Owner& asker, Listener<std::optional<ServicePlayer>> onAnswer);
    void loadOwnScore(Owner& asker, const std::string& boardId, Listener<std::optional<ServiceScore>> onAnswer);
    void loadAchievements(Owner& asker, Listener<std::optional<std::vector<ServiceAchievement>>> onAnswer);

    // These take effect at once, so that quitting loses nothing, and answer whether they were accepted.
    // A board keeps the highest score.
    void submitScore(Owner& asker, const std::string& boardId, std::int64_t value, Listener<bool> onAnswer);
    // The banner shows for the first unlock alone.
    void unlockAchievement(Owner& asker, const std::string& id, bool showsBanner, Listener<bool> onAnswer);
    // None is hidden here, so this changes nothing.
    void revealAchievement(Owner& asker, const std::string& id, Listener<bool> onAnswer);

    // As it closes, a view reports how the sign-in stands.
    void showLeaderboards(Owner& asker, const std::string& boardId, TimeScope scope, Listener<SignInAnswer> onClose);
    void showAchievements(Owner& asker, Listener<SignInAnswer> onClose = nullptr);

private:
    template <class T>
    void answer(Owner& asker, Listener<T> listener, T value) const;
    Callback reportSignIn(Listener<SignInAnswer> listener) const;

    bool isServing() const { return isSignedIn_ && !refusesRequests; }
    std::optional<std::int64_t> number(const std::string& key) const;
    BestScores bestScores(const std::string& boardId) const;
    bool save() const { return g_storage->save(boxName_, box_); }
    void queueBanner(const std::string& title);

    std::string boxName_;
    Record box_;
    std::vector<Leaderboard> boards_;
    std::vector<ServiceAchievement> achievements_;
    bool isSignedIn_ = false;
    double bannersEndAt_ = 0;
};

extern GameService* g_gameService;

}  // namespace zelkor
