#include "platform/native/system.h"

#include "platform/display/stage.h"
#include "platform/host/host.h"
#include "platform/native/alert.h"

namespace zelkor {

System* g_system = nullptr;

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
                       std::function<void(int)> onAnswer) {
    g_stage->overlay().add<Alert>(std::move(title), std::move(message), std::move(buttons),
                                  [asker = Ref(&owner), onAnswer = std::move(onAnswer)](int number) {
                                      if (asker && onAnswer) onAnswer(number);
                                  });
}

}  // namespace zelkor
