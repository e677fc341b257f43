/*
 * Starts timers, frame listeners and tweens on an owner's behalf and ends its lifetime through the
 * shared flag `gone_`; once gone, an owner gets empty handles.
 */
#include "platform/owner.h"

#include "platform/time/scheduler.h"
#include "platform/time/tween.h"

namespace zelkor {

Owner::Owner() : gone_(std::make_shared<bool>(false)) {}

Owner::~Owner() {
    markGone();
}

Task Owner::after(double ms, Callback action) {
    return isGone() ? Task() : g_scheduler->addTimer(*this, ms, std::move(action));
}

Task Owner::everyFrame(Callback action) {
    return isGone() ? Task() : g_scheduler->addListener(*this, std::move(action));
}

Tween Owner::tween(Node& target, TweenParams params) {
    return isGone() ? Tween() : g_tweens->start(*this, target, std::move(params));
}

Tween Owner::tweenValue(double& value, double to, TweenParams params) {
    return isGone() ? Tween() : g_tweens->startValue(*this, value, to, std::move(params));
}

void Owner::renew() {
    if (isGone()) return;
    // Whatever was started so far holds the old flag, so that is set before a fresh one replaces
    // it.
    markGone();
    gone_ = std::make_shared<bool>(false);
}

}  // namespace zelkor
