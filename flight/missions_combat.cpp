// The starts of the bombing missions 21-23 and the balloon missions 24-26 on the carrier
// course, each in a random wind. The others' random parts are drawn in PlaceEscorts' order;
// every other draw is a statement of its own so that the draws keep their order.
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/random.h"

namespace {

// The bomb goes aboard: its weight and inertia join the unladen plane's, never a laden one's.
void LoadBomb() {
    BOMBS = 2;
    MPG[0] = MPG0 + MBM;
    JPG[0] = JPG0 + JBM;
    MPI[0] = 32.174f / MPG[0];
    JPI[0] = 32.174f / JPG[0];
}

void LaunchBalloons() {
    for (uint8_t& b : BALON) b = 1;
}

// The home-runway start of missions 21 and 24.
void RunwayStart() {
    PlacePlayer(169000, -12, 0.001f, 0, -10, 0, 0);
    STOPT = BRAKE = 1;
}

// Airborne start at a mile of the draw: the loop repeats it until the mile is accepted.
template <class Accept>
int DrawMile(int a, int b, Accept accept) {
    int r;
    do {
        r = Rand(a, b);
    } while (!accept(r));
    return r;
}

}  // namespace

void CombatRow(int /*mile*/) {
    switch (START) {
        case 21: {  // bombing from the home runway
            RunwayStart();
            PlaceEscorts({
                {PlusRand(XX[0] - 2000, -200, 200), -300, MinusRand(270, -20, 30), 0, -2.5f,
                 PlusRand(50, -2, 2)},
                {PlusRand(XX[0] - 6000, -300, 300), -900, 270, 0, -2.5f, 50},
                {PlusRand(XX[0] - 10000, -500, 500), -1800, MinusRand(270, -30, 40), 0, -2.5f,
                 PlusRand(60, -5, 5)},
            });
            WINDS = Rand(-40, 40);
            LoadBomb();
            break;
        }
        case 22: {  // bombing from the carrier's catapult
            PlacePlayer(85060, -74, 0.001f, 0, -9, -7.5f, 0);
            STOPT = CATPUL = BRAKE = 1;
            FM = 1000;
            PlaceEscorts({
                {PlusRand(83600, -400, 400), PlusRand(-350, -20, 30), MinusRand(270, -10, 30), -1,
                 -5, PlusRand(50, -3, 3)},
                {PlusRand(XX[0] - 6500, -200, 200), -450, 270, 0, -2.5f, PlusRand(60, -5, 5)},
                {PlusRand(XX[0] - 11500, -200, 200), -550, MinusRand(270, -30, 40), 0, -2.5f,
                 PlusRand(70, -5, 5)},
            });
            WINDS = Rand(-40, 40);
            LoadBomb();
            break;
        }
        case 23: {  // airborne bombing run between the home island and the second battleship
            const int r = DrawMile(31, 1, [](int m) { return m > 3 && m < 20 && m != 12; });
            PlacePlayer(5280.0f * r, -300, 270, 10, -2, -2.5f, 50);
            GEARS = 0;
            RG = RB = 0;
            YOV = YOM;
            CompanyAtMile(r);
            WINDS = Rand(-40, 40);
            LoadBomb();
            break;
        }
        case 24:  // balloons from the home runway
            RunwayStart();
            WINDS = Rand(-40, 40);
            LaunchBalloons();
            break;
        case 25:  // balloons from the carrier deck, off the catapult
            PlacePlayer(84530, -73, 0.001f, 0, -9, -7.5f, 0);
            STOPT = BRAKE = 1;
            FM = 1000;
            WINDS = Rand(-40, 40);
            LaunchBalloons();
            break;
        case 26: {  // high balloon hunt between the battleships
            const int r = DrawMile(9, 19, [](int m) { return m != 12; });
            const int climb = Rand(10560, 1);
            PlacePlayer(5280.0f * r, -5280.0f - climb, 270, 10, -2, -2.5f, 50);
            GEARS = 0;
            RG = RB = 0;
            YOV = YOM;
            WINDS = Rand(-50, 50);
            LaunchBalloons();
            break;
        }
        default:
            break;
    }
}
