// The marker on the world view's edge for another aircraft within a mile but off the view.
#pragma once

// Marks aircraft p (1-3) on the edge of the world view, entered with the pointer line's
// drawing state; leaves the scale at (GG, GG).
void EdgeMarker(int p);
