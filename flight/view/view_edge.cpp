// The edge of the world view seen from the player's plane: the off-view test, the share of a
// pointer line inside the view and the disc that marks where the line leaves it.
#include "flight/view/view_edge.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/draw.h"

namespace {

// |edge / offset|, with no bound for an offset of 0.
double EdgeRatio(float edge, float offset) {
    if (offset == 0) return std::numeric_limits<double>::infinity();
    return std::fabs(static_cast<double>(edge / offset));
}

}  // namespace

bool OffWorldView(float dx, float dy) {
    return std::fabs(GG_4 * dx + XOFF) > GWH || std::fabs(GG_4 * dy - YOMOFF) > YOM;
}

float ViewEdgeShare(float dx, float dy) {
    // The edges lie GWH - XOFF right and GWH + XOFF left of the plane, YOM + YOMOFF below and
    // YOM - YOMOFF above it.
    const double kx = EdgeRatio(GWH * Sgn(dx) - XOFF, GG_4 * dx);
    const double ky = EdgeRatio(YOM * Sgn(dy) + YOMOFF, GG_4 * dy);
    return static_cast<float>(std::max(0.0, std::min(1.0, std::min(kx, ky))));
}

void ViewEdgeDisc(float dx, float dy, float factor) {
    const float k = ViewEdgeShare(dx, dy);
    SetScale(k * GG * factor, k * GG * factor);
    DrawImage(Smoke, GG_4 * k * dx, GG_4 * k * dy, 0);
    SetScale(GG, GG);
}
