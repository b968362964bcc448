// The engine sounds of the aircraft pass.
#include "flight/view/engine_sounds.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/state.h"
#include "game/sounds.h"
#include "platform/audio.h"

float PlayerEngineVolume() {
    // Example: with YYd[0] = 0 and no TURBO the volume is 0.125. At YYd[0] = 1,000 and no TURBO it
    // reaches 0.
    return 0.125f * std::max(0.0f, 1.0f - 0.001f * YYd[0] + TURBO);
}

float OtherEngineVolume(float dxx) {
    return 0.125f * std::max(0.0f, 1.0f - 0.001f * std::fabs(dxx));
}

float EngineRate(float rpd) {
    // Example: 80 gives a rate of 1.
    return 0.0125f * rpd;
}

float OtherEnginePan(float dxx) {
    // Gives ±1 at ±1,000 ft, the edge of the range in which ChanTwo is set.
    return 0.001f * dxx;
}

void EngineSounds(int i) {
    if (Cont6 != 0) return;
    if (i == 0) {
        SetChannelVolume(ChanOne, PlayerEngineVolume());
        SetChannelRate(ChanOne, EngineRate(RPd[0]));
        // A throttle change of more than 3 since the last call restarts the channel. THRold is
        // updated on every call, so the change is measured between calls.
        if (std::fabs(THROT[0] - THRold[0]) > 3.0f) {
            ResumeChannel(ChanOne);
        } else if (THROT[0] < 1.0f && RPd[0] < 2.0f) {
            PauseChannel(ChanOne);
        }
        THRold[0] = THROT[0];
    } else if (std::fabs(DXX[i]) < 1000.0f) {
        SetChannelVolume(ChanTwo, OtherEngineVolume(DXX[i]));
        SetChannelRate(ChanTwo, EngineRate(RPd[i]));
        SetChannelPan(ChanTwo, OtherEnginePan(DXX[i]));
        // ChanTwo is only resumed here, never paused.
        if (PAUSE == 0 && CRASH == 0) ResumeChannel(ChanTwo);
    }
}
