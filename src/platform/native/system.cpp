/*
 * Answers for the phone: the clock, calendar, seed and browser come from the host, and the dialogs
 * go through `showPopup`. `showRatePopup` builds on `showAlert`, and the look set here is the one
 * that `popupStyle` draws with.
 */
#include "platform/native/system.h"

#include <fmt/core.h>

#include "platform/display/stage.h"
#include "platform/host/host.h"
#include "platform/native/popup.h"
#include "platform/native/popupStyle.h"

namespace zelkor {

System* g_system = nullptr;

// The device is copied, but the host is only referred to and has to outlive the system.
System::System(const Device& device, const Host& host) : device_(device), host_(host) {}

std::int64_t System::calendarTime() const {
    return host_.calendarTime();
}

std::tm System::localTime(std::int64_t seconds) const {
    return host_.localTime(seconds);
}

std::uint64_t System::randomSeed() const {
    return host_.randomSeed();
}

TrackingStatus System::requestTrackingAuthorization() {
    return trackingStatus_ = TrackingStatus::DENIED;
}

void System::showAlert(Owner& owner, std::string title, std::string message, std::vector<std::string> buttons,
                       std::function<void(int)> onAnswer, int safeButton) {
    showPopup(owner, {.title = std::move(title),
                      .addContent = [&message](Group& column) { popupStyle::addParagraph(column, message); },
                      .buttons = std::move(buttons),
                      .safeButton = safeButton,
                      .onAnswer = std::move(onAnswer)});
}

void System::setPopupLook(std::optional<PopupLook> look) {
    // The new look reads its fonts before the old one is destroyed, so if reading throws, the old
    // look stays.
    popupLook_ = look ? std::make_unique<const popupStyle::Look>(std::move(*look)) : nullptr;
}

void System::showRatePopup(std::string_view appName, const std::string& storeAddress, Callback onClose) {
    // Anything else could make the desktop open a file or start a program.
    const bool isWebAddress = storeAddress.starts_with("https://") || storeAddress.starts_with("http://");
    std::string message = "This build has no page in a store.";
    if (isWebAddress) {
        const bool isOpen = host_.openInBrowser(storeAddress);
        // The address is shown either way, so the player can still use it if no browser opened.
        message =
            fmt::format("{}\n{}", isOpen ? "Its page is opening in your browser:" : "Its page is at", storeAddress);
    }
    showAlert(*g_stage, fmt::format("Rate {}", appName), message, {},
              [onClose = std::move(onClose)](int) { onClose(); });
}

}  // namespace zelkor
