// The front end's part of the screen dispatcher.
#include "frontend/screen_table.h"

#include "frontend/designer.h"
#include "frontend/dialogs.h"
#include "frontend/save_prompt.h"
#include "frontend/title.h"
#include "platform/gui.h"

namespace {
Screen RunScreen(Screen screen) {
    switch (screen) {
        case Screen::Title:
            return TitleChoices();
        case Screen::SavePrompt:
            return SaveWind();
        case Screen::Designer:
            return BuildPlane();
        case Screen::Choices:
            return Choices();
        case Screen::Adjustments:
            return Adjustments();
        case Screen::Resolution:
            return ScreenSelection();
        case Screen::Flight:
        case Screen::Finish:
            break;
    }
    return Screen::Finish;
}
}  // namespace

Screen RunFrontEndScreen(Screen screen) {
    const Screen next = RunScreen(screen);
    // The screen's gadget handles ended with it, so the gadgets it freed can go.
    ReleaseFreedGadgets();
    return next;
}
