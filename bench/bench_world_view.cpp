// The world view at 1920 x 1080 over land, over the open sea and at the carrier, at zoom
// steps 2 (the most terrain cells) and 4: CPU of the game thread to draw it and over the
// whole frame (the renderer's queued work is handed over at the flip), draw calls per frame,
// and CPU of all threads per whole frame beside the clear-and-swap floor program's, measured
// in a child process. Needs a display (run under Xvfb).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <ctime>

#include "app/startup.h"
#include "bench/child.h"
#include "flight/frame_loop.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/draw_top.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/graphics.h"

namespace {

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Place {
    int start;
    float x, y;
};

constexpr Place kLand = {1, 20000, -300};      // grass hills, low
constexpr Place kSea = {1, 60000, -300};       // open sea: water in every cell
constexpr Place kCarrier = {15, 85000, -120};  // over the carrier's deck

// Opens a paused flight of the place's mission at the zoom step, the plane put there; the
// camera and ground level settle over a few frames.
bool OpenScene(const Place& place, int zoom) {
    StartUpForFlight();
    EndGraphics();
    GW = 1920;
    GH = 1080;
    START = static_cast<uint8_t>(place.start);
    GGI = static_cast<uint8_t>(zoom);
    Count = 100;  // past the frame that opens the mission menu
    SetFramePacing(false);
    SetTestClock(5000);
    if (!OpenFlight()) return false;
    XX[0] = place.x;
    YY[0] = place.y;
    OCEAN = XX[0] > 42240 && XX[0] < 126720 ? 1 : 0;
    PAUSE = 1;
    MENUS = 0;
    for (int i = 0; i < 30; ++i) {
        AdvanceTestClock(16);
        FlightFrame();
    }
    return true;
}

void BM_WorldView(benchmark::State& state, Place place) {
    const int zoom = static_cast<int>(state.range(0));
    if (!OpenScene(place, zoom)) {
        state.SkipWithError("no display");
        return;
    }
    // The floor measured just before the scene's frames, so both saw much the same load.
    const double floorMs = RunChild("floor").Get("frame_cpu_ms");
    double drawCpu = 0, frameCpu = 0, allCpu = 0;
    int64_t calls = 0, frames = 0;
    for (auto _ : state) {
        const double all0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const int64_t calls0 = DrawCallCount();
        const double t0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        // The frame loop clears with the whole screen as the viewport, as TextOver left it.
        SetViewport(0, 0, GW, GH);
        Cls();
        DrawTOP();
        const double t1 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        AdvanceTestClock(16);
        Flip(1);
        glFinish();  // the frame rendered, so the other threads' work is counted
        calls += DrawCallCount() - calls0;
        drawCpu += t1 - t0;
        frameCpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
        allCpu += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - all0;
        state.SetIterationTime(t1 - t0);
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["draw_calls"] = static_cast<double>(calls) / n;
    state.counters["game_thread_ms"] = 1e3 * drawCpu / n;
    state.counters["game_thread_frame_ms"] = 1e3 * frameCpu / n;
    state.counters["all_threads_ms"] = 1e3 * allCpu / n;
    state.counters["floor_ms"] = floorMs;
    if (floorMs > 0) state.counters["vs_floor"] = 1e3 * allCpu / n / floorMs;
    state.counters["cells"] = BRICKS + 1;
    EndGraphics();
    ReleaseTestClock();
}

BENCHMARK_CAPTURE(BM_WorldView, land, kLand)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(BM_WorldView, sea, kSea)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(BM_WorldView, carrier, kCarrier)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
