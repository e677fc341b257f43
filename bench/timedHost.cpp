/*
 * Measures the processor time from the end of one sleep to the start of the next, after doing the
 * drawing and sound work that falls to each frame.
 */
#include "timedHost.h"

#include <ctime>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/display/stage.h"

namespace zelkor {

double cpuTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

AudioOutput TimedHost::audioOutput() const {
    return AudioOutput::LOOPBACK;
}

void TimedHost::sleep(double ms) {
    present();
    g_audio->takeMix();
    frameTimes_.push_back(cpuTime() - frameStart_);
    // The wait itself lies between the two clock readings, so it counts towards no frame.
    WindowlessHost::sleep(ms);
    frameStart_ = cpuTime();
}

void TimedHost::present() {
    // Asking for the bitmap is what gets a picture decoded; the result isn't needed.
    for (const auto& [path, picture] : g_stage->pictures().all()) picture.bitmap();
    list_.build(*g_stage, PIXELS_PER_UNIT);
}

std::vector<double> TimedHost::takeFrameTimes() {
    return std::exchange(frameTimes_, {});
}

}  // namespace zelkor
