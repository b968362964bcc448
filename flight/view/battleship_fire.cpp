// The battleship's anti-aircraft fire: a tracer burst aimed at the player once in sixteen
// frames, drawn and written into the tracer layer.
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/battleship.h"
#include "flight/view/body_layer.h"
#include "flight/view/opening.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/random.h"

void BattleshipFire() {
    // Nothing fires while the game is paused (also with the mission menu up).
    if (Cont15 != 0 || DOWN[0] != 0 || CRASH != 0 || BOOMB != 0 || PAUSE != 0) return;
    if (!(YY[0] > -1000.0f)) return;
    const double dx = static_cast<double>(XO[0]) - XBS;
    const double dy = static_cast<double>(GG_4) * (YY[0] + 27.5);
    const float aim = static_cast<float>(std::atan2(dy, dx) * kRadToDeg + Rand(-1, 1));
    SetTransform(aim, GG_3, GG_2);
    const float gunY = YOS - GG_220;
    DrawImage(Bullets, XBS, gunY, 0);
    CollideImage(Bullets, Int(XBS), Int(gunY), 0, 0, kTracerLayer);
    PlaySound(Gun50cal, ChanSix);
}
