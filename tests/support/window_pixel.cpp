// Another program's window through the X server: a pixel read back, the window manager's close
// (a file of its own: Xlib's names clash with the game's).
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

bool AskWindowToClose(unsigned long id) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = id;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, id, False, NoEventMask, &e) != 0;
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}
