// What the front end's windows share: a window centred on the desktop, and for the settings
// dialogs and the designer their heading, background and ways out.
#pragma once

#include <functional>
#include <string>

#include "game/screen.h"
#include "platform/gui.h"

// A window of width x height whose left edge stands half its width left of the desktop's
// middle and whose top edge stands `above` pixels over it (WINDOW_CENTER in the style centres
// it exactly instead).
Gadget* CreateCentredWindow(const std::string& title, int width, int height, int above, int style);

struct HeadingBox {
    int x, y, width, height;
};
// A dialog: a centred window with no title, in the dialogs' blue-grey, and as its first
// gadget its heading in bold 20-point yellow, centred in the box. Null when no window opens.
Gadget* OpenDialog(const std::string& heading, HeadingBox box, int width, int height, int above,
                   int style = WINDOW_TITLEBAR);

// A dialog's event loop. handle(id, source) takes each event and returns true once the
// dialog is done (its OK); then, and at the close box, the window is freed and the title
// screen follows. A quit request ends the dialog with Finish.
Screen RunDialog(Gadget* window, const std::function<bool(int id, void* source)>& handle);
