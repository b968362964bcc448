// A flight opened for graphical tests: the game display and the first flight of a mission.
#pragma once

#include <cstdint>

#include "app/startup.h"
#include "flight/frame_loop.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/graphics.h"

// Start-up (its preamble once per process), then the settings of the first flight of the
// mission on a 1024 x 768 display with the clock frozen at startMs and no waiting in Flip.
inline void PrepareTestFlight(int mission, int32_t startMs) {
    StartUpPreamble();
    CompleteStartUp();
    GW = 1024;
    GH = 768;
    START = static_cast<uint8_t>(mission);
    Count = 0;
    QUITS = 0;
    SetFramePacing(false);
    SetTestClock(startMs);
}

// The same, and the flight opened.
inline bool OpenTestFlight(int mission, int32_t startMs) {
    PrepareTestFlight(mission, startMs);
    return OpenFlight();
}
