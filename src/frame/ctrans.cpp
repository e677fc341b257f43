#include "frame/ctrans.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/time/scheduler.h"

namespace zelkor {

std::map<std::string, Task> timerStash;
std::map<std::string, Tween> transitionStash;
Transitions* ctrans;

void cancelAllTimers() {
    for (auto& [name, timer] : timerStash) timer.cancel();
    timerStash.clear();
}

void cancelAllTransitions() {
    for (auto& [name, tween] : transitionStash) tween.cancel();
    transitionStash.clear();
}

struct Transitions::Transition {
    Id id;
    Ref<Owner> target;
    Params params;
    double startTime;
    std::optional<std::vector<double>> startValues;
    std::optional<double> pausedAt;
    bool isCompleted = false;

    bool isLive() const { return !isCompleted && target; }

    void notify(const Listener& listener) const {
        if (listener) listener(id);
    }

    void advance(double now) {
        if (!isLive() || pausedAt || now < startTime) return;
        if (!startValues) begin();
        if (!isLive()) return;
        const double share = params.time > 0 ? std::min(1.0, (now - startTime) / params.time) : 1;
        apply(params.easing(share));
        if (share == 1 && isLive()) endPass(now);
    }

    void begin() {
        startValues.emplace();
        for (const Property& property : params.properties) startValues->push_back(*property.value);
        notify(params.onStart);
    }

    void apply(double way) {
        if (params.onFrame) return params.onFrame(way);
        auto from = startValues->begin();
        for (const Property& property : params.properties) *property.value = std::lerp(*from++, property.to, way);
    }

    void endPass(double now) {
        isCompleted = params.repeatCount == 1;
        if (isCompleted) return notify(params.onComplete);
        if (params.repeatCount > 1) --params.repeatCount;
        startTime = now + params.delay;
        notify(params.onRepeat);
    }
};

Transitions::Transitions() {
    ctrans = this;
    g_input->systemEvents.listen(*this, [this](SystemEvent event) {
        if (event == SystemEvent::SUSPEND && !suspendedAt_) suspendedAt_ = g_scheduler->now();
        if (event == SystemEvent::RESUME && suspendedAt_) {
            timeSuspended_ += g_scheduler->now() - *suspendedAt_;
            suspendedAt_.reset();
        }
    });
}

Transitions::~Transitions() {
    timerStash.clear();
    transitionStash.clear();
    ctrans = nullptr;
}

Transitions::Id Transitions::to(Owner& target, Params params) {
    const Id id{++lastId_};
    const double startTime = now() + params.delay;
    running_.push_back(std::make_shared<Transition>(Transition{id, &target, std::move(params), startTime}));
    if (!stepping_.isPending()) stepping_ = everyFrame([this] { step(); });
    return id;
}

Transitions::Id Transitions::performWithDelay(Owner& target, double delay, Listener listener) {
    return to(target, {.delay = delay, .onComplete = std::move(listener)});
}

void Transitions::pause(const Selection& which) {
    for (const auto& transition : select(which)) {
        if (!transition->isLive() || transition->pausedAt) continue;
        transition->pausedAt = now();
        transition->notify(transition->params.onPause);
    }
}

void Transitions::resume(const Selection& which) {
    for (const auto& transition : select(which)) {
        if (!transition->isLive() || !transition->pausedAt) continue;
        transition->startTime += now() - *transition->pausedAt;
        transition->pausedAt.reset();
        transition->notify(transition->params.onResume);
    }
}

void Transitions::cancel(const Selection& which) {
    for (const auto& transition : select(which)) {
        if (!transition->isLive()) continue;
        transition->isCompleted = true;
        transition->notify(transition->params.onCancel);
    }
}

// A copy, because listeners may start further transitions.
Transitions::List Transitions::select(const Selection& which) const {
    List chosen = running_;
    std::erase_if(chosen, [&](const auto& transition) {
        return which != Selection{} && which != Selection{transition->id} &&
               which != Selection{transition->params.group};
    });
    return chosen;
}

double Transitions::now() const {
    return suspendedAt_.value_or(g_scheduler->now()) - timeSuspended_;
}

void Transitions::step() {
    for (const auto& transition : select({})) transition->advance(now());
    std::erase_if(running_, [](const auto& transition) { return !transition->isLive(); });
    if (running_.empty()) stepping_.cancel();
}

}  // namespace zelkor
