/*
 * Sends notifications through the system's signal and checks what the game shows and what a
 * registration posts. The registration tests run a small TLS server of their own, so the whole
 * request can be compared. They work in pairs of calls: beginRegistration() starts capturing the
 * console and finishRegistration() ends it, checking each time that no secret was printed.
 */
#include "services/pushNotifications.h"

#include "platform/native/system.h"
#include "services/tlsServer.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using enum Notification::Kind;
using testing::HasSubstr;
using testing::Not;

TEST_F(GameTest, ARemoteNotificationStopsTheHeroUnderAnAlertAndClearsTheBadge) {
    startRun();
    // Has to exist before the notification is emitted, because it is the one that listens.
    PushNotifications push;
    g_system->badgeNumber = 3;
    game->key("d", KeyPhase::DOWN);
    ASSERT_TRUE(waitUntil([] { return g_hero->isMoving(); }));
    g_system->notifications.emit({.kind = REMOTE, .alert = "News!"});
    EXPECT_TRUE(game->shows("Zelkor Update") && game->shows("News!"));
    // The key is still held down, so the hero must be stopped by the alert itself, and without
    // pausing the game.
    EXPECT_FALSE(g_hero->isMoving() || g_game->isPaused());
    EXPECT_EQ(g_system->badgeNumber, 3);
    game->press("OK");

    // Handed over as launch arguments, a local notification and a remote one with a badge both
    // reset the number.
    for (const Notification& notification : {Notification{.kind = LOCAL}, {.kind = REMOTE, .badge = 1}}) {
        g_system->badgeNumber = 3;
        push.pushLaunchArgs({notification});
        EXPECT_EQ(g_system->badgeNumber, 0);
    }
}

class RegistrationTest : public GameTest {
protected:
    // Keeps a proxy set in the environment from coming between the client and the local server.
    RegistrationTest() { setenv("no_proxy", "127.0.0.1", 1); }

    void beginRegistration(const std::string& device = "android") {
        launch({}, {.device = device});
        g_finalRelease = false;
        // Built anew from the settings as they are now, so a test changes them before calling
        // this.
        push.emplace(settings);
        // Starts after the launch, so the game's own output is left out. Only one capture can run
        // at a time, so each call needs its finishRegistration().
        testing::internal::CaptureStdout();
        // The quote in the token must arrive escaped in the JSON body.
        g_system->notifications.emit({.kind = REGISTRATION, .deviceToken = "secret\"Token"});
    }

    // Answers what was written to the console.
    std::string finishRegistration() {
        // Each check also moves the game on a little, since the answer arrives while frames are
        // running.
        const bool isDone = eventually([this] { return wait(1), !push->isRegistering(); });
        // Ended before the console is read, so that anything printed on the way out is included.
        push.reset();
        std::string console = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(isDone);
        // The token, both keys and the server's reply all contain this word, so one search covers
        // them.
        EXPECT_THAT(console, Not(HasSubstr("secret")));
        return console;
    }

    // Must stay above the settings, whose initialiser asks it for its host and certificate. The
    // notifications come last and so are destroyed before the server.
    TlsServer server;
    static inline const std::string ID = "secretId0123456789012345678901234567890a";
    static inline const std::string KEY = "secretKey012345678901234567890123456789a";
    PushSettings settings{
        .host = server.host(), .applicationId = ID, .restApiKey = KEY, .trustedCertificates = server.certificate()};
    std::optional<PushNotifications> push;
};

TEST_F(RegistrationTest, PostsTheDeviceWithItsKeysAndPrintsNoneOfThem) {
    for (const auto& [device, type] : {std::pair{"android", "android"}, {"iphone", "ios"}}) {
        beginRegistration(device);
        const std::string body =
            fmt::format(R"({{"channels":["Ssecret\"Token"],"deviceToken":"secret\"Token","deviceType":"{}"}})", type);
        EXPECT_TRUE(eventually([&] { return server.received().ends_with("\r\n\r\n" + body); })) << server.received();
        // The reply repeats a secret word, to prove that just the status is printed and not the
        // body.
        server.send("HTTP/1.1 201 Created\r\nContent-Length: 11\r\n\r\nsecretToken");
        EXPECT_THAT(finishRegistration(), HasSubstr("HTTP 201"));
    }
    for (const std::string& line : {std::string("POST /1/installations HTTP/1.1"), "X-Parse-Application-Id: " + ID,
                                    "X-Parse-REST-API-Key: " + KEY, std::string("Content-Type: application/json")}) {
        EXPECT_THAT(server.received(), HasSubstr(line + "\r\n"));
    }
}

TEST_F(RegistrationTest, SendsNothingToAnUntrustedServerOrWithoutAProperHostAndKeys) {
    // Without the certificate the connection fails before anything is posted.
    settings.trustedCertificates.clear();
    beginRegistration();
    EXPECT_THAT(finishRegistration(), HasSubstr("certificate"));

    settings.trustedCertificates = server.certificate();
    const PushSettings proper = settings;
    // Each one breaks a single rule. Dropping a character leaves 39 of 40, while the newline keeps
    // the length but is neither a letter nor a digit.
    const auto breakSettings = std::to_array<std::function<void()>>({
        [this] { settings.restApiKey.clear(); },
        [this] { settings.applicationId.pop_back(); },
        [this] { settings.restApiKey.back() = '\n'; },
        [this] { settings.host += "/x?"; },
        [this] { settings.host.clear(); },
    });
    for (const auto& breakThem : breakSettings) {
        // Starts again from good settings, so the breaks do not add up.
        settings = proper;
        breakThem();
        beginRegistration();
        EXPECT_THAT(finishRegistration(), HasSubstr("two keys of 40 letters and digits"));
    }
    // Checked once at the end, for the untrusted connection and the five broken settings together.
    EXPECT_THAT(server.received(), Not(HasSubstr("POST")));
}

TEST_F(RegistrationTest, GivesUpOnASilentServer) {
    // The test never sends a reply, so this short limit is what ends the wait.
    settings.timeout = std::chrono::milliseconds(200);
    beginRegistration();
    EXPECT_THAT(finishRegistration(), HasSubstr("Timeout"));
}

}  // namespace
}  // namespace zelkor
