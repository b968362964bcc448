// The battleship stage: the ship on the view's side of the carrier, rocking, and listing and
// settling while a bomb's burst sinks it.
#include "flight/view/battleship.h"

#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/opening.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/tables.h"
#include "platform/draw.h"

uint8_t ShipFound = 0;
uint8_t ShipBombed = 0;

int SinkingDrop(int ship) {
    // Only a bomb's burst sinks a ship; a balloon's burst over a base leaves both upright.
    if (BOMBS != 1 || BOOMB != 1 || ship == 0 || ship != ShipBombed) return 0;
    return ContB - 150;
}

void Battleship() {
    // The ship on the view's side of the carrier's left edge; the other is not looked at.
    const int ship = XOS < 84480.0f ? 1 : 2;
    const float x = kShipX[ship];
    if (BATTL[ship] == 0 || std::fabs(static_cast<double>(x) - XOS) >= 4000) {
        XBS = kNoShip;
        return;
    }
    ShipFound = static_cast<uint8_t>(ship);
    XBS = static_cast<float>((static_cast<double>(x) - XOS) * GG_4);
    if (!(XBS > -GW_2 && XBS < GW_4)) return;

    const int phase = Int(std::fmod(67.0 * TT, 360.0));
    const int drop = SinkingDrop(ship);
    RBS = static_cast<float>(3 * CosT[phase] + 1.5 * drop);
    SetTransform(RBS, GG_2, GG_2);
    DrawImage(BattleShip, XBS, YOS + drop, 0);
    BattleshipFire();
}
