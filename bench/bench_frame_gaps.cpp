// The longest wait between two frames when something changes on the screen: a flight opening,
// a mission started from the mission menu (one of each course, and changes of course), the menu
// opening and closing, and the zoom stepping up and down. Run through the real frame loop at
// 1920 x 1080 with the keys pressed through the input hooks and the frames unpaced, so a
// frame's wall time is the gap a player would see before the next one. Per event: the longest
// frame (`*_gap_ms`), the CPU of the game thread and of all threads in it (`*_cpu_ms`,
// `*_all_cpu_ms`) and the texture work of the event's frames (`*_upload_mb`, `*_storage_mb`);
// beside them the median of ordinary frames (`steady_ms`), and the time OpenFlight takes before
// the first frame. Hold the renderer to two threads (LP_NUM_THREADS=2) to measure it as the
// issue does. Needs a display (run under Xvfb).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/child.h"
#include "flight/controls.h"
#include "flight/frame_loop.h"
#include "flight/state.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace {

constexpr int kFrameMs = 16;
constexpr int kAfter = 12;  // frames watched after the one an event happens on

// The longest frame of an event (wall, and the game thread's CPU in it), and the texture
// work of all its frames: bytes uploaded and storage made, MB. Of several events, the worst.
struct Gap {
    double wallMs = 0, cpuMs = 0, allCpuMs = 0;
    double uploadMb = 0, storageMb = 0;
    void Take(const Gap& other) {
        if (other.wallMs > wallMs) {
            wallMs = other.wallMs;
            cpuMs = other.cpuMs;
            allCpuMs = other.allCpuMs;
        }
        uploadMb = std::max(uploadMb, other.uploadMb);
        storageMb = std::max(storageMb, other.storageMb);
    }
};

// Texture work since the mark, MB.
struct TextureWork {
    int64_t upload0 = TextureUploadBytes(), storage0 = TextureStorageBytes();
    void Into(Gap& g) const {
        g.uploadMb = static_cast<double>(TextureUploadBytes() - upload0) / (1 << 20);
        g.storageMb = static_cast<double>(TextureStorageBytes() - storage0) / (1 << 20);
    }
};

std::vector<double> g_steady;  // wall times of ordinary frames

// One frame of the loop, timed: wall clock, the game thread's CPU and that of all threads (the
// renderer's work; a long frame with little of it waited for a busy machine).
Gap TimedFrame(bool& flying) {
    AdvanceTestClock(kFrameMs);
    const double wall0 = MonotonicMs(), cpu0 = ThreadCpuMs(), all0 = ProcessCpuMs();
    flying = FlightFrame();
    return {MonotonicMs() - wall0, ThreadCpuMs() - cpu0, ProcessCpuMs() - all0};
}

// Runs ordinary frames (their times kept as the steady figure).
bool Frames(int n) {
    bool flying = true;
    for (int i = 0; i < n && flying; ++i) g_steady.push_back(TimedFrame(flying).wallMs);
    return flying;
}

// Presses the key, then runs frames until done() holds (at most a cycle of the frame phases)
// and kAfter frames more: the longest of the frame where done() came true and those after.
bool Event(int key, const std::function<bool()>& done, Gap& worst) {
    InjectKey(key, true);
    InjectKey(key, false);
    bool flying = true;
    int left = -1;
    Gap event;
    TextureWork work;
    for (int i = 0; i < 8 + kAfter && flying && left != 0; ++i) {
        const TextureWork before;
        const Gap g = TimedFrame(flying);
        if (left < 0 && done()) {
            left = kAfter + 1;
            work = before;
        }
        if (left > 0) {
            event.Take(g);
            --left;
        } else {
            g_steady.push_back(g.wallMs);
        }
    }
    work.Into(event);
    worst.Take(event);
    return flying && left == 0;
}

// A key pressed for one frame (menu moves: the menu reads a key on every frame).
bool Tap(int key) {
    InjectKey(key, true);
    InjectKey(key, false);
    return Frames(1);
}

bool MenuShown() {
    return MENUS != 0;
}
bool MenuHidden() {
    return MENUS == 0;
}

// From the open menu, moves to the mission's course and row as a player does, then Enter.
bool StartMission(int mission, Gap& worst) {
    const int group = (mission + 9) / 10;
    for (int g = OPkey; g != group; g += g < group ? 1 : -1)
        if (!Tap(g < group ? KEY_RIGHT : KEY_LEFT)) return false;
    if (!Frames(1)) return false;  // the highlighted mission follows into the new course
    for (int row = STkey; row != mission; row += row < mission ? 1 : -1)
        if (!Tap(row < mission ? KEY_DOWN : KEY_UP)) return false;
    const auto started = [mission] { return START == mission && MENUS == 0; };
    return Event(KEY_ENTER, started, worst) && Frames(20);
}

