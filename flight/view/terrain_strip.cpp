// The terrain strip's cell walk; the water of the sea band (a travelling wave read from the
// whole-degree tables, a blue column under the water line and a tilted surface tile); the
// ground of a land cell (a column in its ground colour down to the bottom of the world view,
// its surface tile, and the shore marker).
#include "flight/view/terrain_strip.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/cell_contacts.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/draw.h"
#include "platform/image.h"

float XBRK = 0, YBRK = 0, YWAV = 0, RWAV = 0;
int32_t JMIN = 0, JMAX = 0, XWDG = 0, YWDG = 0, DWDG = 0;
uint8_t TouchBody = 0, TouchSkid = 0, TouchWheel = 0, TouchTail = 0, TouchHook = 0;
uint8_t TouchBodyW = 0, TouchWheelW = 0;

namespace {

void DrawWater() {
    SetTransform(0, GG, ColumnStretch(Waves, YWAV));
    SetAlpha(0.875f);
    SetColor(80, 100, 200);
    DrawImage(Waves, XBRK, YWAV, 0);
    SetTransform(RWAV, GG, GG);
    SetColor(255, 255, 255);
    DrawImage(Surface, XBRK, YWAV, 5);
}

}  // namespace

void SeaWave(int j) {
    // Never negative: the running time and the sea band's cells are both positive.
    const int32_t n =
        std::max(0, Int(67.0f * static_cast<double>(TT) + static_cast<double>(17.045454f) * j));
    const bool low = WAVE == 1;
    const int a = std::clamp(low ? n % 360 : Int(std::fmod(n / 4.0, 360.0)), 0, 359);
    const double swell = static_cast<double>(GG_12) * SinT[a] - GG_12;
    YWAV = static_cast<float>(low ? swell : 4 * swell);
    RWAV = static_cast<float>(CosT[a] * 17.045454025268555 *
                              (low ? 0.44999998807907104 : 0.4000000059604645));
}

float ColumnStretch(const Image* column, float top) {
    const double reach = WorldViewRows() - (static_cast<double>(YOS) + top);
    return static_cast<float>(std::max(1.0, reach / std::max(1, ImageHeight(column))));
}

bool TerrainGround(int j) {
    if (YT[j] < 250) {
        if (CB[j][0] > 0) {
            SetTransform(0, GG, ColumnStretch(UnderG, YBRK));
            SetAlpha(0.995f);
            SetColor(CB[j][0], CB[j][1], CB[j][2]);
            DrawImage(UnderG, XBRK, YBRK, 0);
        }
        SetTransform(RT[j], GG, GG);
        SetAlpha(0.875f);
        SetColor(255, 255, 255);
        DrawImage(Surface, XBRK, YBRK, CT[j]);
        if (CT[j] == 4 && CT[j + 1] == 3) {
            DWDG = 1;
            XWDG = Int(XBRK);
            YWDG = Int(YBRK);
        } else if (CT[j] == 3 && CT[j + 1] == 4) {
            DWDG = -1;
            XWDG = Int(static_cast<double>(XBRK) + GG_16);
            YWDG = Int(YBRK);
        }
    }
    return TouchSkid == 0 && YHT[0] < 60;
}

void TerrainStrip() {
    TouchBody = TouchSkid = TouchWheel = TouchTail = TouchHook = 0;
    TouchBodyW = TouchWheelW = 0;
    ResetReach();
    JMIN = 32760;
    JMAX = 0;
    XWDG = YWDG = DWDG = 0;
    SetOrigin(0, YOS);
    SetScale(GG, GG);
    SetAlpha(0.875f);
    SetColor(255, 255, 255);

    // The cell under the screen's left edge, from a world x that is never negative.
    const int32_t first = std::max(0, Int(4.0 * XOS + 0.5)) >> 5;
    const int32_t last = BRICKS;
    for (int32_t k = 0; k <= last; ++k) {
        const int64_t unwrapped = static_cast<int64_t>(first) + k;
        XBRK = static_cast<float>(GG_4 * (8.0 * unwrapped - XOS));
        const int j = static_cast<int>(unwrapped % kWorldCells);
        YBRK = GG * YT[j];
        JMAX = std::max(JMAX, j);
        JMIN = std::min(JMIN, j);
        if (InSeaBand(j)) {
            SeaWave(j);
            DrawWater();
        } else {
            YWAV = 300;
        }
        const bool scrapeGate = TerrainGround(j);
        CellContactTests(k, j, scrapeGate);
    }
}
