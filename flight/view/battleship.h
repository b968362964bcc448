// The battleship on the camera's side of the carrier: placed, rocked and sunk, and its
// anti-aircraft fire at the player.
#pragma once

#include <cstdint>

// Battleship entries of BATTL: 1 the ship at world x 63,360 ft, 2 the one at 105,600 ft.
inline constexpr float kShipX[3] = {0, 63360, 105600};
inline constexpr float kNoShip = 400000;  // XBS when no ship is in reach

// Entry of the ship the battleship stage found in reach in this frame, 0 none; zeroed with
// the frame's working storage.
extern uint8_t ShipFound;
// Entry of the ship a bomb burst at, 0 none; kept while the ship sinks.
extern uint8_t ShipBombed;

// Pixels a ship is drawn below the sea line, and 1.5 degrees of list each: the bomb timer
// past its burst value while a bomb that burst at this ship is sinking it, else 0.
int SinkingDrop(int ship);

// Places the ship on the view's side in XBS (kNoShip when sunk or out of reach) and, inside
// its drawing window, draws it rocking and sinking with the carrier's drawing state and lets
// it fire.
void Battleship();
// One tracer burst at the player on the sixteen-frame phase 0, aimed from 27.5 ft above the
// sea and drawn from the gun point 55 ft up, into the tracer layer with the gun's sound;
// held while the player is high, down, crashed, the game paused or an explosion runs.
void BattleshipFire();