// A zoom step with the key.
bool Zoom(int key, Gap& worst) {
    const int before = GGI;
    const auto stepped = [before] { return GGI != before; };
    return Event(key, stepped, worst) && Frames(4);
}

struct Figures {
    Gap openCall, open, menuOpen, menuClose, zoomUp, zoomDown;
    double openCallMs = 0;
    std::vector<std::pair<std::string, Gap>> missions;
};

// Runs the events; gives the one that failed, or nullptr.
const char* Run(Figures& f) {
    StartUpForFlight();
    EndGraphics();
    GW = 1920;
    GH = 1080;
    GGI = 4;
    START = 1;
    SCRON = 1;
    Count = 100;  // past the frame that opens the mission menu by itself
    SetFramePacing(false);
    SetTestClock(5000);
    FlushKeys();
    const double open0 = MonotonicMs();
    const TextureWork openWork;
    if (!OpenFlight()) return "no display";
    f.openCallMs = MonotonicMs() - open0;
    openWork.Into(f.openCall);
    PAUSE = MENUS = CNTRL = 0;
    bool flying = true;
    const TextureWork firstFrames;
    for (int i = 0; i < 30 && flying; ++i) f.open.Take(TimedFrame(flying));
    firstFrames.Into(f.open);
    if (!flying || !Frames(30)) return "the flight ended";

    // The menu, opened and closed twice (the second time finds everything made).
    for (int i = 0; i < 2; ++i) {
        if (!Event(KEY_O, MenuShown, f.menuOpen) || !Frames(10)) return "the menu did not open";
        if (!Event(KEY_O, MenuHidden, f.menuClose) || !Frames(10)) return "the menu did not close";
    }

    // Missions from the menu: within a course, and into each other course.
    const std::pair<int, const char*> missions[] = {{5, "mission_atoll"},
                                                    {15, "mission_to_carrier"},
                                                    {12, "mission_carrier"},
                                                    {23, "mission_to_combat"},
                                                    {25, "mission_combat"},
                                                    {3, "mission_to_atoll"},
                                                    {26, "mission_atoll_to_combat"},
                                                    {13, "mission_combat_to_carrier"}};
    for (const auto& [mission, name] : missions) {
        Gap worst;
        if (!Event(KEY_O, MenuShown, f.menuOpen) || !Frames(5) || !StartMission(mission, worst))
            return name;
        f.missions.emplace_back(name, worst);
    }

    // Every zoom step, down to the nearest and up to the farthest and back.
    while (GGI > 2)
        if (!Zoom(KEY_PAGEDOWN, f.zoomDown)) return "zoom step down";
    while (GGI < 9)
        if (!Zoom(KEY_PAGEUP, f.zoomUp)) return "zoom step up";
    while (GGI > 4)
        if (!Zoom(KEY_PAGEDOWN, f.zoomDown)) return "zoom step down";
    return nullptr;
}

void Counter(benchmark::State& state, const std::string& name, const Gap& g) {
    state.counters[name + "_gap_ms"] = g.wallMs;
    state.counters[name + "_cpu_ms"] = g.cpuMs;
    state.counters[name + "_all_cpu_ms"] = g.allCpuMs;
    state.counters[name + "_upload_mb"] = g.uploadMb;
    state.counters[name + "_storage_mb"] = g.storageMb;
}

void BM_FrameGaps(benchmark::State& state) {
    Figures f;
    const char* failed = nullptr;
    for (auto _ : state) {
        g_steady.clear();
        failed = Run(f);
        EndGraphics();
        ReleaseTestClock();
        FlushKeys();
        state.SetIterationTime(f.openCallMs / 1e3);
    }
    if (failed) {
        state.SkipWithError(failed);
        return;
    }
    std::sort(g_steady.begin(), g_steady.end());
    state.counters["steady_ms"] = g_steady.empty() ? 0 : g_steady[g_steady.size() / 2];
    state.counters["open_call_ms"] = f.openCallMs;
    state.counters["open_call_upload_mb"] = f.openCall.uploadMb;
    state.counters["open_call_storage_mb"] = f.openCall.storageMb;
    Counter(state, "open", f.open);
    Counter(state, "menu_open", f.menuOpen);
    Counter(state, "menu_close", f.menuClose);
    for (const auto& [name, gap] : f.missions) Counter(state, name, gap);
    Counter(state, "zoom_up", f.zoomUp);
    Counter(state, "zoom_down", f.zoomDown);
}
BENCHMARK(BM_FrameGaps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
