// The X connection under SDL's windows: the event wait blocks on it directly, and tests can
// have the server serve it alone.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/events_internal.h"

namespace {
Display* XDisplayOf(SDL_Window* window) {
    if (!window) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}
}  // namespace

int XConnectionFd(SDL_Window* window) {
    Display* display = XDisplayOf(window);
    return display ? ConnectionNumber(display) : -1;
}

bool XHoldServer(SDL_Window* window, bool hold) {
    Display* display = XDisplayOf(window);
    if (!display) return false;
    if (hold) {
        XGrabServer(display);
    } else {
        XUngrabServer(display);
    }
    XSync(display, False);
    return true;
}
