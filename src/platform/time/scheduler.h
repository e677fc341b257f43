// The frame time, and the timers and frame listeners that `Owner::after` and `Owner::everyFrame` start.
#pragma once

#include "platform/owner.h"

namespace zelkor {

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr double FRAME_MS = 1000.0 / FRAMES_PER_SECOND;

class Scheduler {
public:
    // The time of the present frame, in ms since the application started.
    double now() const;

    int timerCount() const;
};

extern Scheduler* g_scheduler;

}  // namespace zelkor
