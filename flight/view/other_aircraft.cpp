// The other aircraft's branch of the aircraft pass: its picture and the hits it takes from
// the battleship's tracer and the player's gun line.
#include "flight/view/other_aircraft.h"

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/body_layer.h"
#include "flight/view/hits.h"
#include "flight/view/player_aircraft.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/random.h"

bool OtherAircraftInWindow(int p) {
    return YY[p] < 100.0f && XO[p] > -GW * 0.125f && XO[p] < 1.75f * GW;
}

bool OtherAircraftCaught() {
    if (Cont6 != 4 || BUMP != 0 || FlightHeld()) return false;
    if (!CollideImage(AirPlane, 0, 0, 0, kTracerLayer, 0).empty()) return true;
    return FIRE[0] != 0 && !CollideImage(AirPlane, 0, 0, 0, kGunLineLayer, 0).empty();
}

void OtherAircraft(int p) {
    SetScale(GG, GG);
    if (!OtherAircraftInWindow(p)) return;
    DrawImage(AirPlane, 0, 0, 0);
    if (!OtherAircraftCaught()) return;
    // Counted and scored, but only the aimed hits of the gun pass shoot it down.
    PlaySound(Popping, ChanFour);
    SCORE += 5;
    CountHit(p);
    RR[p] += static_cast<float>(Rand(-2, 2));
}
