// Plays a script against the real application, with no window and as fast as it can.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "platform/error.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace zelkor {
namespace {

int run(int argc, char** argv) {
    PlaytestOptions options;
    std::string scriptPath;

    CLI::App flags{"Plays Zelkor from a script, with no window.", "zelkor-playtest"};
    flags.add_option("--seed", options.seed, "Decides all that is random")->capture_default_str();
    flags.add_option("--device", options.device, "One of " + deviceNames())->capture_default_str();
    flags.add_option("--date", options.date, "Where the calendar starts (default: 2026-03-01T12:00:00)");
    flags.add_option("--data-dir", options.dataFolder, "Where to save (default: a throwaway folder)");
    flags.add_option("script", scriptPath, "One command a line (default: standard input)")->check(CLI::ExistingFile);
    flags.footer("Commands:\n" + commandHelp());
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return flags.exit(help);
    }

    std::ifstream file(scriptPath);
    if (!scriptPath.empty() && !file) throw Error("can't read " + scriptPath);
    Playtest game(options);
    runScript(game, scriptPath.empty() ? std::cin : file, std::cout);
    game.quit();
    return 0;
}

}  // namespace
}  // namespace zelkor

int main(int argc, char** argv) {
    try {
        return zelkor::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelkor-playtest: {}\n", error.what());
        return 1;
    }
}
