// The computer pilots: on one frame in seven each other aircraft chases the player's plane
// or cruises at a height of its own, and keeps clear of the ground and the carrier.
#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/state.h"
#include "game/arith.h"

namespace {

double Flag(bool b) {
    return b ? 1.0 : 0.0;
}

}  // namespace

void ComputerPilot(int i) {
    const int k = TerrainCell(XX[i]);
    YHT[i] = HeightAboveSurface(k, YY[i]);
    const double yht = YHT[i];
    const double rr = RR[i];
    const double ahead = static_cast<double>(XX[0]) - XX[i];

    double rec;
    if (XX[0] > XX[i] && ahead < 15640.0 && DOWN[0] == 0) {
        // Chase: close to 200 ft behind the player, at the player's height but not below 120.
        THROT[i] = static_cast<float>(
            std::max(20.0, std::min(99.0, THROT[i] + Sgn(ahead - 200.0) +
                                              0.1f * Flag(ahead < 1564.0) *
                                                  (static_cast<double>(XXd[0]) - XXd[i]) -
                                              1.25 * Flag(rr < -2) * rr)));
        YHTS[i] = Int(std::max(120.0, static_cast<double>(YHT[0])));
        rec = std::max(-15.0, std::min(30.0, 0.1875 * REC[i] + 0.25 * (YHTS[i] - yht)));
    } else {
        // Cruise at 175 + 25 i ft, throttle from the pitch attitude alone.
        THROT[i] = static_cast<float>(std::max(40.0, std::min(80.0, 50.0 - 1.25 * rr)));
        YHTS[i] = 175 + 25 * i;
        rec = std::max(-5.0, std::min(25.0, 0.1875 * REC[i] + 0.5 * (YHTS[i] - yht) -
                                                4.0 * Flag(rr < -45) + Flag(rr > 10)));
    }
    REC[i] = static_cast<float>(rec);

    // Terrain avoidance: more nose-up the lower, the faster sinking, the steeper the dive.
    if (yht > 0 && yht < 170)
        REC[i] =
            static_cast<float>(REC[i] + 0.325f * (170.0 - yht) + 0.325f * YYd[i] + (rr - RT[k]));
    // Pull up short of the carrier.
    if (XX[i] > 80000.0f && XX[i] < 84000.0f && yht < 300)
        REC[i] = static_cast<float>(REC[i] + 0.625 * (300.0 - yht));
}
