// Has the bot play each block of the campaign many times, and prints how it fared as a Markdown table.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "platform/diagnostics.h"
#include "playtest/balance/trial.h"
#include "profile/sacrificeTable.h"

namespace zelkor {
namespace {

using Results = std::vector<TrialResult>;

// The measure can be a data member, a member function or a lambda, as std::invoke takes them all.
// A bool counts as 0 or 1, so its mean is a share: 15 cleared runs of 20 give 0.75. The results
// must not be empty, since their number is the divisor.
template <class Measure>
double mean(const Results& results, Measure measure) {
    double total = 0;
    for (const TrialResult& result : results) total += std::invoke(measure, result);
    return total / static_cast<double>(results.size());
}

double sum(const auto& values) {
    // The start value sets the type of the total: a plain 0 would cut the seconds down to whole
    // numbers at each step.
    return std::accumulate(values.begin(), values.end(), 0.0);
}

void printHeading(bool byLevel) {
    if (byLevel) {
        fmt::print("| level | runs | lost | by a fall | stalled | hearts lost | seconds |\n");
    } else {
        fmt::print("| levels | build | cleared | levels won | hearts lost | minutes | power |\n");
    }
    // Both headings have seven columns, so one alignment row serves them. printBlock and
    // printLevels must print seven as well.
    fmt::print("|--:|--:|--:|--:|--:|--:|--:|\n");
}

void printBlock(int block, const Results& results) {
    // The runs of a block share one build, so the first run tells its price. Block 3 is labelled
    // 21-30, the end being one less than the first level of block 4.
    fmt::print("| {}-{} | {} | {:.0f}% | {:.1f} | {:.1f} | {:.1f} | {:.0f} |\n", firstLevelOf(block),
               firstLevelOf(block + 1) - 1, results.front().buildPrice, 100 * mean(results, &TrialResult::isCleared),
               mean(results, &TrialResult::levelsCleared),
               mean(results, [](const TrialResult& run) { return sum(run.heartsLost); }),
               mean(results, [](const TrialResult& run) { return sum(run.seconds) / 60; }),
               mean(results, &TrialResult::power));
}

// Each level's row is about the runs that got so far.
void printLevels(int block, Results results) {
    // Takes the results by value because it removes runs as it goes. If 3 of 20 runs end on the
    // first level, its row counts 20 runs and the next one 17.
    for (int step = 0; step < LEVELS_PER_BLOCK && !results.empty(); ++step) {
        const auto index = static_cast<std::size_t>(step);
        // A run that cleared `step` levels ended on the level after them, which is this row's. A
        // run that cleared the whole block matches no step and stays in to the last row.
        const auto endedHere = [step](const TrialResult& run) { return run.levelsCleared == step; };
        const auto countEnded = [&](bool TrialResult::*how) {
            // The flags describe how the whole run ended, so they count only in the row where it
            // did.
            return std::ranges::count_if(results, [&](const TrialResult& run) { return endedHere(run) && run.*how; });
        };
        fmt::print("| {} | {} | {} | {} | {} | {:.1f} | {:.0f} |\n", firstLevelOf(block) + step, results.size(),
                   std::ranges::count_if(results, endedHere), countEnded(&TrialResult::fell),
                   countEnded(&TrialResult::stalled),
                   mean(results, [index](const TrialResult& run) { return run.heartsLost.at(index); }),
                   mean(results, [index](const TrialResult& run) { return run.seconds.at(index); }));
        // Comes after the printing, which still needs the runs that ended here.
        std::erase_if(results, endedHere);
    }
}

// How many runs of its first block each daily challenge takes, whether the block is cleared or not. Only the
// challenges whose first block is among `blocks` are played, all in one batch.
void printSacrifices(const std::vector<int>& blocks, std::optional<int> build, std::uint64_t seeds, int jobs) {
    const auto firstBlock = [](const SacrificeRow& challenge) { return challenge.level() / LEVELS_PER_BLOCK + 1; };
    std::vector<int> rows;
    std::vector<Trial> trials;
    for (int row = 1; row <= SACRIFICE_ROWS; ++row) {
        const int block = firstBlock(*sacrificeRow(row));
        if (std::ranges::find(blocks, block) == blocks.end()) continue;
        rows.push_back(row);
        // Pushes all seeds of one row before the next row. The slices below depend on this order.
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) trials.push_back({block, build.value_or(block), seed, row});
    }
    const Results results = runTrials(trials, jobs);
    fmt::print("| challenge | from level | steps | in a run | finished | runs |\n|---|--:|--:|--:|--:|--:|\n");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const SacrificeRow& challenge = *sacrificeRow(rows[index]);
        // runTrials keeps the order of the trials, so each challenge owns a stretch of `seeds`
        // results: with 20 seeds, index 2 covers 40 to 59.
        const auto first = results.begin() + static_cast<std::ptrdiff_t>(index * seeds);
        const Results runs(first, first + static_cast<std::ptrdiff_t>(seeds));
        const double steps = mean(runs, &TrialResult::sacrificeSteps);
        const double finished = mean(runs, &TrialResult::isSacrificeFinished);
        // What a run leaves of a streak is lost with it, so only the runs that finish one count. A challenge that
        // never moves in its block, such as the freeze before it is bought, takes no number of runs.
        const double perRun = challenge.perRound() ? finished : steps / challenge.amount;
        const std::string needed = perRun > 0  ? fmt::format("{:.1f}", 1 / perRun)
                                   : steps > 0 ? fmt::format("over {}", seeds)
                                               : "-";
        fmt::print("| {} | {} | {} | {:.1f} | {:.0f}% | {} |\n", challenge.desc, challenge.level(), challenge.amount,
                   steps, 100 * finished, needed);
    }
}

