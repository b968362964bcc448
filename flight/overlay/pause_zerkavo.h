// The pause: the engines held and the blue PAUSE banner.
#pragma once

// Runs at the end of every paused frame.
void PauseZerkavo();
