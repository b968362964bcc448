// The vertical view: ground-locked while the plane is low, following it once it climbs.
#include "flight/view/vertical_view.h"

#include <algorithm>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"

namespace {

// The plane's row when the ground reference is held at row YOB.
float GroundLockedRow() {
    return static_cast<float>((static_cast<double>(YOB) - YOG) + static_cast<double>(GG_4) * YY[0]);
}

}  // namespace

float GroundReference() {
    return static_cast<float>(GG * 0.98 * YOGS);
}

void RescaleView() {
    YOG = GroundReference();
    YOA = GroundLockedRow();
}

void VerticalView() {
    YO[0] = std::max(YOV, YOA);
    YOA = GroundLockedRow();
    const int lowPull = YHT[0] < 500 ? 4 : 0;
    const double eased =
        static_cast<double>(YOV) - static_cast<double>(GG_40) * lowPull * dT - 0.1 - 0.002 * YYd[0];
    YOV = static_cast<float>(
        std::max(static_cast<double>(YOT), std::min(static_cast<double>(YOM), eased)));
    // Something near: the held row moves towards the middle of the world view.
    if (NEAR != 0 && YO[0] < YOM) {
        YOV = static_cast<float>(YOV + std::min(1.0, static_cast<double>(YOM) - YO[0]));
        NEAR = 0;
    }
    YG = std::max(0.0f, YOV - YOA);
    YOS = static_cast<float>((static_cast<double>(YOB) + YG) - YOG);
    YOMOFF = YOM - YO[0];
}
