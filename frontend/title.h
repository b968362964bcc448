// The title screen: the title picture, the version line, the designed plane with a turning
// propeller, and the six buttons that hand over to the dialogs, the save prompt and the
// flight. And the picture window that builds the two plane pictures before the first visit.
#pragma once

#include "game/screen.h"

// Runs the title screen until a button, its close box or a quit request; returns the screen
// to hand over to. Entered while Count is 0, it runs the picture window first.
Screen TitleChoices();

// The picture window: draws the design once in a canvas and grabs NavPlane and NavPlTop,
// adding 1 to Count. Returns Title once the pictures are built or when its window was
// closed before, Finish on a quit request.
Screen PictureWindow();
// The picture window as the game calls it: a quit request ends the program.
void TempPlane();
