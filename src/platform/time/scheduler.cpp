/*
 * Keeps the frame clock and fires one-shot timers against it: beginFrame sets the time and frame
 * number that addTimer stamps on a timer and runTimers compares with.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <iterator>

namespace zelkor {

Scheduler* g_scheduler = nullptr;

int Scheduler::timerCount() const {
    return static_cast<int>(std::ranges::count_if(timers_, &Timer::isLive));
}

Task Scheduler::addTimer(Owner& owner, double ms, Callback action) {
    auto timer = std::make_shared<Timer>(Timer{now_ + ms, frameNumber_, std::move(action), &owner});
    timers_.push_back(timer);
    return {std::shared_ptr<bool>(timer, &timer->pending), &owner};
}

void Scheduler::beginFrame(double now) {
    now_ = now;
    ++frameNumber_;
}

void Scheduler::runTimers() {
    std::erase_if(timers_, [](const auto& timer) { return !timer->isLive(); });

    std::vector<std::shared_ptr<Timer>> due;
    // A timer waits for a later frame than its own, so one of 0 ms set by an action can't fire in
    // the same pass.
    std::ranges::copy_if(timers_, std::back_inserter(due), [this](const auto& timer) {
        return timer->madeInFrame < frameNumber_ && timer->dueTime <= now_ + TIME_TOLERANCE_MS;
    });
    std::ranges::stable_sort(due, {}, &Timer::dueTime);

    for (const auto& timer : due) {
        // An earlier action in this pass may have ended this timer's owner.
        if (!timer->isLive()) continue;
        timer->pending = false;
        if (timer->action) timer->action();
    }
}

}  // namespace zelkor
