// The frame clock: the time step of the next frame, the FPS figure, the frame count and phases.
#include "flight/frame_clock.h"

#include <algorithm>

#include "flight/state_flags.h"
#include "game/arith.h"
#include "game/frame_count.h"
#include "platform/clock.h"

// dT is the gap between two clock readings held to 2-50 ms, so a 300 ms stall still gives a step
// of only 0.05 s.
int32_t Tlast = 0;
int32_t Tmsec = 0;
float dT = 0.0f;
float TT = 0.0f;
int32_t Tfps = 0;
int32_t CntFR = 0;
std::string FPS;
uint8_t Cont6 = 0;
uint8_t Cont15 = 0;

void FrameClock() {
    Tlast = Tmsec;
    Tmsec = MilliSecs();
    const int32_t d = std::clamp(WrapDiff(Tmsec, Tlast), 2, 50);
    dT = static_cast<float>(d * 0.001);
    TT += dT;

    const int64_t sinceFps = WrapDiff(Tmsec, Tfps);
    // FPS is renewed once the clock has moved more than 999 ms either way from Tfps; a count of 59
    // is shown as 60.
    if (sinceFps > 999 || sinceFps < -999) {
        if (CntFR == 59) CntFR = 60;
        FPS = std::to_string(CntFR);
        Tfps = Tmsec;
        CntFR = 0;
    } else {
        CntFR = WrapIncrement(CntFR);
    }

    Count = WrapIncrement(Count);
    if (Count == 33) {
        MENUS = 1;
        PAUSE = 1;
    }

    Cont6 = Cont6 < 6 ? Cont6 + 1 : 0;
    Cont15 = Cont15 < 15 ? Cont15 + 1 : 0;
}
