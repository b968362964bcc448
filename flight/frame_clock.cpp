#include "flight/frame_clock.h"

#include <algorithm>

#include "flight/state_flags.h"
#include "platform/clock.h"

int32_t Tlast = 0;
int32_t Tmsec = 0;
float dT = 0.0f;
float TT = 0.0f;
int32_t Tfps = 0;
int32_t CntFR = 0;
std::string FPS;
int32_t Count = 0;
uint8_t Cont6 = 0;
uint8_t Cont15 = 0;

namespace {

// b - a of two readings of the wrapping clock, as a signed 32-bit difference.
int32_t ClockDiff(int32_t b, int32_t a) {
    return static_cast<int32_t>(static_cast<uint32_t>(b) - static_cast<uint32_t>(a));
}

// n + 1, wrapping as an unsigned count rather than overflowing.
int32_t Next(int32_t n) {
    return static_cast<int32_t>(static_cast<uint32_t>(n) + 1u);
}

}  // namespace

void FrameClock() {
    Tlast = Tmsec;
    Tmsec = MilliSecs();
    const int32_t d = std::clamp(ClockDiff(Tmsec, Tlast), 2, 50);
    dT = static_cast<float>(d * 0.001);
    TT += dT;

    const int64_t sinceFps = ClockDiff(Tmsec, Tfps);
    if (sinceFps > 999 || sinceFps < -999) {
        if (CntFR == 59) CntFR = 60;
        FPS = std::to_string(CntFR);
        Tfps = Tmsec;
        CntFR = 0;
    } else {
        CntFR = Next(CntFR);
    }

    Count = Next(Count);
    if (Count == 33) {
        MENUS = 1;
        PAUSE = 1;
    }

    Cont6 = Cont6 < 6 ? Cont6 + 1 : 0;
    Cont15 = Cont15 < 15 ? Cont15 + 1 : 0;
}
