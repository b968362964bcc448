// The tail-hook step of the world view: hook angle, tip and layer 8, the held cable, the
// shank and the cables' screen positions.
#include "flight/view/tail_hook.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/flaps.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/collide.h"
#include "platform/draw.h"

float XH = 0, YH = 0;

namespace {

// World x of arresting cable k (1-4), in quarter-feet: 100 ft apart across the deck.
constexpr double CableQuarterFeet(int k) {
    return 338208.0 + 400.0 * (k - 1);
}

}  // namespace

void TailHook() {
    if (TAILH == 0 && RH >= 4.5f) return;

    // 40 deg/s down or up; it hangs lower with the gear selected down.
    RH = std::min(5.0f, std::max(-10.0f - 50.0f * GEARS, RH - 80 * (TAILH - 0.5f) * dT));

    // Pivot 0.85 GG_rear along the body axis, the tip as far again, (14 - RH) deg underneath.
    RRmod = RR[0] + (RH - 14) * UPDN[0];
    const double a = RRmod * kDegToRad;
    const double arm = 0.85 * GG_rear;
    XH = static_cast<float>(XO[0] + arm * std::cos(a) + arm * Cos_RR[0]);
    YH = static_cast<float>(YO[0] + arm * std::sin(a) + arm * Sin_RR[0]);

    SetOrigin(XH, YH);
    SetRotation(0);
    SetLineWidth(GG_4);
    SetColor(255, 255, 255);
    DrawImage(Hooks, 0, 0, 0);
    CollideImage(Hooks, 0, 0, 0, 0, 8);

    // The cable the hook holds, stretched by its pull.
    if (CABLE >= 1 && CABLE <= 4 && std::fabs(FC) > 10) {
        SetColor(255, 20, 20);
        DrawLine(0, -1, XC[CABLE] - XH + 36 * GG, 12 + 0.003f * std::fabs(FC), true);
    }

    SetRotation(RR[0] + RH * UPDN[0]);
    SetColor(40, 40, 40);
    DrawLine(0, 0, 64.0f * PB0 / 100, 0, true);
    SetRotation(0);

    for (int k = 1; k <= 4; ++k) {
        XC[k] = static_cast<float>(-static_cast<double>(XOS) * GG_4 + CableQuarterFeet(k) * GG);
    }
}
