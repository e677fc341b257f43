/*
 * Copies what the system reports about the device into globals, derives screen insets and a
 * performance tier from it, and offers small services for rating, screenshots and reading dates.
 * `loadDeviceProfile` has to run before the platform checks mean anything, since they compare the
 * name that it stores. The date readers check the whole text against a pattern, rearrange its
 * fields for one shared parser and give nothing when the text does not fit.
 */
#include "core.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <regex>
#include <sstream>

#include "config.h"
#include "platform/display/stage.h"
#include "platform/native/system.h"
#include "platform/storage/storage.h"
#include "settings.h"

namespace zelkor {

std::string g_platformName;
std::string g_architecture;
bool g_isSimulator;
bool g_isAmazonApp;
bool g_justLaunched;
double g_edgeUIOffsetX;
double g_notchUIOffsetX;
double g_edgeUIOffsetXLeft;
double g_edgeUIOffsetXRight;
std::array<Ref<Image>, 2> g_notchBezel;

namespace {

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, value) != choices.end();
}

Image& addBezel() {
    Image& bezel = g_stage->add<Image>("UI/iphoneXbezel.png");
    // Scales the image to the full height of the content: a height of 640 on content of 320 gives
    // 0.5.
    bezel.setScale(screen().contentSize.y / bezel.height());
    bezel.y = screen().contentCenter().y;
    bezel.isVisible = false;
    return bezel;
}

// Both lie outside the content, over the strips of screen in which a notch can sit.
void makeBezels() {
    Image& left = addBezel();
    left.x = -0.859 * left.contentWidth();
    Image& right = addBezel();
    right.x = screen().contentSize.x + 0.85 * right.contentWidth();
    right.rotation = 180;
    g_notchBezel = {&left, &right};
}

void measureInsets(const Device& device) {
    g_edgeUIOffsetX = device.sideInset;
    g_notchUIOffsetX = g_edgeUIOffsetXLeft = g_edgeUIOffsetXRight = 0;
    g_notchBezel = {};

    // Height over width, so 2340 by 1080 gives about 2.17. On iOS that takes the notch values,
    // replacing the reported inset; elsewhere it falls back to 16, and only if the device reported
    // no inset.
    const double aspect = static_cast<double>(device.pixelHeight) / device.pixelWidth;
    if (isIOS() && aspect > 2.1) {
        g_edgeUIOffsetX = 27;
        g_notchUIOffsetX = 22;
        if (g_notchHider) makeBezels();
    } else if (g_edgeUIOffsetX == 0 && aspect > 2) {
        g_edgeUIOffsetX = 16;
    }
}

void choosePerformanceTier(const Device& device) {
    // Both conditions must hold, so a device at exactly 320 dpi still counts as not dense.
    const bool isDense = device.densityDpi > 320 && isOneOf(device.densityClass, {"xhdpi", "xxhdpi", "xxxhdpi"});
    if (isAndroid() && !isDense) g_performance = {.numClouds = 60, .physicsStep = 1, .quality = Quality::POOR};
    // Checked independently and later, so these models get their own values. Devices that match
    // neither test keep the tier they had.
    if (isOneOf(g_architecture, {"iPhone3,1", "iPhone2,1", "iPod3,1"})) {
        g_performance = {.numClouds = 70, .physicsStep = 2, .quality = Quality::POOR};
    }
}

// `dateAndTime` is in `format`, as `std::get_time` takes it, and is read as UTC.
std::optional<std::int64_t> readMoment(const std::string& dateAndTime, const char* format) {
    std::tm moment{};
    std::istringstream stream(dateAndTime);
    if (!(stream >> std::get_time(&moment, format))) return std::nullopt;
    // Saved first because `timegm` corrects the struct in place: February 30 of 2023 becomes March
    // 2, and 30 against 2 gives the bad date away.
    const int day = moment.tm_mday;
    const std::int64_t seconds = timegm(&moment);
    // `timegm` carries a day that the month does not have over into the next one.
    return moment.tm_mday == day ? std::optional(seconds) : std::nullopt;
}

