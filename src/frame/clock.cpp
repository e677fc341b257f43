#include "frame/clock.h"

namespace zelkor {

namespace {
constexpr double STARTING_AVERAGE = 20;
constexpr double LONGEST_STEP = 90.1;
// A long frame is a hitch only when it stands out from the others by this much; otherwise the device is just slow.
constexpr double HITCH_FACTOR = 1.5;
}  // namespace

double g_time;
double g_msPerFrame;
double g_msPerFrameAvg = STARTING_AVERAGE;

void resetClock() {
    g_time = g_msPerFrame = 0;
    g_msPerFrameAvg = STARTING_AVERAGE;
}

void advanceClock(double frameTime) {
    g_msPerFrame = frameTime - g_time;
    g_time = frameTime;
    if (g_msPerFrame > LONGEST_STEP && g_msPerFrame > HITCH_FACTOR * g_msPerFrameAvg) g_msPerFrame = LONGEST_STEP;
    g_msPerFrameAvg = 0.9 * g_msPerFrameAvg + 0.1 * g_msPerFrame;
}

}  // namespace zelkor
