// The screen dispatcher: runs each screen and takes the one it hands over to.
#pragma once

#include "game/screen.h"

// Runs screens from the first until one hands over to Finish, which ends the process.
[[noreturn]] void RunScreens(Screen first);
