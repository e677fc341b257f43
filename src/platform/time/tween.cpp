/*
 * Moves numbers from where they stand to a goal over time, with one TweenState for each tween and
 * one Track for each number. Tweens owns the states and advances them in the order they were
 * added; a Tween handle holds a weak pointer, so it goes inert once its state is erased. A state
 * ends by finishing, by cancel, or when its owner or target goes, and the next advance drops it.
 * g_scheduler must be set before a tween is made, since the frame number is read then.
 */
#include "platform/time/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/display/node.h"
#include "platform/time/scheduler.h"

namespace zelkor {

Tweens* g_tweens = nullptr;

class TweenState {
public:
    // `target` holds the numbers that are moved.
    TweenState(Owner& owner, Owner& target, TweenParams params)
        : owner_(&owner), target_(&target), params_(std::move(params)), madeInFrame_(g_scheduler->frameNumber()) {}

    // An unset goal makes no track, so the tween leaves that number alone.
    void move(double& value, std::optional<double> to) {
        if (to) tracks_.push_back({.value = &value, .to = *to});
    }
    // Goes there and back within its time, again and again.
    void swingForEver() { swings_ = true; }

    bool isLive() const { return !isOver_ && owner_ && target_; }
    const TweenParams& params() const { return params_; }
    bool hasTarget(const Owner& target) const { return target_ == &target; }

    void pause() {
        // onPause runs only on the change from moving to paused, not when a paused tween is asked
        // again.
        if (!isLive() || isPaused_) return;
        isPaused_ = true;
        if (params_.onPause) params_.onPause();
    }
    // Time spent paused is not made up, since advance returns before it adds to elapsed_.
    void resume() { isPaused_ = false; }
    void cancel() { isOver_ = true; }

    void advance(double ms) {
        if (!isLive() || isPaused_ || madeInFrame_ == g_scheduler->frameNumber()) return;
        elapsed_ += ms;
        // Negative while the delay lasts: 150 ms into a delay of 200 this is -50, and nothing is
        // written.
        const double time = elapsed_ - params_.delay;
        if (time < -TIME_TOLERANCE_MS) return;
        if (!hasBegun_) begin();
        if (!isLive()) return;

        if (swings_) {
            // A triangle wave that never reaches complete(): with a time of 400, 100 ms gives a
            // share of 0.5, 200 gives 1, and 300 gives 0.5 on the way back.
            write(1 - std::abs(1 - 2 * std::fmod(time, params_.time) / params_.time));
        } else if (time < params_.time - TIME_TOLERANCE_MS) {
            // No division by zero here: a tween whose time is 0 goes straight to complete().
            write(time / params_.time);
        } else {
            complete();
        }
    }

private:
    struct Track {
        double* value = nullptr;
        double from = 0;
        double to = 0;
    };

    void begin() {
        hasBegun_ = true;
        if (params_.onStart) params_.onStart();
        // onStart may have cancelled the tween or destroyed the target, and the tracks point into
        // the target.
        if (!isLive()) return;
        for (Track& track : tracks_) track.from = *track.value;
    }

    void write(double share) {
        const double way = ease(params_.easing, share);
        for (const Track& track : tracks_) *track.value = std::lerp(track.from, track.to, way);
    }

    void complete() {
        // Lands exactly on the goal however far the last frame overshot, because std::lerp returns
        // `to` at 1.
        write(1);
        // Set before the handler runs, so that onComplete already finds this tween over.
        isOver_ = true;
        if (params_.onComplete) params_.onComplete();
    }

    Ref<Owner> owner_;
    Ref<Owner> target_;
    TweenParams params_;
    std::int64_t madeInFrame_;
    std::vector<Track> tracks_;
    double elapsed_ = 0;
    bool swings_ = false;
    bool hasBegun_ = false;
    bool isPaused_ = false;
    bool isOver_ = false;
};

bool Tween::isRunning() const {
    const auto state = state_.lock();
    return state && state->isLive();
}

void Tween::pause() {
    if (const auto state = state_.lock()) state->pause();
}

void Tween::resume() {
    if (const auto state = state_.lock()) state->resume();
}

void Tween::cancel() {
    if (const auto state = state_.lock()) state->cancel();
}

void Tweens::pauseAll() {
    forEach(std::nullopt, &TweenState::pause);
}

void Tweens::resumeAll() {
    forEach(std::nullopt, &TweenState::resume);
}

void Tweens::cancelAll() {
    forEach(std::nullopt, &TweenState::cancel);
}

void Tweens::pause(std::string_view tag) {
    forEach(tag, &TweenState::pause);
}

void Tweens::resume(std::string_view tag) {
    forEach(tag, &TweenState::resume);
}

void Tweens::cancel(std::string_view tag) {
    forEach(tag, &TweenState::cancel);
}

void Tweens::cancelTarget(const Node& target) {
    // cancel only sets a flag and calls no handler, so nothing can grow the list during this loop.
    for (const auto& tween : tweens_) {
        if (tween->hasTarget(target)) tween->cancel();
    }
}

int Tweens::count() const {
    return static_cast<int>(std::ranges::count_if(tweens_, &TweenState::isLive));
}

Tween Tweens::start(Owner& owner, Node& target, TweenParams params) {
    auto tween = std::make_shared<TweenState>(owner, target, std::move(params));
    // Read from the state, because `params` has been moved from by now.
    const TweenParams& goals = tween->params();
    tween->move(target.x, goals.x);
    tween->move(target.y, goals.y);
    // An axis's own goal beats the common one: a scale of 2 with an xScale of 1 gives 1 across and
    // 2 down.
    tween->move(target.xScale, goals.xScale ? goals.xScale : goals.scale);
    tween->move(target.yScale, goals.yScale ? goals.yScale : goals.scale);
    tween->move(target.rotation, goals.rotation);
    tween->move(target.alpha, goals.alpha);
    return add(std::move(tween));
}

Tween Tweens::startValue(Owner& owner, double& value, double to, TweenParams params) {
    // The owner serves as the target too, so `value` must live at least as long as the owner.
    auto tween = std::make_shared<TweenState>(owner, owner, std::move(params));
    tween->move(value, to);
    return add(std::move(tween));
}

Tween Tweens::startBlink(Node& target, double period, std::string tag) {
    auto tween = std::make_shared<TweenState>(target, target, TweenParams{.time = period, .tag = std::move(tag)});
    tween->move(target.alpha, 0);
    tween->swingForEver();
    return add(std::move(tween));
}

void Tweens::advance(double ms) {
    // By index, because a handler may start more tweens.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) tweens_[i]->advance(ms);
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isLive(); });
}

Tween Tweens::add(std::shared_ptr<TweenState> tween) {
    return Tween(tweens_.emplace_back(std::move(tween)));
}

void Tweens::forEach(std::optional<std::string_view> tag, void (TweenState::*request)()) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // States live on the heap, so this reference holds even if onPause starts a tween and the
        // vector reallocates.
        TweenState& tween = *tweens_[i];
        if (!tag || tween.params().tag == *tag) (tween.*request)();
    }
}

}  // namespace zelkor
