// The screen dispatcher: the flight and the front end's screens, one after another.
#include "app/screens.h"

#include "flight/frame_loop.h"
#include "frontend/screen_table.h"
#include "platform/events.h"

namespace {
Screen RunRoutine(Screen screen) {
    switch (screen) {
        case Screen::Flight:
            return FullScreen();
        case Screen::Finish:
            break;
        default:
            return RunFrontEndScreen(screen);
    }
    return Screen::Finish;
}
}  // namespace

Screen RunScreen(Screen screen) {
    const Screen next = RunRoutine(screen);
    DropLeftoverEvents();  // a quit request stays; all else the screen left goes
    return QuitRequested() ? Screen::Finish : next;  // one ends the game before the next opens
}

void RunScreens(Screen first) {
    Screen screen = QuitRequested() ? Screen::Finish : first;  // one from start-up ends it too
    while (screen != Screen::Finish) screen = RunScreen(screen);
    Finish();
}
