// Fixed tables made at start-up: polygons, whole-degree sine and cosine, the overlay font and
// the display-mode arrays.
#pragma once

#include <vector>

struct ImageFont;

extern float Flap[8];   // the flap of the player's plane
extern float Needl[8];  // the instrument needle
extern float LandL[6];  // left terrain silhouette of the situation display
extern float LandR[6];  // right terrain silhouette

extern double SinT[360];
extern double CosT[360];

extern ImageFont* font14;  // the overlay font, 16 pixels, smooth

// Display modes: NUM counts the modes at start-up; the mode list keeps the usable ones at
// the front of the arrays and makes NUM the index of the last.
extern int NUM;
extern std::vector<int> WID;
extern std::vector<int> HGT;
extern std::vector<int> DEP;

// Fills the polygon tables.
void CreatePolygonTables();
// Loads the overlay font: the system's bold Arial, or any bold sans in its place. False when
// no font file is found at all.
bool LoadOverlayFont();
// Fills SinT and CosT for the whole degrees 0-359.
void FillTrigTables();
// Counts the display modes and sizes the mode arrays, all zero.
void CreateModeArrays();
