// The gun pass: aimed hits between the player and the other aircraft, and the tracers.
#include "flight/view/gun_pass.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "flight/view/hits.h"
#include "flight/view/tracers.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/random.h"

double AimError(float attitude, float direction) {
    const double e = static_cast<double>(attitude) - direction;
    return e - 360.0 * std::floor((e + 180.0) / 360.0);
}

bool InLineOfFire(float attitude, float direction, float distance) {
    return distance < 800.0f && std::fabs(AimError(attitude, direction) * distance) < 429.0;
}

Engagement Engage(int p) {
    if (Cont6 != 4 || DOWN[p] != 0) return Engagement::Idle;
    if (p == 0 || DOWN[0] != 0) return Engagement::NoAim;
    // The line from the player to p points at 180 - DRR, the line from p to the player at -DRR.
    if (InLineOfFire(RR[0], 180.0f - DRR[p], DDD[p])) return Engagement::PlayerAims;
    if (InLineOfFire(RR[p], -DRR[p], DDD[p])) return Engagement::EnemyAims;
    return Engagement::NoAim;
}

void PlayerHitsAircraft(int p) {
    PlaySound(Popping, ChanFour);
    SCORE += 5;
    CountHit(p);
    if (HITS[p] % 6 > 2) {  // three hits in six knock the nose up and lift the aircraft
        RRd[p] -= 32;
        YYd[p] -= 6;
    }
    if (HITS[p] > 24) {
        DOWN[p] = 1;
        THROT[p] = 0;
        PlaySound(Explode, ChanFive);
        ScoreMSG = "ENEMY DOWN +80";
    }
    RR[p] += static_cast<float>(Rand(-4, 4));
}

void AircraftHitsPlayer(int p) {
    FIRE[p] = 1;
    PlayerTakesHit(true, 2);
}

void GunPass() {
    if (OPTS <= 1) return;
    if (CRASH != 0 || FlightHeld()) return;
    const int last = std::min<int>(PLANS, kAircraft - 1);
    for (int p = 0; p <= last; ++p) {
        const Engagement e = Engage(p);
        if (e != Engagement::Idle) {
            if (e == Engagement::PlayerAims && FIRE[0] != 0) PlayerHitsAircraft(p);
            if (e == Engagement::EnemyAims) AircraftHitsPlayer(p);
            FireTracer(p);
        }
        TracerFlight(p);
    }
}
