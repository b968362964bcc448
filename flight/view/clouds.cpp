// The far and near cloud layers: drift against the plane's motion through the air, wrap by a
// fixed step, and draw each cloud as its picture's four frames side by side.
#include "flight/view/clouds.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/draw.h"
#include "platform/random.h"

float CloudFade = 0;

namespace {

// One layer's constants: the slide factor, which clouds it holds, and whether a cloud past
// its bound always comes back on the other side.
struct CloudLayer {
    int first, last;
    float slide;
    bool wrapInwards;
};

// One axis of one cloud: inside its bound it slides against the plane (drawing one jitter
// from the generator), beyond it it moves by the wrap step in the plane's ground direction.
// With wrapInwards a step that would push the cloud further out is turned round.
void MoveAxis(float& offset, float bound, float wrap, float ground, float wind, int jitter,
              float slide, bool wrapInwards) {
    if (std::fabs(offset) > bound) {
        float direction = Sgn(ground);
        if (wrapInwards && direction == Sgn(offset)) direction = -direction;
        offset = static_cast<float>(offset + static_cast<double>(wrap) * direction);
        return;
    }
    const float r = static_cast<float>(Rand(-jitter, jitter));
    offset = static_cast<float>(offset - static_cast<double>(slide * (ground + wind + r)) * dT);
}

void DrawLayer(const CloudLayer& layer) {
    for (int c = layer.first; c <= layer.last; ++c) {
        if (PAUSE == 0) {
            MoveAxis(XCL[c], 10000, 20000, XXd[0], XWd, 5, layer.slide, layer.wrapInwards);
            MoveAxis(YCL[c], 5000, 10000, YYd[0], YWd, 3, layer.slide, layer.wrapInwards);
        }
        SetScale(GG * CloudW[c], GG * CloudH[c]);
        SetAlpha(CloudA[c] * CloudFade);
        for (int f = 0; f < 4; ++f)
            DrawImage(Cloudy, GG * (XCL[c] + 256 * CloudW[c] * f), GG * YCL[c], f);
    }
}

}  // namespace

void FarClouds() {
    SetOrigin(XO[0], YO[0]);
    SetColor(255, 255, 255);
    CloudFade = static_cast<float>(
        std::max(0.0, std::min(1.0, 7.525 - 0.0005 * std::fabs(15000.0 + YY[0]))));
    DrawLayer({0, 15, 1.25f, false});
}

void NearClouds() {
    SetOrigin(XO[0], YO[0]);
    SetRotation(0);
    SetColor(255, 255, 255);
    // A near cloud past its limit on the side the plane moves towards comes back on the
    // other side, instead of being pushed 20,000 further out on every frame.
    DrawLayer({16, 23, 1.5f, true});
}
