// A pixel of another program's window, read from the X server.
#pragma once

// True once the X window with the id shows something other than black at (x, y); false
// without a display or such a window.
bool WindowShowsNonBlack(unsigned long id, int x, int y);
