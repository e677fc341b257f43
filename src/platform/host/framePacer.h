// Keeps the game at 60 frames a second, however often the monitor shows one.
#pragma once

namespace zelkor {

// Times are the host's, in ms.
class FramePacer {
public:
    // After a longer stall the lost time is given up, not raced through.
    static constexpr int MOST_FRAMES_AT_ONCE = 8;

    explicit FramePacer(double now) : nextFrameAt_(now) {}

    double timeToNextFrame(double now) const;
    // How many frames to run before the next drawing: one, or more when drawing has fallen behind.
    int takeFrames(double now);

private:
    double nextFrameAt_;
};

}  // namespace zelkor
