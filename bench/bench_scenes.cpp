// Every flight scene at 1920 x 1080, zoom steps 2 and 4, with the real pacing on (Flip(1) waits
// for 60 frames a second), beside the textured floor: a child process that draws one full-screen
// textured quad per frame at 60 frames a second, run once, first, in the same run. Per scene:
// frames presented per second, CPU of all threads per frame and its ratio to the floor's. Target:
// 60 frames a second and at most 0.75 times the floor. Run it as the renderer runs for a player on
// two cores: taskset -c 0,1 env LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1920x1080x24"
// zk_bench --benchmark_filter=BM_Scene
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "bench/child.h"
#include "bench/frames.h"
#include "bench/scenes.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace {

constexpr int kSettle = 10;  // paced frames before the measured ones
constexpr int kFrames = 150;

const ChildRun& TexturedFloor() {
    static const ChildRun run = RunChild("textured-floor");
    return run;
}

// The first flight with the mission menu open over the world, as it opens by itself.
void MenuOpen() {
    MENUS = PAUSE = 1;
    SOUNDS = 0;
}

// The mission's start as it is.
void AsStarted() {}

// Low over the sea in the fog banks with the three others.
void FogWithCompany() {
    PlacePlayer(86500, -300, 250, 0, -2, -2.5f, 60);
    GEARS = 0;
    RG = RB = 0;
    CompanyInSight();
}

void BM_SceneTexturedFloor(benchmark::State& state) {
    for (auto _ : state) {
    }
    const ChildRun& floor = TexturedFloor();
    if (!floor.ok) {
        state.SkipWithError("the floor did not run (is there a display?)");
        return;
    }
    const double cpu = floor.Get("frame_cpu_ms"), wall = floor.Get("frame_wall_ms");
    state.counters["cpu_ms"] = cpu;
    state.counters["fps"] = wall > 0 ? 1000 / wall : 0;
    state.SetIterationTime(cpu / 1e3);
}
BENCHMARK(BM_SceneTexturedFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the software renderer asks per pixel, beside which a scene's cost can be read as pixels
// filled: CPU of all threads per frame of the clear and swap alone, and nanoseconds per pixel
// of a full-screen quad filled on top of it as a plain copy (a kept picture), a smoothed copy,
// a smoothed blend of a full-size picture (the scenery) and of a quarter-size one laid over (the
// fog's soft layer).
void BM_FillCosts(benchmark::State& state) {
    for (auto _ : state) {
    }
    const ChildRun run = RunChild("fill");
    if (!run.ok) {
        state.SkipWithError("the fill role did not run (is there a display?)");
        return;
    }
    const double clear = run.Get("clear_cpu_ms");
    state.counters["clear_ms"] = clear;
    for (const char* fill : {"copy", "smooth_copy", "smooth_blend", "lay_over"})
        state.counters[std::string(fill) + "_ns_px"] =
            (run.Get(std::string(fill) + "_cpu_ms") - clear) * 1e6 / (kFrameW * kFrameH);
    state.SetIterationTime(clear / 1e3);
}
BENCHMARK(BM_FillCosts)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Scene(benchmark::State& state, Scene scene) {
    const int zoom = static_cast<int>(state.range(0));
    const ChildRun& floor = TexturedFloor();
    double allMs = 0, wallMs = 0, gameMs = 0;
    for (auto _ : state) {
        if (!floor.ok || !OpenScene(scene, 1920, 1080, zoom)) {
            state.SkipWithError("no display");
            return;
        }
        SetFramePacing(true);
        for (int i = 0; i < kSettle; ++i) {
            AdvanceTestClock(kSceneFrameMs);
            FlightFrame();
        }
        glFinish();
        const double wall0 = MonotonicMs();
        const SceneCpu cpu = RunSceneFrames(kFrames);
        wallMs = MonotonicMs() - wall0;
        gameMs += cpu.gameMs;
        allMs = cpu.allMs;
        state.SetIterationTime(allMs / kFrames / 1e3);
        EndGraphics();
        ReleaseTestClock();
    }
    const double floorMs = floor.Get("frame_cpu_ms");
    state.counters["fps"] = wallMs > 0 ? kFrames * 1000 / wallMs : 0;
    state.counters["cpu_ms"] = allMs / kFrames;
    state.counters["game_thread_ms"] = gameMs / kFrames;
    state.counters["floor_cpu_ms"] = floorMs;
    state.counters["vs_floor"] = floorMs > 0 ? allMs / kFrames / floorMs : 0;
}

void Zooms(benchmark::internal::Benchmark* b) {
    b->ArgNames({"zoom"});
    for (int zoom : {2, 4}) b->Args({zoom});
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Scene, menu_open, Scene{1, &MenuOpen})->Apply(Zooms);
BENCHMARK_CAPTURE(BM_Scene, runway_at_rest, Scene{1, &AsStarted})->Apply(Zooms);
BENCHMARK_CAPTURE(BM_Scene, carrier_approach, Scene{14, &AsStarted})->Apply(Zooms);
BENCHMARK_CAPTURE(BM_Scene, fog_company, Scene{21, &FogWithCompany})->Apply(Zooms);
BENCHMARK_CAPTURE(BM_Scene, battleship, Scene{23, &NearBattleship})->Apply(Zooms);
BENCHMARK_CAPTURE(BM_Scene, atoll_fog, Scene{6, &AsStarted})->Apply(Zooms);
BENCHMARK_CAPTURE(BM_Scene, carrier_company, Scene{22, &OverCarrier})->Apply(Zooms);

}  // namespace
