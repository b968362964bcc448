// The game display and its endless frame loop.
#pragma once

#include "game/screen.h"

// The flight: opens the display, prepares the sprites, the scales, the world and the mission,
// then runs frames until the player leaves; returns the screen to hand over to. A display
// that cannot open hands back to the title screen.
Screen FullScreen();

// FullScreen's steps before the loop; false when the display could not open.
bool OpenFlight();
// One pass of the frame loop; false once the player has left the flight or a quit request of
// the system waits.
bool FlightFrame();
// The endless loop of frames; returns the next screen when the flight is left: the title
// screen, or the end of the program on a quit request (no save prompt).
Screen LOOP();

// Set by the quit keys: the flight hands over to the title screen after this pass.
extern bool FlightLeft;
