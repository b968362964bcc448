// Starting the platform layer, and the process end.
#pragma once

// Starts every facility the game calls (video, events, timers, input, audio); each part
// starts once. False when the display cannot be reached.
bool StartPlatform();

// Pumps the system's events; true once the system or the player asked to quit (the
// window manager, SIGINT, SIGTERM, or Escape). Used until the screens read events.
bool PollQuitRequest();

// Tells the player something went wrong, in a message window (and on standard error).
void ShowErrorMessage(const char* text);

// Ends the process with the status, after closing what is open.
[[noreturn]] void EndProcess(int status);
