// The front end's part of the screen dispatcher.
#include "frontend/screen_table.h"

#include "frontend/designer.h"
#include "frontend/dialogs.h"
#include "frontend/save_prompt.h"
#include "frontend/title.h"

Screen RunFrontEndScreen(Screen screen) {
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
