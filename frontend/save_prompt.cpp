// The save prompt shown on QUIT: YES saves the preferences, NO leaves them.
#include "frontend/save_prompt.h"

#include "frontend/dialog_window.h"
#include "frontend/preferences.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/gui.h"

// The heading and subject labels share the bold 20-point font, and the two buttons the bold
// 14-point one. Only YES gets the BUTTON_OK style.
Screen SaveWind() {
    Gadget* window = CreateCentredWindow("", 400, 200, 100, WINDOW_TITLEBAR | WINDOW_CENTER);
    Gadget* heading = CreateLabel("ZERKAVO 2 SAVE ?", 30, 20, 340, 30, window, LABEL_CENTER);
    Gadget* subject =
        CreateLabel("Design, Settings & HI Score", 3, 70, 388, 30, window, LABEL_CENTER);
    SetGadgetTextColor(subject, 180, 20, 20);
    Gadget* no = CreateButton("NO", 150, 136, 100, 30, window, BUTTON_PUSH);
    Gadget* yes = CreateButton("YES", 270, 136, 100, 30, window, BUTTON_OK);
    GuiFont* bold20 = LookupGuiFont(GUIFONT_SANSSERIF, 20, GUIFONT_BOLD);
    GuiFont* bold14 = LookupGuiFont(GUIFONT_SANSSERIF, 14, GUIFONT_BOLD);
    SetGadgetFont(heading, bold20);
    SetGadgetFont(subject, bold20);
    SetGadgetFont(no, bold14);
    SetGadgetFont(yes, bold14);
    ActivateGadget(window);

    // Every exit goes through here. The window is freed before the graphics are ended, and the
    // result is always Finish, so the dispatcher stops whichever way the prompt was left.
    const auto leave = [&] {
        FreeGadget(window);
        EndGraphics();
        return Screen::Finish;
    };
    for (;;) {
        switch (WaitEvent()) {
            case GadgetAction:
                if (EventSource() == yes) {
                    // A failed save must not look like a saved one: say so and wait again.
                    if (!WritZKprefs()) {
                        // The heading is changed in place and the loop goes on waiting, so a later
                        // YES calls WritZKprefs again.
                        SetGadgetText(heading, kSaveFailedHeading);
                        break;
                    }
                    Delay(200);
                    return leave();
                }
                if (EventSource() == no) {
                    Delay(200);
                    return leave();
                }
                // Actions from any other gadget lead only to another wait.
                break;
            // Both leave without calling WritZKprefs, so the preferences on disk stay as they
            // were.
            case WindowClose:
            case AppTerminate:
                return leave();
            default:
                break;
        }
    }
}
