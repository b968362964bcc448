// The marker on the world view's edge for an aircraft off the view.
#include "flight/view/edge_marker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/draw.h"

namespace {

// |numerator / denominator|; a zero denominator sets no bound.
double Ratio(float numerator, float denominator) {
    if (denominator == 0.0f) return std::numeric_limits<double>::infinity();
    return std::fabs(numerator / denominator);
}

}  // namespace

float EdgeFraction(float dx, float dy) {
    const double kx = Ratio(Sgn(dx) * GWH - XOFF, GG_4 * dx);
    const double ky = Ratio(Sgn(dy) * YOM + YOMOFF, GG_4 * dy);
    return static_cast<float>(std::max(0.0, std::min(1.0, std::min(kx, ky))));
}

void EdgeDisc(float dx, float dy, float size) {
    const float k = EdgeFraction(dx, dy);
    SetScale(k * GG * size, k * GG * size);
    DrawImage(Smoke, GG_4 * k * dx, GG_4 * k * dy, 0);
    SetScale(GG, GG);
}

void EdgeMarker(int p) {
    EdgeDisc(DXX[p], DYY[p], 1.5f);
}
