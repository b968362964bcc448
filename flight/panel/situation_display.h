// The situation display: the side-view map of the nearest base in the middle of the panel,
// with the player, the other aircraft and the balloons as dots.
#pragma once

#include <cstdint>

// The display's zoom GD is a mission value (flight/missions.h); these follow it.
extern float GD_S;  // 5 / GD: a dot's box before the scale GD, 5 panel units across
extern float GD_K;  // 0.00834 GD: panel units per foot on both axes

// The player's x from the nearest base, ft: the home runway (x 0, or 168,960 through the
// wrap) or, over the ocean zone, the atoll or the carrier (x 84,480).
int32_t BaseOffset();

// The zoom the display eases towards: 2 near the base and low, 1 within 4 miles and below
// 3 miles, 0.5 elsewhere.
float TargetZoom(int32_t baseOffset);

// One frame's easing of GD towards the target; GD_S and GD_K follow whenever it is away.
void EaseZoom(float target);

// Draws the display in the panel's units, after the instrument panel.
void SituationDisplay();
