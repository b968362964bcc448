// The settings dialogs reached from the title screen. Each writes its globals as the player
// acts and returns the next screen: the title screen after OK or the close box, Finish after a
// quit request.
#pragma once

#include "game/screen.h"

// Peak heights, wave heights, wind speeds and scoring, with Defaults and Undo.
Screen Choices();
// The arrow-key, mouse and wheel sensitivities, with Defaults.
Screen Adjustments();
// The full-screen size, chosen from the display-mode list.
Screen ScreenSelection();
