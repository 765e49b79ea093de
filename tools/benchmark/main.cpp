/*
 * Measures the game in three ways: the time from launch to a first picture, the processor time
 * spent while a level merely stands open, and the speed and memory of playing it through. The
 * first two start the real program as a process of its own; the third plays inside the benchmark
 * and draws to a window, so its memory figure is that of the benchmark process.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <thread>

#include "levels/routes.h"
#include "platform/sdl/device.h"
#include "support/scratch.h"
#include "window/real_game.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// VmHWM is Linux's high-water mark of resident memory, in kilobytes. It belongs to the whole
// process, so a later round includes the peak of earlier ones. Where the entry cannot be read the
// result is 0.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void launchToFirstPicture(benchmark::State& state) {
    const support::Scratch home;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        const support::RealGame game(GRAVELUNE_PROGRAM, home.path());
        while (game.blank()) std::this_thread::sleep_for(2ms);
        // The library expects seconds. The time is taken before `game` is destroyed, so closing
        // the program does not count.
        state.SetIterationTime(millisecondsSince(start) / 1000);
    }
}
BENCHMARK(launchToFirstPicture)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The real program in the first room of a level, with the music playing. Level 3's flames never stand still.
void processorWhileLooking(benchmark::State& state) {
    const support::Scratch home;
    const support::RealGame game(GRAVELUNE_PROGRAM, home.path());
    support::Play play;
    // `play` runs on its own clock and jumps ahead, so the real program is given as much real time
    // before the same tap, and half a second more. If the last tap was at 3 s and this one is at 5
    // s, the wait is 2.5 s.
    play.beforeTap = [&, last = 0ms](stage::Point point) mutable {
        std::this_thread::sleep_for(play.stage().now() - std::exchange(last, play.stage().now()) + 500ms);
        game.tap(point);
    };
    play.reachLevelSelect();
    play.choose(static_cast<int>(state.range()));
    std::this_thread::sleep_for(1s);
    for ([[maybe_unused]] auto iteration : state) {
        const auto before = game.processorTime();
        std::this_thread::sleep_for(10s);
        // Dividing two durations gives a plain number: 1.5 s of processor time over 10 s is 15.
        state.counters["percentOfACore"] = 100 * (game.processorTime() - before) / 10s;
    }
}
BENCHMARK(processorWhileLooking)->ArgName("level")->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

/// Plays all six levels in the game's own window, and times the first tap that leads to each view.
void wholeGame(benchmark::State& state) {
    const auto screen = platform::sdl::openScreen(drive::bakedContent());
    support::Play play;
    std::map<std::pair<int, std::string>, double> firstEntries;
    int level = 0;
    std::string viewBefore;
    Clock::time_point tapped;
    play.onSettled = [&] { screen->show(play.stage().scene()); };
    play.beforeTap = [&](stage::Point) {
        // view() throws when no level is running, hence the check.
        viewBefore = play.shell().bgClip() != nullptr ? play.view() : "";
        tapped = Clock::now();
    };
    play.afterTap = [&] {
        // Drawing comes before the clock is read, so the measured time includes it.
        screen->show(play.stage().scene());
        if (play.shell().bgClip() != nullptr && play.view() != viewBefore)
            firstEntries.try_emplace({level, play.view()}, millisecondsSince(tapped));
    };

    play.reachLevelSelect();
    int round = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const support::Route& route : allRoutes()) {
            // `level` is set before the taps inside choose, so the first view is filed under the
            // new level.
            play.choose(level = route.level);
            play.playThrough(route);
        }
        play.press({"nextbtnn", "Again_btn", "play_btn"});
        state.counters["peakMB_" + std::to_string(++round)] = peakMegabytes();
    }

    std::vector<double> times;
    for (const auto& [view, time] : firstEntries) times.push_back(time);
    std::ranges::sort(times);
    state.counters["views"] = static_cast<double>(times.size());
    // With an even count this is the upper of the two middle times: of ten, the sixth.
    state.counters["tapMedianMs"] = times[times.size() / 2];
    state.counters["tapWorstMs"] = times.back();
}
BENCHMARK(wholeGame)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
