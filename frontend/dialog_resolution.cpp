// The screen-resolution dialog: the list of usable display modes.
#include <algorithm>
#include <string>

#include "frontend/dialog_window.h"
#include "frontend/dialogs.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/gui.h"

namespace {

// Rows 0 to NUM, never past the end of the arrays.
int ModeRows() {
    // For example, NUM 5 with arrays of 4 gives 4 rows, and NUM -1 gives none.
    const int arrays = static_cast<int>(std::min(WID.size(), HGT.size()));
    return std::clamp(NUM + 1, 0, arrays);
}

}  // namespace

Screen ScreenSelection() {
    // The window is at most 576 high and never taller than the desktop; the list and OK are placed
    // from that height.
    const int height = std::min(576, DesktopHeight());
    Gadget* const window = OpenDialog("Zerkavo Full-Screen Resolution", {0, 20, 700, 55}, 700,
                                      height, height / 2, WINDOW_TITLEBAR | WINDOW_CENTER);
    if (!window) return Screen::Title;
    Gadget* hint =
        CreateLabel("HORZ x VERT after pressing PLAY", 100, 76, 500, 28, window, LABEL_CENTER);
    SetGadgetFont(hint, LookupGuiFont(GUIFONT_SANSSERIF, 18, 0));
    SetGadgetTextColor(hint, 255, 255, 0);
    Gadget* list = CreateListBox(200, 110, 300, height - 162, window);
    SetGadgetFont(list, LookupGuiFont(GUIFONT_SANSSERIF, 18, 0));
    Gadget* ok = CreateButton("OK", 600, height - 70, 80, 40, window, BUTTON_OK);

    const int rows = ModeRows();
    // The first row matching the stored GW x GH is selected. With no match, or a match at row 0,
    // row 0 is selected, and later duplicates do not move the choice.
    int preselect = 0;
    for (int i = 0; i < rows; ++i) {
        AddGadgetItem(list, std::to_string(WID[i]) + " x " + std::to_string(HGT[i]));
        if (WID[i] == GW && HGT[i] == GH && preselect == 0) preselect = i;
    }
    ActivateGadget(list);
    SelectGadgetItem(list, preselect);

    return RunDialog(window, [&](int id, void* source) {
        // Picking a row changes nothing until OK.
        if (id != GadgetAction || source != ok) return false;
        // With no row selected the size stays as it was.
        const int row = SelectedGadgetItem(list);
        // A row past the listed ones is ignored the same way; the dialog still closes.
        if (row >= 0 && row < rows) {
            GW = WID[row];
            GH = HGT[row];
        }
        return true;
    });
}
