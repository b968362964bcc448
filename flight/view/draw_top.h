// The world view: the upper band of the game display, drawn stage by stage.
#pragma once

// Draws the world view of one frame, its stages in order; works out the ground contact that
// the next flight-model step reads.
void DrawTOP();
