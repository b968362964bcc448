// The keyboard-and-mouse dialog: the three control sensitivities.
#include <algorithm>
#include <string>

#include "frontend/dialog_window.h"
#include "frontend/dialogs.h"
#include "game/settings.h"
#include "platform/events.h"
#include "platform/gui.h"

namespace {

// A step K shows as K x 25 per cent.
std::string StepText(int step) {
    // Steps 2, 4 and 8 read "50 %", "100 %" and "200 %".
    return std::to_string(step * 25) + " %";
}

}  // namespace

Screen Adjustments() {
    Gadget* const window = OpenDialog("Zerkavo Keyboard & Mouse", {20, 22, 560, 34}, 600, 420, 200);
    if (!window) return Screen::Title;

    // The three rows: arrow keys, mouse, wheel, 80 pixels apart.
    uint8_t* const steps[3] = {&Kkeyrp, &Kmouse, &Kscrol};
    const char* const names[3] = {"Arrow Key Sensitivity", "Mouse/Pad Sensitivity",
                                  "Wheel/Pad Sensitivity"};
    // Six entries: the three names, then the three value labels filled in below, so one loop gives
    // them all bold 17-point.
    Gadget* labels[6];
    for (int i = 0; i < 3; ++i)
        labels[i] = CreateLabel(names[i], 20, 100 + 80 * i, 140, 52, window, LABEL_RIGHT);
    Gadget* values[3];
    for (int i = 0; i < 3; ++i) {
        // Each value label sits on its slider's row, right of the slider that ends at x 440.
        values[i] = CreateLabel(StepText(*steps[i]), 500, 110 + 80 * i, 90, 32, window, LABEL_LEFT);
        labels[3 + i] = values[i];
    }
    GuiFont* bold17 = LookupGuiFont(GUIFONT_SANSSERIF, 17, GUIFONT_BOLD);
    for (Gadget* label : labels) SetGadgetFont(label, bold17);
    Gadget* sliders[3];
    for (int i = 0; i < 3; ++i) {
        sliders[i] =
            CreateSlider(200, 110 + 80 * i, 240, 42, window, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
        // 2-8 is the range the action handler and the saved settings also hold these steps to.
        SetSliderRange(sliders[i], 2, 8);
        SetSliderValue(sliders[i], *steps[i]);
    }
    Gadget* defaults = CreateButton("Defaults", 400, 350, 70, 22, window, BUTTON_PUSH);
    Gadget* ok = CreateButton("OK", 500, 352, 80, 22, window, BUTTON_OK);
    ActivateGadget(window);

    return RunDialog(window, [&](int id, void* source) {
        if (id != GadgetAction) return false;
        // The steps are already written as each slider moves; OK only closes.
        if (source == ok) return true;
        for (int i = 0; i < 3; ++i) {
            if (source != sliders[i]) continue;
            *steps[i] = static_cast<uint8_t>(std::clamp(EventData() & 0xFF, 2, 8));
            SetGadgetText(values[i], StepText(*steps[i]));
        }
        if (source == defaults) {
            // Defaults puts every step at 4, which is 100 per cent, moving the sliders first and
            // then relabelling.
            for (int i = 0; i < 3; ++i) {
                *steps[i] = 4;
                SetSliderValue(sliders[i], *steps[i]);
            }
            for (int i = 0; i < 3; ++i) SetGadgetText(values[i], StepText(*steps[i]));
        }
        return false;
    });
}
