// What the platform needs of the machine that it runs on: events, a clock, a calendar and somewhere to show frames.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace zelkor {

class Input;
class Stage;
enum class AudioOutput;

class Host {
public:
    virtual ~Host() = default;

    virtual AudioOutput audioOutput() const = 0;

    // The stage that is presented. It lives from the one call to the other.
    virtual void attach(Stage&) {}
    virtual void detach() {}

    // Posts what has happened since the last call.
    virtual void pollEvents(Input& input) = 0;
    virtual void present() = 0;

    // In ms, from any start.
    virtual double now() const = 0;
    virtual void sleep(double ms) = 0;

    // Seconds since the epoch.
    virtual std::int64_t calendarTime() const = 0;
    virtual std::tm localTime(std::int64_t seconds) const = 0;
    virtual std::uint64_t randomSeed() const { return static_cast<std::uint64_t>(calendarTime()); }

    // Answers whether a browser was started. Only a host with a window has one.
    virtual bool openInBrowser(const std::string& /*address*/) const { return false; }
};

}  // namespace zelkor
