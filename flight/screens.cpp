/*
 * Runs screens in a loop in which each one returns the next: Flight goes to FullScreen, Finish
 * ends the loop, and any other value goes to the front end. Leaving stops every channel, closes
 * graphics and ends the process.
 */
#include "flight/screens.h"

#include "flight/frame_loop.h"
#include "flight/sounds.h"
#include "frontend/screen_table.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {
Screen RunScreen(Screen screen) {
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

void RunScreens(Screen first) {
    Screen screen = first;
    while (screen != Screen::Finish) screen = RunScreen(screen);
    Finish();
}

void Finish() {
    for (Channel* c : AllChannels()) StopChannel(c);
    EndGraphics();
    ShowMouse();
    EndProcess(0);
}
