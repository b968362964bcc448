// The aircraft designer: sliders for the body, engine, wing and tail sizes, one or two wings,
// the body colour, and the plane redrawn from the design at every change.
#pragma once

#include "game/screen.h"

// Runs the designer until OK, the close box or a quit request; returns the next screen.
Screen BuildPlane();
