// Crash handling: the crash's score message, silenced engines, the crash sounds, a wreck
// that slows down and the red CRASH banner.
#pragma once

// Runs at the end of every frame while CRASH is not 0; the first crash frame (CRASH 1) posts
// the message and plays the sounds; every call holds CRASH at 2.
void CrashPlane();
