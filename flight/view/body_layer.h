// The player's body in its collision layer, and the battleship's tracer hitting it.
#pragma once

#include <cstdint>

constexpr uint32_t kBodyLayer = 1;     // the player's body
constexpr uint32_t kTracerLayer = 16;  // the battleship's tracer burst

// One tracer hit on the player: pop, -5, a hit counted outside the balloon missions, shot
// down past 24 hits, and a jolt of the attitude.
void TracerHitOnPlayer();

// Places the body, as the player's picture was drawn, in the body layer; on the battleship's
// firing frames, while the player is in the fight and the game runs, tests it against the
// tracer.
void PlayerBodyLayer();
