// The sea-fog banks drifting low over the sea between the atoll and the carrier.
#include <algorithm>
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
    const float thickness = std::fmax(0.0f, 0.875f - 0.0001f * off - fade);
    // The banks overlap across much of the view: they are filled in a layer of a fraction of
    // the resolution, laid over the view at once. Its pixel spans about two texels of a bank of
    // average width, so the banks' soft edges look the same.
    const int shrink = std::clamp(static_cast<int>(2.0f * GG_4), 2, 4);
    bool layer = false;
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
        const float alpha = 0.5f * CloudA[i] * thickness;
        SetScale(GG_4 * CloudW[i], GG_4 * CloudH[i]);
        SetAlpha(alpha);
        if (!(alpha > 0)) continue;  // would leave the view as it is
        if (!layer) BeginSoftLayer(shrink);
        layer = true;
        for (int j = 0; j < 4; ++j)
            DrawImage(Cloudy, GG * (XFO[i] + 1024.0f * CloudW[i] * j), YG, j);
    }
    if (layer) EndSoftLayer();
}
