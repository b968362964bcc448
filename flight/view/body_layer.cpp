// The player's body layer and the battleship's tracer hits on it.
#include "flight/view/body_layer.h"

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "flight/view/hits.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/collide.h"

void TracerHitOnPlayer() {
    PlayerTakesHit(START < 24, 4);
}

void PlayerBodyLayer() {
    CollideImage(NavPlane, 0, 0, 0, 0, kBodyLayer);
    // Nothing hits the player while the game is paused.
    if (Cont15 != 0 || DOWN[0] != 0 || FlightHeld()) return;
    if (!CollideImage(NavPlane, 0, 0, 0, kTracerLayer, 0).empty()) TracerHitOnPlayer();
}
