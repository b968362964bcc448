// Ground contact of the frame: draws the wedge under the strip's last grass/sand edge, then
// works out the player's height over cell JL and eases the view's ground level YOGS.
#include "flight/view/ground_contact.h"

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/terrain_strip.h"
#include "game/images.h"
#include "platform/draw.h"

namespace {

int Cell(int j) {
    return std::clamp(j, 0, kWorldCells - 1);
}

}  // namespace

void GroundContact() {
    SetRotation(0);
    if (XWDG != 0) {
        SetScale(DWDG * GG_6, GG_6);
        DrawImage(Wedge, static_cast<float>(XWDG), static_cast<float>(YWDG), 0);
        SetScale(GG, GG);
    }

    YHT[0] = 0.25f * std::min(YT[Cell(JL)], 0.0f) - YY[0];

    const bool overLand = OCEAN == 0 && (JL < 5190 || JL > 15884);
    const float target = overLand ? std::min(0.0f, std::max(YT[Cell(JMIN)], YT[Cell(JMAX)])) : 0.0f;
    if (std::fabs(target - YOGS) > 500) YOGS = target;
    YOGS = static_cast<float>(YOGS + 2.0 * (target - YOGS) * dT);
    YOG = static_cast<float>(GG * 0.98 * YOGS);
}
