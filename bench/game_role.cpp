// The game as a player starts it, in a child process: start-up to the title window, a second
// at the title, PLAY, then a flight whose frames are measured without waiting for the display.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "bench/child.h"
#include "bench/frames.h"
#include "platform/graphics.h"
#include "platform/gui_test_driver.h"

namespace {

constexpr int kTitleFlips = 30;  // the plane is redrawn every 30 ms: about a second

std::string g_config;
Gadget* g_title = nullptr;
int g_title_flips = 0, g_flight_flips = 0;
FrameMeter g_meter;

void OnComposed(Gadget* window) {
    if (g_title || !guitest::Find(window, "PLAY")) return;
    Report("shown_ms", MonotonicMs());
    Report("cpu_at_shown_ms", ProcessCpuMs());
    g_title = window;
}

void OnFlip() {
    if (GameDisplay()) {
        ++g_flight_flips;
        if (g_flight_flips == 1) SetFramePacing(false);
        if (g_flight_flips == kWarmUpFrames) g_meter.Start();
        if (g_flight_flips == kWarmUpFrames + kMeasuredFrames) {
            g_meter.ReportPerFrame(kMeasuredFrames);
            Report("flight_rss_mb", ResidentMB());
            std::filesystem::remove_all(g_config);
            _exit(0);
        }
    } else if (g_title && ++g_title_flips == kTitleFlips) {
        Report("title_rss_mb", ResidentMB());
        guitest::Click(guitest::Find(g_title, "PLAY"));
    }
}

}  // namespace

int GameRole() {
    // A settings folder of its own: nothing is read from the user's, nothing written there.
    char dir[] = "/tmp/zk-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    g_config = dir;
    setenv("XDG_CONFIG_HOME", dir, 1);
    guitest::OnWindowComposed(&OnComposed);
    SetTestFlipHook(&OnFlip);
    GameMain();
    std::filesystem::remove_all(g_config);
    return 1;  // the flight should have ended the process
}
