// The aircraft parameters from the design, and the start of a mission: the common reset, the
// mission's row, then the common tail with the aircraft in play, the balloons and the
// terrain-following start heights.
#include "flight/missions.h"

#include <cmath>

#include "flight/controls.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/scales.h"
#include "flight/scoring/scoring_rules.h"
#include "flight/state.h"
#include "flight/view/main_gear.h"
#include "flight/view/rest_on_wheels.h"
#include "game/arith.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"

float CL = 0, MBM = 0, JBM = 0, MPG0 = 0, JPG0 = 0;
uint8_t PW = 0, PT = 0, PB = 0, PE = 0;

std::string ScoreMSG;
int32_t ScorX = 0;

int32_t CntSP = 0, CntFU = 0, CntST = 0, CntBU = 0, CntTU = 0;
uint8_t ContD = 0, ContS = 0, ContT = 0;
int32_t ContB = 0;

uint8_t SCRAPE = 0, NODAMG = 0, ColProp = 0, STOPT = 0, BUMP = 0, BOOMB = 0;
int32_t XBURST = 0;

float YOV = 0;
int32_t Xman = 0, Yman = 0, Xflp = 0, Yflp = 0, Xpro = 0, Ypro = 0;
float RG = 0, RB = 0;
int32_t RANG = 0;
float RRA = 0, FM = 0, FC = 0;

float YOGS = 0, RMd = 0, RH = 0, YA = 0, YB = 0, GD = 0;

void Variables() {
    CL = 0.15f;
    for (int i = 0; i < kAircraft; ++i) {
        if (i == 0) {
            PE = PE0;
            PB = static_cast<uint8_t>(PB0 * 1.1);  // the body enters 10 % longer than drawn
            PW = PW0;
            PT = PT0;
        } else {
            PW = PT = PB = PE = 100;  // the other aircraft always fly the standard design
        }
        const double k = (i == 0 && WINGS > 1) ? 1.0 : 0.0;
        const double w2 = PW * PW / 10000.0, t2 = PT * PT / 10000.0, b2 = PB * PB / 10000.0;
        const double b = PB / 100.0, e = PE / 100.0;

        RHOH[i] = 0.001188f;
        DP[i] = static_cast<float>(PE * 25 / 100.0);
        CD[i] = static_cast<float>(1.17f * w2 * (1 + 0.5 * k));
        DG[i] = static_cast<float>(11.47f * (0.5 + 0.5 * w2 * (1 + 0.75 * k)));
        CR[i] = static_cast<float>(800 * t2 * b);
        AW[i] = static_cast<float>(236 * w2 * (1 + 0.5 * k));
        AF[i] = static_cast<float>(24 * w2);
        AE[i] = static_cast<float>(32 * t2);
        AT[i] = static_cast<float>(48 * t2 + AE[i]);
        LM[i] = 4;
        LR[i] = static_cast<float>(PB * 20 / 100.0);
        MPG[i] = static_cast<float>(5000 * (0.6f + 0.4f * w2 * (1 + 0.2f * k)) *
                                    (0.85f + 0.15f * t2) * (0.88f + 0.12f * b) * (0.7f + 0.3f * e));
        JPG[i] = static_cast<float>(150000 * (0.9f + 0.1f * w2 * (1 + 0.2f * k)) *
                                    (0.7f + 0.3f * t2) * (0.8f + 0.2f * b2) * (0.75f + 0.25f * e));
        MBM = 2000;
        JBM = 40000;
        if (i > 0) {
            MPI[i] = static_cast<float>(double(32.174f) / MPG[i] * 1.125f);
            JPI[i] = static_cast<float>(double(32.174f) / JPG[i] * 1.125f);
        }
    }
    MPG0 = MPG[0];
    JPG0 = JPG[0];
}

