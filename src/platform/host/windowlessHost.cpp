#include "platform/host/windowlessHost.h"

#include <cmath>

#include "platform/audio/audio.h"

namespace zelkor {

void WindowlessHost::setCalendarTime(std::int64_t seconds) {
    date_ = seconds;
    dateSetAt_ = now_;
}

AudioOutput WindowlessHost::audioOutput() const {
    return AudioOutput::SILENT;
}

std::int64_t WindowlessHost::calendarTime() const {
    // Rounded first, because sixty frame times add up to a hair less than a second.
    return date_ + std::llround(now_ - dateSetAt_) / 1000;
}

std::tm WindowlessHost::localTime(std::int64_t seconds) const {
    const std::time_t time = seconds;
    std::tm moment{};
    gmtime_r(&time, &moment);
    return moment;
}

}  // namespace zelkor
