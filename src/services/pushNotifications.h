// Answers the device's notifications, and registers the device with a push service. The application does not load
// this module: making a `PushNotifications` at start-up switches it on.
#pragma once

#include <list>
#include <optional>

#include "platform/native/notification.h"
#include "platform/owner.h"
#include "services/httpsPost.h"

namespace zelkor {

// Without a host and both keys, each of 40 letters and digits, the device is not registered.
struct PushSettings {
    std::string host;
    std::string applicationId;
    std::string restApiKey;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    std::string trustedCertificates;  // a PEM file; the system's if empty

    // The final release has one pair of keys, and every other build another.
    static PushSettings fromEnvironment();
};

struct LaunchArgs {
    std::optional<Notification> notification;
};

class PushNotifications : private Owner {
public:
    explicit PushNotifications(PushSettings settings = PushSettings::fromEnvironment());

    void pushLaunchArgs(const LaunchArgs& args);
    bool isRegistering() const { return !registrations_.empty(); }

private:
    void onNotification(const Notification& notification);
    void showRemote(const Notification& notification);
    void registerDevice(const std::string& token);
    void reportAnswers();

    PushSettings settings_;
    std::list<HttpsPost> registrations_;
};

}  // namespace zelkor
