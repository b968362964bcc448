// The horizontal view: where the player's plane sits across the screen, and which stretch
// of the world the screen shows.
#include "flight/view/horizontal_view.h"

#include <cmath>

#include "flight/controls.h"
#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/state_terrain.h"

void HorizontalView() {
    // The glide runs by itself once a view-shift key has given it a speed.
    XOFF = static_cast<float>(XOFF + static_cast<double>(XOFFd) * dT);
    if (XOFFd != 0) {
        const double limit = 0.75 * GWH;
        if (std::fabs(XOFF) < 1) {
            XOFF = 0;
            XOFFd = 0;
        } else if (XOFF < -limit) {
            XOFF = static_cast<float>(-limit);
            XOFFd = 0;
        } else if (XOFF > limit) {
            XOFF = static_cast<float>(limit);
            XOFFd = 0;
        }
    }

    XO[0] = static_cast<float>(GWH + static_cast<double>(XOFF));
    XOS = static_cast<float>(XX[0] - static_cast<double>(XO[0]) / GG_4);
    if (XOS < 0) XOS = static_cast<float>(XOS + static_cast<double>(kWorldLength));
}
