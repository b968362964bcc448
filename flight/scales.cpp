// Screen metrics and the world scale derived from the zoom step, the screen and the design.
#include "flight/scales.h"

#include <algorithm>
#include <cmath>

#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/image.h"

// Zero until ScreenSizes runs from GW and GH; GainAdjust reads GWH for XOL, so ScreenSizes must
// come first or XOL stays 0.
int32_t GWH = 0, GWQ = 0, GHH = 0, GW_2 = 0, GW_4 = 0;

float GG = 0.5f;
float KGH = 0;
int32_t GHG = 0;
int32_t BRICKS = 0;
float XOL = 0, YOT = 0, YOB = 0, YOM = 0;
float GG_lasr = 0, GG_flap = 0, GG_elev = 0, GG_rear = 0, GG_bult = 0, RBmax = 0;

float GG_025 = 0, GG_03125 = 0, GG_18 = 0, GG_44 = 0, GG_175 = 0, GG_4200 = 0, GG_220 = 0;
float GG_125 = 0, GG_96 = 0, GG_85 = 0, GG_40 = 0, GG_32 = 0, GG_24 = 0, GG_16 = 0;
float GG_12 = 0, GG_10 = 0, GG_8 = 0, GG_6 = 0, GG_4 = 0, GG_3 = 0, GG_2 = 0;

void ScreenSizes() {
    GWH = GW / 2;
    GWQ = GWH / 2;
    GHH = GH / 2;
    GW_2 = 2 * GW;
    GW_4 = 4 * GW;
}

int GainAdjust() {
    const double gh = GH;
    // The scale grows as GGI to the power 1.388 and in step with the screen height: at GGI 4 and
    // GH 1080, 4^1.388 is about 6.85, and times 0.0625 that gives GG about 0.428; GGI 2 gives
    // about 0.164.
    GG = static_cast<float>(std::pow(static_cast<double>(GGI), 1.388) * 0.0625 * (gh / 1080.0));
    const double gg = GG;  // every later value uses the stored single-precision scale

    KGH = static_cast<float>(gh / 768.0);
    GHG = Int(gh * 0.7578125);
    // A zero scale cannot come from a zoom step of 2-9; guard the division all the same.
    BRICKS = gg > 0.0 ? Int(std::ceil(40.5 * GW / 1280.0 / gg) + 1.0) : 0;
    XOL = static_cast<float>(-0.75 * GWH);
    // Only YOT takes GG; YOB and YOM follow the screen height alone, so a zoom change moves the
    // upper limit of the plane but not the lower ones.
    YOT = static_cast<float>(gh * 0.15 * gg);
    YOB = static_cast<float>(gh * 0.75);
    YOM = static_cast<float>(0.5 * gh * 0.78125);
    GG_lasr = static_cast<float>(0.2096312 * gg);
    GG_flap = static_cast<float>(gg * PW0 / 100.0);
    GG_elev = static_cast<float>(gg * PT0 / 100.0 * 0.25);
    GG_rear = static_cast<float>(gg * Xtail / 2.05 * 1.04);
    // Held at 0.1875 below GG 0.28125: at GG 0.164 the root is about 0.143, so the floor applies.
    GG_bult = static_cast<float>(std::max(0.1875, std::sqrt(gg * 0.125)));
    // Depends on the design's PB0 only, not on the zoom step or the screen.
    RBmax = static_cast<float>(19.0 * (1.875 - 0.875 * PB0 * 1.1 / 100.0));

    GG_025 = static_cast<float>(0.25 * gg);
    GG_03125 = static_cast<float>(0.3125 * gg);
    GG_18 = static_cast<float>(1.8 * gg);
    GG_44 = static_cast<float>(4.4 * gg);
    GG_175 = static_cast<float>(17.5 * gg);
    GG_4200 = static_cast<float>(4200.0 * gg);
    GG_220 = static_cast<float>(220.0 * gg);
    GG_125 = static_cast<float>(125.0 * gg);
    GG_96 = static_cast<float>(96.0 * gg);
    GG_85 = static_cast<float>(85.0 * gg);
    GG_40 = static_cast<float>(40.0 * gg);
    GG_32 = static_cast<float>(32.0 * gg);
    GG_24 = static_cast<float>(24.0 * gg);
    GG_16 = static_cast<float>(16.0 * gg);
    GG_12 = static_cast<float>(12.0 * gg);
    GG_10 = static_cast<float>(10.0 * gg);
    GG_8 = static_cast<float>(8.0 * gg);
    GG_6 = static_cast<float>(6.0 * gg);
    GG_4 = static_cast<float>(4.0 * gg);
    GG_3 = static_cast<float>(3.0 * gg);
    GG_2 = static_cast<float>(2.0 * gg);

    // The underside line's handle moves a little with the zoom.
    float skidY = -10.75f;
    // Step 2 or lower gives -11.5, step 3 gives -11.25, step 4 gives -11.0, and any higher step
    // keeps -10.75.
    if (GGI <= 2) {
        skidY = -11.5f;
    } else if (GGI == 3) {
        skidY = -11.25f;
    } else if (GGI == 4) {
        skidY = -11.0f;
    }
    SetImageHandle(Skid, 154.0f, skidY);
    return 0;
}

// At GH 1080 this is Int(843.75); YOM is half of the same product.
int32_t WorldViewRows() {
    return Int(GH * 0.78125);
}
