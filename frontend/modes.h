// The list of usable full-screen modes, and the minimum-width message.
#pragma once

#include <vector>

#include "platform/graphics.h"

// Builds the list from the desktop width and the display's modes: modes wider than 1,000 and
// narrower than 2,000 pixels, deeper than 20 bits, one per size, widest first, then tallest.
// Fills WID, HGT, DEP and NUM (the index of the last listed mode), gives GW and GH, each where
// it is 0, the first mode's width and height, and Gdepth the first mode's depth. A stored size
// stays also when not listed, unless no mode could be listed with it (width outside
// 1,001-1,999 or height outside 480-1,999): then both count as unset. False when the game
// cannot run: the minimum-width message is then due.
bool BuildModeList(int desktopWidth, const std::vector<GraphicsMode>& modes);
// Builds the list from the display; shows the minimum-width message when nothing is usable.
void Resolution();
// The minimum-width message; ends the program.
[[noreturn]] void ScreenWidth();
