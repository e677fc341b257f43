// The phone that the host stands in for: what it says of itself, its calendar and its own dialogs.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/listeners.h"
#include "platform/native/device.h"
#include "platform/native/notification.h"
#include "platform/native/popupStyle.h"
#include "platform/owner.h"

namespace zelkor {

class Host;

enum class SystemUi { DEFAULT, LOW_PROFILE, IMMERSIVE, IMMERSIVE_STICKY };

enum class TrackingStatus { NOT_DETERMINED, DENIED };

class System {
public:
    System(const Device& device, const Host& host);

    // A desktop window has no bars to hide, so these are only remembered.
    bool isStatusBarHidden = false;
    SystemUi systemUi = SystemUi::DEFAULT;

    Listeners<const Notification&> notifications;
    int badgeNumber = 0;  // on the application's icon

    const Device& device() const { return device_; }

    // Seconds since the epoch, and a moment as the local calendar has it.
    std::int64_t calendarTime() const;
    std::tm localTime(std::int64_t seconds) const;
    // What the application seeds the random generator with: the calendar time, unless the host was given a seed.
    std::uint64_t randomSeed() const;

    TrackingStatus trackingStatus() const { return trackingStatus_; }
    // Nothing here tracks anyone, so the answer is always DENIED.
    TrackingStatus requestTrackingAuthorization();

    // Shows a modal alert over everything. The answer is the button pressed, counted from 1, or 0 if it was dismissed.
    // The highlight starts on `safeButton`, the one that leaves everything as it is.
    void showAlert(Owner& owner, std::string title, std::string message, std::vector<std::string> buttons,
                   std::function<void(int)> onAnswer, int safeButton = 1);
    // Opens the address in the browser and says so, or says that there is none.
    void showRatePopup(std::string_view appName, const std::string& storeAddress, Callback onClose);

    // The device's popups are drawn in the platform's plain look until they are given another.
    void setPopupLook(std::optional<PopupLook> look);
    const popupStyle::Look* popupLook() const { return popupLook_.get(); }

    // Ends the application after this frame.
    void requestExit() { isExitRequested_ = true; }
    bool isExitRequested() const { return isExitRequested_; }

private:
    Device device_;
    const Host& host_;
    TrackingStatus trackingStatus_ = TrackingStatus::NOT_DETERMINED;
    std::unique_ptr<const popupStyle::Look> popupLook_;
    bool isExitRequested_ = false;
};

extern System* g_system;

}  // namespace zelkor
