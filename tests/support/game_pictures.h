// The game's images made as start-up makes them, once per test process.
#pragma once

#include "app/startup.h"
#include "game/images.h"
#include "platform/image.h"

// Registers the embedded files and creates and loads every image with start-up's defaults
// (centre handles, flags 15, black mask); leaves the automatic centre handle off afterwards.
inline void LoadGamePicturesOnce() {
    if (NavPlane) return;
    AutoMidHandle(true);
    AutoImageFlags(15);
    SetMaskColor(0, 0, 0);
    RegisterEmbeddedFiles();
    CreateBlankImages();
    LoadStartupPictures();
    LoadFlightPictures();
    AutoMidHandle(false);
}
