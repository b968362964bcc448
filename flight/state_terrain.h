// Terrain: the world is 21,120 cells of 8 ft (168,960 ft, wrapping), held in arrays of
// 21,220 cells whose last 100 are flat spares past the world's end.
#pragma once

#include <cstdint>

constexpr int kWorldCells = 21120;
constexpr int kTerrainCells = 21220;
constexpr float kWorldLength = 168960.0f;  // ft

extern float YT[kTerrainCells];       // ground height, quarter-feet, positive downwards
extern float RT[kTerrainCells];       // ground slope, degrees, positive falling towards +x
extern uint8_t CT[kTerrainCells];     // surface type: 0 plain, 1-2 lights, 3 sand, 4 grass
extern uint8_t CB[kTerrainCells][3];  // ground colour R, G, B (red 0: no ground column)

// The cell 0..21,119 under world x: Int(((Int(x) + 1,351,680) Mod 168,960) * 0.125). Any
// finite x maps to the cell of its wrapped position; a non-finite x has no position and
// gives cell 0.
int TerrainCell(double x);

// Height in ft above the ground or the sea surface of cell c for an object at world y:
// 0.25 * Min(0, YT[c]) - y. Where the ground lies below sea level the surface counts.
float HeightAboveSurface(int c, float y);

// A cell index held to the world's cells, for an index the code keeps from an earlier step.
inline int WorldCell(int j) {
    return j < 0 ? 0 : j >= kWorldCells ? kWorldCells - 1 : j;
}
