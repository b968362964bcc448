// The tail-wheel part of the landing-gear step: swing, wheel, layer 4 and leg.
#include "flight/view/tail_wheel.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/flaps.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/collide.h"
#include "platform/draw.h"

float XR = 0, YR = 0;

float WheelDepthPixels(float depth) {
    return GG_4 * depth;
}

bool GearAvailable() {
    return GEARS != 0 && NOGEAR == 0;
}

void TailWheel() {
    const float setting = GearAvailable() ? 1.0f : 0.0f;
    RB = std::max(-RBmax, std::min(0.0f, RB - 6 * (setting - 0.5f) * dT));

    // The pivot lies GG_rear along the body axis, the wheel a further GG_rear from it.
    RRmod = RR[0] + RB * UPDN[0];
    const double a = RRmod * kDegToRad;
    XR = static_cast<float>(XO[0] + GG_rear * std::cos(a) + GG_rear * Cos_RR[0]);
    YR = static_cast<float>(YO[0] + GG_rear * std::sin(a) + GG_rear * Sin_RR[0] +
                            WheelDepthPixels(YB));

    // Turned with the main wheel: its rotation, scale and colour are still in force.
    SetOrigin(XR, YR);
    DrawImage(BakWheel, 0, 0, 0);
    CollideImage(BakWheel, 0, 0, 0, 0, 4);

    SetRotation(RR[0] + RB * UPDN[0] - 10.0f * UPDN[0]);
    SetLineWidth(GG_4);
    SetColor(40, 40, 40);
    // Drawn from the raised wheel, the leg reaches as much further down: its upper end stays
    // where it hangs from.
    DrawLine(-GG, 0, 32, -WheelDepthPixels(YB) / GG, true);
}
