// Crash handling: on the first crash frame the score message and the sounds, on every crash
// frame the slowing wreck and the banner.
#include "flight/overlay/crash_plane.h"

#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/overlay/overlay_draw.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/clock.h"

void CrashPlane() {
    if (CRASH == 1) {
        if (DOWN[0] == 0)
            ScoreMSG = "PLANE CRASH -80";
        else if (BUMP != 0)
            ScoreMSG = "COLLISION   0";
        PauseChannel(ChanOne);
        PauseChannel(ChanTwo);
        PlaySound(CrashSnd, ChanSeven);
        Delay(50);
        PlaySound(Explode, ChanFive);
    }
    CRASH = 2;

    // The wreck slows at 30 ft/s^2 on each axis.
    XXd[0] = static_cast<float>(XXd[0] - 30.0 * Sgn(XXd[0]) * dT);
    YYd[0] = static_cast<float>(YYd[0] - 30.0 * Sgn(YYd[0]) * dT);
    const double ax = static_cast<double>(XXd[0]) + XWd, ay = static_cast<double>(YYd[0]) + YWd;
    XAd[0] = static_cast<float>(std::sqrt(ax * ax + ay * ay));

    DrawBanner(" CRASH ", 255, 10, 10, 132, 2, -152);
}
