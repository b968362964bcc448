// The instrument panel: the lower band of the game display.
#pragma once

// Draws the instrument panel of one frame.
void DrawBOT();
