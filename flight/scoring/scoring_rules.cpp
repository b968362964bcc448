// The scoring rules: take-off, landing, loop, stall, over-speed, fuel and touchdown load.
#include "flight/scoring/scoring_rules.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scoring/score_message.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/frame_count.h"

float FMA = 0;
float FMmax = 0;

namespace {

// Counts since a judgement stamped with Count, across the counter's wrap.
int32_t Since(int32_t stamp) {
    return WrapDiff(Count, stamp);
}

// The message for the surface the plane leaves or stops on: rough after sand or grass, the
// carrier in the carrier course's ocean zone, else a runway (the whole atoll course counts).
const char* BySurface(const char* rough, const char* runway, const char* carrier) {
    if (DIRT != 0) return rough;
    return OCEAN == 0 || OPTS == 1 ? runway : carrier;
}

void TakeOffAndLanding() {
    const float h = 75.0f + 75.0f * OCEAN;  // higher over the ocean zone's deck and atoll
    if (STOPT != 0 && std::fabs(XAd[0] - XWd) > 20 && YHT[0] > h) {
        PostScore(BySurface("ROUGH TAKEOFF +20", "RUNWAY TAKEOFF +30", "CARRIER TAKEOFF +40"));
        DIRT = 0;
        STOPT = 0;
    }
    // A landing counts once the plane has nearly stopped on its main wheels.
    if (STOPT == 0 && std::fabs(XXd[0]) < 4 && FM > 10) {
        PostScore(BySurface("ROUGH LANDING +30", "RUNWAY LANDING +40", "CARRIER LANDING +60"));
        DIRT = 0;
        STOPT = 1;
    }
    if (STOPT != 0 && YHT[0] > h) STOPT = 0;  // left the ground too slowly to score
    if (YHT[0] > 100)
        DIRT = 0;
    else
        CntFU = Count;  // the fuel interval runs only while the plane stays up
}

// 300 degrees of pitch one way since the start or the last loop; inverted flight moves the
// reference by half a turn.
void Loop() {
    const float l = UPDN[0] < 0 ? RRA + 180 : RRA;
    if (l < -300) {
        PostScore("FORWARD LOOP +30");
        RRA += 360;
    } else if (l > 300) {
        PostScore("REVERSE LOOP +40");
        RRA -= 360;
    }
}

void Stall() {
    if (STALL[0] == 0 || Since(CntST) <= 1200) return;
    if (YHT[0] > 1000)
        PostScore("HIGH STALL -10");
    else if (YHT[0] > 20)
        PostScore("LOW STALL -30");
    CntST = Count;
}

void OverSpeed() {
    if (XAd[0] <= 300 || Since(CntSP) <= 800) return;
    if (XAd[0] > 590) {
        PostScore("FLUTTER SPEED -50");
    } else if (XAd[0] > 507) {
        if (FLAPS > 10) PostScore("FLAP STRESS -30");
        if (GEARS != 0) PostScore("GEAR STRESS -20");
    } else if (XAd[0] > 338) {
        if (FLAPS > 10) PostScore("FLAP STRESS -15");
        if (GEARS != 0) PostScore("GEAR STRESS -10");
    } else {
        return;  // fast, but not yet judged
    }
    CntSP = Count;
}

void Fuel() {
    if (THROT[0] > 3 && THROT[0] < 52 && YHT[0] > 25) {
        if (Since(CntFU) > 5000) {
            PostScore("FUEL SAVING +10");
            CntFU = Count;
        }
    } else if (THROT[0] > 92 && YHT[0] > 25 && Since(CntFU) > 3000) {
        PostScore("FUEL GUZZLING -10");
        CntFU = Count;
    }
}

// The main gear's load smoothed over frames; a peak is judged once it has passed.
void TouchdownLoad() {
    FMA = 0.75f * FMA + 0.25f * FM;
    if (FMA <= 16000 || Since(CntBU) <= 500) return;
    FMmax = std::max(FMmax, FMA);
    if (FMmax - FMA <= 200) return;  // still near its peak
    if (GEARS != 0 && FMmax > 45000) {
        PostScore("GEAR GONE -30");
        NOGEAR = 1;
        ContD = 1;
        GEARS = 0;
    } else if (FMmax > 50000) {
        PostScore("HARD BUMP -20");
    } else if (FMmax > 37500) {
        PostScore("SOFT BUMP -10");
    }
    if (!ScoreMSG.empty()) {
        FMmax = 0;
        CntBU = Count;
    }
}

}  // namespace

void ScoringRules() {
    if (!ScoreMSG.empty() || CRASH != 0 || PAUSE != 0) return;
    if (Cont6 == 5) {
        TakeOffAndLanding();
        Loop();
        Stall();
        OverSpeed();
        Fuel();
    }
    TouchdownLoad();
}
