// The frame time, and the timers and frame listeners that `Owner::after` and `Owner::everyFrame` start.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/listeners.h"
#include "platform/owner.h"

namespace zelkor {

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr double FRAME_MS = 1000.0 / FRAMES_PER_SECOND;
// Sums of frame times are inexact, and a rounding error must not cost a whole frame.
inline constexpr double TIME_TOLERANCE_MS = 1e-4;

class Scheduler {
public:
    // The time of the present frame, in ms since the application started.
    double now() const { return now_; }
    std::int64_t frameNumber() const { return frameNumber_; }

    int timerCount() const;

    Task addTimer(Owner& owner, double ms, Callback action);
    Task addListener(Owner& owner, Callback action) { return listeners_.listen(owner, std::move(action)); }

    void beginFrame(double now);
    // Fires the due timers, earliest first; those due at the same time in the order in which they were made.
    void runTimers();
    void runListeners() { listeners_.emit(); }

private:
    struct Timer {
        double dueTime;
        std::int64_t madeInFrame;
        Callback action;
        Ref<Owner> owner;
        bool pending = true;

        bool isLive() const { return pending && owner; }
    };

    double now_ = 0;
    std::int64_t frameNumber_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    Listeners<> listeners_;
};

extern Scheduler* g_scheduler;

}  // namespace zelkor
