// The falling bomb's burst at a battleship, the sinking it times and its score.
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/battleship.h"
#include "flight/view/bomb.h"
#include "flight/view/opening.h"
#include "game/arith.h"
#include "game/sounds.h"
#include "platform/audio.h"

namespace {

// The bomb has passed the ship's screen x in its direction of travel.
bool PassedShip() {
    return (XBMd > 0 && XBM > XBS) || (XBMd < 0 && XBM < XBS);
}

// The explosion column stands on the ship the bomb burst at, wherever the view has moved.
void KeepBurstOnShip() {
    XBURST = Int((static_cast<double>(kShipX[ShipBombed]) - XOS) * GG_4);
}

}  // namespace

void BombBurst() {
    // Nothing bursts, sinks or scores while the game is paused: the timer waits too.
    if (PAUSE == 0) {
        if (Cont6 == 5) ++ContB;
        if (BOOMB == 0 && ShipFound != 0 && PassedShip()) {
            BOOMB = 1;
            ShipBombed = ShipFound;
            PlaySound(ExploShip, ChanTen);
            ContB = 150;
        }
    }
    if (BOOMB != 0 && ShipBombed != 0) KeepBurstOnShip();
    if (BOOMB != 0 && CRASH != 0) YO[0] += GG_4;
    if (PAUSE != 0 || ContB <= 200) return;
    if (BOOMB != 0 && ShipBombed != 0 && BATTL[ShipBombed] != 0) {
        BATTL[ShipBombed] = 0;
        ScoreMSG = "BATTLESHIP SUNK +200";
    }
    BOOMB = 0;
    BOMBS = 0;
    ShipBombed = 0;
}
