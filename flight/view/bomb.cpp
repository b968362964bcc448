// The bomb step: the bomb hangs under the player's plane until released, then falls by its
// own simple law across the screen, and is drawn either way.
#include "flight/view/bomb.h"

#include <cmath>

#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/draw.h"

float XBM = 0, YBM = 0;
float XBMd = 0, YBMd = 0;
float RBM = 0;

namespace {

// Square to the body axis, 7 ft towards the plane's underside, moving with the plane.
void CarryBomb() {
    RBM = RR[0];
    const double a = (static_cast<double>(RR[0]) + 90) * kDegToRad;
    const double arm = UPDN[0] * 28.0 * GG;
    XBM = static_cast<float>(XO[0] + arm * std::cos(a));
    YBM = static_cast<float>(YO[0] + arm * std::sin(a));
    XBMd = XXd[0];
    YBMd = YYd[0];
}

// Drag on the x speed, 60 ft/s^2 down, moved on the screen relative to the plane; the nose
// along the velocity, or the plane's attitude while the bomb is still slow.
void FallBomb() {
    XBMd = XBMd - 0.02f * XBMd * dT;
    YBMd = YBMd + 60 * dT;
    XBM = XBM + GG_4 * (XBMd - XXd[0]) * dT;
    YBM = YBM + GG_4 * (YBMd - YYd[0]) * dT;
    RBM = static_cast<float>(std::atan2(static_cast<double>(YBMd), XBMd) * kRadToDeg);
    if (std::fabs(XBMd) < 20 && std::fabs(YBMd) < 20) RBM = RR[0];
}

}  // namespace

void Bomb() {
    if (BOMBS == 0) return;
    SetScale(0.5625f * GG, GG_03125);
    SetAlpha(0.875f);
    if (BOMBS == 2) {
        CarryBomb();
    } else {
        FallBomb();
        BombBurst();
    }
    SetOrigin(XBM, YBM);
    SetRotation(RBM);
    SetColor(128, 128, 128);
    DrawImage(BOMB, 0, 0, 0);
}
