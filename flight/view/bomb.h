// The bomb of the bombing missions: carried under the player's plane, then falling, bursting
// as it passes a battleship and timing the ship's sinking.
#pragma once

// The bomb on the screen, px, and its velocity over the ground, ft/s (y down); its picture's
// rotation, degrees. Kept from frame to frame.
extern float XBM, YBM;
extern float XBMd, YBMd;
extern float RBM;

// Carries the bomb with the plane or lets it fall (then its burst stage), and draws it; with
// no bomb it does nothing and sets no drawing state.
void Bomb();
// The falling bomb's timer, burst and end: the burst needs a ship found by the battleship
// stage in this frame; the ship recorded at the burst sinks and scores once, when the timer
// has run; a fall that never burst just ends. Held while the game is paused.
void BombBurst();
