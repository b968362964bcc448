// The contact tests of one terrain cell against the player's collision layers: underside,
// main wheel, tail wheel and hook on every frame; the body, another aircraft, the carrier's
// barrier, propeller strikes, a battleship hull and the propeller's loss on one frame phase
// each.
#pragma once

#include <cstdint>

// Runs after the cell's drawing (k its strip position, j its cell), with the drawing state
// the ground or the water left; scrapeGate is the condition of the underside test.
void CellContactTests(int k, int j, bool scrapeGate);

// How far each part's contact reached in this frame, px: for a part that touched the ground, how
// far it went in (the least shift that frees it); for one that did not, how far it could come
// down before it touches. kFarReach where no cell near the part told, or nothing within the
// frame's reach of 20 ft/s did.
constexpr int32_t kFarReach = 1 << 20;
extern int32_t ReachSkid, ReachWheel, ReachTail;
// Whether the underside carries the plane in this frame in place of its wheels, which are then
// not tested: it met the ground and scraped. On its wheels, an underside that meets only the
// ground they stand on leaves them to carry the plane.
bool UndersideCarries();
// The share of this frame a scraping underside was in the ground: 1 in a frame of a 60 Hz
// display or shorter; in a longer one, the time its lift took to bring it out.
float UndersideShare();
// Before the strip: every reach far.
void ResetReach();

// How far the sinking battleship is drawn below the sea line, px: only while a bomb burst
// sinks it.
float HullDrop();
