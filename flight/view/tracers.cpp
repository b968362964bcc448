// Firing, moving and drawing the aircraft's tracers.
#include "flight/view/tracers.h"

#include <cstdlib>

#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/random.h"

namespace {

// |x| + |y| of a tracer offset, without overflow.
int64_t Diamond(int32_t x, int32_t y) {
    return std::llabs(static_cast<int64_t>(x)) + std::llabs(static_cast<int64_t>(y));
}

// One axis of a new tracer's step: 3,300 ft/s over the frame, spread by up to half a pixel,
// in single precision and truncated.
int32_t TracerStep(float along) {
    const float travel = GG * 13200.0f * along * dT;
    const float spread = 0.005f * static_cast<float>(Rand(-100, 100));
    return Int(travel + spread);
}

}  // namespace

void FireTracer(int p) {
    if (FIRE[p] == 0) return;
    const int n = (Nbul[p] + 1) % kBulletSlots;
    Nbul[p] = static_cast<uint8_t>(n);
    Xbul[p][n] = 0;
    Xbuld[p][n] = TracerStep(Cos_RR[p]);
    Ybul[p][n] = 0;
    Ybuld[p][n] = TracerStep(Sin_RR[p]);
    Rbul[p][n] = Int(RR[p]);
    PlaySound(MachGun, ChanThree);
    if (p == 0)
        SCORE -= 1;
    else
        FIRE[p] = 0;
}

void AdvanceTracer(int p, int k) {
    if (Diamond(Xbul[p][k], Ybul[p][k]) >= kTracerFar) return;
    Xbul[p][k] += Xbuld[p][k];
    Ybul[p][k] += Ybuld[p][k];
}

bool TracerInWindow(int32_t x, int32_t y) {
    const float s = static_cast<float>(Diamond(x, y));
    return GG_24 < s && s < GG_4200;
}

void TracerFlight(int p) {
    SetOrigin(XO[p], YO[p]);
    SetScale(GG_bult, GG_bult);
    SetColor(255, 255, 255);
    for (int k = 0; k < kBulletSlots; ++k) {
        SetRotation(static_cast<float>(Rbul[p][k]));
        AdvanceTracer(p, k);
        if (TracerInWindow(Xbul[p][k], Ybul[p][k]))
            DrawImage(Bullet, static_cast<float>(Xbul[p][k]), static_cast<float>(Ybul[p][k]), 0);
    }
}
