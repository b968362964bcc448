// The flight-model step: ground forces, wind, then for each aircraft in play its computer
// pilot, forces and integration, and last the world wrap.
#include "flight/dynamics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"

float YAd = 0, YBd = 0, YAshare = 1;
int32_t JL = 0;
float FR = 0, FB = 0, RM = 0;
uint8_t NEAR = 0;

float SIGMA[kAircraft], QDYN[kAircraft], AOA[kAircraft], AOAT[kAircraft];
float LIFTW[kAircraft], LIFTT[kAircraft], DRAG[kAircraft], THRUST[kAircraft];
float XXdd[kAircraft], YYdd[kAircraft], RRdd[kAircraft], RPdd[kAircraft];
float RAlast[kAircraft], dRA[kAircraft];
float AOAF = 0;

namespace {

// The terrain cell under the player as the world view left it, held to the arrays.
int GroundCell() {
    return JL >= 0 && JL < kTerrainCells ? JL : 0;
}

void ClearStepValues() {
    for (float* a :
         {SIGMA, QDYN, AOA, AOAT, LIFTW, LIFTT, DRAG, THRUST, XXdd, YYdd, RRdd, RPdd, RAlast, dRA})
        std::memset(a, 0, sizeof(float) * kAircraft);
    AOAF = 0;
}

}  // namespace

void AircraftStep(int i) {
    const double dt = dT;
    const double P = i == 0 ? 1.0 : 0.0;

    // Head: air density, dynamic pressure and the attitude as the step begins.
    SIGMA[i] = static_cast<float>(1.0 + std::min(0.0, 2.085e-5f * static_cast<double>(YY[i])));
    QDYN[i] = static_cast<float>(static_cast<double>(RHOH[i]) * SIGMA[i] * XAd[i] * XAd[i]);
    Sin_RR[i] = static_cast<float>(std::sin(RR[i] * kDegToRad));
    Cos_RR[i] = static_cast<float>(std::cos(RR[i] * kDegToRad));

    if (i != 0 && DOWN[i] == 0 && Cont6 == 0) ComputerPilot(i);
    AeroForces(i);

    // The ground forces act on the player's plane alone, along the slope under it.
    const double slope = RT[GroundCell()] * kDegToRad;
    const double normal = static_cast<double>(FM) + FR;
    const double along = static_cast<double>(THRUST[i]) - DRAG[i];

    // Motion along x, with the player's standstill rule before the position moves.
    XXdd[i] = static_cast<float>(MPI[i] *
                                 (along * Cos_RR[i] - static_cast<double>(LIFTW[i]) * Sin_RR[i] -
                                  P * (static_cast<double>(FB) + FC - normal * std::sin(slope))));
    XXd[i] = static_cast<float>(XXd[i] + static_cast<double>(XXdd[i]) * dt);
    if (i == 0 && YHT[0] < 4 && std::fabs(XXd[0]) < 0.1f) XXd[0] = 0;
    XX[i] = static_cast<float>(XX[i] + static_cast<double>(XXd[i]) * dt);

    // Motion along y, positive downwards.
    YYdd[i] = static_cast<float>(MPI[i] * (static_cast<double>(MPG[i]) + along * Sin_RR[i] +
                                           static_cast<double>(LIFTW[i]) * Cos_RR[i] -
                                           P * (normal * std::cos(slope) - 0.5 * std::fabs(FC))));
    YYd[i] = static_cast<float>(YYd[i] + static_cast<double>(YYdd[i]) * dt);
    YY[i] = static_cast<float>(YY[i] + static_cast<double>(YYd[i]) * dt);

    // Where the aircraft lies from the player's plane, moved already in this step.
    if (i != 0) {
        const double dx = static_cast<double>(XX[i]) - XX[0];
        const double dy = static_cast<double>(YY[i]) - YY[0];
        DXX[i] = static_cast<float>(dx);
        DYY[i] = static_cast<float>(dy);
        DRR[i] = static_cast<float>(
            std::atan2(static_cast<double>(DYY[i]), -static_cast<double>(DXX[i])) / kDegToRad);
        DDD[i] = static_cast<float>(
            std::sqrt(static_cast<double>(DXX[i]) * DXX[i] + static_cast<double>(DYY[i]) * DYY[i]));
    }

    // Pitch: tail lift, rate damping and the moment against the angle of attack.
    double moment = -static_cast<double>(LR[i]) * LIFTT[i] - 0.5 * CR[i] * RRd[i] -
                    15.0 * CL * QDYN[i] * AOA[i] * LR[i];
    if (i == 0)
        moment += 5.0 * FB + 2.0 * FC + static_cast<double>(LR[0]) * FR * UPDN[0] -
                  static_cast<double>(LM[0]) * FM * UPDN[0];
    RRdd[i] = static_cast<float>(JPI[i] * moment);
    RRd[i] = static_cast<float>(RRd[i] + static_cast<double>(RRdd[i]) * dt);
    RR[i] = static_cast<float>(RR[i] + static_cast<double>(RRd[i]) * dt);
    if (i == 0) RRA = static_cast<float>(RRA + static_cast<double>(RRd[0]) * UPDN[0] * dt);

    // Propeller: settles where 0.006897562 RPd^2 + 0.675 equals the throttle.
    const double rpd = RPd[i];
    RPdd[i] = Limits(
        20.0f, static_cast<float>(2.0 * (THROT[i] - 0.006897562f * rpd * rpd - 0.675f * Sgn(rpd))));
    RPd[i] = static_cast<float>(std::max(0.0, rpd + static_cast<double>(RPdd[i]) * dt));
    RP[i] = static_cast<float>(RP[i] + static_cast<double>(RPd[i]) * dt);

    // Airspeed and flight path through the moving air.
    const double ax = static_cast<double>(XXd[i]) + XWd;
    const double ay = static_cast<double>(YYd[i]) + YWd;
    XAd[i] = static_cast<float>(std::sqrt(ax * ax + ay * ay));
    RAlast[i] = RA[i];
    RA[i] = static_cast<float>(std::atan2(ay, ax) / kDegToRad);
    dRA[i] = RAlast[i] - RA[i];

    // The attitude follows the path across its jump at -x, and stays within +-270.
    if (XAd[i] > 3 && std::fabs(dRA[i]) > 250)
        RR[i] = static_cast<float>(RR[i] - 360 * Sgn(dRA[i]));
    if (std::fabs(RR[i]) > 270) RR[i] = static_cast<float>(RR[i] - 360 * Sgn(RR[i]));
}

void WorldWrap() {
    const int last = std::min<int>(PLANS, kAircraft - 1);
    if (XX[0] < 0)
        for (int j = 0; j <= last; ++j) XX[j] = XX[j] + kWorldLength;
    if (XX[0] > kWorldLength)
        for (int j = 0; j <= last; ++j) XX[j] = XX[j] - kWorldLength;
    OCEAN = XX[0] > 42240.0f && XX[0] < 126720.0f ? 1 : 0;
}

void WrapFar(int p) {
    const double d = static_cast<double>(XX[p]) - XX[0];
    if (d > 84480.0)
        XX[p] = XX[p] - kWorldLength;
    else if (d < -84480.0)
        XX[p] = XX[p] + kWorldLength;
}

void Dynamics() {
    ClearStepValues();
    WheelForces();
    Wind();
    const int last = std::min<int>(PLANS, kAircraft - 1);
    for (int i = 0; i <= last; ++i) AircraftStep(i);
    WorldWrap();
}
