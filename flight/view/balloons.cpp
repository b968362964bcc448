// The balloon block: set-up, each balloon's turn in a rotating order, its drawing and
// popping, the burst point for the explosion column, and the turn of the first index.
#include "flight/view/balloons.h"

#include <cmath>

#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/balloon_flight.h"
#include "flight/view/balloon_pointers.h"
#include "flight/view/opening.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/draw.h"

uint8_t NBL = 0;

double BalloonAimError(float drb, float rr) {
    // Reduced to one turn, so that a nose towards -x has its whole cone and nothing behind
    // the plane lies in it.
    return std::remainder(static_cast<double>(rr) + drb - 180.0, 360.0);
}

void BalloonDrawing(int i) {
    DrawImage(Balloon, GG_4 * DXB[i], GG_4 * DYB[i], 0);
    const double dx = DXB[i], dy = DYB[i];
    DDB[i] = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    DRB[i] = static_cast<float>(std::atan2(dy, -dx) * kRadToDeg);
    const double d = DDB[i];
    const bool contact = d < kBalloonContact;
    const bool held = PAUSE != 0 || MENUS != 0;
    if ((contact || FIRE[0] != 0) && DOWN[0] == 0 && !held &&
        (contact || (d < 1000 && std::fabs(BalloonAimError(DRB[i], RR[0])) * d < 700))) {
        PlaySound(Explode, ChanFive);
        ScoreMSG = "BALLOON POPPED +30";
        BALON[i] = 0;
    }
    if (DDB[i] < kBalloonNear) NEAR = 1;
}

void BalloonPass() {
    for (int k = 0; k < kBalloons; ++k) {
        const int i = (NBL + k) % kBalloons;
        if (BALON[i] == 1) {
            BalloonFlight(i);
            BalloonDrawing(i);
        } else if (BALON[i] == 2) {
            XBURST = Int((static_cast<double>(XBL[i]) - XX[0]) * GG_4 + XO[0]);
        }
    }
}

void BalloonBlock() {
    if (START <= 23) return;
    SetOrigin(XO[0], YO[0]);
    SetTransform(0, GG, GG);
    SetColor(224, 224, 224);
    SetLineWidth(GG_2);
    SetAlpha(0.75f);
    BalloonPass();
    if (VISU != 0) BalloonPointers();
    NBL = static_cast<uint8_t>((NBL + 1) % kBalloons);
}
