// Fixed tables made at start-up: polygons, sines and cosines, the overlay font, the mode arrays.
#include "game/tables.h"

#include <cmath>
#include <numbers>

#include "platform/font.h"
#include "platform/graphics.h"

float Flap[8] = {};
float Needl[8] = {};
float LandL[6] = {};
float LandR[6] = {};
// Indexed by whole degrees, 0 to 359, so callers must keep the index in that range; FillTrigTables
// fills both.
double SinT[360] = {};
double CosT[360] = {};
ImageFont* font14 = nullptr;
int NUM = 0;
std::vector<int> WID;
std::vector<int> HGT;
std::vector<int> DEP;

void CreatePolygonTables() {
    // Each polygon table holds x, y pairs: four points each for Flap and Needl, three each for
    // LandL and LandR.
    const float flap[8] = {-34, 1, 0, 5.25f, 0, -4.25f, -34, 0.5f};
    const float needle[8] = {-58, 1, 0, 6, 0, -6, -58, -1};
    const float landL[6] = {-682, 0, -350, -16, -22, 0};
    const float landR[6] = {682, 0, 350, -16, 66, 0};
    std::copy(std::begin(flap), std::end(flap), Flap);
    std::copy(std::begin(needle), std::end(needle), Needl);
    std::copy(std::begin(landL), std::end(landL), LandL);
    std::copy(std::begin(landR), std::end(landR), LandR);
}

bool LoadOverlayFont() {
    std::string path = FindFontFile("Arial:bold");
    // Tried only when no bold Arial file is found; with neither, font14 is left as it was.
    if (path.empty()) path = FindFontFile("sans:bold");
    if (path.empty()) return false;
    font14 = LoadImageFont(path, 16, SMOOTHFONT);
    return font14 != nullptr;
}

void FillTrigTables() {
    for (int d = 0; d < 360; ++d) {
        // Degrees to radians: d = 90 gives pi/2, so SinT[90] is 1 and CosT[90] is a tiny value
        // near zero rather than exactly 0.
        const double a = d * std::numbers::pi / 180.0;
        SinT[d] = std::sin(a);
        CosT[d] = std::cos(a);
    }
}

void CreateModeArrays() {
    NUM = CountGraphicsModes();
    // assign resizes to NUM and also zeroes any entries kept from an earlier call, so all three
    // arrays match the latest count.
    WID.assign(static_cast<size_t>(NUM), 0);
    HGT.assign(static_cast<size_t>(NUM), 0);
    DEP.assign(static_cast<size_t>(NUM), 0);
}
