// The vertical view: the player's screen y and the vertical scroll of the world.
#pragma once

// Fixes YO[0] from last frame's held row and ground-locked row, eases the held row YOV,
// lifts it towards the middle while something is near, and derives the lift YG, the sea
// line YOS and YOMOFF.
void VerticalView();
