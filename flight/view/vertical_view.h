// The vertical view: the player's screen y and the vertical scroll of the world.
#pragma once

// Fixes YO[0] from last frame's held row and ground-locked row, eases the held row YOV,
// lifts it towards the middle while something is near, and derives the lift YG, the sea
// line YOS and YOMOFF.
void VerticalView();

// The view's ground reference YOG, px: 98 % of the smoothed ground YOGS at the current scale.
float GroundReference();

// After a zoom change: the ground reference and the ground-locked row that the next frame
// places the plane by, carried from the last frame, put on the new scale. Left at the old
// scale, they draw a plane standing on the ground one frame sunk into it (zooming in), so
// its underside scrapes, or lifted off it (zooming out).
void RescaleView();
