// The phone that the host stands in for: what it says of itself, its calendar and its own dialogs.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/owner.h"

namespace zelkor {

struct Device {
    std::string_view name;          // as `--device` takes it
    std::string_view platformName;  // "Android", "iPhone OS", or the desktop's name in the simulator
    std::string_view platformVersion;
    std::string_view architecture;
    int pixelWidth = 0;  // held upright, so the short side
    int pixelHeight = 0;
    double sideInset = 0;  // of the safe area in landscape, in content units
    double bottomInset = 0;
    double densityDpi = 0;
    std::string_view densityClass;
    std::string_view targetAppStore;
    bool isSimulator = false;
};

enum class SystemUi { DEFAULT, LOW_PROFILE, IMMERSIVE, IMMERSIVE_STICKY };

enum class TrackingStatus { NOT_DETERMINED, DENIED };

class System {
public:
    // A desktop window has no bars to hide, so these are only remembered.
    bool isStatusBarHidden = false;
    SystemUi systemUi = SystemUi::DEFAULT;

    const Device& device() const;

    // Seconds since the epoch, and a moment as the local calendar has it.
    std::int64_t calendarTime() const;
    std::tm localTime(std::int64_t seconds) const;
    // What the application seeds the random generator with: the calendar time, unless the host was given a seed.
    std::uint64_t randomSeed() const;

    TrackingStatus trackingStatus() const;
    // Nothing here tracks anyone, so the answer is always DENIED.
    TrackingStatus requestTrackingAuthorization();

    // Shows a modal alert over everything. The answer is the button pressed, counted from 1, or 0 if it was dismissed.
    void showAlert(Owner& owner, std::string title, std::string message, std::vector<std::string> buttons,
                   std::function<void(int)> onAnswer);

    // Ends the application after this frame.
    void requestExit();
};

extern System* g_system;

}  // namespace zelkor
