// The engine sounds resumed after a pause.
#pragma once

// Runs at the end of every frame on which SOUNDS is set.
void SoundControl();
