// A pixel of another program's window, read from the X server (a file of its own: Xlib's
// names clash with the game's).
#include "tests/support/window_pixel.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool WindowShowsNonBlack(unsigned long id, int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    bool shown = false;
    if (XImage* image = XGetImage(display, id, x, y, 1, 1, AllPlanes, ZPixmap)) {
        shown = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shown;
}
