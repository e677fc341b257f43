#include "platform/host/framePacer.h"

#include <algorithm>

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
    nextFrameAt_ = std::max(nextFrameAt_, now - (MOST_FRAMES_AT_ONCE - 1) * FRAME_MS);
    const int frames = 1 + static_cast<int>(std::max(0.0, now - nextFrameAt_) / FRAME_MS);
    nextFrameAt_ += frames * FRAME_MS;
    return frames;
}

}  // namespace zelkor
