// The aircraft pass: set-up, colour and pointer line of each aircraft, then its branch and
// the steps every aircraft takes.
#include "flight/view/aircraft_pass.h"

#include <algorithm>

#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/body_layer.h"
#include "flight/view/edge_marker.h"
#include "flight/view/engine_sounds.h"
#include "flight/view/hit_counter.h"
#include "flight/view/other_aircraft.h"
#include "flight/view/player_aircraft.h"
#include "flight/view/propeller.h"
#include "flight/view/tail_planes.h"
#include "flight/view/view_edge.h"
#include "game/settings.h"
#include "platform/draw.h"

bool OutsideWorldView(int p) {
    return OffWorldView(DXX[p], DYY[p]);
}

bool PointerLine(int p) {
    if (VISU == 0) return false;
    SetAlpha(0.375f);
    if (!(DDD[p] < 5280.0f && DOWN[p] == 0)) return false;
    SetRotation(180.0f - DRR[p]);
    DrawLine(0, 0, 4.0f * DDD[p], 0);
    return OutsideWorldView(p);
}

void AircraftPass() {
    SetLineWidth(GG_025);
    const int last = std::min<int>(PLANS, kAircraft - 1);
    for (int p = 0; p <= last; ++p) {
        SetScale(GG, GG);
        SetOrigin(XO[0], YO[0]);
        if (p == 0) {
            SetColor(20, 20, 220);
        } else {
            SetColor(220, 20, 20);
            if (PointerLine(p)) EdgeMarker(p);
        }
        // The aircraft's own place; its rotation stands for the whole turn.
        SetOrigin(XO[p], YO[p]);
        SetAlpha(0.875f);
        SetRotation(RR[p]);
        if (p == 0) {
            PlayerAircraft();
            PlayerBodyLayer();
        } else {
            OtherAircraft(p);
        }
        HitCounter(p);
        Propeller(p);
        EngineSounds(p);
        TailPlanes(p);
    }
}
