// Starting the platform layer, and the process end.
#pragma once

// Starts every facility the game calls (video, events, timers, input, audio); each part
// starts once. False when the display cannot be reached.
bool StartPlatform();

// Test hook: run at two points of StartPlatform, BeforeSdl (nothing of SDL started yet) and
// Video (SDL's video started, the rest of the layer not yet), so that a test can act there.
enum class StartPoint { BeforeSdl, Video };
using StartHook = void (*)(StartPoint point);
void SetStartHook(StartHook hook);

// Tells the player something went wrong, in a message window (and on standard error).
void ShowErrorMessage(const char* text);

// Ends the process with the status, after closing what is open.
[[noreturn]] void EndProcess(int status);
