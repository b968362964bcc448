// The marker on the world view's edge for another aircraft within a mile but off the view.
#pragma once

// The share, 0-1, of the line from the player's plane to a point dx, dy ft away (y down) that
// lies inside the world view. An axis along which the point lies level sets no bound.
float EdgeFraction(float dx, float dy);

// A disc where the line from the player's plane to the point dx, dy ft away leaves the world
// view, drawn from the origin at the player with the state in force, size x GG x the share
// inside the view across in picture units; leaves the scale at (GG, GG).
void EdgeDisc(float dx, float dy, float size);

// Marks aircraft p (1-3) on the edge of the world view, entered with the pointer line's
// drawing state; leaves the scale at (GG, GG).
void EdgeMarker(int p);
