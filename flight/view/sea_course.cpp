// The sea-course gate and its scenery: catapult guide line, the aircraft carrier (then the
// battleship) and the atoll's palm trees.
#include "flight/view/sea_course.h"

#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/battleship.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"

// On ocean flights, OPTS above 1 draws the catapult line, the carrier and the battleship in that
// order; OPTS 1 draws the palm trees; anything else draws nothing.
void SeaCourseGate() {
    if (OCEAN != 0 && OPTS > 1) {
        CatapultGuideLine();
        AircraftCarrier();
        Battleship();  // with its fire, drawn with the carrier's state
    } else if (OCEAN != 0 && OPTS == 1) {
        AtollPalmTrees();
    }
}

void CatapultGuideLine() {
    if (CATPUL == 0) return;
    SetOrigin(0, 0);
    SetRotation(0);
    SetLineWidth(GG_8);
    SetAlpha(0.875f);
    SetScale(GG, GG);
    SetColor(255, 20, 20);
    // The far end sits at screen x 120 and drops GG_6 per unit of YHT[0] below the near end.
    DrawLine(XO[0] + GG_40, YO[0] + GG_6, XO[0] + 120, YO[0] + GG_6 * (1 + YHT[0]), true);
    // Past 85300 ft the line stays off until CATPUL is set again.
    if (XX[0] > 85300.0f) CATPUL = 0;
}

void AircraftCarrier() {
    SetOrigin(0, 0);
    SetScale(GG_44, GG_44);
    SetAlpha(0.75f);
    // The carrier's left edge is world x 84480 at GG_4 px per foot from the screen's left edge
    // XOS.
    float x = static_cast<float>((84480.0 - XOS) * GG_4);
    SetRotation(0);
    SetColor(220, 220, 220);
    // Eight strip frames sit side by side, 101 GG_44 px apart. Each is drawn only within ±GW_2 and
    // while the player is below 2000 ft above the sea line.
    for (int k = 0; k < 8; ++k) {
        if (x > -GW_2 && x < GW_2 && YY[0] > -2000.0f) DrawImage(Carrier, x, YOS, k);
        x = static_cast<float>(x + 101.0 * GG_44);
    }
}

void AtollPalmTrees() {
    SetOrigin(0, static_cast<float>(GHG));
    SetAlpha(0.75f);
    SetTransform(0, GG_4, GG_4);
    SetColor(220, 220, 220);
    // The first palm is 1200 GG px past world x 84476, and each further one another 1200 GG px on.
    float x = static_cast<float>((84476.0 - XOS) * GG_4 + 1200.0 * GG);
    const float left = -0.75f * GW, right = 1.25f * GW;
    for (int k = 0; k < 8; ++k) {
        if (k >= 1) x = static_cast<float>(x + 1200.0 * GG);
        if (x > left && x < right) DrawImage(PalmTree, x, YG - GG_96, 0);
    }
}
