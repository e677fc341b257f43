/*
 * Looks up the first word of each line in `COMMANDS` and hands the rest to that command's
 * function, which takes its arguments one after another and calls the `Playtest`. Errors gather
 * context on the way out: `runLine` adds the usage to a `BadArguments`, and `runScript` puts the
 * line number before the message. The same table feeds `commandHelp`, so a new command needs just
 * one entry there to be both run and listed.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>

#include "playtest/arguments.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"
#include "playtest/state.h"
#include "playtest/switches.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr int MOST = std::numeric_limits<int>::max();

// Passed by value, but it holds references, so every copy takes from the same `Arguments`, and
// what one function has read is gone for the next.
struct Call {
    Playtest& game;
    Arguments& arguments;
    std::ostream& answers;
};

bool isKeyName(std::string_view name) {
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::string_view WORDS[] = {"space",   "left",    "right",      "up",       "down",
                                          "back",    "enter",   "deleteBack", "volumeUp", "volumeDown",
                                          "buttonA", "buttonB", "buttonX",    "buttonY",  "buttonStart"};
    // A single character must be a letter or a digit; anything else, an empty name included, must
    // be one of the words.
    return name.size() == 1 ? LETTERS.find(name) != std::string_view::npos : std::ranges::count(WORDS, name) > 0;
}

void key(Call call) {
    const std::string name = call.arguments.word();
    if (!isKeyName(name)) throw BadArguments(fmt::format("there is no key \"{}\"", name));
    // With no phase given, the key goes down and up again.
    if (call.arguments.isEmpty()) return call.game.key(name);
    call.game.key(name, call.arguments.choice<KeyPhase>({{"down", KeyPhase::DOWN}, {"up", KeyPhase::UP}}));
}

void axis(Call call) {
    // Read in a statement of its own, because C++ leaves open the order in which a call's
    // arguments are evaluated, and the number comes first on the line.
    const int number = call.arguments.wholeNumber(1, MOST);
    call.game.axis(number, call.arguments.number(-1, 1));
}

void touch(Call call) {
    const auto phase = call.arguments.choice<TouchPhase>(
        {{"began", TouchPhase::BEGAN}, {"moved", TouchPhase::MOVED}, {"ended", TouchPhase::ENDED}});
    const int id = call.arguments.wholeNumber(0, MOST);
    call.game.touch(phase, id, call.arguments.point());
}

void start(Call call) {
    if (call.arguments.take("ENDLESS")) return call.game.start({.mode = GameMode::ENDLESS});
    // Any word but ENDLESS has to be a level from 0 to `g_maxLevels`.
    call.game.start({.level = call.arguments.wholeNumber(0, g_maxLevels)});
}

void spawn(Call call) {
    const std::string name = call.arguments.word();
    const std::optional<SpawnType> type = spawnTypeNamed(name);
    if (!type) throw BadArguments(fmt::format("there is no type \"{}\"", name));
    SpawnParams params;
    if (!call.arguments.isEmpty()) params.position = call.arguments.point();
    call.game.spawn(*type, params);
}

struct Command {
    std::string_view name;
    // Shown in the help and the usage, but not used for parsing, so it must be kept in step with
    // `run` by hand.
    std::string_view arguments;
    void (*run)(Call);
};

constexpr Command COMMANDS[] = {
    {"wait", "MS", [](Call call) { call.game.wait(call.arguments.duration()); }},
    {"key", "NAME [down|up]", key},
    {"axis", "N VALUE", axis},
    {"tap", "X Y", [](Call call) { call.game.tap(call.arguments.point()); }},
    {"touch", "began|moved|ended ID X Y", touch},
    {"press", "TEXT|IMAGE[#FRAME]", [](Call call) { call.game.press(call.arguments.rest()); }},
    {"suspend", "", [](Call call) { call.game.suspend(); }},
    {"resume", "", [](Call call) { call.game.resume(); }},
    {"deactivate", "", [](Call call) { call.game.deactivate(); }},
    {"activate", "", [](Call call) { call.game.activate(); }},
    {"date", "YYYY-MM-DDTHH:MM:SS", [](Call call) { call.game.setDate(call.arguments.word()); }},
    {"relaunch", "", [](Call call) { call.game.relaunch(); }},
    {"start", "LEVEL|ENDLESS", start},
    {"spawn", "TYPE [X Y]", spawn},
    {"set", "NAME VALUE", [](Call call) { setSwitch(call.arguments); }},
    {"bot", "MS", [](Call call) { playBot(call.game, call.arguments.duration()); }},
    {"monkey", "MS", [](Call call) { playMonkey(call.game, call.arguments.duration()); }},
    {"shot", "FILE", [](Call call) { call.game.shot(call.arguments.rest()); }},
    {"state", "", [](Call call) { call.answers << describeState(call.game) << std::endl; }},
};

std::string usageOf(const Command& command) {
    return fmt::format("{}{}{}", command.name, command.arguments.empty() ? "" : " ", command.arguments);
}

void runLine(Call call) {
    if (call.arguments.isEmpty()) return;
    const std::string name = call.arguments.word();
    // Tested on the first word alone, so a `#` further on, as in `press UI/sheet.png#9`, stays
    // part of the argument.
    if (name.starts_with('#')) return;
    const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) throw Error(fmt::format("unknown command \"{}\"", name));
    try {
        command->run(call);
        // A command takes its arguments as it runs, so a surplus one is noticed only afterwards:
        // `tap 10 20 30` taps, then fails.
        call.arguments.expectEnd();
    } catch (const BadArguments& error) {
        throw Error(fmt::format("{} (usage: {})", error.what(), usageOf(*command)));
    }
}

}  // namespace

void runScript(Playtest& game, std::istream& script, std::ostream& answers) {
    std::string line;
    // Blank lines and comments are counted too, so the number in an error matches the line in the
    // script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Arguments arguments(line);
            runLine({game, arguments, answers});
        } catch (const std::exception& error) {
            throw Error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

std::string commandHelp() {
    std::string help;
    for (const Command& command : COMMANDS) help += fmt::format("  {}\n", usageOf(command));
    return help;
}

}  // namespace zelkor
