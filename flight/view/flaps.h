// The player's flap: its angle follows the selected setting at a limited rate, drawn under
// the wing with its motor sound; a lost flap drifts away and tumbles.
#pragma once

#include <cstdint>

// Scratch angle of the player's moving parts (flap, main gear, tail wheel, hook), degrees:
// each of their steps sets it before it uses it.
extern float RRmod;
extern float XF, YF;  // screen position of the flap hinge, px; kept while the flap is not drawn

// Draws the flap of this frame: sets the flap's scale and the alpha 0.875 that the gear and
// hook steps inherit, takes lost flaps out after a while, moves RF[0] towards FLAPS and runs
// the flap motor while it moves.
void Flaps();
