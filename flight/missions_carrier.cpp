// The starts of the carrier course, missions 11-19, among two or three other aircraft. Every
// random draw is a statement of its own so that the draws keep their order.
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/random.h"

// The three others in low company with the player at the given mile (missions 17 and 23).
void CompanyAtMile(int mile) {
    const float x = 5280.0f * mile;
    const int x1 = Rand(200, 400);
    const int x3 = Rand(200, 400);
    const int v1 = Rand(-20, 30);
    const int v3 = Rand(-20, 30);
    const int y1 = Rand(20, 1);
    const int y2 = Rand(20, 1);
    const int r1 = Rand(1, 1);
    const int r2 = Rand(-2, 2);
    const int r3 = Rand(4, 1);
    const int t1 = Rand(-2, 2);
    PlaceOther(1, x + x1, -280.0f + y1, 270.0f - v1, r1 - 2.0f, -2.5f, 50.0f + t1);
    PlaceOther(2, x + 300, -325.0f - y2, 270, -2.0f + r2, -2.5f, 50);
    PlaceOther(3, x - 3200 + x3, -300, 270.0f + v3, -2.0f - r3, -2.5f, 50);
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
            const int x1 = Rand(-200, 200), x2 = Rand(-300, 300), x3 = Rand(-500, 500);
            const int v1 = Rand(-20, 30), v3 = Rand(-30, 40);
            const int t1 = Rand(-2, 2), t3 = Rand(-5, 5);
            PlaceOther(1, XX[0] - 4000 + x1, -400, 270.0f - v1, 0, -2.5f, 50.0f + t1);
            PlaceOther(2, XX[0] - 8000 + x2, -1100, 270, 0, -2.5f, 50);
            PlaceOther(3, XX[0] - 12000 + x3, -1800, 270.0f - v3, 0, -2.5f, 60.0f + t3);
            break;
        }
        case 12: {  // approach to the home runway
            HomeApproach();
            const int x1 = Rand(-200, 200), x2 = Rand(-400, 400), x3 = Rand(-600, 600);
            const int v1 = Rand(-20, 30), v3 = Rand(-20, 30);
            const int t1 = Rand(-2, 2), t3 = Rand(-5, 5);
            const float y[4] = {0, -700, -900, -1400};
            const float x[4] = {0, XX[0] - 4000 + x1, XX[0] - 8000 + x2, XX[0] - 12000 + x3};
            const float v[4] = {0, 270.0f - v1, 270, 280.0f - v3};
            const float t[4] = {0, 50.0f + t1, 50, 60.0f + t3};
            for (int i = 1; i < 4; ++i) {  // the elevators keep their values
                XX[i] = x[i];
                YY[i] = y[i];
                XXd[i] = v[i];
                RR[i] = 0;
                THROT[i] = t[i];
            }
            break;
        }
        case 13: {  // carrier deck
            PlacePlayer(84520, -73, 0.001f, 0, -14, 0, 0);
            STOPT = BRAKE = 1;
            YO[0] = -61 * GG;
            FM = 1000;
            const int x1 = Rand(-200, 200), x3 = Rand(-300, 300);
            const int v1 = Rand(-20, 30), v3 = Rand(-50, 50);
            const int t1 = Rand(-2, 2), t3 = Rand(-5, 5);
            PlaceOther(1, XX[0] - 3000 + x1, -300, 270.0f - v1, -3, -2.5f, 50.0f + t1);
            PlaceOther(2, XX[0] - 5000, -500, 270, -4, -2.5f, 50);
            PlaceOther(3, XX[0] - 9800 + x3, -700, 280.0f - v3, -4, -2.5f, 60.0f + t3);
            break;
        }
        case 14: {  // approach to the carrier, hook down
            PlacePlayer(73920, -640, 200, 0, 5, biplane ? -5 : -15.1f, biplane ? 56.7f : 79);
            FLAPS = biplane ? 10 : 20;
            RG = RB = 0;
            TAILH = 1;
            const int x1 = Rand(-200, 200), x2 = Rand(-300, 300), x3 = Rand(-500, 500);
            const int v1 = Rand(-20, 30), v2 = Rand(-20, 30), v3 = Rand(-20, 30);
            const float x[4] = {0, XX[0] - 8000 + x1, XX[0] - 10500 + x2, XX[0] - 13000 + x3};
            const float y[4] = {0, -2195, -2390, -2785};
            const float v[4] = {0, 240.0f - v1, 260.0f - v2, 280.0f - v3};
            for (int i = 1; i < 4; ++i) {  // the throttles keep their values
                XX[i] = x[i];
                YY[i] = y[i];
                XXd[i] = v[i];
                RR[i] = -1.0f - i;
                RE[i] = -static_cast<float>(i);
            }
            break;
        }
        case 15: {  // on the carrier's catapult
            PlacePlayer(85060, -74, 0.001f, 0, -9, -7.5f, 0);
            CATPUL = STOPT = BRAKE = 1;
            YO[0] = -63 * GG;
            FM = 1000;
            const int x1 = Rand(-400, 400);
            const int v1 = Rand(-10, 30), v2 = Rand(-30, 30), v3 = Rand(-30, 30);
            const int y1 = Rand(-20, 30), y2 = Rand(-20, 30), y3 = Rand(-20, 30);
            const int t1 = Rand(-3, 3), t2 = Rand(-6, 6), t3 = Rand(-6, 6);
            PlaceOther(1, 83600.0f + x1, -300.0f + y1, 270.0f - v1, -1, -5, 50.0f + t1);
            PlaceOther(2, XX[0] - 10000, -600.0f + y2, 300.0f - v2, -1, -3, 60.0f + t2);
            PlaceOther(3, XX[0] - 14000, -900.0f + y3, 300.0f - v3, -1, -2, 65.0f + t3);
            break;
        }
        case 16: {  // open ground on the grass slope before the beach
            const float x0 = 40727.68f;
            const int c = TerrainCell(x0);
            PlacePlayer(x0, 0.25f * YT[c] - 12, 0, 0, RT[c] / 2, 0, 0);
            STOPT = BRAKE = 1;
            const int x1 = Rand(-200, 200), x2 = Rand(-200, 200), x3 = Rand(-200, 200);
            const int v1 = Rand(-20, 30);
            XX[1] = XX[0] - 5000 + x1;
            XX[2] = XX[0] - 8000 + x2;
            XX[3] = XX[0] - 14000 + x3;
            YY[1] = -260;
            YY[2] = -560;
            YY[3] = -860;
            XXd[1] = 250.0f - v1;  // aircraft 2 and 3 keep their speeds
            RR[1] = 2;
            RR[2] = 0;
            RR[3] = 1;
            THROT[1] = THROT[2] = THROT[3] = 50;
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
            int dx[4], dy[4], dt[4];
            for (int i = 1; i < 4; ++i) dx[i] = Rand(300, 500);
            for (int i = 1; i < 4; ++i) dy[i] = Rand(200, 1);
            for (int i = 1; i < 4; ++i) dt[i] = Rand(5, 1);
            for (int i = 1; i < 4; ++i) {
                PlaceOther(i, 5280.0f * mile - 2000.0f * i + dx[i], -30000.0f - 1000.0f * i + dy[i],
                           i == 1 ? 408 : 404, 0, 0, 70.0f - dt[i]);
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
            const int x1 = Rand(-100, 100), x3 = Rand(-100, 100);
            const int v1 = Rand(-20, 30), v3 = Rand(-20, 30);
            const int r1 = Rand(3, 1), r2 = Rand(-1, 1), r3 = Rand(3, 1);
            const int t1 = Rand(-1, 1), t3 = Rand(-1, 1);
            PlaceOther(1, -11740.0f + x1, -20200, 270.0f - v1, -1.0f + r1, -3, 60.0f + t1);
            PlaceOther(2, -11840, -20300, 270, -1.0f + r2, -4, 60);
            PlaceOther(3, -11940.0f + x3, -20400, 270.0f + v3, -1.0f - r3, -5, 60.0f + t3);
            break;
        }
        default:
            break;
    }
}
