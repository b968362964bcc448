// Elevator, angles of attack, stall, lift, drag and thrust of one aircraft.
#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "platform/random.h"

namespace {

// The player's elevator follows the command, turned over when inverted; damage and flutter
// act on it, and a lost engine or propeller holds the throttle at 0.
void PlayerElevator() {
    RE[0] = static_cast<float>(static_cast<double>(REC[0]) * UPDN[0] -
                               Limits(0.375f, static_cast<float>(0.5 * RRd[0])));
    if (NOELEV != 0) {
        RE[0] = static_cast<float>(-5 * UPDN[0]);
        REC[0] = static_cast<float>(-5 * UPDN[0]);
    }
    if (XAd[0] > 590) RE[0] = RE[0] + static_cast<float>(Rand(-40, 40));
    if (NOPROP != 0 || NOENGN != 0) THROT[0] = 0;
}

// A computer pilot's command raises the nose; vertical speed and pitch rate damp it.
void OtherElevator(int i) {
    RE[i] = static_cast<float>(-static_cast<double>(REC[i]) -
                               Limits(20.0f, static_cast<float>(0.25 * YYd[i] + 0.5 * RRd[i])));
    UPDN[i] = 1;
}

}  // namespace

void AeroForces(int i) {
    const bool player = i == 0;
    const double P = player ? 1.0 : 0.0;
    if (player)
        PlayerElevator();
    else
        OtherElevator(i);

    // Angles of attack; past 90.1 degrees the air meets the aircraft tail first.
    const double d = static_cast<double>(RR[i]) - RA[i];
    if (std::fabs(d) < 90.1f) {
        AOA[i] = Limits(60.0f, static_cast<float>(d));
        AOAT[i] = RE[i] - AOA[i];
        if (player) AOAF = static_cast<float>(static_cast<double>(RF[0]) * UPDN[0] - AOA[0]);
    } else {
        const double s = d > 0 ? 1.0 : -1.0;
        AOA[i] = Limits(60.0f, static_cast<float>(180.0 * s - d));
        AOAT[i] = AOA[i] - RE[i];
        if (player) AOAF = static_cast<float>(AOA[0] - static_cast<double>(RF[0]) * UPDN[0]);
    }

    STALL[i] = YHT[i] > 20 && XAd[i] > 8 && std::fabs(AOA[i]) > 18 ? 1 : 0;

    const double q = QDYN[i];
    const double aoa = AOA[i];
    if (STALL[i] == 0) {
        // Ground effect; under the surface the height counts as 0.
        const double ground = 1.0 + 1.0 / (10.0 + std::max(0.0, static_cast<double>(YHT[i])));
        LIFTW[i] = static_cast<float>(CL * q * (AW[i] * (aoa - 1.5 * UPDN[i]) + P * AF[i] * AOAF) *
                                      ground);
        LIFTT[i] =
            static_cast<float>(CL * q * (AT[i] * aoa - static_cast<double>(AE[i]) * AOAT[i]));
        DRAG[i] = static_cast<float>(DG[i] * q * (1.0 + 0.0178f * aoa * aoa) *
                                     (1.0 + 0.07f * P * RF[0]) * (1.0 + 0.1f * P * GEARS));
    } else {
        const double s = std::sin(aoa * kDegToRad);
        LIFTW[i] = static_cast<float>(CD[i] * q * (static_cast<double>(AW[i]) + AF[i]) * s);
        LIFTT[i] = static_cast<float>(CD[i] * q * (static_cast<double>(AT[i]) + AE[i]) * s);
        DRAG[i] = static_cast<float>(
            0.2f * CD[i] * q *
            (static_cast<double>(AW[i]) + AF[i] + static_cast<double>(AT[i]) + AE[i]) *
            std::cos(aoa * kDegToRad));
    }

    THRUST[i] = static_cast<float>(static_cast<double>(DP[i]) * SIGMA[i] * THROT[i] *
                                   (1.0 + 0.5 * P * TURBO));
}
