// The other aircraft's own branch of the aircraft pass: its scale and the window in which it
// is drawn and tested.
#pragma once

// True when aircraft p (1-3) lies in its window: less than 100 ft below the sea, and on the
// screen from an eighth of the width left of it to three quarters of the width right of it.
bool OtherAircraftInWindow(int p);

// The branch of aircraft p (1-3): the scale (GG, GG), then, inside its window, the aircraft
// itself. Leaves the origin, rotation, colour and alpha of the pass.
void OtherAircraft(int p);
