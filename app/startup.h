// Program start-up: the preamble that registers the embedded files, starts the platform,
// seeds the generator, sets the image defaults and makes the start-up images.
#pragma once

// The whole program: start-up, then the hand-over to the screens. Returns 0.
int GameMain();

// The start-up steps up to the sounds, channels and first game arrays, guarded so they run
// once: false (and nothing done) on a second entry.
bool StartUpPreamble();
// The rest of start-up: the remaining arrays, polygon tables, the overlay font, the sine and
// cosine tables, the display-mode arrays and the graphics driver.
void CompleteStartUp();
// Start-up as the game runs it, once per process, then the plane's pictures that the title
// screen makes before a first flight: what a flight opened without the title screen needs
// (the tests' scripted flights, the snapshot tool, the benchmarks).
void StartUpForFlight();

// The steps of the preamble, in their order.
void RegisterEmbeddedFiles();
