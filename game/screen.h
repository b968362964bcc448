// The screens of the program and the one way out of it. Screens hand over through the
// dispatcher: each returns the next screen instead of calling it, so leaving and starting
// flights never grows the stack.
#pragma once

enum class Screen {
    Title,        // TitleChoices
    Designer,     // BuildPlane
    Choices,      // the game-choices dialog
    Adjustments,  // the keyboard-and-mouse dialog
    Resolution,   // ScreenSelection, the resolution dialog
    SavePrompt,   // SaveWind
    Flight,       // FullScreen
    Finish,
};

// Stops the eleven channels, closes the graphics, shows the pointer and ends the process
// with status 0.
[[noreturn]] void Finish();
