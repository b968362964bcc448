// Screens hand over through a dispatcher: each screen returns the next screen instead of
// calling it, so leaving and starting flights never grows the stack.
#pragma once

enum class Screen { Title, Flight, Finish };

// Runs screens from the first until one hands over to Finish, which ends the process.
[[noreturn]] void RunScreens(Screen first);
// Stops the eleven channels, closes the graphics, shows the pointer and ends the process
// with status 0.
[[noreturn]] void Finish();
