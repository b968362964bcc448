// The frame-end overlay: the frame clock, the panel texts and the status handlers.
#pragma once

// The last drawing of a frame; measures the next frame's time step, writes the panel texts
// and runs the banners and menus under their flags.
void TextOver();
