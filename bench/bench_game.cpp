// The game beside the floor program (open a 1920 x 1080 window, clear, swap), each run in
// processes of their own, in turns, three times: CPU per frame of all threads in an empty
// flight frame, time from the process start to the title window (the floor: to its window),
// and resident memory at the title and in a flight. Medians of the three; a ratio is the
// median of the three rounds' ratios, so that both sides of a ratio saw the same load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "bench/child.h"

namespace {

constexpr int kRounds = 3;

struct Runs {
    std::vector<ChildRun> floor, game;
    bool ok = true;
};

const Runs& TheRuns() {
    static const Runs runs = [] {
        Runs r;
        for (int i = 0; i < kRounds && r.ok; ++i) {
            r.floor.push_back(RunChild("floor"));
            r.game.push_back(RunChild("game"));
            r.ok = r.floor.back().ok && r.game.back().ok;
        }
        return r;
    }();
    return runs;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

using Figure = std::function<double(const ChildRun&)>;

double MedianOf(const std::vector<ChildRun>& runs, const Figure& f) {
    std::vector<double> v;
    for (const ChildRun& r : runs) v.push_back(f(r));
    return Median(v);
}

double MedianRatio(const Runs& r, const Figure& f) {
    std::vector<double> v;
    for (size_t i = 0; i < r.game.size(); ++i) v.push_back(f(r.game[i]) / f(r.floor[i]));
    return Median(v);
}

Figure Get(const char* name) {
    return [name](const ChildRun& r) { return r.Get(name); };
}

// Milliseconds from the spawn to the first picture in the window.
double ToWindow(const ChildRun& r) {
    return r.Get("shown_ms") - r.startedMs;
}

// Runs once, reports the figures as counters and the game's figure as the benchmark's time.
bool Ready(benchmark::State& state) {
    for (auto _ : state) {
    }
    if (!TheRuns().ok) state.SkipWithError("a child run failed (is there a display?)");
    return TheRuns().ok;
}

void BM_EmptyFlightFrameVsFloor(benchmark::State& state) {
    if (!Ready(state)) return;
    const Runs& r = TheRuns();
    const Figure cpu = Get("frame_cpu_ms"), wall = Get("frame_wall_ms");
    state.counters["game_cpu_ms"] = MedianOf(r.game, cpu);
    state.counters["floor_cpu_ms"] = MedianOf(r.floor, cpu);
    state.counters["cpu_ratio"] = MedianRatio(r, cpu);
    state.counters["game_wall_ms"] = MedianOf(r.game, wall);
    state.counters["floor_wall_ms"] = MedianOf(r.floor, wall);
    state.SetIterationTime(MedianOf(r.game, cpu) / 1000);
}
BENCHMARK(BM_EmptyFlightFrameVsFloor)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_StartUpToWindowVsFloor(benchmark::State& state) {
    if (!Ready(state)) return;
    const Runs& r = TheRuns();
    const Figure cpu = Get("cpu_at_shown_ms");
    state.counters["game_ms"] = MedianOf(r.game, ToWindow);
    state.counters["floor_ms"] = MedianOf(r.floor, ToWindow);
    state.counters["ratio"] = MedianRatio(r, ToWindow);
    state.counters["game_cpu_ms"] = MedianOf(r.game, cpu);
    state.counters["floor_cpu_ms"] = MedianOf(r.floor, cpu);
    state.counters["cpu_ratio"] = MedianRatio(r, cpu);
    state.SetIterationTime(MedianOf(r.game, ToWindow) / 1000);
}
BENCHMARK(BM_StartUpToWindowVsFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ResidentMemory(benchmark::State& state) {
    if (!Ready(state)) return;
    const Runs& r = TheRuns();
    state.counters["title_mb"] = MedianOf(r.game, Get("title_rss_mb"));
    state.counters["flight_mb"] = MedianOf(r.game, Get("flight_rss_mb"));
    state.counters["floor_mb"] = MedianOf(r.floor, Get("rss_mb"));
    state.SetIterationTime(0);
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->UseManualTime();

}  // namespace
