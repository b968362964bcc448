// The flight's global arrays and values, the terrain cell rule and the height above the surface.
#include "flight/state.h"

#include <cmath>
#include <cstring>

#include "game/settings.h"

uint8_t PLANS = 0;

float XX[kAircraft], XXd[kAircraft], YY[kAircraft], YYd[kAircraft];
float RR[kAircraft], RRd[kAircraft], XAd[kAircraft], YHT[kAircraft];
float Sin_RR[kAircraft], Cos_RR[kAircraft], RA[kAircraft];
float DXX[kAircraft], DYY[kAircraft], DRR[kAircraft], DDD[kAircraft];

float REC[kAircraft], RE[kAircraft], RF[kAircraft], THROT[kAircraft], THRold[kAircraft];
float RP[kAircraft], RPd[kAircraft];
int32_t YHTS[kAircraft];
// One entry longer than the other per-aircraft arrays, so index kAircraft is included.
float XO[kAircraft + 1], YO[kAircraft + 1];

float RHOH[kAircraft], DP[kAircraft], CD[kAircraft], DG[kAircraft], CR[kAircraft];
float AW[kAircraft], AF[kAircraft], AE[kAircraft], AT[kAircraft], LM[kAircraft];
float LR[kAircraft], MPG[kAircraft], JPG[kAircraft], MPI[kAircraft], JPI[kAircraft];

uint8_t HITS[kAircraft], STALL[kAircraft], FIRE[kAircraft], DOWN[kAircraft];
int32_t UPDN[kAircraft];

float YT[kTerrainCells], RT[kTerrainCells];
uint8_t CT[kTerrainCells];
uint8_t CB[kTerrainCells][3];

float CloudA[kClouds], CloudW[kClouds], CloudH[kClouds];
float XCL[kClouds], YCL[kClouds], XFO[kClouds];

float XSP[kSparks], YSP[kSparks], XSPd[kSparks], YSPd[kSparks];
uint8_t NSP = 0;
float XSM[kSmokeSlots][kSmokeEmitters], YSM[kSmokeSlots][kSmokeEmitters];
float XSMd[kSmokeSlots][kSmokeEmitters], YSMd[kSmokeSlots][kSmokeEmitters];
uint8_t NSM[kSmokeEmitters];

float XBL[kBalloons], YBL[kBalloons], XBLd[kBalloons], YBLd[kBalloons];
uint8_t BALON[kBalloons];
uint8_t BATTL[3];

int32_t Xbul[4][kBulletSlots], Ybul[4][kBulletSlots];
int32_t Xbuld[4][kBulletSlots], Ybuld[4][kBulletSlots];
int32_t Rbul[4][kBulletSlots];
uint8_t Nbul[4];
float XC[5];

float XOS = 0, YG = 0, YOS = 0, XOFF = 0, XWd = 0, YWd = 0;
float YOA = 0, YOG = 0, YOMOFF = 0;

// No initialiser: as globals these start at zero, and neither create function below clears them.
uint8_t PAUSE, MENUS, CNTRL, SOUNDS, CRASH, GEARS, FLAPS, BRAKE, TAILH, CABLE, CATPUL;
uint8_t TURBO, ROLL, BOMBS, DIRT, OCEAN, NOENGN, NOPROP, NOGEAR, NOFLAP, NOELEV, OPTS;

namespace {

// Clears the whole object by sizeof, so one call covers two-dimensional arrays such as XSM and CB;
// float elements become 0.0.
template <class T>
void Zero(T& array) {
    std::memset(&array, 0, sizeof array);
}

}  // namespace

// The bullet arrays are split between this and CreateMoreGameArrays: the X parts are cleared here,
// and Y, Rbul and the counts there, so both must run before any bullet is read.
void CreateGameArrays() {
    Zero(XX);
    Zero(XXd);
    Zero(YY);
    Zero(YYd);
    Zero(RR);
    Zero(RRd);
    Zero(XAd);
    Zero(YHT);
    Zero(REC);
    Zero(DG);
    Zero(MPG);
    Zero(MPI);
    Zero(JPG);
    Zero(JPI);
    Zero(LM);
    Zero(LR);
    Zero(CR);
    Zero(RE);
    Zero(RF);
    Zero(Sin_RR);
    Zero(Cos_RR);
    Zero(CD);
    Zero(DP);
    Zero(RHOH);
    Zero(XO);
    Zero(YO);
    Zero(THROT);
    Zero(RA);
    Zero(THRold);
    Zero(RP);
    Zero(RPd);
    Zero(AW);
    Zero(AF);
    Zero(AT);
    Zero(AE);
    Zero(CloudA);
    Zero(CloudW);
    Zero(CloudH);
    Zero(XCL);
    Zero(YCL);
    Zero(XFO);
    Zero(XSP);
    Zero(YSP);
    Zero(XSPd);
    Zero(YSPd);
    NSP = 0;
    Zero(XSM);
    Zero(YSM);
    Zero(XSMd);
    Zero(YSMd);
    Zero(XC);
    Zero(YT);
    Zero(RT);
    Zero(DXX);
    Zero(DYY);
    Zero(DRR);
    Zero(DDD);
    Zero(XBL);
    Zero(YBL);
    Zero(XBLd);
    Zero(YBLd);
    Zero(YHTS);
    Zero(Xbul);
    Zero(Xbuld);
}

void CreateMoreGameArrays() {
    Zero(Ybul);
    Zero(Ybuld);
    Zero(Rbul);
    Zero(NSM);
    Zero(Nbul);
    Zero(HITS);
    Zero(STALL);
    Zero(CT);
    Zero(CB);
    Zero(BATTL);
    Zero(FIRE);
    Zero(COLB);
    Zero(COLW);
    Zero(BALON);
    Zero(DOWN);
    Zero(UPDN);
}

// Cells are 8 ft wide on a 168,960 ft wrap, giving 0..21119; 1,351,680 is eight whole wraps, so
// the offset leaves the cell unchanged. An x of 100 gives 100 * 0.125 = 12.5, which is cell 12. An
// x of -5.7 truncates to -5, giving 168,955 and cell 21119. NaN and infinities give 0.
int TerrainCell(double x) {
    if (!std::isfinite(x)) return 0;
    // Floor remainder, so x at or below -1,351,680 ft also lands in 0..168,959.
    double r = std::fmod(std::trunc(x) + 1351680.0, 168960.0);
    // fmod keeps the sign of its first operand, so a sum that is still negative is lifted into
    // range here.
    if (r < 0.0) r += 168960.0;
    return static_cast<int>(r * 0.125);
}

// Surface heights above zero count as zero and the rest are scaled by 0.25; with y positive
// downwards, YT -40 and y -110 give -10 + 110 = 100. c must be a cell index such as TerrainCell
// returns.
float HeightAboveSurface(int c, float y) {
    return 0.25f * std::fmin(0.0f, YT[c]) - y;
}
