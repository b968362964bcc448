// The frame-end overlay: the panel texts, the status handlers and the frame clock.
#pragma once

// The last drawing of a frame; measures the next frame's time step and puts the drawing
// state back for the whole display.
void TextOver();
