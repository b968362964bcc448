// The starts of the carrier course, missions 11-19, among two or three other aircraft. The
// others' random parts are drawn in PlaceEscorts' order; every other draw is a statement of
// its own so that the draws keep their order.
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/random.h"

// The three others in low company with the player at the given mile (missions 17 and 23).
void CompanyAtMile(int mile) {
    const float x = 5280.0f * mile;
    PlaceEscorts({
        {PlusRand(x, 200, 400), PlusRand(-280, 20, 1), MinusRand(270, -20, 30), PlusRand(-2, 1, 1),
         -2.5f, PlusRand(50, -2, 2)},
        {x + 300, MinusRand(-325, 20, 1), 270, PlusRand(-2, -2, 2), -2.5f, 50},
        {PlusRand(x - 3200, 200, 400), -300, PlusRand(270, -20, 30), MinusRand(-2, 4, 1), -2.5f,
         50},
    });
    YYd[1] = 15;
    YYd[2] = 25;
    YYd[3] = 35;
}

namespace {

// A mile from 1 to 31 that is not a battleship's station (miles 12 and 20).
int MileAwayFromShips() {
    int r;
    do {
        r = Rand(31, 1);
    } while (r == 12 || r == 20);
    return r;
}

}  // namespace

void CarrierRow(int mile) {
    const bool biplane = WINGS >= 2;
    switch (START) {
        case 11: {  // home runway among the others
            PlacePlayer(169000, -12, 0.001f, 0, -10, 0, 0);
            STOPT = BRAKE = 1;
            UPDN[0] = 1;
            RANG = 0;
            YO[0] = YOB;
            PlaceEscorts({
                {PlusRand(XX[0] - 4000, -200, 200), -400, MinusRand(270, -20, 30), 0, -2.5f,
                 PlusRand(50, -2, 2)},
                {PlusRand(XX[0] - 8000, -300, 300), -1100, 270, 0, -2.5f, 50},
                {PlusRand(XX[0] - 12000, -500, 500), -1800, MinusRand(270, -30, 40), 0, -2.5f,
                 PlusRand(60, -5, 5)},
            });
            break;
        }
        case 12: {  // approach to the home runway
            HomeApproach();
            PlaceEscorts({
                {PlusRand(XX[0] - 4000, -200, 200), -700, MinusRand(270, -20, 30), 0, Kept,
                 PlusRand(50, -2, 2)},
                {PlusRand(XX[0] - 8000, -400, 400), -900, 270, 0, Kept, 50},
                {PlusRand(XX[0] - 12000, -600, 600), -1400, MinusRand(280, -20, 30), 0, Kept,
                 PlusRand(60, -5, 5)},
            });
            break;
        }
        case 13: {  // carrier deck
            PlacePlayer(84520, -73, 0.001f, 0, -14, 0, 0);
            STOPT = BRAKE = 1;
            YO[0] = -61 * GG;
            FM = 1000;
            PlaceEscorts({
                {PlusRand(XX[0] - 3000, -200, 200), -300, MinusRand(270, -20, 30), -3, -2.5f,
                 PlusRand(50, -2, 2)},
                {XX[0] - 5000, -500, 270, -4, -2.5f, 50},
                {PlusRand(XX[0] - 9800, -300, 300), -700, MinusRand(280, -50, 50), -4, -2.5f,
                 PlusRand(60, -5, 5)},
            });
            break;
        }
        case 14: {  // approach to the carrier, hook down
            PlacePlayer(73920, -640, 200, 0, 5, biplane ? -5 : -15.1f, biplane ? 56.7f : 79);
            FLAPS = biplane ? 10 : 20;
            RG = RB = 0;
            TAILH = 1;
            PlaceEscorts({
                {PlusRand(XX[0] - 8000, -200, 200), -2195, MinusRand(240, -20, 30), -2, -1, Kept},
                {PlusRand(XX[0] - 10500, -300, 300), -2390, MinusRand(260, -20, 30), -3, -2, Kept},
                {PlusRand(XX[0] - 13000, -500, 500), -2785, MinusRand(280, -20, 30), -4, -3, Kept},
            });
            break;
        }
        case 15: {  // on the carrier's catapult
            PlacePlayer(85060, -74, 0.001f, 0, -9, -7.5f, 0);
            CATPUL = STOPT = BRAKE = 1;
            YO[0] = -63 * GG;
            FM = 1000;
            PlaceEscorts({
                {PlusRand(83600, -400, 400), PlusRand(-300, -20, 30), MinusRand(270, -10, 30), -1,
                 -5, PlusRand(50, -3, 3)},
                {XX[0] - 10000, PlusRand(-600, -20, 30), MinusRand(300, -30, 30), -1, -3,
                 PlusRand(60, -6, 6)},
                {XX[0] - 14000, PlusRand(-900, -20, 30), MinusRand(300, -30, 30), -1, -2,
                 PlusRand(65, -6, 6)},
            });
            break;
        }
        case 16: {  // open ground on the grass slope before the beach
            const float x0 = 40727.68f;
            const int c = TerrainCell(x0);
            PlacePlayer(x0, 0.25f * YT[c] - 12, 0, 0, RT[c] / 2, 0, 0);
            STOPT = BRAKE = 1;
            PlaceEscorts({
                {PlusRand(XX[0] - 5000, -200, 200), -260, MinusRand(250, -20, 30), 2, Kept, 50},
                {PlusRand(XX[0] - 8000, -200, 200), -560, Kept, 0, Kept, 50},
                {PlusRand(XX[0] - 14000, -200, 200), -860, Kept, 1, Kept, 50},
            });
            break;
        }
        case 17: {  // low flight in company, never over a battleship
            const int r = MileAwayFromShips();
            PlacePlayer(5280.0f * r, -300, 270, 10, -2, -2.5f, 50);
            GEARS = 0;
            RG = RB = 0;
            YOV = YOM;
            CompanyAtMile(r);
            break;
        }
        case 18: {  // high flight, the others above and behind
            PlacePlayer(5280.0f * mile, -30000, 404, 0, -2, -3, biplane ? 75 : 70);
            GEARS = 0;
            RG = RB = 0;
            XO[0] = GWH;
            YOV = YOM;
            RA[0] = -2;
            PlaceEscorts({
                {PlusRand(XX[0] - 2000, 300, 500), PlusRand(-31000, 200, 1), 408, 0, 0,
                 MinusRand(70, 5, 1)},
                {PlusRand(XX[0] - 4000, 300, 500), PlusRand(-32000, 200, 1), 404, 0, 0,
                 MinusRand(70, 5, 1)},
                {PlusRand(XX[0] - 6000, 300, 500), PlusRand(-33000, 200, 1), 404, 0, 0,
                 MinusRand(70, 5, 1)},
            });
            for (int i = 1; i < 4; ++i) {
                YYd[i] = 20;
                RA[i] = -3;
            }
            break;
        }
        case 19: {  // head-on meeting at height, facing -x
            PlacePlayer(0, -20000, -280, 0, -176, -5, 60);
            GEARS = 0;
            RG = RB = 0;
            UPDN[0] = -1;
            RANG = -180;
            YOV = YOM;
            RA[0] = -174;
            PlaceEscorts({
                {PlusRand(-11740, -100, 100), -20200, MinusRand(270, -20, 30), PlusRand(-1, 3, 1),
                 -3, PlusRand(60, -1, 1)},
                {-11840, -20300, 270, PlusRand(-1, -1, 1), -4, 60},
                {PlusRand(-11940, -100, 100), -20400, PlusRand(270, -20, 30), MinusRand(-1, 3, 1),
                 -5, PlusRand(60, -1, 1)},
            });
            break;
        }
        default:
            break;
    }
}
