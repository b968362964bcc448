// Starting the platform layer, and the process end.
#pragma once

// Starts every facility the game calls (video, events, timers, input, audio); each part
// starts once. False when the display cannot be reached.
bool StartPlatform();

// Tells the player something went wrong, in a message window (and on standard error).
void ShowErrorMessage(const char* text);

// Ends the process with the status, after closing what is open.
[[noreturn]] void EndProcess(int status);
