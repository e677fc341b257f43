// Plays a script against the real application, with no window and as fast as it can.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "platform/diagnostics.h"
#include "platform/error.h"
#include "playtest/playtest.h"
#include "playtest/script.h"
#include "profile/player.h"

namespace zelkor {
namespace {

// The number must fill the whole text: "12x" stops early, while an empty text, "-1" and a number
// above the 64-bit limit give an error. All of them are refused rather than cut down to something
// usable.
std::uint64_t seedNamed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || stop != end)
        throw Error(fmt::format("--seed: \"{}\" is not a whole number from 0 to {}", text, UINT64_MAX));
    return seed;
}

int run(int argc, char** argv) {
    PlaytestOptions options;
    std::string scriptPath;

    CLI::App flags{"Plays Zelkor from a script, with no window.", "zelkor-playtest"};
    // The seed is read as text so that seedNamed judges it, and starts from the default so that
    // the help can show it.
    std::string seed = std::to_string(options.seed);
    flags.add_option("--seed", seed, "Decides all that is random, a whole number from 0")->capture_default_str();
    flags.add_option("--device", options.device, "One of " + deviceNames())->capture_default_str();
    flags.add_option("--date", options.date, "Where the calendar starts (default: 2026-03-01T12:00:00)");
    // For a check, an empty answer means that the value is accepted, and any other text is the
    // complaint.
    flags.add_option("--data-dir", options.dataFolder, "Where to save (default: a throwaway folder)")
        ->check([](const std::string& folder) { return folder.empty() ? "a folder must be named" : ""; });
    flags.add_option("script", scriptPath, "One command a line (default: standard input)")->check(CLI::ExistingFile);
    flags.footer("Commands:\n" + commandHelp());
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return flags.exit(help);
    }

    options.seed = seedNamed(seed);
    std::ifstream file(scriptPath);
    // With no path the stream has failed to open as well, so the path is tested first; std::cin
    // then takes its place.
    if (!scriptPath.empty() && !file) throw Error("can't read " + scriptPath);
    Playtest game(options);
    runScript(game, scriptPath.empty() ? std::cin : file, std::cout);
    // Quitting comes before the question about progress, so that the answer is the one that holds
    // at the end.
    game.quit();
    // As the game does: a launch that could not keep its progress ends as a failure, after the lines that said why.
    return g_player->isProgressKept() ? 0 : 1;
}

}  // namespace
}  // namespace zelkor

// Whatever run throws as a std::exception, a bad flag or an unreadable script alike, becomes one
// diagnostic line and an exit code of 1.
int main(int argc, char** argv) {
    zelkor::prepareStandardStreams();
    try {
        return zelkor::run(argc, argv);
    } catch (const std::exception& error) {
        zelkor::printDiagnostic(fmt::format("zelkor-playtest: {}", error.what()));
        return 1;
    }
}
