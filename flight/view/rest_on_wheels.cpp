// The plane on its wheels: entered by a start or after a landing, left by what the plane does.
#include "flight/view/rest_on_wheels.h"

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/main_gear.h"
#include "flight/view/tail_wheel.h"
#include "flight/view/terrain_strip.h"
#include "game/arith.h"

namespace {

// s: a standing plane's main wheel bobs off the ground for less than this at any zoom step and
// frame step; clear of it for longer, the plane has left it. At the lowest zoom steps it moves
// a whole pixel of some 2-3 ft before it touches again, and where a zoom key puts a short
// body's underside line a pixel into the ground, the underside's lift hops the plane that
// high (clear 0.55 s at zoom step 3 with 50 ms frames).
constexpr float kBob = 1;
// A standing plane's main wheel hops over the ground by at most the pixel its contact test
// sees, the pixel a zoom key may put a short body's underside into the ground, and the
// underside's lift, with the settle onto the tail wheel: kHopPixels and kHop ft more. Higher,
// it has left the ground.
constexpr double kHopPixels = 2;
constexpr double kHop = 3;  // ft
// degrees: the plane's attitude off the one it stands at on its whole gear on the ground under
// its wheels. The wheels' pictures meet the ground's pixel rows some kStandBias nose down of
// the line under their discs (measured over the designs, the runway, slope and deck), and each
// stands within a pixel of its row: within kTipped and the angle of two pixels over the
// wheelbase, the plane is on its wheels; tipped further, it no longer stands on them.
constexpr double kStandBias = 3;
constexpr double kTipped = 5;
// On both wheels of its lowered gear this long, rising and sinking no faster than a standing
// plane bobs at any zoom and frame step, a plane's bounces after a landing have died down.
constexpr float kSettled = 1;        // s
constexpr float kBobSpeed = 5;       // ft/s
constexpr float kGravity = 32.174f;  // ft/s^2
// A start settles the plane from rest: it rises no more than the underside's lift off the
// ground may put it, and sinks no faster than a fall from rest, each within these.
constexpr float kStartRise = 1.5f;  // ft
constexpr float kStartSink = 2;     // ft/s
// The wheels' radii, ft: the main wheel's picture is 32 pixels across, the tail wheel's 12,
// at GG, 4 GG pixels a foot.
constexpr double kMainRadius = 4;
constexpr double kTailRadius = 1.5;

enum class Rest { None, Settling, OnWheels };
Rest rest = Rest::None;
float startY = 0;     // ft: where the start put the plane
float since = 0;      // s since the start
float mainClear = 0;  // s since the main wheel or the underside last touched the ground
float tailClear = 0;  // s since the tail wheel or the underside last touched the ground
float stood = 0;      // s on both wheels of the lowered gear, off them

struct Point {
    double x, y;  // ft, y down
};

// A wheel's hub in the world, ft, where the gear step placed it on the screen this frame
// (screen x, y and its depth), its spring at rest.
Point Hub(float x, float y, float depth) {
    return {XX[0] + (x - XO[0]) / static_cast<double>(GG_4),
            YY[0] + (y - YO[0]) / static_cast<double>(GG_4) - depth};
}

Point MainHub() {
    return Hub(XM, YM, YA);
}

// The ground under world x, ft below the sea line: the cell's tile through its centre at its
// slope.
double GroundAt(double x) {
    const int c = TerrainCell(x + 4);
    const double along = std::remainder(x - 8.0 * c, static_cast<double>(kWorldLength));
    return 0.25 * YT[c] + std::tan(RT[c] * kDegToRad) * along;
}

// ft: a wheel's gap over the ground under it, its spring at rest.
double Gap(Point hub, double radius) {
    return GroundAt(hub.x) - (hub.y + radius);
}

double MainGap() {
    return Gap(MainHub(), kMainRadius);
}

// Tipped when the two wheels' gaps over the ground under them, over the wheelbase, turn the
// plane further than kTipped nose up or down off kStandBias, and the two pixels within which
// each wheel stands on the ground's row.
bool Tipped() {
    const Point m = MainHub(), t = Hub(XR, YR, YB);
    const double wheelbase = std::fabs(m.x - t.x);
    const double tip =
        std::atan2(Gap(m, kMainRadius) - Gap(t, kTailRadius), wheelbase) * kRadToDeg + kStandBias;
    const double pixels = std::atan2(2 / GG_4, wheelbase) * kRadToDeg;
    return std::fabs(tip) > kTipped + pixels;
}

}  // namespace

void StartAtRest() {
    rest = GearFullyDown() && NearlyStopped() && YYd[0] == 0 ? Rest::Settling : Rest::None;
    startY = YY[0];
    since = 0;
    mainClear = tailClear = kSettled;  // not yet on the ground
    stood = 0;
}

void JudgeRest() {
    if (rest == Rest::None) return;
    const bool lifted =
        rest == Rest::OnWheels && (mainClear >= kBob || MainGap() > kHopPixels / GG_4 + kHop);
    if (!GearFullyDown() || Tipped() || lifted) {
        rest = Rest::None;
        stood = 0;
    }
}

void FollowRest() {
    const bool skid = TouchSkid != 0;
    mainClear = skid || TouchWheel != 0 ? 0 : mainClear + dT;
    tailClear = skid || TouchTail != 0 ? 0 : tailClear + dT;

    switch (rest) {
        case Rest::Settling: {
            // Coming down from the start's height onto the wheels as a plane let go there
            // does: no faster than it falls from rest, and no higher than the underside's
            // lift off the ground may put it.
            since += dT;
            const bool dropped =
                YY[0] < startY - kStartRise || YYd[0] > kGravity * since + kStartSink;
            if (dropped) {
                rest = Rest::None;
            } else if (TouchWheel != 0 || TouchTail != 0 || skid) {
                rest = Rest::OnWheels;
                mainClear = 0;  // down on its wheels, whichever touched first
            }
            break;
        }
        case Rest::None: {
            // On both wheels of its whole, lowered gear for a second, moving or not: the main
            // wheel on the ground, the tail wheel within the second (not on its nose), no
            // longer bouncing up and down.
            const bool onWheels = GearFullyDown() && !Tipped() && mainClear < kBob &&
                                  tailClear < kSettled && std::fabs(YYd[0]) < kBobSpeed;
            stood = onWheels ? stood + dT : 0;
            if (stood >= kSettled) {
                rest = Rest::OnWheels;
            }
            break;
        }
        case Rest::OnWheels:
            break;
    }
}

bool RestingOnWheels() {
    return rest != Rest::None;
}

bool StandsOn(float tileX) {
    // Ahead of the main wheel by more than half a cell, ground that meets the plane is ground
    // rising ahead of it. The underside line runs on some 10 ft behind the tail wheel, which
    // a nose-up plane rests on.
    const float ahead = XM > XR ? 1.0f : -1.0f;
    return RestingOnWheels() && ahead * (tileX - XM) < GG_16;
}
