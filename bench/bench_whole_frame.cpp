// Whole flight frames (controls, flight model, world view, panel, overlay, flip) at 1920 x 1080
// and 1024 x 768, zoom steps 2 and 4, in four places: on the home runway at the take-off run,
// over the carrier and beside a firing battleship each with the three other aircraft on the
// screen, and among the balloons. Per frame: CPU of the game thread, draw calls and CPU of all
// threads, beside a clear-and-swap floor program (a child process, run just before) on the same
// display. Targets: the game thread under 1 ms; all threads at most 3 times the floor. Needs a
// display (run under Xvfb). The battleship fires only while within 4,000 ft of the screen's
// left edge, 21,000 ft from the carrier, so the two are scenes of their own. Two scenes in the
// sea fog (the carrier's course with the three others at the fog's centre, and the take-off run
// on the atoll) and the fog's centre in a mission without fog are measured at 1920 x 1080
// beside the one-textured-quad floor as well.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "app/startup.h"
#include "bench/child.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace {

constexpr int kWarmUp = 30;
constexpr int kFrames = 150;
constexpr int kFrameMs = 16;

// The three others flying level beside the player at its speed, within the screen at zoom
// step 2 and 4 (dx, dy from the player, ft).
void Company(const float (&dx)[3], const float (&dy)[3]) {
    PLANS = 3;
    for (int i = 1; i <= 3; ++i)
        PlaceOther(i, XX[0] + dx[i - 1], YY[0] + dy[i - 1], XXd[0], RR[0], -2.5f, 60);
}

// On the home runway, at full throttle for the take-off run.
void Runway() {
    THROT[0] = 100;
    BRAKE = 0;
}

// Low over the carrier's deck with the three others.
void Carrier() {
    PlacePlayer(84550, -150, 250, 0, -2, -2.5f, 60);
    GEARS = CATPUL = STOPT = 0;
    Company({-250, 200, 450}, {-60, 40, -120});
}

// Low over the sea short of the first battleship, which is afloat and fires, with the three
// others.
void Battleship() {
    PlacePlayer(62600, -300, 250, 0, -2, -2.5f, 60);
    GEARS = 0;
    BATTL[1] = 1;
    Company({-250, 200, 450}, {-60, 40, -120});
}

// Low at the sea fog's centre, between the atoll and the carrier, with the three others.
void FogCentre() {
    PlacePlayer(85806, -300, 250, 0, -2, -2.5f, 60);
    GEARS = 0;
    Company({-250, 200, 450}, {-60, 40, -120});
}

// High among the balloons.
void Balloons() {
    for (int i = 0; i < kBalloons; ++i) {
        BALON[i] = 1;
        XBL[i] = XX[0] + static_cast<float>(150 * (i - 2));
        YBL[i] = YY[0] + static_cast<float>(60 * (i % 3) - 60);
    }
}

// A mission's start, then the changes that put the scene in place.
struct Scene {
    int mission;
    void (*place)();
    bool quadFloor = false;  // measure the one-textured-quad floor too
};

// Opens the game display at the size and zoom step, starts the scene's mission, puts the scene
// in place and lets the camera settle.
bool OpenScene(const Scene& scene, int width, int height, int zoom) {
    StartUpForFlight();
    EndGraphics();
    GW = width;
    GH = height;
    GGI = static_cast<uint8_t>(zoom);
    START = static_cast<uint8_t>(scene.mission);
    SCRON = 1;
    Count = 100;  // past the frame that opens the mission menu
    SetFramePacing(false);
    SetTestClock(5000);
    if (!OpenFlight()) return false;
    scene.place();
    for (int i = 0; i < kWarmUp; ++i) {
        AdvanceTestClock(kFrameMs);
        FlightFrame();
    }
    return true;
}

void BM_FlightScene(benchmark::State& state, Scene scene) {
    const int width = static_cast<int>(state.range(0));
    const int height = width == 1920 ? 1080 : 768;
    const int zoom = static_cast<int>(state.range(1));
    double gameMs = 0, allMs = 0, floorMs = 0, quadMs = 0;
    int64_t calls = 0;
    for (auto _ : state) {
        const ChildRun floor = RunChild("floor");
        const ChildRun quad = scene.quadFloor ? RunChild("quad_floor") : ChildRun{};
        if (!floor.ok || (scene.quadFloor && !quad.ok) || !OpenScene(scene, width, height, zoom)) {
            state.SkipWithError("no display");
            return;
        }
        floorMs = floor.Get("frame_cpu_ms");
        quadMs = quad.Get("frame_cpu_ms");
        const double all0 = ProcessCpuMs();
        const int64_t calls0 = DrawCallCount();
        for (int i = 0; i < kFrames; ++i) {
            AdvanceTestClock(kFrameMs);
            const double t0 = ThreadCpuMs();
            FlightFrame();
            gameMs += ThreadCpuMs() - t0;
        }
        glFinish();  // every frame rendered, so the renderer's threads are counted in full
        allMs = ProcessCpuMs() - all0;
        calls = DrawCallCount() - calls0;
        state.SetIterationTime(gameMs / 1e3);
        EndGraphics();
        ReleaseTestClock();
    }
    state.counters["game_thread_ms"] = gameMs / kFrames;
    state.counters["draw_calls"] = static_cast<double>(calls) / kFrames;
    state.counters["all_threads_ms"] = allMs / kFrames;
    state.counters["floor_ms"] = floorMs;
    state.counters["vs_floor"] = floorMs > 0 ? allMs / kFrames / floorMs : 0;
    if (quadMs > 0) {
        state.counters["quad_floor_ms"] = quadMs;
        state.counters["vs_quad_floor"] = allMs / kFrames / quadMs;
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"width", "zoom"});
    for (int width : {1920, 1024})
        for (int zoom : {2, 4}) b->Args({width, zoom});
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_FlightScene, runway, Scene{1, &Runway})->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FlightScene, carrier, Scene{22, &Carrier})->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FlightScene, battleship, Scene{23, &Battleship})->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FlightScene, balloons, Scene{26, &Balloons})->Apply(Sizes);

void FogSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"width", "zoom"});
    for (int zoom : {2, 4}) b->Args({1920, zoom});
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_FlightScene, fog_centre, Scene{21, &FogCentre, true})->Apply(FogSizes);
BENCHMARK_CAPTURE(BM_FlightScene, fog_atoll, Scene{6, &Runway, true})->Apply(FogSizes);
// The fog's centre in a mission of the carrier's course without fog: what the banks cost.
BENCHMARK_CAPTURE(BM_FlightScene, fog_centre_clear, Scene{15, &FogCentre, true})->Apply(FogSizes);

}  // namespace
