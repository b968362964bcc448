// The save prompt, the last screen: asks whether the design, the settings and the high score
// are to be kept, and ends the program either way.
#pragma once

#include "game/screen.h"

// Runs the prompt: YES writes the preferences, NO does not; after either, a 200 ms pause.
// The close box and a quit request leave at once without saving. Returns Finish. A save that
// fails keeps the prompt open with a heading that says so, for another YES or a NO.
Screen SaveWind();

// The heading shown after a save failed.
inline constexpr const char* kSaveFailedHeading = "NOT SAVED - TRY AGAIN ?";
