// The player's aircraft and the half roll.
#include "flight/view/player_aircraft.h"

#include <algorithm>
#include <cmath>

#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/collide.h"
#include "platform/draw.h"

float HalfRoll() {
    // RANG is never reduced; the sum wraps rather than overflows.
    if (ROLL != 0 && CRASH == 0) RANG = static_cast<int32_t>(static_cast<uint32_t>(RANG) + 9u);
    const float c = static_cast<float>(std::cos(RANG * kDegToRad));
    UPDN[0] = c < 0 ? -1 : 1;  // the cosine is never exactly 0 at whole degrees
    return c;
}

void LevelPlayer() {
    const float sy = UPDN[0] * GG;
    // The underside line follows the designed body length.
    SetScale(GG * (0.8f + 0.002f * PB0 * 1.1f), sy);
    CollideImage(Skid, 0, 0, 0, 0, kUndersideLayer);
    SetScale(GG, sy);
    if (VISU != 0) {
        SetAlpha(0.375f);
        DrawLine(0, 0, 3200, 0);
        SetAlpha(0.875f);
    }
    SetColor(255, 255, 255);
    DrawImage(NavPlane, 0, 0, 0);
    SetScale(3.2f * GG, UPDN[0] * std::max(GG, kGunLineMinScale));
    CollideImage(Spike, 0, 0, 0, 0, kGunLineLayer);
    SetScale(GG, sy);
    ROLL = 0;
}

void RollingPlayer(float c) {
    // Lighter towards upright, darker towards inverted.
    const uint8_t g = static_cast<uint8_t>(Int(255 * (4 + c) * 0.2f));
    SetScale(GG, static_cast<float>(std::cos(RANG * kDegToRad) * GG));
    SetColor(255, 255, 255);
    DrawImage(NavPlane, 0, 0, 0);
    SetColor(g, g, g);
    SetScale(GG, static_cast<float>(std::sin(RANG * kDegToRad) * GG));
    DrawImage(NavPlTop, 0, 0, 0);
}

void PlayerAircraft() {
    const float c = HalfRoll();
    if (std::fabs(c) > 0.998f) {
        LevelPlayer();
    } else {
        RollingPlayer(c);
    }
}
