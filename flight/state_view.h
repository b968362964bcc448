// World-view camera values and the wind terms, shared between the flight model and the
// drawing of the world view.
#pragma once

extern float XOS;   // world x at the screen's left edge, ft, 0..168,960
extern float YG;    // lift of the view, px, 0 or more
extern float YOS;   // screen y of sea level, px
extern float XOFF;  // horizontal shift of the player's screen position, px
extern float XWd;   // wind term added to the x velocity over the ground, ft/s
extern float YWd;   // vertical wind term, ft/s
