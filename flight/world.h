// World generation when a game screen opens: the sky, the terrain and the course patch.
#pragma once

#include <cstdint>

// Reseeds the random generator from the clock and draws the 24 clouds and the sea-fog
// offsets.
void CloudParams();

// Fills YT, RT, CT and CB of all 21,220 cells from fixed formulas scaled by PEAK; the same
// PEAK always gives the same terrain.
void TerrainMap();

// Rewrites cells 10,420-11,050 for the course: 1 the atoll with its runway, 2 and 3 the
// carrier deck. Returns 0.
int AtollPatch(uint8_t course);
