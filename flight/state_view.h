// World-view camera values and the wind terms, shared between the flight model and the
// drawing of the world view.
#pragma once

extern float XOS;     // world x at the screen's left edge, ft, 0..168,960
extern float YG;      // lift of the view, px, 0 or more
extern float YOS;     // screen y of sea level, px
extern float XOFF;    // horizontal shift of the player's screen position, px
extern float YOA;     // the player's screen y with the ground held at row YOB, px
extern float YOG;     // the view's ground reference 0.98 GG YOGS, px, from the last frame
extern float YOMOFF;  // YOM - YO[0] as the vertical view left it this frame, px
extern float XWd;     // wind term added to the x velocity over the ground, ft/s
extern float YWd;     // vertical wind term, ft/s
