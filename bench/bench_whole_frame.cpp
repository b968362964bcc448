// Whole flight frames (controls, flight model, world view, panel, overlay, flip) at 1920 x 1080
// and 1024 x 768, zoom steps 2 and 4, in four places: on the home runway at the take-off run,
// over the carrier and beside a firing battleship each with the three other aircraft on the
// screen, and among the balloons. Per frame: CPU of the game thread, draw calls and CPU of all
// threads, beside a clear-and-swap floor program (a child process, run just before) on the same
// display. Targets: the game thread under 1 ms; all threads at most 3 times the floor. Needs a
// display (run under Xvfb). The battleship fires only while within 4,000 ft of the screen's
// left edge, 21,000 ft from the carrier, so the two are scenes of their own.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench/child.h"
#include "bench/scenes.h"
#include "flight/frame_loop.h"
#include "flight/state.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace {

constexpr int kFrames = 150;

// On the home runway, at full throttle for the take-off run.
void Runway() {
    THROT[0] = 100;
    BRAKE = 0;
}

// High among the balloons.
void Balloons() {
    for (int i = 0; i < kBalloons; ++i) {
        BALON[i] = 1;
        XBL[i] = XX[0] + static_cast<float>(150 * (i - 2));
        YBL[i] = YY[0] + static_cast<float>(60 * (i % 3) - 60);
    }
}

void BM_FlightScene(benchmark::State& state, Scene scene) {
    const int width = static_cast<int>(state.range(0));
    const int height = width == 1920 ? 1080 : 768;
    const int zoom = static_cast<int>(state.range(1));
    double gameMs = 0, allMs = 0, floorMs = 0;
    int64_t calls = 0;
    for (auto _ : state) {
        const ChildRun floor = RunChild("floor");
        if (!floor.ok || !OpenScene(scene, width, height, zoom)) {
            state.SkipWithError("no display");
            return;
        }
        floorMs = floor.Get("frame_cpu_ms");
        const int64_t calls0 = DrawCallCount();
        const SceneCpu cpu = RunSceneFrames(kFrames);
        calls = DrawCallCount() - calls0;
        gameMs += cpu.gameMs;
        allMs = cpu.allMs;
        state.SetIterationTime(gameMs / 1e3);
        EndGraphics();
        ReleaseTestClock();
    }
    state.counters["game_thread_ms"] = gameMs / kFrames;
    state.counters["draw_calls"] = static_cast<double>(calls) / kFrames;
    state.counters["all_threads_ms"] = allMs / kFrames;
    state.counters["floor_ms"] = floorMs;
    state.counters["vs_floor"] = floorMs > 0 ? allMs / kFrames / floorMs : 0;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"width", "zoom"});
    for (int width : {1920, 1024})
        for (int zoom : {2, 4}) b->Args({width, zoom});
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_FlightScene, runway, Scene{1, &Runway})->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FlightScene, carrier, Scene{22, &OverCarrier})->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FlightScene, battleship, Scene{23, &NearBattleship})->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FlightScene, balloons, Scene{26, &Balloons})->Apply(Sizes);

}  // namespace
