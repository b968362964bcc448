// Game state for flight tests that need no display: the start-up defaults and arrays, the
// scales of a 1920 x 1080 screen, the standard design, and an open sea over every cell.
#pragma once

#include "flight/frame_loop.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/input.h"

inline void ResetFlightOverOpenSea() {
    SettingsDefaults();
    CreateGameArrays();
    CreateMoreGameArrays();
    GW = 1920;
    GH = 1080;
    ScreenSizes();
    GainAdjust();
    Variables();
    for (int c = 0; c < kTerrainCells; ++c) {
        YT[c] = 300;
        RT[c] = 0;
    }
    FlushKeys();
}
