// The other aircraft's own branch of the aircraft pass: its scale, the window in which it
// is drawn and tested, its picture and the hits it takes there.
#pragma once

// True when aircraft p (1-3) lies in its window: less than 100 ft below the sea, and on the
// screen from an eighth of the width left of it to three quarters of the width right of it.
bool OtherAircraftInWindow(int p);

// True when the aircraft placed with the drawing state in force meets, on a firing frame of
// a running flight before any collision, the battleship's tracer or, while the player fires,
// the player's gun line.
bool OtherAircraftCaught();

// The branch of aircraft p (1-3): the scale (GG, GG), then, inside its window, its picture
// in the colour in force and the hit it takes: +5, one hit counted and a jolt of up to 2
// degrees. Leaves the drawing state as the pass set it.
void OtherAircraft(int p);
