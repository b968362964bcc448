// The minimum-width message: a small window saying the game needs a screen 1,000 pixels wide.
#include "frontend/dialog_window.h"
#include "frontend/screen_table.h"
#include "platform/events.h"
#include "platform/gui.h"

void ScreenWidthWindow() {
    Gadget* window = CreateCentredWindow("", 400, 150, 75, WINDOW_TITLEBAR);
    Gadget* label = CreateLabel("Zerkavo requires a Minimum Screen Width of 1000 pixels", 30, 15,
                                340, 55, window, LABEL_CENTER);
    // The label's font is the regular 20-point sans serif, with no bold flag.
    SetGadgetFont(label, LookupGuiFont(GUIFONT_SANSSERIF, 20, 0));
    Gadget* ok = CreateButton("OK", 310, 84, 80, 40, window, BUTTON_OK);
    ActivateGadget(window);
    // Each of the three ways out frees the window before returning. Any other event, or an action
    // from a gadget other than OK, leads only to another wait.
    for (;;) {
        switch (WaitEvent()) {
            case GadgetAction:
                if (EventSource() == ok) {
                    FreeGadget(window);
                    return;
                }
                break;
            case WindowClose:
            case AppTerminate:
                FreeGadget(window);
                return;
            default:
                break;
        }
    }
}
