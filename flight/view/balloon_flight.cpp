// Balloon flight: drift, dive and burst over a base, relative place and wrap.
#include "flight/view/balloon_flight.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "flight/view/balloons.h"
#include "flight/view/opening.h"
#include "game/arith.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/random.h"

bool OverBase(float x) {
    return (x > 0.0f && x < 2640.0f) || (x > 84480.0f && x < 85400.0f);
}

int DriftBalloon(int i) {
    const int h = Int(HeightAboveSurface(TerrainCell(XBL[i]), YBL[i]));
    const int jitter = Rand(-5, 5);
    XBLd[i] = static_cast<float>(-XWd * (0.5 + 0.001 * h) + jitter);
    const int push = h > kBalloonBandTop ? 1 : h < kBalloonBandBottom ? -1 : 0;
    const int kick = Rand(-2, 2);
    const double v = YBLd[i] + 0.25 * (push + kick - 0.001 * YBLd[i]);
    YBLd[i] = static_cast<float>(std::max(-40.0, std::min(30.0, v)));
    XBL[i] += XBLd[i] * dT;
    YBL[i] += YBLd[i] * dT;
    return h;
}

void DiveAndBurst(int i, int h) {
    if (!OverBase(XBL[i]) || BOOMB != 0) return;
    YBLd[i] += 2.25f;
    if (h >= 20) return;
    BOOMB = 1;
    BALON[i] = 2;
    PlaySound(ExploShip, ChanTen);
    ScoreMSG = std::abs(XBL[i] - 85000.0f) < 3000.0f ? "CARRIER BOMBED -120" : "RUNWAY BOMBED -120";
}

void PlaceBalloon(int i) {
    DXB[i] = XBL[i] - XX[0];
    DYB[i] = YBL[i] - YY[0];
    if (Cont15 != 5) return;
    // The player's own wrap moves no balloon: bring each back the nearer way around.
    if (DXB[i] > 84480.0f)
        XBL[i] -= kWorldLength;
    else if (DXB[i] < -84480.0f)
        XBL[i] += kWorldLength;
}

void BalloonFlight(int i) {
    if (PAUSE == 0) {
        const int h = DriftBalloon(i);
        // Nothing scores while the flight is held, also with the mission menu up.
        if (MENUS == 0) DiveAndBurst(i, h);
    }
    PlaceBalloon(i);
}
