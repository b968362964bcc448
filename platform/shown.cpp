// Test hook: what the game display's window shows, read back from the X server.
#include <bit>

#include "platform/gl_internal.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"

// X11 names a type Pixmap too.
#define Pixmap XPixmap
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef Pixmap

// Returns nullptr when there is no game display or window, when SDL does not run it on X11, when
// the window is not viewable, or when XGetImage fails; otherwise a new RGBA32 pixmap the window's
// size, from CreatePixmap, which the caller must free.
Pixmap* ReadDisplayWindow() {
    GraphicsContext* display = GameDisplay();
    if (!display || !display->window) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(display->window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    Display* x = info.info.x11.display;
    XSync(x, False);  // the last swap has reached the window
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, info.info.x11.window, &attributes) ||
        attributes.map_state != IsViewable)
        return nullptr;
    const int w = attributes.width, h = attributes.height;
    // Reads the whole window, from its origin at its current size, with all planes.
    XImage* image = XGetImage(x, info.info.x11.window, 0, 0, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return nullptr;
    Pixmap* p = CreatePixmap(w, h, PixFormat::RGBA32);
    const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
    for (int py = 0; py < h; ++py) {
        uint8_t* row = p->Row(py);
        for (int px = 0; px < w; ++px) {
            const unsigned long v = XGetPixel(image, px, py);
            for (int c = 0; c < 3; ++c)
                row[px * 4 + c] =
                    static_cast<uint8_t>((v & masks[c]) >> std::countr_zero(masks[c]));
            // Alpha is set to opaque for every pixel.
            row[px * 4 + 3] = 255;
        }
    }
    // The pixels are already copied into the pixmap, so the X image can be released here.
    XDestroyImage(image);
    return p;
}
