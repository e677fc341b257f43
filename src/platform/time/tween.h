// Tweens move a node's properties over time: `node.tween({.time = 300, .alpha = 0})`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/owner.h"
#include "platform/time/easing.h"

namespace zelkor {

// The start values are taken when the delay ends. Several tweens may act on one node; the newest writes last.
struct TweenParams {
    double time = 500;
    double delay = 0;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  // both axes
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Easing easing = Easing::LINEAR;
    std::string tag;
    Callback onStart;
    Callback onPause;
    Callback onComplete;
};

class TweenState;

// The handle of a tween. Dropping it cancels nothing; an empty or finished one ignores every request.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // Neither finished nor cancelled; it may be paused.
    bool isRunning() const;
    void pause();
    void resume();
    void cancel();

private:
    std::weak_ptr<TweenState> state_;
};

class Tweens {
public:
    // Pausing takes the tweens that exist now; later ones run.
    void pauseAll();
    void resumeAll();
    void cancelAll();

    void pause(std::string_view tag);
    void resume(std::string_view tag);
    void cancel(std::string_view tag);
    void cancelTarget(const Node& target);

    int count() const;

    Tween start(Owner& owner, Node& target, TweenParams params);
    Tween startValue(Owner& owner, double& value, double to, TweenParams params);
    Tween startBlink(Node& target, double period, std::string tag);

    // A tween's time counts from the frame that made it, so it first moves in the next one.
    void advance(double ms);

private:
    Tween add(std::shared_ptr<TweenState> tween);
    // Applies `request` to the tweens that exist now: to all, or to those with the tag.
    void forEach(std::optional<std::string_view> tag, void (TweenState::*request)());

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

extern Tweens* g_tweens;

}  // namespace zelkor
