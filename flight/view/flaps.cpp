// The flap step of the world view: flap motion, the flap polygon, a lost flap and the motor.
#include "flight/view/flaps.h"

#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/lost_parts.h"
#include "flight/view/opening.h"
#include "game/arith.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "game/tables.h"
#include "platform/audio.h"
#include "platform/draw.h"

float RRmod = 0;
float XF = 0, YF = 0;

void Flaps() {
    SetScale(GG_flap, GG_flap);
    SetAlpha(0.875f);

    // Lost flaps count in the flight model only until the damage timer has run a while.
    if (NOFLAP != 0 && ContD > 32) {
        FLAPS = 0;
        RF[0] = 0;
    }
    if (std::fabs(FLAPS - RF[0]) > 0.001f) {
        RFd = Limits(4, 15 * (FLAPS - RF[0]));
        RF[0] = RF[0] + RFd * dT;
    }

    if (RF[0] > 0.25f || NOFLAP != 0) {
        RRmod = RR[0] - 60.0f * UPDN[0];
        const double a = RRmod * kDegToRad;
        const double w = WINGS == 1 ? 1 : 0;  // on a biplane the hinge stays under the centre
        XF = static_cast<float>(XO[0] - GG_175 * std::cos(a) * w);
        YF = static_cast<float>(YO[0] - GG_175 * std::sin(a));
        float x = XF, y = YF;
        float turn = RR[0] - RF[0] * UPDN[0];
        if (NOFLAP != 0) {
            // Drifts back against the plane's motion, rises, then falls ever faster.
            DriftLostPart(Xflp, Yflp);
            x = static_cast<float>(x + static_cast<double>(Xflp));
            y = static_cast<float>(y + static_cast<double>(Yflp));
            turn = turn + 10.0f * ContD;
        }
        SetOrigin(x, y);
        SetRotation(turn);
        SetColor(64, 64, 64);
        DrawPoly(Flap, 4);
    }

    if (std::fabs(RFd) > 0.1f) {
        ResumeChannel(ChanNine);
    } else {
        PauseChannel(ChanNine);
    }
}
