// The player's body layer and the battleship's tracer hits on it.
#include "flight/view/body_layer.h"

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "flight/view/gun_pass.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/collide.h"
#include "platform/random.h"

void PlayerTakesHit(bool counted, int jolt) {
    PlaySound(Popping, ChanFour);
    SCORE -= 5;
    if (counted) CountHit(0);
    if (HITS[0] > 24) {
        DOWN[0] = 1;
        THROT[0] = 0;
        PlaySound(Explode, ChanFive);
        ScoreMSG = "SHOT DOWN -80";
    }
    RR[0] += static_cast<float>(Rand(-jolt, jolt));
}

void TracerHitOnPlayer() {
    PlayerTakesHit(START < 24, 4);
}

void PlayerBodyLayer() {
    CollideImage(NavPlane, 0, 0, 0, 0, kBodyLayer);
    // Nothing hits the player while the game is paused.
    if (Cont15 != 0 || DOWN[0] != 0 || FlightHeld()) return;
    if (!CollideImage(NavPlane, 0, 0, 0, kTracerLayer, 0).empty()) TracerHitOnPlayer();
}
