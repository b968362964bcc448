// What the front end's windows share: the centred window, the dialogs' heading, background
// and ways out.
#include "frontend/dialog_window.h"

#include "platform/events.h"

// For example, a 1920 x 1080 desktop with width 600 and above 200 puts the corner at (660, 340).
Gadget* CreateCentredWindow(const std::string& title, int width, int height, int above, int style) {
    Gadget* desktop = Desktop();
    return CreateWindow(title, GadgetWidth(desktop) / 2 - width / 2,
                        GadgetHeight(desktop) / 2 - above, width, height, nullptr, style);
}

Gadget* OpenDialog(const std::string& heading, HeadingBox box, int width, int height, int above,
                   int style) {
    // The window title is empty; the heading is a label inside the window instead.
    Gadget* window = CreateCentredWindow("", width, height, above, style);
    if (!window) return nullptr;
    Gadget* label = CreateLabel(heading, box.x, box.y, box.width, box.height, window, LABEL_CENTER);
    SetGadgetFont(label, LookupGuiFont(GUIFONT_SANSSERIF, 20, GUIFONT_BOLD));
    SetGadgetTextColor(label, 255, 255, 0);
    SetGadgetColor(window, 120, 160, 200, 1);
    return window;
}

// handle is not called for a close-box event, because the || stops at WindowClose. A quit request
// returns Finish straight from the loop.
Screen RunDialog(Gadget* window, const std::function<bool(int id, void* source)>& handle) {
    for (;;) {
        const int id = WaitEvent();
        if (id == AppTerminate) return Screen::Finish;
        if (id == WindowClose || handle(id, EventSource())) {
            FreeGadget(window);
            return Screen::Title;
        }
    }
}
