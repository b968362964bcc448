// The screen dispatcher: runs each screen and takes the one it hands over to.
#pragma once

#include "game/screen.h"

// Runs one screen and hands over: every event and key or button press it left goes but a quit
// request. Returns the screen it hands over to, or Finish when a quit request waits.
Screen RunScreen(Screen screen);
// Runs screens from the first until one hands over to Finish, which ends the process.
[[noreturn]] void RunScreens(Screen first);
