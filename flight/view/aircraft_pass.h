// The aircraft pass of the world view: every aircraft in play drawn in turn, the player's
// first, with the pointer lines from the player to the others.
#pragma once

// Draws every aircraft in play, the player's first: set-up and colour, pointer line, the
// aircraft's own branch, then its propeller, engine sound and tail planes.
void AircraftPass();

// The pointer line from the player to aircraft p (1-3), drawn while the visual aids are on
// and p is less than a mile away and not down. True when p then lies outside the world view.
bool PointerLine(int p);

// True when aircraft p's screen point lies outside the world view; its border counts as
// inside.
bool OutsideWorldView(int p);
