// Ground contact of the frame: draws the wedge under the strip's last grass/sand edge, then
// works out the player's height over cell JL and eases the view's ground level YOGS.
#include "flight/view/ground_contact.h"

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/cell_contacts.h"
#include "flight/view/rest_on_wheels.h"
#include "flight/view/tail_hook.h"
#include "flight/view/terrain_strip.h"
#include "flight/view/vertical_view.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/draw.h"

uint8_t SPLASH = 0;

namespace {

constexpr float kCarrierZone = 600;     // ft either side of x 85,000: where cables work
constexpr float kCatapultHold = 85060;  // ft
void Crash() {
    CRASH = static_cast<uint8_t>(CRASH + 1);
    PAUSE = 1;
}

// A contact's depth after the frame's step at its driving rate, limited to `most` ft either way.
float StepDepth(float depth, float rate, double most) {
    const double step = std::clamp(static_cast<double>(rate) * dT, -most, most);
    return std::min(0.127f, static_cast<float>(depth + step));
}

// How far a wheel's depth may move in this frame, ft: in no further than the wheel went into
// the ground, and not at all where it was not tested; out no further than it could come down
// before it meets the ground again. So a long frame moves a wheel as short ones would, and the
// spring answers the ground, not the frame's length.
double WheelReach(float rate, bool touched, int32_t reach) {
    return (rate < 0 && !touched ? 0.0 : reach) / static_cast<double>(GG_4);
}

// The wheels press in while they touch and rise while they are free. The underside presses
// the main contact in while it scrapes, or while no wheel meets the ground, but it does not give
// way as a wheel does: it presses no further than the plane came down onto it in this frame.
void WheelDepths() {
    if (UndersideCarries() || (TouchSkid != 0 && TouchWheel == 0 && TouchTail == 0)) {
        YAd = -20;
        YAshare = UndersideShare();
        const double sink = std::max(0.0, static_cast<double>(YYd[0]) * dT);
        YA = StepDepth(YA, YAd, std::min(sink, WheelReach(YAd, true, ReachSkid)));
    } else {
        YAd = TouchWheel != 0 ? -20.0f : 20.0f;
        YAshare = 1;
        YBd = TouchTail != 0 ? -20.0f : 20.0f;
        YA = StepDepth(YA, YAd, WheelReach(YAd, TouchWheel != 0, ReachWheel));
    }
    YB = StepDepth(YB, YBd, WheelReach(YBd, TouchTail != 0, ReachTail));
}

// The hook takes the first cable within reach, and only while it is down.
void Cables() {
    const bool inZone = std::fabs(XX[0] - 85000.0f) < kCarrierZone;
    if (TouchHook != 0 || (YHT[0] < 5 && inZone)) {
        for (int k = 1; k <= 4 && TAILH != 0; ++k)
            if (CABLE == 0 && std::fabs(XH - XC[k]) < GG_24) CABLE = static_cast<uint8_t>(k);
        RH = static_cast<float>(RH + 100.0 * dT);
    }
    if (CABLE >= 1 && CABLE <= 4 && TAILH != 0 && inZone) {
        const float past = XH - XC[CABLE];
        FC = static_cast<float>(static_cast<double>(GG_10) * past + 120.0 * XXd[0]);
        if (past * UPDN[0] < 0) {
            CABLE = 0;
            FC = 0;
        }
        RH = std::min(0.0f, static_cast<float>(RH + 0.01 * FC * UPDN[0] * dT));
    }
}

void Catapult() {
    if (CATPUL == 0) return;
    if (THROT[0] >= 98)
        FC = static_cast<float>(-10000.0 * MPG0 / 5000.0);
    else
        FC = static_cast<float>(1000.0 * (XX[0] - kCatapultHold) + 200.0 * XXd[0]);
}

void Water() {
    if (OCEAN == 0 || CRASH != 0) return;
    if (TouchBodyW != 0) {
        FC = 400 * XXd[0];
        RHOH[0] = 0.02377f;
        SPLASH = 63;
        if (YY[0] > 25) Crash();
    } else {
        RHOH[0] = 0.0011885f;
    }
    if (TouchWheelW != 0) FC = 50 * XXd[0];
}

}  // namespace

void GroundContact() {
    SetRotation(0);
    if (XWDG != 0) {
        SetScale(DWDG * GG_6, GG_6);
        DrawImage(Wedge, static_cast<float>(XWDG), static_cast<float>(YWDG), 0);
        SetScale(GG, GG);
    }

    YHT[0] = HeightAboveSurface(WorldCell(JL), YY[0]);

    const bool overLand = OCEAN == 0 && (JL < 5190 || JL > 15884);
    const float target =
        overLand ? std::min(0.0f, std::max(YT[WorldCell(JMIN)], YT[WorldCell(JMAX)])) : 0.0f;
    if (std::fabs(target - YOGS) > 500) YOGS = target;
    YOGS = static_cast<float>(YOGS + 2.0 * (target - YOGS) * dT);
    YOG = GroundReference();

    FC = 0;
    if (TouchBody != 0 || YY[0] > 40) Crash();
    WheelDepths();
    Cables();
    Catapult();
    Water();
    FollowRest();
}
