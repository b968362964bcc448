// The terrain strip: 8-ft cells laid across the screen, with the sea band's waves and water
// surface, the land's ground columns and surface tiles, the shore marker and, cell by cell,
// the contact tests against the player's plane.
#pragma once

#include <cstdint>

struct Image;

// Values of the frame's strip, made afresh every frame.
extern float XBRK;    // screen x of the current cell's tiles, px
extern float YBRK;    // the current cell's ground line below the sea line, px
extern float YWAV;    // the current cell's water line below the sea line, px; 300 off the sea
extern float RWAV;    // tilt of the current sea cell's water-surface tile, degrees
extern int32_t JMIN;  // lowest cell of the frame's strip (32,760 before the first)
extern int32_t JMAX;  // highest cell of the frame's strip
// The shore marker: the last grass/sand edge of the strip; XWDG 0 means none.
extern int32_t XWDG, YWDG, DWDG;

// Contact flags of the frame, cleared before the strip and set by the cells' contact tests.
extern uint8_t TouchBody;    // body against a ground tile, an aircraft, the barrier or a hull
extern uint8_t TouchSkid;    // underside line against a ground tile
extern uint8_t TouchWheel;   // main wheel against a ground tile
extern uint8_t TouchTail;    // tail wheel against a ground tile
extern uint8_t TouchHook;    // hook tip against a ground tile
extern uint8_t TouchBodyW;   // body against the water surface
extern uint8_t TouchWheelW;  // main wheel against the water surface

// The cells of the sea band, the only ones that draw water.
constexpr bool InSeaBand(int j) {
    return j > 5140 && j < 15980;
}

// The travelling wave at sea cell j and time TT: sets YWAV and RWAV. Low waves at WAVE 1,
// high ones at any other value.
void SeaWave(int j);

// Clears the flags and marker, sets the strip's drawing state and walks the cells 0 to
// BRICKS from the screen's left edge: water, ground, then the cell's contact tests.
void TerrainStrip();
// The ground of land cell j: its column in the ground colour and its surface tile turned
// to the slope; notes a grass/sand edge. Returns the gate of the first contact test.
bool TerrainGround(int j);

// The vertical scale of a column picture hanging from drawing y top under the strip's
// origin on the sea line: 1, or more where the picture would end above the world view's
// bottom, so that the column reaches it on any screen height.
float ColumnStretch(const Image* column, float top);
