// Panel texts: frames per second, the status letters, score, hits or balloons, and the wind.
#include "flight/overlay/panel_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/draw.h"
#include "platform/font.h"

std::string WindFigure() {
    return std::to_string(Int(std::fabs(0.592484 * XWd) + 0.5));  // ft/s to knots
}

std::string TargetFigure() {
    if (START < 24) return std::to_string(25 - HITS[0]);
    int states = 0;
    for (uint8_t b : BALON) states += b;
    return std::to_string(states);
}

float WindArrowRotation() {
    // The player's cell, kept where the three cells read lie inside the terrain arrays.
    const int j = std::clamp(JL, 0, kTerrainCells - 7);
    const double slope = 0.333 * (RT[std::max(0, j - 6)] + RT[j] + RT[j + 6]);
    return static_cast<float>(XWd < 0 ? slope + 180 : slope);
}

void PanelTexts() {
    // Panel units: x from the screen's centre, y up from the bottom edge as negative numbers.
    SetScreenFocus(static_cast<float>(GWH), static_cast<float>(GH));
    SetZoom(KGH);
    SetViewport(0, 0, GW, GH);
    SetAlpha(0.875f);
    SetOrigin(0, -15.6f * KGH);
    SetRotation(0);
    SetColor(190, 190, 190);
    SetImageFont(font14);
    SetScale(1.125f, 1.125f);
    DrawText(FPS, -500, -10);

    SetScale(1.575f, 1.575f);
    SetColor(220, 0, 0);
    if (FLAPS != 0) {
        char flaps[8];
        std::snprintf(flaps, sizeof flaps, "F%d", FLAPS);
        DrawText(flaps, -369, -144);
    }
    if (GEARS != 0) DrawText("G", -210, -144);
    if (TAILH != 0) DrawText("H", -210, -20);
    if (WINDS != 0) DrawText("W", 194, -16);
    if (BRAKE != 0) DrawText("B", 193, -144);
    if (THROT[0] > 0.1f) DrawText(TURBO != 0 ? "T" : "E", 486, -144);

    SetScale(1.25f, 1.25f);
    SetColor(180, 180, 0);
    if (SCRON != 0) DrawText(std::to_string(SCORE), 320, -142);
    if (OPTS > 1) DrawText(TargetFigure(), 340, -16);
    if (WINDS != 0) {
        SetColor(10, 10, 180);
        DrawText(WindFigure(), 120, -78);
        // The arrow shows the figure through it.
        SetAlpha(0.375f);
        SetRotation(WindArrowRotation());
        DrawImage(WindAW, 132, -69, 0);
        SetRotation(0);
    }
}
