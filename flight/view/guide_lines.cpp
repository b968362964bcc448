// The guide lines: translucent straight lines standing in the world, each drawn as two
// segments from its origin, one to either side.
#include "flight/view/guide_lines.h"

#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/draw.h"

namespace {

// Two segments run from the origin, each halfLength long, so the line is centred on (x, y).
void LineThrough(float x, double y, float degrees, float halfLength) {
    SetOrigin(x, static_cast<float>(y));
    SetRotation(degrees);
    DrawLine(0, 0, -halfLength, 0, true);
    DrawLine(0, 0, halfLength, 0, true);
}

void HomeRunwayLine() {
    const float w = static_cast<float>(GW);
    if (XOS > 147840.0f && XOS < 168960.0f) {
        // The height follows GG_lasr times the distance from 168,960 ft, and the angle is 3·PEAK
        // degrees.
        LineThrough(GG_220, YOS + PEAK * static_cast<double>(GG_lasr) * (XOS - 168960.0),
                    static_cast<float>(3 * PEAK), w);
    } else if (XOS > 0.0f && XOS < 21000.0f) {
        // This end is steeper by the factor 1.15, which matches -3.45·PEAK = 1.15 × -3·PEAK.
        LineThrough(GG_220, YOS - PEAK * static_cast<double>(GG_lasr) * (XOS - 2500.0) * 1.15,
                    static_cast<float>(-3.45 * PEAK), w);
    }
}

void SeaApproachLine() {
    if (!(XOS > 64000.0f && XOS < 104960.0f)) return;
    const float w = static_cast<float>(GW);
    // With OPTS 1 the line breaks at 84,480 into two segments 53·GG above the reference, sloping
    // opposite ways. Otherwise a single line passes through 85,670.
    if (OPTS == 1 && XOS < 84480.0f)
        LineThrough(GG_125, YOS + static_cast<double>(GG_lasr) * (XOS - 84740.0) - 53.0 * GG, 3, w);
    else if (OPTS == 1)
        LineThrough(GG_125, YOS - static_cast<double>(GG_lasr) * (XOS - 86800.0) - 53.0 * GG, -3,
                    w);
    else
        LineThrough(GG_125, YOS + static_cast<double>(GG_lasr) * (XOS - 85670.0), 3, w);
}

// 80.6 ft above the sea near a battleship still afloat, in the bombing missions.
void BombingHeightLine() {
    if (!(OPTS == 3 && START < 24)) return;
    // The second window is only checked when the first is not active.
    const bool first = XOS > 60560.0f && XOS < 66160.0f && BATTL[1] != 0;
    const bool second = !first && XOS > 102400.0f && XOS < 108800.0f && BATTL[2] != 0;
    if (!first && !second) return;
    // 322.4 = 4 × 80.6, so 80.6 ft at 4·GG px per ft.
    SetOrigin(GG_125, static_cast<float>(YOS - 322.4 * GG));
    SetRotation(0);
    SetColor(4, 180, 4);
    DrawLine(0, 0, -12000.0f * GG, 0, true);
    DrawLine(0, 0, 12000.0f * GG, 0, true);
}

}  // namespace

// These draw settings are shared by every line: scale 1, so lengths are scaled by GG explicitly;
// width GG_8; alpha 0.375; red. The bombing line switches to green. Over land only the home runway
// line is drawn.
void GuideLines() {
    SetScale(1, 1);
    SetLineWidth(GG_8);
    SetAlpha(0.375f);
    SetColor(250, 4, 4);
    if (OCEAN == 0) {
        HomeRunwayLine();
        return;
    }
    SeaApproachLine();
    BombingHeightLine();
}
