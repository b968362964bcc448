// The situation display: window, base offset, eased zoom, background chart and dots.
#include "flight/panel/situation_display.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/draw.h"

// Ready for the zoom a flight starts at, so a dot has a size before the first easing.
float GD_S = 5 / 0.3125f;
float GD_K = 0.01668f * 0.3125f / 2;

namespace {

constexpr float kHighest = -33000;  // dots higher than this stay at this height, ft

// The large charts are drawn at the zoom; from 1.99 on the small ones take over at scale 1.
bool FineChart() {
    return GD >= 1.99f;
}

// A glide line from (x, y) at the rotation, length units long before the scale.
void GlideLine(float x, float y, float rotation, float length) {
    SetRotation(rotation);
    DrawLine(x, y, x + length, y);
    SetRotation(0);
}

// The home runway's chart: glide lines and hills behind the picture, showing through white.
void LandChart() {
    const float peak = PEAK;
    const bool fine = FineChart();
    const float s = fine ? 1 : 0.5f * GD;
    SetScale(s, s);
    SetColor(200, 0, 0);
    GlideLine(0, 0, static_cast<float>(3 * PEAK - 180), fine ? 360 : 180 * GD);
    GlideLine(fine ? 40 : 20 * GD, 0, -3.45f * peak, fine ? 280 : 180 * GD);
    SetColor(0, 180, 0);
    SetScale(s, s * peak);
    DrawPoly(LandL, 3);
    DrawPoly(LandR, 3);
    const float picture = fine ? 1 : GD;
    SetScale(picture, picture);
    SetColor(255, 255, 255);
    DrawImage(fine ? XYdspLF : XYdspLH, 0, 0);
}

// The atoll's chart with its approach line drawn over it.
void AtollChart() {
    const bool fine = FineChart();
    DrawImage(fine ? XYdspAF : XYdspAH, 0, 0);
    SetLineWidth(fine ? 2 : 2 * GD);
    SetColor(200, 0, 0);
    if (fine)
        GlideLine(20 * GD, -3, -3, 360);
    else
        GlideLine(20 * GD, -2, -3, (180 - 20 * GD) * GD);
    SetColor(255, 255, 255);
}

void Background() {
    SetLineWidth(1);
    SetColor(255, 255, 255);
    const bool fine = FineChart();
    if (OCEAN == 0) {
        LandChart();
    } else {
        SetScale(fine ? 1 : GD, fine ? 1 : GD);
        if (OPTS > 1)
            DrawImage(fine ? XYdspSF : XYdspSH, 0, 0);
        else
            AtollChart();
    }
    SetScale(GD, GD);
}

// A dot's box corner at (x, y) panel units from the display origin.
void Dot(float x, float y) {
    DrawOval(x, y, GD_S, GD_S);
}

void Dots(int32_t baseOffset) {
    SetColor(10, 10, 220);
    Dot(-3 + GD_K * baseOffset, -3 + GD_K * std::max(kHighest, YY[0] - 62.0f * OCEAN));
    if (PLANS > 0) {
        SetColor(220, 10, 10);
        const int last = std::min<int>(PLANS, kAircraft - 1);
        for (int i = 1; i <= last; ++i)
            Dot(-2.5f + GD_K * (baseOffset + XX[i] - XX[0]),
                -2.5f + GD_K * std::max(kHighest, YY[i]));
    }
    if (START > 23) {
        SetColor(100, 100, 100);
        for (int k = 0; k < kBalloons; ++k)
            if (BALON[k] != 0)
                Dot(-2.5f + GD_K * (baseOffset + XBL[k] - XX[0]),
                    -2.5f + GD_K * std::max(kHighest, YBL[k]));
    }
}

}  // namespace

int32_t BaseOffset() {
    const float x = XX[0];
    if (x <= 42240) return Int(x);
    if (x <= 126720) return Int(x - 84480);
    return Int(x - 168960);
}

float TargetZoom(int32_t baseOffset) {
    auto within = [baseOffset](int32_t feet) { return baseOffset > -feet && baseOffset < feet; };
    if (within(10560) && YY[0] > -7920) return 2;
    if (within(21120) && YY[0] > -15840) return 1;
    return 0.5f;
}

void EaseZoom(float target) {
    if (!(std::fabs(target - GD) > 0.000001f)) return;
    // Slow until past 0.5: only on two phases of the seven.
    if (GD > 0.499f || Cont6 == 0 || Cont6 == 3)
        GD = std::max(
            0.3125f,
            std::min(2.0f, GD + 0.2f * std::max(-0.0375f, std::min(0.0375f, target - GD))));
    if (GD <= 0) return;  // no flight has started: nothing to scale by yet
    GD_S = 5 / GD;
    GD_K = 0.01668f * GD / 2;
}

void SituationDisplay() {
    SetViewport(Int(GWH - 182 * KGH), Int(GH - 162 * KGH), Int(364 * KGH), Int(155 * KGH));
    SetOrigin(1.5f, -22);
    const int32_t offset = BaseOffset();
    EaseZoom(TargetZoom(offset));
    Background();
    Dots(offset);
}
