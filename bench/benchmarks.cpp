// The figures of docs/performance.md. Every time is the processor time of the game's one thread.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "campaign.h"
#include "fight.h"
#include "platform/display/stage.h"
#include "platform/host/framePacer.h"
#include "platform/time/scheduler.h"
#include "timedHost.h"

namespace zelkor {
namespace {

// Two minutes of play, if a frame is a frame's share of a second. The fight and picture labels
// divide by this figure, so both must be registered with exactly this many iterations.
constexpr int FIGHT_FRAMES = 120 * FRAMES_PER_SECOND;

// The kernel lists this process's figures as a key followed by a number. If the key is never
// found, the loop stops at the end of the stream, the read of the number fails too, and the caller
// gets an Error instead of a zero.
double peakMemoryInMiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    if (!(status >> kibibytes)) throw Error("can't read the peak memory");
    return kibibytes / 1024;
}

// The peak is the whole program's, libraries included, so this runs before all others.
void memory(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Playtest game;
        armHero(game);
        playCampaign(game);
    }
    state.SetLabel(fmt::format("at most {:.1f} MiB", peakMemoryInMiB()));
}

// How long the window's loop takes over frames of so much work. It sleeps after quick ones and catches up on slow ones.
double pacedTime(const std::vector<double>& work) {
    auto frame = work.begin();
    // The first entry is the making of the application, which comes before any pacing, so the
    // pacer starts its clock after it. The list must hold at least this one entry.
    double now = *frame++;
    FramePacer pacer(now);
    while (frame != work.end()) {
        now += pacer.timeToNextFrame(now);
        // Several frames can fall due at once after a slow one. Each adds its work to the clock,
        // and the second condition stops the loop when the recorded frames run out before the due
        // ones.
        for (int due = pacer.takeFrames(now); due > 0 && frame != work.end(); --due) now += *frame++;
    }
    return now;
}

void launch(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        TimedHost host;
        // The game holds a pointer to the host, so the host is declared first and destroyed last.
        Playtest game({}, &host);
        game.waitForScene();
        host.sleep(FRAME_MS);  // ends the last frame
        state.SetLabel(fmt::format("scene shown after {:.0f} ms", pacedTime(host.takeFrameTimes())));
    }
}

void fight(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range()));
    // The constructor has already played a warm-up, whose dead must not count here.
    const int deadBefore = g_game->deadEnemies;
    const double start = cpuTime();
    for ([[maybe_unused]] auto frame : state) fight.playFrame();
    // Game time over processor time: 120,000 ms of play that cost 3,000 ms would read as 40 times
    // real time.
    state.SetLabel(fmt::format("{:.0f} times real time, {} enemies killed",
                               FIGHT_FRAMES * FRAME_MS / (cpuTime() - start), g_game->deadEnemies - deadBefore));
}

void picture(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range()));
    DrawList list;
    double work = 0;
    std::size_t mostCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Playing the frame only supplies something to draw, so it is kept out of both the
        // library's timing and the sum below.
        state.PauseTiming();
        fight.playFrame();
        state.ResumeTiming();
        const double start = cpuTime();
        list.build(*g_stage, PIXELS_PER_UNIT);
        work += cpuTime() - start;
        mostCalls = std::max(mostCalls, list.batches().size());
    }
    state.SetLabel(
        fmt::format("{:.1f}% of a frame, at most {} draw calls", 100 * work / (FIGHT_FRAMES * FRAME_MS), mostCalls));
}

void campaign(benchmark::State& state) {
    TimedHost host;
    Playtest game({}, &host);
    armHero(game);
    // Throws away the frames of the launches and the arming, so that the worst frame is one of the
    // campaign itself.
    host.takeFrameTimes();
    for ([[maybe_unused]] auto once : state) playCampaign(game);
    const std::vector<double> times = host.takeFrameTimes();
    state.SetLabel(fmt::format("worst frame {:.1f} ms, mean {:.2f} ms, {} frames", std::ranges::max(times),
                               std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()),
                               times.size()));
}

// The library runs benchmarks in the order of registration, and a peak never falls again, so this
// line has to stay first.
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(launch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(fight)->Arg(20)->Arg(200)->Iterations(FIGHT_FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(picture)->Arg(20)->Iterations(FIGHT_FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(campaign)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zelkor
