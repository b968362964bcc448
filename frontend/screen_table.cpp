#include "frontend/screen_table.h"

#include "frontend/save_prompt.h"
#include "frontend/title.h"

Screen RunFrontEndScreen(Screen screen) {
    switch (screen) {
        case Screen::Title:
            return TitleChoices();
        case Screen::SavePrompt:
            return SaveWind();
        case Screen::Designer:
        case Screen::Choices:
        case Screen::Adjustments:
        case Screen::Resolution:
            return Screen::Title;
        case Screen::Flight:
        case Screen::Finish:
            break;
    }
    return Screen::Finish;
}
