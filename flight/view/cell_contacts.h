// The contact tests of one terrain cell against the player's collision layers: underside,
// main wheel, tail wheel and hook on every frame; the body, another aircraft, the carrier's
// barrier, propeller strikes, a battleship hull and the propeller's loss on one frame phase
// each.
#pragma once

// Runs after the cell's drawing (k its strip position, j its cell), with the drawing state
// the ground or the water left; scrapeGate is the condition of the underside test.
void CellContactTests(int k, int j, bool scrapeGate);

// How far the sinking battleship is drawn below the sea line, px: only while a bomb burst
// sinks it.
float HullDrop();
