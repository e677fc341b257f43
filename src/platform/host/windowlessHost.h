// The host of tests and scripted play: no window, no sound card, and a clock that moves only when it is told to.
#pragma once

#include <optional>

#include "platform/host/host.h"

namespace zelkor {

// It has no events of its own: they are injected with `Input::post`.
class WindowlessHost : public Host {
public:
    static constexpr std::int64_t DEFAULT_DATE = 1'772'366'400;  // 2026-03-01T12:00:00

    std::optional<std::uint64_t> seed;

    // The calendar runs on from there with the clock. Its time zone is UTC on every machine.
    void setCalendarTime(std::int64_t seconds);

    AudioOutput audioOutput() const override;
    void pollEvents(Input&) override {}
    void present() override {}
    double now() const override { return now_; }
    void sleep(double ms) override { now_ += ms; }
    std::int64_t calendarTime() const override;
    std::tm localTime(std::int64_t seconds) const override;
    std::uint64_t randomSeed() const override { return seed.value_or(Host::randomSeed()); }

private:
    double now_ = 0;
    std::int64_t date_ = DEFAULT_DATE;
    double dateSetAt_ = 0;
};

}  // namespace zelkor
