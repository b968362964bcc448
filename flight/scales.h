// Screen metrics and the world scale: the zoom step and the screen size turned into the
// pixel sizes that the drawing reads, kept as globals and recomputed only on a new game
// screen or a zoom change.
#pragma once

#include <cstdint>

// Derived screen sizes, set when the game screen opens (ScreenSizes).
extern int32_t GWH;   // Int(GW / 2)
extern int32_t GWQ;   // Int(GWH / 2)
extern int32_t GHH;   // Int(GH / 2)
extern int32_t GW_2;  // 2 * GW
extern int32_t GW_4;  // 4 * GW

// Set by GainAdjust.
extern float GG;        // pixels per quarter-foot (4 * GG pixels per foot); 0.5 at start
extern float KGH;       // GH / 768: panel and overlay scale
extern int32_t GHG;     // Int(GH * 0.7578125): base row of the palms and the sea fog
extern int32_t BRICKS;  // terrain cells drawn after the one at the screen's left edge
extern float XOL;       // start value of the player's screen x
extern float YOT;       // smallest screen y of the player's plane
extern float YOB;       // screen y of sea level before the camera lifts
extern float YOM;       // largest eased screen y of the player's plane
extern float GG_lasr;   // slope factor of the approach guide lines
extern float GG_flap;   // drawing scale of the flap
extern float GG_elev;   // drawing scale of the tail plane
extern float GG_rear;   // distance of the tail wheel from the plane's centre, px
extern float GG_bult;   // drawing scale of a bullet
extern float RBmax;     // travel of the tail wheel, degrees

// N * GG, named by the digits of N.
extern float GG_025, GG_03125, GG_18, GG_44, GG_175, GG_4200, GG_220, GG_125, GG_96, GG_85;
extern float GG_40, GG_32, GG_24, GG_16, GG_12, GG_10, GG_8, GG_6, GG_4, GG_3, GG_2;

// GWH, GWQ, GHH, GW_2 and GW_4 from GW and GH.
void ScreenSizes();

// Every scale above from GGI, GW, GH, GWH and the design (PW0, PT0, PB0, Xtail); sets the
// handle of Skid for the zoom step. Returns 0.
int GainAdjust();

// Rows of the world view, the display's upper band: Int(GH * 0.78125).
int32_t WorldViewRows();
