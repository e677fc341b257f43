/*
 * Defines the global settings and gives them their launch values. `loadSettings` sets the fixed
 * values first, lets the kind of build override them, and then reads the keys and links from the
 * environment.
 */
#include "settings.h"

#include <cstdio>
#include <cstdlib>

namespace zelkor {

// Both start true, so `print` is silent even before `loadSettings` has run.
bool g_finalRelease = true;
bool g_release = true;

double g_spawnDelay;
double g_cooldownX;
double g_xpCostX;
double g_xpPickUpX;
Performance g_performance;

bool g_useSSL;
bool g_music;
bool g_sound;
bool g_v2Mode;
bool g_notchHider;
bool g_pickUpSwordOnStart;
bool g_showAds;

std::string g_flurryAndroidKey;
std::string g_flurryiOSKey;
std::string g_iOSAppId;
std::string g_storeAddress;
std::string g_iOSLink;
std::string g_androidLink;

bool g_debug;
bool g_demoMode;
bool g_noEnemies;
bool g_endlessMode;
bool g_superEndless;
int g_cheatLevelStart;
bool g_cheatShield;
bool g_invincible;
bool g_hoistSword;
std::optional<double> g_forcedEnemeyHealth;
bool g_testScore;
bool g_testGameOverMenu;
bool g_testGrowInPower;
bool g_trailer;

namespace {

void switchCheatsOff() {
    g_debug = g_demoMode = g_noEnemies = g_endlessMode = g_superEndless = false;
    g_cheatShield = g_invincible = g_hoistSword = g_testScore = g_testGrowInPower = false;
    g_cheatLevelStart = 0;
    g_forcedEnemeyHealth.reset();
    g_cooldownX = g_xpCostX = g_xpPickUpX = 1;
}

// A developer's changes go at the end of this function; they hold once the two release switches are off.
void setWorkingValues() {
    g_finalRelease = g_release = true;
    switchCheatsOff();
    g_testGameOverMenu = g_trailer = false;
    g_music = g_sound = false;
    g_useSSL = g_v2Mode = g_notchHider = g_pickUpSwordOnStart = g_showAds = true;
    g_spawnDelay = RELEASE_SPAWN_DELAY;
    g_performance = {};
}

}  // namespace

void loadSettings() {
    setWorkingValues();
    applyBuildRules();
    g_flurryAndroidKey = environmentSetting("ZELKOR_ANALYTICS_ANDROID_KEY");
    g_flurryiOSKey = environmentSetting("ZELKOR_ANALYTICS_IOS_KEY");
    g_iOSAppId = environmentSetting("ZELKOR_IOS_APP_ID");
    g_storeAddress = environmentSetting("ZELKOR_STORE_URL");
    g_iOSLink = environmentSetting("ZELKOR_IOS_LINK");
    g_androidLink = environmentSetting("ZELKOR_ANDROID_LINK");
}

void applyBuildRules() {
    // Demo prices come first because a release resets them to 1 below. The factors multiply what
    // is there: one call turns 1 and 1 into 0.5 and 2, a second would make 0.25 and 4.
    if (g_demoMode) {
        g_xpCostX *= 0.5;
        g_xpPickUpX *= 2;
    }
    // Either switch is enough, and `g_finalRelease` alone turns `g_release` on as well.
    if (g_release || g_finalRelease) {
        switchCheatsOff();
        g_release = g_useSSL = g_sound = g_music = g_pickUpSwordOnStart = true;
    } else {
        g_spawnDelay = 0;
    }
    // This comes after the branch above, so a trailer made in a developer's build keeps its cheats
    // and its spawn delay of 0, though `g_release` is true from here on.
    if (g_trailer) g_release = g_music = true;
}

std::string environmentSetting(const char* name) {
    const char* value = std::getenv(name);
    // Building a `std::string` from a null pointer is undefined, so an unset variable becomes "".
    return value ? value : "";
}

void print(std::string_view line) {
    if (g_finalRelease) return;
    // A console that can't be written to is no reason to stop the game.
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stdout);
}

}  // namespace zelkor
