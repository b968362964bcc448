// The background scenery: 159 half-transparent backdrop tiles around world x 0, or eight
// faint volcano silhouettes across the ocean zone, both at the world's own scale.
#include "flight/view/background_scenery.h"

#include <cstdlib>

#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"

namespace {

void BackdropStrip() {
    SetOrigin(0, YOS);
    SetScale(GG_10, GG_10);
    SetAlpha(0.5f);
    SetColor(255, 255, 255);
    // World x 0 taken on the side of the wrap nearer the view.
    const float base = XOS > 84480.0f ? static_cast<float>((168960.0 - XOS) * GG_4)
                                      : static_cast<float>(-static_cast<double>(XOS) * GG_4);
    const int lower = Int(GW * 0.25);
    const int upper = Int(GW * 1.25);
    for (int k = -79; k <= 79; ++k) {
        const float x = static_cast<float>(base + 50.0 * GG_10 * k);
        if (x > -lower && x < upper) DrawImage(Tormeg, x, 0, (k + 2000) % 40);
    }
}

void VolcanoRow() {
    const int window = 3 * GW;
    for (int k = 0; k < 8; ++k) {
        const float sx = static_cast<float>((47520.0 + 10560.0 * k - XOS) * GG_4);
        if (!(sx > -window && sx < window)) continue;
        SetOrigin(0, YOS);
        const float s = static_cast<float>(GG * (3 + 0.25 * std::abs(k - 4)));
        SetScale(s, s);
        SetAlpha(0.325f);
        SetColor(80, 80, 120 - 10 * std::abs(4 - k));
        for (int j = 0; j < 4; ++j)
            DrawImage(Volcano, static_cast<float>(sx + s * 261.0 * (j - 1.5)), 0, j);
    }
}

}  // namespace

void BackgroundScenery() {
    if (OCEAN == 0)
        BackdropStrip();
    else
        VolcanoRow();
}
