// The sea-fog banks drifting low over the sea between the atoll and the carrier.
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/world.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"

namespace {

constexpr int kFogBanks = 12;
constexpr float kFogCentre = 85806.0f;  // ft, between the atoll and the carrier

}  // namespace

void SeaFog() {
    const float off = std::fabs(kFogCentre - XOS);
    if (!(START == 6 || START == 7 || START > 20) || !(off < 10000.0f)) return;
    SetOrigin(static_cast<float>(GWQ), GHG - 360.0f * GG);
    SetColor(255, 255, 255);
    const float fade = START > 20 ? 0.25f : 0.0f;
    for (int i = 0; i < kFogBanks; ++i) {
        if (!PAUSE) {
            // A bank hangs in the moving air; one that leaves the screen's band jumps to
            // the side the plane is heading for.
            const float v = XXd[0] + XWd;
            if (std::fabs(XFO[i]) > 7500.0f) {
                XFO[i] += 15000.0f * Sgn(v);
            } else {
                XFO[i] -= 4.0f * v * dT;
            }
        }
        SetScale(GG_4 * CloudW[i], GG_4 * CloudH[i]);
        SetAlpha(0.5f * CloudA[i] * std::fmax(0.0f, 0.875f - 0.0001f * off - fade));
        for (int j = 0; j < 4; ++j)
            DrawImage(Cloudy, GG * (XFO[i] + 1024.0f * CloudW[i] * j), YG, j);
    }
}
