// The player's wheel and ground forces, and the wind that every aircraft flies in.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/settings.h"
#include "platform/random.h"

namespace {

// The contact forces' smoothing towards raw / (divisor - 1): one step a frame, and as many as
// a longer frame holds of a 60 Hz display's, so that the force follows the ground in time and
// a long frame does not carry it on after the contact ends.
float Smooth(float force, double raw, float divisor) {
    const double frames = std::max(1.0, static_cast<double>(dT) * 60);  // display frames held
    if (frames == 1) return static_cast<float>((force + raw) / divisor);
    const double keep = std::pow(1.0 / divisor, frames);
    return static_cast<float>(keep * force + (1 - keep) * raw / (divisor - 1.0));
}

}  // namespace

void WheelForces() {
    // Both contacts stiffen with the square root of the airspeed.
    const double stiff = 1.0 + 0.075f * std::sqrt(std::max(0.0, static_cast<double>(XAd[0])));
    const double pitch = static_cast<double>(RRd[0]) * UPDN[0];

    // Main contact: spring and damper scale with the weight; smoothed once per frame. Driven
    // at YAd for its share of the frame, free (+20) for the rest.
    const auto mainRaw = [&](double rate) {
        if (YA >= 0) return 0.0;
        const double w = MPG0;
        return std::max(0.0, stiff * (-0.3f * w * YA - 0.06f * w * ((rate - YYd[0]) - 2 * pitch)));
    };
    double raw = mainRaw(YAd);
    if (YAshare < 1) raw = YAshare * raw + (1 - YAshare) * mainRaw(20);
    FM = Smooth(FM, raw, 2.2f);

    // Tail wheel: fixed spring and damper.
    raw = 0;
    if (YB < 0)
        raw = std::max(
            0.0, stiff * (-500.0 * YB - 100.0 * ((static_cast<double>(YBd) - YYd[0]) + 5 * pitch)));
    FR = Smooth(FR, raw, 2.0f);

    if (FM > 10) {
        // Rolling friction, with the brake and a scraping underside adding to it.
        const double mu = 0.02f + 0.3f * BRAKE + 0.5 * (SCRAPE > 0 ? 1 : 0);
        FB = static_cast<float>(FM * mu * Sgn(XXd[0]));
        RMd = static_cast<float>(std::min(static_cast<double>(XXd[0]) * UPDN[0], RMd + 200.0 * dT));
        if (Cont6 == 5 && XAd[0] < 1) CntTU = 0;
    } else {
        FB = 0;
        RMd = static_cast<float>(std::max(0.0, RMd - (BRAKE + 1) * 50.0 * dT));
    }
    RM = static_cast<float>(RM + static_cast<double>(RMd) * dT);
}

bool NearlyStopped() {
    return Int(static_cast<double>(0.3f) * XXd[0]) == 0;
}

void Wind() {
    // Once a second, on the 21st frame after the clock's one-second mark.
    if (CntFR == 20) {
        if (WIND == 2 && std::abs(WINDS) < 31) WINDS += 30 * Sgn(WINDS);
        if (START == 6 || START == 7 || START > 20) WINDS += Rand(-1, 1);
        if (START > 23 && std::abs(WINDS) < 20) WINDS += Sgn(WINDS);
        if (WINDS != 0)
            WINDS = static_cast<int32_t>(
                Limits(static_cast<float>(30 * WIND), static_cast<float>(WINDS)));
        if (WINDS != 0) {
            // The air runs along the ground under the player, with a small jitter.
            const double slope = RT[JL >= 0 && JL < kTerrainCells ? JL : 0] * kDegToRad;
            YWd = static_cast<float>(XWd * std::tan(slope) + 0.125 * Rand(-1, 1));
        }
    }
    // XWd follows the wind with a lag of half a second, resting within 0.1 ft/s.
    const double e = 1.68781f * WINDS - static_cast<double>(XWd);
    if (std::fabs(e) > 0.1f) XWd = static_cast<float>(XWd + 2.0 * e * dT);
}
