// A host with no window that does the work of one, and times every frame.
#pragma once

#include <vector>

#include "platform/display/drawList.h"
#include "platform/host/windowlessHost.h"

namespace zelkor {

// As in a window on a monitor of 1920 by 1080.
inline constexpr int PIXELS_PER_UNIT = 3;

// The processor time that this thread has had, in ms. Other programs and waiting for the disk add nothing to it.
double cpuTime();

// It mixes the sound, decodes each new picture and prepares the draw list. Only the graphics driver is left out.
class TimedHost final : public WindowlessHost {
public:
    AudioOutput audioOutput() const override;
    // The platform sleeps between one frame and the next.
    void sleep(double ms) override;
    void present() override;

    // The ms of processor time of each frame since the last call. The first of all is the making of the application.
    std::vector<double> takeFrameTimes();

private:
    DrawList list_;
    double frameStart_ = cpuTime();
    std::vector<double> frameTimes_;
};

}  // namespace zelkor
