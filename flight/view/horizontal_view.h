// The horizontal view: the view-shift glide and the anchor of the world's left edge.
#pragma once

// Glides XOFF by XOFFd, stopping it in the centre band or at +-0.75 GWH, then fixes the
// player's screen x XO[0] = GWH + XOFF and the world x at the screen's left edge XOS.
void HorizontalView();
