// The pointer lines to the flying balloons within half a mile, with a disc on the world
// view's edge for those beyond it.
#pragma once

// Entered with the balloon block's origin at the player's plane and its line width; draws in
// the pass order from NBL; leaves rotation 0 and scale (GG, GG).
void BalloonPointers();
