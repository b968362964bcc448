// The tail planes of the aircraft pass.
#include "flight/view/tail_planes.h"

#include "flight/scales.h"
#include "flight/state.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"

float XE = 0, YE = 0;

void TailPoint(int i) {
    if (i == 0) {
        // Xtail (negative) follows the designed body length.
        XE = XO[0] + GG * Xtail * Cos_RR[0];
        YE = YO[0] + GG * Xtail * Sin_RR[0];
    } else {
        XE = XO[i] - GG_125 * Cos_RR[i];
        YE = YO[i] - GG_125 * Sin_RR[i];
    }
}

void TailPlanes(int i) {
    SetAlpha(0.875f);
    if (i == 0) {
        SetScale(GG_elev, GG_elev);
        SetColor(COLW[0], COLW[1], COLW[2]);
    } else {
        SetScale(GG_025, GG_025);
        SetColor(192, 16, 16);
    }
    TailPoint(i);
    SetOrigin(XE, YE);
    // The picture reaches forward from its hinge: turned half round it is the elevator.
    SetRotation(RR[i] - RE[i] - 180.0f);
    DrawImage(TAIL_S, 0, 0, 0);
    SetRotation(RR[i]);
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    SetScale(1.275f * sx, sy);
    DrawImage(TAIL_S, 0, 0, 0);
}
