/*
 * Receives the device's notifications, live or from the launch arguments, and sorts them by kind.
 * Local ones clear the badge, remote ones open an alert, and a registration sends the device's
 * token to the push service. Each such request waits in `registrations_` until a check made every
 * frame prints its outcome and drops it.
 */
#include "services/pushNotifications.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>

#include "arena/game.h"
#include "core.h"
#include "interface/ui.h"
#include "platform/native/system.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr std::size_t KEY_LENGTH = 40;

// Anything else in a key or the host could add a header to the request, or send it somewhere else.
bool isKey(std::string_view text) {
    // The parameter is `unsigned char` because `std::isalnum` is undefined for the negative values
    // a plain `char` can hold.
    return text.size() == KEY_LENGTH && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

bool isHost(std::string_view text) {
    constexpr std::string_view SIGNS = ".-:[]";  // of a name or an address, and a port
    // Brackets and colons let an IPv6 address and a port through, while a slash, an `@` or a line
    // break is refused.
    const auto isAllowed = [SIGNS](unsigned char c) { return std::isalnum(c) || SIGNS.find(c) != SIGNS.npos; };
    return !text.empty() && std::ranges::all_of(text, isAllowed);
}

std::string registrationBody(const std::string& token) {
    using Json = nlohmann::json;
    // `Json::array` keeps the single channel a list, which bare braces would not ensure: the token
    // "ab" gives ["Sab"].
    const Json body{{"deviceType", isAndroid() ? "android" : "ios"},
                    {"deviceToken", token},
                    {"channels", Json::array({"S" + token})}};
    // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw on them.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

PushSettings PushSettings::fromEnvironment() {
    return {.host = environmentSetting("ZELKOR_PUSH_HOST"),
            .applicationId = environmentSetting(g_finalRelease ? "ZELKOR_PUSH_APP_ID" : "ZELKOR_PUSH_DEV_APP_ID"),
            .restApiKey = environmentSetting(g_finalRelease ? "ZELKOR_PUSH_KEY" : "ZELKOR_PUSH_DEV_KEY")};
}

PushNotifications::PushNotifications(PushSettings settings) : settings_(std::move(settings)) {
    g_system->notifications.listen(*this, [this](const Notification& notification) { onNotification(notification); });
    everyFrame([this] { reportAnswers(); });
}

void PushNotifications::pushLaunchArgs(const LaunchArgs& args) {
    if (args.notification) onNotification(*args.notification);
}

void PushNotifications::onNotification(const Notification& notification) {
    switch (notification.kind) {
        case Notification::Kind::LOCAL:
            print("local notification: " + notification.alert);
            g_system->badgeNumber = 0;
            return;
        case Notification::Kind::REMOTE:
            print("remote notification: " + notification.alert);
            return showRemote(notification);
        case Notification::Kind::REGISTRATION:
            print("registration notification: " + notification.alert);
            return registerDevice(notification.deviceToken);
    }
}

void PushNotifications::showRemote(const Notification& notification) {
    if (notification.badge > 0) g_system->badgeNumber = 0;
    // Both pointers are tested because a notification may come while there is no game or interface
    // to stop.
    if (g_game && g_ui && g_game->state == GameState::PLAY) g_ui->stopForPopup();
    g_system->showAlert(*this, "Zelkor Update", notification.alert, {"OK"}, nullptr);
}

void PushNotifications::registerDevice(const std::string& token) {
    // These values are pasted into the address and the headers, so they are checked before a
    // request is built. Unset variables arrive as empty strings and end here too.
    if (!isHost(settings_.host) || !isKey(settings_.applicationId) || !isKey(settings_.restApiKey)) {
        return print("push registration: it takes a host and two keys of 40 letters and digits");
    }
    // The list builds the request in place and never moves it. A growing vector would copy it and
    // destroy the source, whose destructor stops the transfer that both share.
    registrations_.emplace_back(
        HttpsRequest{.address = "https://" + settings_.host + "/1/installations",
                     .headers = {"X-Parse-Application-Id: " + settings_.applicationId,
                                 "X-Parse-REST-API-Key: " + settings_.restApiKey, "Content-Type: application/json"},
                     .body = registrationBody(token),
                     .timeout = settings_.timeout,
                     .trustedCertificates = settings_.trustedCertificates});
}

void PushNotifications::reportAnswers() {
    // Only the front is examined, so outcomes are printed in the order of sending, and a slow
    // first request holds back a finished second one.
    while (isRegistering() && registrations_.front().isDone()) {
        print("push registration: " + registrations_.front().outcome());
        registrations_.pop_front();
    }
}

}  // namespace zelkor
