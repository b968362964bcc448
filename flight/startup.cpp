/*
 * Starts the program once: the embedded files are registered before the platform starts, then the
 * generator is seeded from the clock, the image defaults are set, and pictures, sounds and
 * channels are loaded. GameMain opens a desktop-sized display and clears it to a sky colour each
 * frame until a quit is requested.
 */
#include "flight/startup.h"

#include <cstdio>

#include "flight/embedded_files.h"
#include "flight/images.h"
#include "flight/sounds.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/system.h"

void RegisterEmbeddedFiles() {
    for (int i = 0; i < kEmbeddedFileCount; ++i)
        RegisterEmbeddedFile(kEmbeddedFiles[i].name, kEmbeddedFiles[i].data,
                             kEmbeddedFiles[i].length);
}

bool StartUpPreamble() {
    // A second call returns false with no step repeated, and GameMain then returns 0 at once.
    static bool entered = false;
    if (entered) return false;
    entered = true;
    RegisterEmbeddedFiles();
    if (!StartPlatform()) {
        std::fprintf(stderr, "Zerkavo needs a graphical display.\n");
        EndProcess(1);
    }
    SeedRnd(MilliSecs());
    AutoMidHandle(true);
    AutoImageFlags(MASKEDIMAGE | FILTEREDIMAGE | MIPMAPPEDIMAGE | DYNAMICIMAGE);
    CreateBlankImages();
    LoadStartupPictures();
    LoadFlightPictures();
    LoadSoundsAndChannels();
    return true;
}

int GameMain() {
    if (!StartUpPreamble()) return 0;
    // Until the screens exist: open the game display at the desktop size and show the sky.
    GraphicsContext* display = Graphics(DesktopWidth(), DesktopHeight(), 32, DesktopHertz(), 2);
    if (!display) {
        std::fprintf(stderr, "Zerkavo: the display cannot open.\n");
        EndProcess(1);
    }
    SetClsColor(175, 185, 245);
    while (!PollQuitRequest()) {
        Cls();
        Flip(1);
    }
    EndProcess(0);
}
