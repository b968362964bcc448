// The keyboard-and-mouse dialog: the three control sensitivities.
#include <algorithm>
#include <string>

#include "frontend/dialogs.h"
#include "game/settings.h"
#include "platform/events.h"
#include "platform/gui.h"

namespace {

// A step K shows as K x 25 per cent.
std::string StepText(int step) {
    return std::to_string(step * 25) + " %";
}

}  // namespace

Screen Adjustments() {
    Gadget* desktop = Desktop();
    Gadget* window =
        CreateWindow("", GadgetWidth(desktop) / 2 - 300, GadgetHeight(desktop) / 2 - 200, 600, 420,
                     nullptr, WINDOW_TITLEBAR);
    if (!window) return Screen::Title;
    Gadget* heading =
        CreateLabel("Zerkavo Keyboard & Mouse", 20, 22, 560, 34, window, LABEL_CENTER);
    SetGadgetTextColor(heading, 255, 255, 0);

    // The three rows: arrow keys, mouse, wheel, 80 pixels apart.
    uint8_t* const steps[3] = {&Kkeyrp, &Kmouse, &Kscrol};
    const char* const names[3] = {"Arrow Key Sensitivity", "Mouse/Pad Sensitivity",
                                  "Wheel/Pad Sensitivity"};
    Gadget* labels[6];
    for (int i = 0; i < 3; ++i)
        labels[i] = CreateLabel(names[i], 20, 100 + 80 * i, 140, 52, window, LABEL_RIGHT);
    Gadget* values[3];
    for (int i = 0; i < 3; ++i) {
        values[i] = CreateLabel(StepText(*steps[i]), 500, 110 + 80 * i, 90, 32, window, LABEL_LEFT);
        labels[3 + i] = values[i];
    }
    GuiFont* bold17 = LookupGuiFont(GUIFONT_SANSSERIF, 17, GUIFONT_BOLD);
    for (Gadget* label : labels) SetGadgetFont(label, bold17);
    Gadget* sliders[3];
    for (int i = 0; i < 3; ++i) {
        sliders[i] =
            CreateSlider(200, 110 + 80 * i, 240, 42, window, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
        SetSliderRange(sliders[i], 2, 8);
        SetSliderValue(sliders[i], *steps[i]);
    }
    SetGadgetColor(window, 120, 160, 200, 1);
    SetGadgetFont(heading, LookupGuiFont(GUIFONT_SANSSERIF, 20, GUIFONT_BOLD));
    Gadget* defaults = CreateButton("Defaults", 400, 350, 70, 22, window, BUTTON_PUSH);
    Gadget* ok = CreateButton("OK", 500, 352, 80, 22, window, BUTTON_OK);
    ActivateGadget(window);

    for (;;) {
        const int id = WaitEvent();
        void* const source = EventSource();
        if (id == AppTerminate) return Screen::Finish;
        if (id == WindowClose || (id == GadgetAction && source == ok)) {
            FreeGadget(window);
            return Screen::Title;
        }
        if (id != GadgetAction) continue;
        for (int i = 0; i < 3; ++i) {
            if (source != sliders[i]) continue;
            *steps[i] = static_cast<uint8_t>(std::clamp(EventData() & 0xFF, 2, 8));
            SetGadgetText(values[i], StepText(*steps[i]));
        }
        if (source == defaults) {
            for (int i = 0; i < 3; ++i) {
                *steps[i] = 4;
                SetSliderValue(sliders[i], *steps[i]);
            }
            for (int i = 0; i < 3; ++i) SetGadgetText(values[i], StepText(*steps[i]));
        }
    }
}
