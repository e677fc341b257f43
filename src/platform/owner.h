// Lifetimes. Timers, tweens and listeners die with their `Owner`, and a `Ref` to it then reads as empty.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/error.h"

namespace zelkor {

using Callback = std::function<void()>;

class Node;
class Task;
class Tween;
struct TweenParams;

// A node is an owner until it is removed, anything else until it is destroyed. What lasts for less than its object
// does, such as one run of the game, gets an `Owner` of its own as a member.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    bool isGone() const { return *gone_; }

    // Fires on the first frame at or past its time, never in the frame that made it, and runs on through a pause.
    Task after(double ms, Callback action);
    // Frame listeners run in the order in which they were added.
    Task everyFrame(Callback action);
    // The tween ends, without its `onComplete`, when either this owner or the target is gone.
    Tween tween(Node& target, TweenParams params);
    // Tweens a number that lives as long as this owner does.
    Tween tweenValue(double& value, double to, TweenParams params);

    // Ends every timer, tween and listener started so far and empties every `Ref`; the owner itself carries on.
    void renew();

protected:
    void markGone() { *gone_ = true; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> gone_;
};

// A pointer to something that is not owned and may go away.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), gone_(target ? static_cast<const Owner*>(target)->gone_ : nullptr) {}

    T* get() const { return gone_ && !*gone_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throw Error("use of an object that is gone");
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> gone_;
};

template <class T>
Ref(T*) -> Ref<T>;

// The handle of a timer or listener. Dropping it cancels nothing; cancelling an empty or finished one does nothing.
class Task {
public:
    Task() = default;
    // Points at the flag that the task's list keeps: true until the task is finished or cancelled.
    Task(std::shared_ptr<bool> pending, Ref<Owner> owner) : pending_(std::move(pending)), owner_(std::move(owner)) {}

    bool isPending() const { return pending_ && *pending_ && owner_; }
    void cancel() {
        if (pending_) *pending_ = false;
    }

private:
    std::shared_ptr<bool> pending_;
    Ref<Owner> owner_;
};

}  // namespace zelkor
