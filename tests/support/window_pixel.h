// Another program's window through the X server: a pixel read back, and the window manager's
// close.
#pragma once

// True once the X window with the id shows something other than black at (x, y); false
// without a display or such a window.
bool WindowShowsNonBlack(unsigned long id, int x, int y);
// Sends the window the window manager's close (WM_DELETE_WINDOW), as its close button or
// Alt+F4 would; false without a display.
bool AskWindowToClose(unsigned long id);
