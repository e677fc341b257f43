// The device profile: what the game runs on, the insets of its screen, and a few services of the system.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/image.h"
#include "platform/owner.h"

namespace zelkor {

// In seconds.
inline constexpr int MINUTE = 60;
inline constexpr int HOUR = 60 * MINUTE;
inline constexpr int DAY = 24 * HOUR;

extern std::string g_platformName;
extern std::string g_architecture;
extern bool g_isSimulator;
extern bool g_isAmazonApp;
extern bool g_justLaunched;  // until the first run is set up

// How far the interface keeps from the screen's edges, in content units.
extern double g_edgeUIOffsetX;
extern double g_notchUIOffsetX;  // more, on the notch's side
// The interface works these two out from the ones above and the orientation.
extern double g_edgeUIOffsetXLeft;
extern double g_edgeUIOffsetXRight;
// The hidden covers for a notch on the left and on the right; empty on a device without one.
extern std::array<Ref<Image>, 2> g_notchBezel;

void loadDeviceProfile();

bool isAndroid();
bool isIOS();

// Whether the pictures made from now on are smoothed when they are magnified.
void enableBilinear(bool on = true);

void rateThisApp(Callback onClose);
// Saves a picture of the screen in the data folder.
void takeScreentShot();

enum class TimeForm {
    ISO_8601,  // "2026-03-01T12:00:00.5+01:00"
    CTIME,     // "Sun Mar 1 12:00:00 UTC 2026"
};

// Seconds since the epoch, or nothing for a text that can't be read.
std::optional<std::int64_t> makeTimeStamp(const std::string& text, TimeForm form = TimeForm::ISO_8601);

}  // namespace zelkor
