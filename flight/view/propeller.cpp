// The propeller of each aircraft, and the player's lost propeller.
#include "flight/view/propeller.h"

#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/draw.h"

uint8_t PropGonePosted = 0;

int PropellerFrame(int i) {
    const int n = Int(static_cast<double>(RP[i]) + 0.5);
    return (n % 8 + 8) % 8;
}

void LostPropellerStep() {
    if (PropGonePosted == 0) {
        ScoreMSG = "PROP GONE -20";
        PropGonePosted = 1;
    }
    // Whole pixels per frame: it falls behind with the airspeed and rises, then sinks, as
    // the damage timer runs.
    Xpro = Int(Xpro - static_cast<double>(0.015f) *
                          (static_cast<double>(XXd[0]) + static_cast<double>(XWd) + 5.0));
    Ypro = Int(Ypro - static_cast<double>(2.1f) + 0.125 * ContD);
}

void Propeller(int i) {
    SetScale(0.325f * GG, 0.325f * GG);
    SetColor(255, 255, 255);
    const int f = PropellerFrame(i);
    SetAlpha(0.875f - 0.00125f * RPd[i]);  // the faster, the fainter
    if (i == 0 && NOPROP == 0) PropGonePosted = 0;
    if (i == 0 && NOPROP != 0) {
        LostPropellerStep();
        SetRotation(RR[0] - 5.0f * ContD);
        DrawImage(PropAnim, static_cast<float>(Xpro), static_cast<float>(Ypro), f);
        return;
    }
    SetRotation(RR[i]);
    DrawImage(PropAnim, 0, 0, f);
}
