// Flight scenes for the whole-frame benchmarks: placing the player and the others, and opening a
// mission at a display size and zoom step.
#include "bench/scenes.h"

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
#include "platform/random.h"

namespace {
constexpr int kWarmUp = 30;
}  // namespace

void CompanyInSight() {
    const float dx[3] = {-250, 200, 450}, dy[3] = {-60, 40, -120};  // ft from the player
    PLANS = 3;
    for (int i = 1; i <= 3; ++i)
        PlaceOther(i, XX[0] + dx[i - 1], YY[0] + dy[i - 1], XXd[0], RR[0], -2.5f, 60);
}

void OverCarrier() {
    PlacePlayer(84550, -150, 250, 0, -2, -2.5f, 60);
    GEARS = CATPUL = STOPT = 0;
    CompanyInSight();
}

void NearBattleship() {
    PlacePlayer(62600, -300, 250, 0, -2, -2.5f, 60);
    GEARS = 0;
    BATTL[1] = 1;
    CompanyInSight();
}

bool OpenScene(const Scene& scene, int width, int height, int zoom) {
    StartUpForFlight();
    EndGraphics();
    GW = width;
    GH = height;
    GGI = static_cast<uint8_t>(zoom);
    START = static_cast<uint8_t>(scene.mission);
    SCRON = 1;
    Count = 100;  // past the frame that opens the mission menu
    PAUSE = 0;    // as leaving the last flight left it
    SetFramePacing(false);
    SetTestClock(5000);
    SeedRnd(7);  // the same scene every run
    if (!OpenFlight()) return false;
    scene.place();
    for (int i = 0; i < kWarmUp; ++i) {
        AdvanceTestClock(kSceneFrameMs);
        FlightFrame();
    }
    return true;
}

SceneCpu RunSceneFrames(int frames) {
    SceneCpu cpu;
    const double all0 = ProcessCpuMs();
    for (int i = 0; i < frames; ++i) {
        AdvanceTestClock(kSceneFrameMs);
        const double t0 = ThreadCpuMs();
        FlightFrame();
        cpu.gameMs += ThreadCpuMs() - t0;
    }
    glFinish();  // every frame rendered, so the renderer's threads are counted in full
    cpu.allMs = ProcessCpuMs() - all0;
    return cpu;
}
