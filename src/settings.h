// The build's switches and tuning values, which the other modules read directly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor {

enum class Quality { GOOD, POOR };

struct Performance {
    int numClouds = 95;
    int physicsStep = 2;  // velocity iterations
    Quality quality = Quality::GOOD;

    bool operator==(const Performance&) const = default;
};

inline constexpr double g_version = 1.292;
extern bool g_finalRelease;  // no console output, and the live keys for push notifications
extern bool g_release;       // the intro runs, and the debug switches are forced off

// Timings and tuning.
inline constexpr int g_maxLevels = 100;
inline constexpr double RELEASE_SPAWN_DELAY = 1800;
inline constexpr double g_introTime = 2000;      // ms before the title shows
inline constexpr double g_fallingSpeed = 0.255;  // units per ms
inline constexpr double g_densityMult = 1;
inline constexpr double g_bounceMult = 1;
inline constexpr double g_frictionMult = 1.04;
inline constexpr double g_linearDampingMult = 1.1;
extern double g_spawnDelay;  // ms; the start ritual's times are counted from it
extern double g_cooldownX;
extern double g_xpCostX;
extern double g_xpPickUpX;
extern Performance g_performance;  // the device profile lowers it on weak devices

// Content and storage.
inline constexpr std::string_view g_saveFileName = "secrets";
inline constexpr std::array<std::string_view, 4> g_gameMusic{"Music/LastStand.mp3", "Music/BattleOn.mp3",
                                                             "Music/Vortex.mp3", "Music/Air.mp3"};
inline constexpr std::string_view g_gameOverMusic = "Music/MenuSong.mp3";
inline constexpr std::string_view g_bossMusic = "Music/Boss.mp3";
extern bool g_useSSL;  // false keeps the player's record in a separate box, for testing
extern bool g_music;
extern bool g_sound;
extern bool g_v2Mode;              // the current layout of the banner
extern bool g_notchHider;          // tall iPhones get covers for their notch
extern bool g_pickUpSwordOnStart;  // true until the first run after a launch has begun
extern bool g_showAds;

// From the environment, and empty when it does not have them.
extern std::string g_flurryAndroidKey;  // ZELKOR_ANALYTICS_ANDROID_KEY
extern std::string g_flurryiOSKey;      // ZELKOR_ANALYTICS_IOS_KEY
extern std::string g_iOSAppId;          // ZELKOR_IOS_APP_ID
extern std::string g_storeAddress;      // ZELKOR_STORE_URL
extern std::string g_iOSLink;           // ZELKOR_IOS_LINK
extern std::string g_androidLink;       // ZELKOR_ANDROID_LINK

// Debug switches.
extern bool g_debug;      // draws the physics bodies; outside a release, the key "b" toggles it
extern bool g_demoMode;   // short waves, early powers, half prices and double pickups
extern bool g_noEnemies;  // levels pass empty; outside a release they never pass
extern bool g_endlessMode;
extern bool g_superEndless;
extern int g_cheatLevelStart;  // 0 for none
extern bool g_cheatShield;
extern bool g_invincible;
extern bool g_hoistSword;
extern std::optional<double> g_forcedEnemeyHealth;
extern bool g_testScore;
extern bool g_testGameOverMenu;
extern bool g_testGrowInPower;
extern bool g_trailer;  // for recording: no sign-in, and every level open

// Gives every setting the value with which a launch starts.
void loadSettings();
// The last step of `loadSettings`: what the kind of build forces, whatever the switches say.
void applyBuildRules();

// Empty when the variable is not set.
std::string environmentSetting(const char* name);

// Writes a line to the console, except in the final release.
void print(std::string_view line);

}  // namespace zelkor
