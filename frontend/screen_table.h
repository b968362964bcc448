// The front end's part of the screen dispatcher.
#pragma once

#include "game/screen.h"

// Runs one front-end screen and returns the screen it hands over to; a screen that is not
// the front end's hands over to Finish. The memory of the gadgets the screen freed is given
// back as it hands over.
Screen RunFrontEndScreen(Screen screen);

// The minimum-width message: a small window with the reason and an OK button; returns once
// OK, Return, the close box or a quit request has closed it. The caller then ends the program.
void ScreenWidthWindow();
