// The starts of the atoll course, missions 1-9, and the default take-off from the home runway.
#include <algorithm>

#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/random.h"

void DefaultRow() {
    // x 169,000 ft is 40 ft along the home runway once the world wraps; 12 ft up, as the other
    // home-runway starts stand (at y 0 its body would lie in the runway and crash at once).
    PlacePlayer(169000, -12, 0.002f, 0, -10, 0, 0);
    STOPT = 1;
    YO[0] = YOB;
}

// The approach to the home runway with flaps out; a biplane needs less flap, elevator and
// throttle, high peaks a steeper descent on less throttle.
void HomeApproach() {
    PlacePlayer(158400, -100.0f * PEAK, 200, 8, 5, -14.8f, 0);
    FLAPS = 20;
    RG = RB = 0;
    YO[0] = YOT;
    THROT[0] = 75;
    if (WINGS == 2) {
        FLAPS = 10;
        RE[0] = RE[0] + 10.8f;
        THROT[0] = THROT[0] - 15;
    }
    if (PEAK == 3) {
        THROT[0] = THROT[0] - 15;
        YYd[0] = YYd[0] + 10;
    }
}

void AtollRow(int mile) {
    const bool biplane = WINGS >= 2;
    switch (START) {
        case 1:  // from the far end of the home runway, facing -x
            PlacePlayer(171550, -12, -0.001f, 0, -170, 0, 0);
            STOPT = BRAKE = 1;
            UPDN[0] = -1;
            RANG = -180;
            YO[0] = YOB;
            break;
        case 2:
            HomeApproach();
            break;
        case 3:  // flaps lost
            PlacePlayer(158400, -620, 230, 12, 3, -7.5f, biplane ? 25 : 20);
            FLAPS = 0;
            RG = RB = 0;
            NOFLAP = 1;
            YO[0] = YOT;
            break;
        case 4:  // gear lost
            PlacePlayer(158400, -620, 215, 12, 2, -5, biplane ? 65 : 60);
            GEARS = 0;
            FLAPS = 20;
            RG = RB = 0;
            NOGEAR = 1;
            YO[0] = YOT;
            break;
        case 5:  // engine lost, the propeller still turning
            PlacePlayer(158400, -2100, 215, 12, 2, -10, 0);
            GEARS = 0;
            RG = RB = 0;
            NOENGN = 1;
            YO[0] = YOT;
            RPd[0] = 120;
            break;
        case 6:  // take-off from the atoll runway in a random wind
            PlacePlayer(84520, -37, 0.001f, 0, -10, 0, 0);
            STOPT = BRAKE = 1;
            YO[0] = -12 * GG;
            WINDS = Rand(-40, 40);
            break;
        case 7:  // approach to the atoll runway in a random wind
            PlacePlayer(73920, -620, 215, 12, 3, -15, 75);
            FLAPS = 20;
            RG = RB = 0;
            YO[0] = YOT;
            WINDS = Rand(-40, 40);
            break;
        case 8: {  // nose straight up without speed, 3,000 ft above the ground of a random mile
            PlacePlayer(5280.0f * mile, 0, 0, 0, -90, 0, 75);
            GEARS = 0;
            RG = RB = 0;
            BRAKE = 0;
            YO[0] = YOT;
            RPd[0] = 120;
            FM = -2000;
            const int c = TerrainCell(XX[0]);
            YHT[0] = 0.25f * std::min(0.0f, YT[c]);
            YY[0] = 0.25f * YT[c] - 3000;
            YOV = YOM;
            break;
        }
        case 9:  // high-speed dive over a random mile
            PlacePlayer(5280.0f * mile, -30000, 404, 380, 30, 0, 20);
            GEARS = 0;
            FLAPS = 10;
            RG = RB = 0;
            YO[0] = YOT;
            YOV = YOM;
            RA[0] = -30;
            break;
        default:
            DefaultRow();
            break;
    }
}