namespace {

// Scoring timers, flags and the player's start defaults: a plane standing on the ground.
void ResetFlight() {
    CntSP = WrapDiff(Count, 1000);  // an over-speed message may come at once
    CntFU = CntST = CntBU = Count;
    FMA = FMmax = 0;  // a hard landing that ended the last flight is not judged again
    CntTU = 0;
    ContD = ContS = ContT = 0;
    ContB = 0;

    MENUS = CNTRL = CATPUL = TURBO = 0;
    GEARS = 1;
    FLAPS = TAILH = CRASH = SCRAPE = NODAMG = 0;
    NOPROP = NOGEAR = NOFLAP = NOENGN = NOELEV = 0;
    ColProp = STOPT = BRAKE = BUMP = DIRT = BOMBS = BOOMB = 0;
    XBURST = 0;

    THROT[0] = 0;
    RHOH[0] = 0.001188f;
    XO[0] = XOL;
    YO[0] = YOB;
    YHTS[1] = 225;
    YHTS[2] = 250;
    YHTS[3] = 275;
    YOV = YOT;
    // The view's first frame places the plane from YOA and YOG as the last frame left them;
    // a flight started from the menu would otherwise draw it at the last flight's row, on a
    // deck start inside the hull and against the barrier. Every flight starts as the first.
    YOA = YOG = 0;
    Xman = Yman = Xflp = Yflp = Xpro = Ypro = 0;
    RG = -93;
    RB = -RBmax;
    FC = 0;
    // The wheels' smoothed forces start from nothing, as a first flight's do: the last
    // flight's ground forces must not carry into this one (a deck row then presets FM).
    FM = FR = FB = 0;
    YAshare = 1;
}

// The ground and slope ahead of each aircraft in play: one over high ground starts 200 ft
// above the mean ground with a quarter of its slope, and one whose ground does not fall away
// steeply is lifted a further 200 ft.
void StartHeights() {
    float H[kAircraft] = {}, S[kAircraft] = {};
    for (int i = 0; i <= PLANS && i < kAircraft; ++i) {
        const int c = TerrainCell(XX[i]);
        float s = 0, h = 0;
        for (int j = 0; j < 8; ++j) {
            s += RT[c + 6 * j];
            h += YT[c + 6 * j];
        }
        S[i] = s / 8;
        H[i] = h / 8;
        YHT[i] = 0.25f * std::fmin(0.0f, H[i]);
        if (YHT[i] < -300) {
            YY[i] = 0.25f * H[i] - 200;
            RR[i] = RR[i] + S[i] / 4;
        }
        if (S[i] < 4) YY[i] = YY[i] - 200;
    }
}

// Eight balloons placed by the wind's direction: ahead of the player's start downwind, or
// beside the two battleships.
void PlaceBalloons() {
    if (WINDS == 0) WINDS = 5;
    const int s = WINDS > 0 ? 1 : -1;
    const int p = WINDS > 0 ? 1 : 0, q = WINDS < 0 ? 1 : 0;
    for (int i = 0; i < kBalloons; ++i) {
        if (START == 24) {
            const int d = i == 0 ? Rand(0, 2640) : Rand(-2640, 2640);
            XBL[i] = static_cast<float>(XX[0] + s * ((1.375 + i) * 5280 + d));
        } else if (START == 25) {
            const int d = Rand(-1320, 1320);
            XBL[i] = static_cast<float>(XX[0] + s * ((1.25 + 0.375 * i) * 5280 + d));
        } else if (i < 4) {
            const int d = Rand(5280, 1);
            XBL[i] = static_cast<float>(63360 - s * ((0.625 + 1.25 * p) * 5280 * i + d));
        } else {
            const int d = Rand(5280, 1);
            XBL[i] = static_cast<float>(105600 - s * ((0.625 + 1.25 * q) * 5280 * (i - 4) + d));
        }
        const int c = TerrainCell(XBL[i]);
        const int spread = Rand(-375, 375);
        const int high = Rand(3000, 1);  // drawn in every balloon mission, used in the highest
        YBL[i] = 0.25f * YT[c] - 500 + spread - (START == 26 ? high : 0);
    }
}

void MissionRow(int mile) {
    if (START >= 1 && START <= 9) {
        AtollRow(mile);
    } else if (START >= 11 && START <= 19) {
        CarrierRow(mile);
    } else if (START >= 21 && START <= 26) {
        CombatRow(mile);
    } else {
        DefaultRow();
    }
}

}  // namespace

