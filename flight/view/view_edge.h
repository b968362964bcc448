// Where a pointer line from the player's plane leaves the world view, and the disc that
// marks that point.
#pragma once

// True when the point (dx, dy) ft from the player's plane lies beyond the world view's left
// or right edge or its top or bottom; a point on an edge is inside.
bool OffWorldView(float dx, float dy);

// The share, 0 to 1, of the line from the player's plane to (dx, dy) ft that lies inside the
// world view: where it meets the nearer edge. An offset of 0 sets no bound on its axis.
float ViewEdgeShare(float dx, float dy);

// Draws Smoke centred where the line to (dx, dy) ft leaves the world view, at scale
// share x GG x factor, under the origin at the player's plane with the state in force;
// leaves the scale at (GG, GG). Aircraft use the factor 1.5, balloons 2.
void ViewEdgeDisc(float dx, float dy, float factor);
