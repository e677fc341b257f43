// The program that a player starts: reads the flags, opens the window and runs the application in it.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "application.h"
#include "config.h"
#include "platform/diagnostics.h"
#include "platform/host/platform.h"
#include "platform/host/windowHost.h"
#include "platform/storage/disk.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {
namespace {

std::string defaultDataFolder() {
    if (const std::string data = environmentSetting("XDG_DATA_HOME"); data.starts_with('/')) return data + "/zelkor";
    if (const std::string home = environmentSetting("HOME"); !home.empty()) return home + "/.local/share/zelkor";
    throw Error("there is no home folder to save in; name a folder with --data-dir");
}

int run(int argc, char** argv) {
    std::string device(DEFAULT_DEVICE);
    std::string dataFolder;
    WindowOptions window{.title = std::string(config::NAME), .endsTheProgram = true};

    CLI::App flags{"A hero, a sword and a pillar in the clouds.", "zelkor"};
    flags.add_option("--device", device, "The device to stand in for: " + deviceNames())->capture_default_str();
    flags.add_option("--data-dir", dataFolder, "Where to save (default: $XDG_DATA_HOME/zelkor)")
        ->check([](const std::string& folder) { return folder.empty() ? "a folder must be named" : ""; });
    flags.add_flag("--fullscreen", window.isFullscreen, "Fill the screen");
    flags.set_version_flag("--version", fmt::format("{} {}", config::NAME, config::VERSION));
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return flags.exit(helpOrVersion);
    }

    const PlatformOptions options{.device = deviceNamed(device),
                                  .dataFolder = flags.count("--data-dir") ? dataFolder : defaultDataFolder(),
                                  .contentSize = config::CONTENT_SIZE};
    // A folder that can't be used is refused before the display is even asked for, on the disk that the platform goes
    // on with, so that the launch's waits for the system stay within one patience.
    auto disk = std::make_unique<Disk>();
    const Folder usable(options.dataFolder, *disk);
    WindowHost host(window);
    Platform platform(host, options, std::move(disk));
    Application application;
    platform.run();
    // A launch that could not keep its progress ends as a failure, after the lines that said why.
    return g_player->isProgressKept() ? 0 : 1;
}

}  // namespace
}  // namespace zelkor

int main(int argc, char** argv) {
    zelkor::prepareStandardStreams();
    try {
        return zelkor::run(argc, argv);
    } catch (const std::exception& error) {
        zelkor::printDiagnostic(fmt::format("zelkor: {}", error.what()));
        return 1;
    }
}
