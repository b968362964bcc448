// The plane at rest on its wheels: entered by a start or after a landing, left by what the
// plane does.
#include "flight/view/rest_on_wheels.h"

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "flight/view/main_gear.h"
#include "flight/view/terrain_strip.h"
#include "game/arith.h"

namespace {

// s: a standing plane's main wheel bobs off the ground for less than this at any zoom step and
// frame step; clear of it for longer, the plane has left it. At the lowest zoom steps it moves
// a whole pixel of some 2-3 ft before it touches again, and where a zoom key puts a short
// body's underside line a pixel into the ground, the underside's lift hops the plane that
// high (clear 0.55 s at zoom step 3 with 50 ms frames). The tail wheel, lightly loaded, hangs
// clear longer after a bob, and an attitude tipped off the standing one tells a plane on its
// nose.
constexpr float kBob = 1;
// The attitude a plane stands at follows it at kSettleRate, as fast as a settle onto the wheels
// turns it; tipped further than kTipped off it at once, as no settle does, the plane no longer
// stands on its wheels.
constexpr float kTipped = 4;       // degrees
constexpr float kSettleRate = 30;  // degrees per second
// Nearly stopped on the ground this long, rising and sinking no faster than a standing plane
// bobs at any zoom and frame step, the plane's bounces after a landing have died down.
constexpr float kSettled = 1;        // s
constexpr float kBobSpeed = 5;       // ft/s
constexpr float kGravity = 32.174f;  // ft/s^2
// A start settles the plane from rest: it rises no more than the underside's lift off the
// ground may put it, and sinks no faster than a fall from rest, each within these.
constexpr float kStartRise = 1.5f;  // ft
constexpr float kStartSink = 2;     // ft/s

enum class Rest { None, Settling, Standing };
Rest rest = Rest::None;
float startY = 0;     // ft: where the start put the plane
float restX = 0;      // ft: where the plane stood a moment ago
float creep = 0;      // s since restX was taken, at rest
float since = 0;      // s since the start
float standing = 0;   // degrees: the attitude it stands at, following a settle
float throttle = 0;   // percent, as the rest began
float mainClear = 0;  // s since the main wheel or the underside last touched the ground
float tailClear = 0;  // s since the tail wheel or the underside last touched the ground
float stood = 0;      // s nearly stopped on the ground, out of rest

// A standing plane rocks on its wheels, and a braked one may creep down a slope by inches a
// second; rolled kCreep within a second, it moves along the ground. To come to rest it keeps
// within kStill of one place for a whole second.
constexpr float kCreep = 1;     // ft
constexpr float kStill = 0.5f;  // ft

double Rolled() {
    return std::fabs(std::remainder(static_cast<double>(XX[0]) - restX, kWorldLength));
}

// What the plane does that no rest survives.
bool Moving() {
    return !GearFullyDown() || !NearlyStopped() || Rolled() > kCreep || THROT[0] > throttle;
}

bool OnTheGround() {
    return mainClear < kBob;
}

// Follows the attitude the plane stands at as far as a settle moves it, and tells whether the
// plane has tipped beyond it.
bool Tipped() {
    const double off = std::remainder(static_cast<double>(RR[0]) - standing, 360.0);
    const double follow = kSettleRate * static_cast<double>(dT);
    standing = static_cast<float>(standing + std::clamp(off, -follow, follow));
    return std::fabs(off) > kTipped;
}

}  // namespace

void StartAtRest() {
    rest = GearFullyDown() && NearlyStopped() && YYd[0] == 0 ? Rest::Settling : Rest::None;
    startY = YY[0];
    restX = XX[0];
    since = 0;
    standing = RR[0];
    throttle = THROT[0];
    mainClear = tailClear = kSettled;  // not yet on the ground
    stood = 0;
}

void FollowRest() {
    const bool skid = TouchSkid != 0;
    mainClear = skid || TouchWheel != 0 ? 0 : mainClear + dT;
    tailClear = skid || TouchTail != 0 ? 0 : tailClear + dT;
    const bool tipped = Tipped();

    switch (rest) {
        case Rest::Settling: {
            // Coming down from the start's height onto the wheels as a plane let go there
            // does: no faster than it falls from rest, and no higher than the underside's
            // lift off the ground may put it.
            since += dT;
            const bool dropped =
                YY[0] < startY - kStartRise || YYd[0] > kGravity * since + kStartSink || tipped;
            if (Moving() || dropped) {
                rest = Rest::None;
            } else if (TouchWheel != 0 || TouchTail != 0 || skid) {
                rest = Rest::Standing;
                mainClear = 0;  // down on its wheels, whichever touched first
                creep = 0;
            }
            break;
        }
        case Rest::Standing:
            if (Moving() || !OnTheGround() || tipped) rest = Rest::None;
            creep += dT;
            if (creep >= 1) {  // a new second: rolled from where it stands now
                creep = 0;
                restX = XX[0];
            }
            break;
        case Rest::None: {
            // Standing still on its whole gear for a second: in one place, both wheels down
            // within the second (not on its nose), no longer rocking up and down.
            const bool still = !Moving() && Rolled() < kStill && OnTheGround() &&
                               tailClear < kSettled && std::fabs(YYd[0]) < kBobSpeed;
            stood = still ? stood + dT : 0;
            if (stood >= kSettled) {
                rest = Rest::Standing;
                throttle = THROT[0];
                creep = 0;
                restX = XX[0];
            }
            break;
        }
    }
    if (rest == Rest::None && stood == 0) {
        throttle = THROT[0];
        restX = XX[0];
        standing = RR[0];
    }
}

bool RestingOnWheels() {
    return rest != Rest::None;
}
