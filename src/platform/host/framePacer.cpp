#include "platform/host/framePacer.h"

#include <algorithm>
#include <cmath>

#include "platform/time/scheduler.h"

namespace zelkor {
namespace {

// A frame may start this early and a whole frame late, so that a 60 Hz monitor's jitter never drops or doubles one.
constexpr double HEAD_START_MS = 2;

}  // namespace

double FramePacer::timeToNextFrame(double now) const {
    return std::max(0.0, nextFrameAt_ - HEAD_START_MS - now);
}

int FramePacer::takeFrames(double now) {
    const double due = 1 + std::floor(std::max(0.0, now - nextFrameAt_) / FRAME_MS);
    nextFrameAt_ += due * FRAME_MS;
    return static_cast<int>(std::min<double>(due, MOST_FRAMES_AT_ONCE));
}

}  // namespace zelkor
