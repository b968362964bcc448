// The propeller on each aircraft's nose, and the player's lost propeller flying away.
#pragma once

#include <cstdint>

// 1 once "PROP GONE -20" has gone out for the propeller lost now; cleared while the player
// has a propeller. A routine that posts the loss itself sets it, so a loss scores once.
extern uint8_t PropGonePosted;

// The strip frame, 0-7, of aircraft i's propeller phase.
int PropellerFrame(int i);

// Moves the lost propeller's offsets Xpro, Ypro by one frame and posts the loss once.
void LostPropellerStep();

// Aircraft i's propeller, drawn from the origin at the aircraft: on the nose, or for the
// player after a loss flying off. Sets its own scale, colour, alpha and rotation.
void Propeller(int i);
