// The opening of the world view: its working storage, drawing state and the screen positions
// of the other aircraft.
#include "flight/view/opening.h"

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/battleship.h"
#include "game/arith.h"
#include "game/settings.h"
#include "platform/draw.h"

float DXB[kFrameBalloons], DYB[kFrameBalloons], DDB[kFrameBalloons], DRB[kFrameBalloons];
float XBS = 0, RBS = 0, RFd = 0, RGd = 0;

void PlaceOtherAircraft() {
    const int last = std::min<int>(PLANS, kAircraft - 1);
    for (int p = 1; p <= last; ++p) {
        // From the player's screen position of the previous frame.
        XO[p] = XO[0] + GG_4 * DXX[p];
        YO[p] = YO[0] + GG_4 * DYY[p];
        if (DOWN[p] == 0 && std::fabs(DXX[p]) < 5280 && std::fabs(DYY[p]) < 2640 && DDD[p] < 5280)
            NEAR = 1;
        if (Cont15 == 5) WrapFar(p);
    }
}

void WorldViewOpening() {
    std::fill(std::begin(DXB), std::end(DXB), 0.0f);
    std::fill(std::begin(DYB), std::end(DYB), 0.0f);
    std::fill(std::begin(DDB), std::end(DDB), 0.0f);
    std::fill(std::begin(DRB), std::end(DRB), 0.0f);
    XBS = RBS = RFd = RGd = 0;
    ShipFound = 0;

    SetViewport(0, 0, GW, WorldViewRows());
    SetScreenFocus(0, 0);
    SetZoom(1);
    SetAlpha(0.95f);
    PlaceOtherAircraft();
}
