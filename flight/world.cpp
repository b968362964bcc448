// World generation: the clouds and fog offsets, the terrain map and the course patch.
#include "flight/world.h"

#include <algorithm>
#include <cmath>

#include "flight/scales.h"
#include "flight/state_effects.h"
#include "flight/state_terrain.h"
#include "game/arith.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

double SinD(double degrees) {
    return std::sin(degrees * kDegToRad);
}

// Stores a cell standing on base b with the height step d (quarter-feet): the slope is that
// of the step alone.
void SetCell(int i, float b, float d) {
    YT[i] = b + d;
    RT[i] = static_cast<float>(std::atan(d * 0.03125) * kRadToDeg);
}

void SetColour(int i, uint8_t r, uint8_t g, uint8_t b) {
    CB[i][0] = r;
    CB[i][1] = g;
    CB[i][2] = b;
}

void Sand(int i) {
    CT[i] = 3;
    SetColour(i, 80, 80, 20);
}

void Grass(int i, double green) {
    CT[i] = 4;
    SetColour(i, 20, static_cast<uint8_t>(static_cast<int>(green)), 20);
}

// Runway lights: type 1 on every second cell from 4 to 12 cells in from the left end, type
// 2 from 318 to 326; plain elsewhere.
uint8_t RunwayType(int k) {
    if (k >= 4 && k <= 12 && k % 2 == 0) return 1;
    if (k >= 318 && k <= 326 && k % 2 == 0) return 2;
    return 0;
}

}  // namespace

void CloudParams() {
    SeedRnd(MilliSecs());
    for (int i = 0; i < kClouds; ++i) {
        const double lo = i < 16 ? 0.5 : 0.875;
        const double hi = i < 16 ? 2.0 : 2.5;
        CloudA[i] = static_cast<float>(Rnd(lo, 0.999));
        CloudW[i] = static_cast<float>(Rnd(0.5, hi));
        const float r = static_cast<float>(Rnd(0.75, hi));
        CloudH[i] = std::max(0.75f * CloudW[i], std::min(1.75f * CloudW[i], r));
        XCL[i] = static_cast<float>(Rand(-7500, 7500));
        YCL[i] = static_cast<float>(Rand(-4000, 4000));
        XFO[i] = static_cast<float>(Rand(-7500, 7500));
    }
}

void TerrainMap() {
    const double p = PEAK;
    for (int i = 0; i < kTerrainCells; ++i) {
        float b = i > 0 ? YT[i - 1] : YT[0];
        double d = 0.0;
        if (i <= 329) {  // home runway
            CT[i] = RunwayType(i);
            SetColour(i, 80, 80, 20);
        } else if (i <= 494) {  // sand rising from the runway
            d = 2.0 * SinD(54.0 * i) - 0.1f;
            Sand(i);
        } else if (i <= 2639) {  // rise of the first mountain
            const int n = i - 494;
            d = -p * SinD(0.5 * n) + SinD(24.0 * n) - 1.5 * p;
            Grass(i, 60.0 + 6.0 * SinD(2.0 * n));
        } else if (i <= 5099) {  // its descent
            const int n = i - 2639;
            d = -p * SinD(0.375 * n) + 2.0 * SinD(14.0 * n) + 1.355f * p;
            Grass(i, CB[2639][1] + 8.0 * SinD(4.0 * n));
        } else if (i <= 5309) {  // first shore
            const int n = i - 5099;
            d = 2.0 * SinD(43.0 * n) + p;
            if (i >= 5161) d += 1.25 * p;
            Sand(i);
        } else if (i <= 15799) {  // open sea
            b = 300.0f;
        } else if (i <= 16019) {  // second shore
            const int n = i - 5099;
            if (i == 15800) b = 200.0f;
            d = 2.0 * SinD(43.0 * n) - 1.275f * p - 0.5;
            Sand(i);
        } else if (i <= 18579) {  // rise of the second mountain
            const int n = i - 5099;
            d = -0.75 * p * SinD(0.375 * n) + 2.5 * SinD(22.0 * n) - 1.21f * p;
            Grass(i, CB[5099][1] + 7.0 * SinD(3.0 * n));
        } else if (i <= 20954) {  // its descent
            const int n = i - 18579;
            d = 1.5 * SinD(25.0 * n) - 1.5 * SinD(17.0 * n) + 1.31f * p;
            Grass(i, CB[18579][1] + 5.0 * SinD(2.0 * n));
        } else if (i < kWorldCells) {  // last sand, settling to the runway's level
            const int n = i - 20954;
            d = -2.0 * SinD(static_cast<double>(54.016f) * n) - Limits(1.0f, 2.0f * b);
            Sand(i);
        } else {  // spare cells
            b = 0.0f;
            CT[i] = 0;
        }
        float step = static_cast<float>(d);
        if (i < 5230 || i > 15890) step *= 1.25f;
        SetCell(i, b, step);
    }
}

int AtollPatch(uint8_t course) {
    for (int i = 10420; i <= 11050; ++i) {
        const float prev = YT[i - 1];
        float y = prev;
        float d = 0.0f;
        if (course == 1) {
            if (i <= 10441) {  // sea
                y = 300.0f;
            } else if (i <= 10559) {  // west shore climbing towards -140
                if (i == 10478) y = 80.0f;
                d = static_cast<float>(2.0 * SinD(64.0 * i) - 0.02 * (y + 140.0));
                Sand(i);
            } else if (i <= 10889) {  // the atoll runway, 25 ft above the sea
                y = -100.0f;
                CT[i] = RunwayType(i - 10560);
                SetColour(i, 80, 80, 20);
            } else if (i <= 10940) {  // east shore
                d = static_cast<float>(2.0 * SinD(64.0 * i) + 0.5);
                Sand(i);
            } else {  // east shore, falling faster
                d = static_cast<float>(2.0 * SinD(64.0 * i) + 0.5);
                d = static_cast<float>(d + 2.0);
                Sand(i);
            }
        } else {
            if (i <= 10559 || i >= 10669) {  // sea around the carrier
                y = 300.0f;
            } else {
                if (i == 10560) {  // the deck's rear edge
                    y = -222.0f;
                    d = -10.0f;
                } else if (i == 10561) {
                    y = prev - 5.0f;
                    d = static_cast<float>(-0.081 * (prev + 258.0));
                } else {  // the deck rising towards -258
                    d = static_cast<float>(-0.081 * (y + 258.0));
                }
                const int k = i - 10560;
                CT[i] = 0;
                if (k >= 3 && k <= 9 && k % 2 == 1) CT[i] = 1;
                if (k >= 99 && k <= 105 && k % 2 == 1) CT[i] = 2;
                SetColour(i, 0, 0, 0);
            }
        }
        SetCell(i, y, d);
    }
    return 0;
}