// A zone is required, either Z or an offset; fractions of a second are dropped.
std::optional<std::int64_t> readIso8601(const std::string& text) {
    const std::regex form(R"((\d{4}-\d\d-\d\d)[A-Za-z](\d\d:\d\d:\d\d)(?:\.\d+)?(?:Z|([+-])(\d\d)(?::?(\d\d))?))");
    std::smatch fields;
    if (!std::regex_match(text, fields, form)) return std::nullopt;
    const auto seconds = readMoment(fields.format("$1 $2"), "%Y-%m-%d %H:%M:%S");
    if (!seconds) return std::nullopt;
    const auto number = [&](int field) { return fields[field].matched ? std::stoi(fields[field]) : 0; };
    const int offset = number(4) * HOUR + number(5) * MINUTE;
    // The offset is how far local time runs ahead of UTC, so it is taken off again: 12:00 at
    // +02:00 is 10:00 UTC. With Z there is no sign and the offset is 0.
    return fields[3] == '-' ? *seconds + offset : *seconds - offset;
}

// Zone names are ambiguous, so the one in the text is passed over.
std::optional<std::int64_t> readCtime(const std::string& text) {
    // One or two spaces are allowed before the day, as single digits may be padded. The weekday is
    // checked for form only, not against the date.
    const std::regex form(R"([A-Za-z]{3,9} ([A-Za-z]{3}) {1,2}(\d\d?) (\d\d:\d\d:\d\d) [A-Za-z]{1,6} (\d{4}))");
    std::smatch fields;
    if (!std::regex_match(text, fields, form)) return std::nullopt;
    return readMoment(fields.format("$4 $1 $2 $3"), "%Y %b %d %H:%M:%S");
}

}  // namespace

void loadDeviceProfile() {
    const Device& device = g_system->device();
    // Stored first, because `isIOS` and `isAndroid` read it both here and in the helpers called
    // below.
    g_platformName = device.platformName;
    g_architecture = device.architecture;
    g_isSimulator = device.isSimulator;
    g_isAmazonApp = device.targetAppStore == "amazon";
    g_justLaunched = g_release;

    if (isIOS() && g_system->trackingStatus() == TrackingStatus::NOT_DETERMINED) {
        const bool isDenied = g_system->requestTrackingAuthorization() == TrackingStatus::DENIED;
        print(isDenied ? "tracking denied" : "tracking not determined");
    }
    measureInsets(device);
    enableBilinear(false);
    choosePerformanceTier(device);
}

bool isAndroid() {
    return g_platformName == "Android";
}

bool isIOS() {
    return g_platformName == "iPhone OS";
}

void enableBilinear(bool on) {
    g_stage->defaultFilter = on ? Filter::LINEAR : Filter::NEAREST;
}

void rateThisApp(Callback onClose) {
    // A store address that is set wins. The link by app id is built only on iOS, when there is no
    // address and an id is known.
    const bool goesByAppId = g_storeAddress.empty() && isIOS() && !g_iOSAppId.empty();
    g_system->showRatePopup(config::NAME, goesByAppId ? "https://apps.apple.com/app/id" + g_iOSAppId : g_storeAddress,
                            std::move(onClose));
}

void takeScreentShot() {
    const std::string name = fmt::format("screenshot-{}.png", g_system->calendarTime());
    // A failed capture is only printed; the caller is not told.
    if (!g_stage->capture(g_storage->folder(), name)) print("could not write " + g_storage->folder().pathOf(name));
}

// Empty when the text does not match the form from end to end, or names a day that its month
// lacks.
std::optional<std::int64_t> makeTimeStamp(const std::string& text, TimeForm form) {
    return form == TimeForm::CTIME ? readCtime(text) : readIso8601(text);
}

}  // namespace zelkor
