// Program start-up: the preamble that registers the embedded files, starts the platform,
// seeds the generator, sets the image defaults and makes the start-up images.
#pragma once

// The whole program: start-up, then the hand-over to the screens. Returns 0.
int GameMain();

// Steps 1-8 of start-up, guarded so they run once: false (and nothing done) on a second
// entry.
bool StartUpPreamble();

// The steps of the preamble, in their order.
void RegisterEmbeddedFiles();