int run(int argc, char** argv) {
    std::vector<int> blocks(BLOCKS);
    std::iota(blocks.begin(), blocks.end(), 1);
    std::optional<int> build;
    std::uint64_t seeds = 20;
    int jobs = 4;
    bool byLevel = false;
    bool bySacrifice = false;

    CLI::App flags{"Measures how hard each block of ten levels is for the bot.", "zelkor-balance"};
    flags.add_option("blocks", blocks, "From 1 to 10 (default: all)")->check(CLI::Range(1, BLOCKS));
    flags.add_option("--build", build, "Play with this block's build; 11 is the full build")
        ->check(CLI::Range(1, FULL_BUILD));
    // At least one seed is needed, as the means divide by the number of runs and printBlock reads
    // the first.
    flags.add_option("--seeds", seeds, "Runs for each block")->check(CLI::PositiveNumber)->capture_default_str();
    // With 0 jobs, runTrials would wait for a process before it had started one.
    flags.add_option("--jobs", jobs, "Runs at a time")->check(CLI::PositiveNumber)->capture_default_str();
    flags.add_flag("--levels", byLevel, "Print a row for each level");
    flags.add_flag("--sacrifices", bySacrifice,
                   "Print a row for each daily challenge of these blocks, played from its start level");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well, and exit prints the text and picks the exit
        // code for either case.
        return flags.exit(error);
    }

    // This table replaces the others, so --levels has no effect along with it.
    if (bySacrifice) {
        printSacrifices(blocks, build, seeds, jobs);
        return 0;
    }
    printHeading(byLevel);
    for (const int block : blocks) {
        std::vector<Trial> trials;
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) trials.push_back({block, build.value_or(block), seed});
        const Results results = runTrials(trials, jobs);
        byLevel ? printLevels(block, results) : printBlock(block, results);
        // Shows each block as soon as it is done, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace
}  // namespace zelkor

int main(int argc, char** argv) {
    zelkor::prepareStandardStreams();
    try {
        return zelkor::run(argc, argv);
    } catch (const std::exception& error) {
        // A failed run also ends up here. The blocks that were printed before it stay in the
        // output.
        zelkor::printDiagnostic(fmt::format("zelkor-balance: {}", error.what()));
        return 1;
    }
}