void Starting() {
    JOYSTK = JoyCount() != 0 ? 1 : 0;
    if (ScorX < 1) ScoreMSG.clear();  // a message scrolling in keeps the one waiting
    MoveMouse(GWH, GHH);
    FlushMouse();
    ResetFlight();

    int mile = Rand(31, 1);
    XOFF = 0;
    for (int i = 0; i < kAircraft; ++i) {
        THRold[i] = 4;
        HITS[i] = DOWN[i] = 0;
        RA[i] = YYd[i] = RRd[i] = 0;
    }
    for (uint8_t& b : BALON) b = 0;

    UPDN[0] = 1;
    for (int i = 1; i < kAircraft; ++i) UPDN[i] = 1;  // never 0, also before a first step
    RANG = 0;
    ROLL = 0;  // a half roll under way ends with the flight it began in
    MPG[0] = MPG0;
    JPG[0] = JPG0;
    MPI[0] = 32.174f / MPG[0];
    JPI[0] = 32.174f / JPG[0];

    MissionRow(mile);
    // The main wheel starts at the plane, so its terrain test never looks at the screen's
    // left edge before the gear is first drawn.
    XM = XO[0];
    YM = YO[0];

    Tmsec = MilliSecs();
    REC[0] = RE[0];
    RET = REC[0];
    REC[1] = REC[2] = REC[3] = 2.5f;
    RRA = RR[0];
    YOGS = 0;
    RMd = 0;
    RH = 5;
    CABLE = 0;  // a new flight never starts on a cable the last one caught
    YA = YB = 0;
    GD = 0.3125f;
    XO[1] = XO[2] = XO[3] = -8000;
    XAd[0] = std::fabs(XXd[0]);
    for (int i = 1; i < kAircraft; ++i) XAd[i] = XXd[i];
    OPkey = OPTS;
    STkey = START;
    if (OPTS > 1) BATTL[1] = BATTL[2] = 1;
    if (OPTS == 1) {
        PLANS = 0;
    } else if (OPTS == 2) {
        PLANS = static_cast<uint8_t>(Rand(2, 3));
    } else if (OPTS == 3) {
        PLANS = START <= 23 ? 3 : 0;
    }
    if (START > 23) PlaceBalloons();
    switch (START) {
        case 2:
        case 3:
        case 4:
        case 12:
        case 17:
        case 23:
        case 26:
            StartHeights();
            break;
        default:
            break;
    }
    StartAtRest();

    MouseZSpeed();  // the wheel's change reference starts afresh
    MousY = MouseY();
    MYold = MousY;
    MZold = MouseZ();
}

void PlacePlayer(float x, float y, float xd, float yd, float rr, float re, float throt) {
    XX[0] = x;
    YY[0] = y;
    XXd[0] = xd;
    YYd[0] = yd;
    RR[0] = rr;
    RE[0] = re;
    THROT[0] = throt;
}

void PlaceOther(int i, float x, float y, float xd, float rr, float re, float throt) {
    XX[i] = x;
    YY[i] = y;
    XXd[i] = xd;
    RR[i] = rr;
    RE[i] = re;
    THROT[i] = throt;
}

namespace {

// The start value d gives an aircraft that holds the value held.
float ValueOf(const Drawn& d, float held) {
    if (d.kept) return held;
    if (d.sign == 0) return d.base;
    const float r = static_cast<float>(Rand(d.lo, d.hi));
    return d.sign > 0 ? d.base + r : d.base - r;
}

}  // namespace

void PlaceEscorts(const Escort (&e)[3]) {
    float x[3], y[3], xd[3], rr[3], re[3], throt[3];
    for (int i = 0; i < 3; ++i) x[i] = ValueOf(e[i].x, XX[i + 1]);
    for (int i = 0; i < 3; ++i) xd[i] = ValueOf(e[i].xd, XXd[i + 1]);
    for (int i = 0; i < 3; ++i) y[i] = ValueOf(e[i].y, YY[i + 1]);
    for (int i = 0; i < 3; ++i) rr[i] = ValueOf(e[i].rr, RR[i + 1]);
    for (int i = 0; i < 3; ++i) re[i] = ValueOf(e[i].re, RE[i + 1]);
    for (int i = 0; i < 3; ++i) throt[i] = ValueOf(e[i].throt, THROT[i + 1]);
    for (int i = 0; i < 3; ++i) PlaceOther(i + 1, x[i], y[i], xd[i], rr[i], re[i], throt[i]);
}
