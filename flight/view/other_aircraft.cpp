// The other aircraft's branch of the aircraft pass.
#include "flight/view/other_aircraft.h"

#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/draw.h"

bool OtherAircraftInWindow(int p) {
    return YY[p] < 100.0f && XO[p] > -GW * 0.125f && XO[p] < 1.75f * GW;
}

void OtherAircraft(int p) {
    SetScale(GG, GG);
    if (!OtherAircraftInWindow(p)) return;
    // Inside its window the aircraft's picture, its layer and its hits come here.
}
