// The ground of one terrain cell: a column in the cell's ground colour hanging from its
// ground line to the bottom of the world view, its surface tile, and the shore marker.
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/terrain_strip.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/draw.h"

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
