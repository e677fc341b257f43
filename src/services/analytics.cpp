/*
 * Creates the event log of the device and publishes it through the global pointer, which is set
 * and cleared with the object's own lifetime.
 */
#include "services/analytics.h"

#include "core.h"
#include "platform/native/eventLog.h"
#include "settings.h"

namespace zelkor {

Analytics* analytics;

namespace {

class DeviceAnalytics final : public Analytics {
public:
    DeviceAnalytics() {
        analytics = this;
        if (isAndroid() && !g_isAmazonApp) log_.init(g_flurryAndroidKey);
        if (isIOS()) log_.init(g_flurryiOSKey);
    }
    ~DeviceAnalytics() override { analytics = nullptr; }

    void logEvent(const std::string& name, const Parameters& parameters) override { log_.append(name, parameters); }

private:
    EventLog log_;
};

}  // namespace

// The caller owns the service; dropping the result at once would leave the pointer null again.
std::unique_ptr<Analytics> loadAnalytics() {
    return std::make_unique<DeviceAnalytics>();
}

}  // namespace zelkor
