// The landing-gear step of the world view: leg swing, leg and main wheel, layer 2, the lost
// wheel, the tail wheel inside the same gate, and the gear motor.
#include "flight/view/main_gear.h"

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/flaps.h"
#include "flight/view/lost_parts.h"
#include "flight/view/opening.h"
#include "flight/view/tail_wheel.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/collide.h"
#include "platform/draw.h"

float XM = 0, YM = 0;

namespace {

constexpr float kLegDown = -93;  // degrees: the leg swung fully down

}  // namespace

bool GearFullyDown() {
    return GearAvailable() && RG <= kLegDown;
}

bool GearShown() {
    return GEARS != 0 || RG < -0.25f || NOGEAR != 0;
}

double WheelSpin() {
    // RM only grows: the angle is taken modulo a turn so it stays exact however far it rolled.
    return std::fmod(16.0 * RM * UPDN[0], 360.0);
}

namespace {

// Swings the leg: 15 deg/s towards the available setting, 120 deg/s up once the gear is lost.
void SwingLeg() {
    const int down = GearAvailable() ? 1 : 0;
    const int lost = NOGEAR != 0 ? 1 : 0;
    if ((down != 0 && RG > kLegDown) || (down == 0 && RG < 0)) {
        RGd = static_cast<float>(30 * (down - 0.5 * (7 * lost + 1)));
    } else {
        RGd = 0;
    }
    RG = RG - RGd * dT;
}

void LegAndMainWheel() {
    const float leg = GG_85 * static_cast<float>(std::min<int>(115, PB0) + 100) / 444.0f;
    SetScale(GG, GG);
    SwingLeg();

    // The leg hangs from a pivot 8 ft ahead of the centre; YA lifts the hub while pressed in.
    RRmod = RR[0] + RG * UPDN[0] + 173;
    const double a = RRmod * kDegToRad;
    XM = static_cast<float>(XO[0] + leg * std::cos(a) + GG_32 * Cos_RR[0]);
    YM = static_cast<float>(YO[0] + leg * std::sin(a) + GG_32 * Sin_RR[0] + WheelDepthPixels(YA));

    SetOrigin(XM, YM);
    SetRotation(RRmod);
    SetLineWidth(GG_6);
    SetColor(40, 40, 40);
    DrawLine(0, 0, -30, 0, true);

    SetRotation(static_cast<float>(RR[0] + WheelSpin()));
    SetColor(255, 255, 255);
    if (NOGEAR != 0) {
        // The lost wheel drifts back against the plane's motion, rises, then falls.
        DriftLostPart(Xman, Yman);
    }
    DrawImage(FroWheel, static_cast<float>(Xman), static_cast<float>(Yman), 0);
    // The layer keeps the wheel on its hub, lost or not.
    CollideImage(FroWheel, 0, 0, 0, 0, 2);
}

}  // namespace

void MainLandingGear() {
    if (GearShown()) {
        LegAndMainWheel();
        TailWheel();
    }
    if (std::fabs(RGd) > 0.1f) {
        ResumeChannel(ChanEight);
    } else {
        PauseChannel(ChanEight);
    }
}
