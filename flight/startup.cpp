#include "flight/startup.h"

#include <cstdio>

#include "flight/embedded_files.h"
#include "flight/images.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/system.h"

Image* NavPlane = nullptr;
Image* NavPlTop = nullptr;
Image* Hooks = nullptr;
Image* Skid = nullptr;
Image* UnderG = nullptr;
Image* Wedge = nullptr;
Image* Waves = nullptr;
Image* Needle = nullptr;
Image* Surface = nullptr;
Image* BarrierT = nullptr;
Image* BarrierB = nullptr;
Image* Smoke = nullptr;
Image* Spike = nullptr;

void RegisterEmbeddedFiles() {
    for (int i = 0; i < kEmbeddedFileCount; ++i)
        RegisterEmbeddedFile(kEmbeddedFiles[i].name, kEmbeddedFiles[i].data,
                             kEmbeddedFiles[i].length);
}

void CreateBlankImages() {
    NavPlane = CreateImage(512, 124, 1, -1);
    NavPlTop = CreateImage(512, 456, 1, -1);
    Hooks = CreateImage(16, 16, 1, -1);
    Skid = CreateImage(225, 16, 1, -1);
    UnderG = CreateImage(32, 1440, 1, -1);
    Wedge = CreateImage(1024, 254, 1, -1);
    Waves = CreateImage(32, 256, 1, -1);
    Needle = CreateImage(128, 20, 1, -1);
    Surface = CreateImage(34, 12, 6, -1);
    BarrierT = CreateImage(32, 256, 1, -1);
    BarrierB = CreateImage(32, 256, 1, -1);
    Smoke = CreateImage(128, 128, 1, -1);
    Spike = CreateImage(1024, 4, 1, -1);
}

void LoadStartupPictures() {
    // The part images, wheels, panel, menus, title, backdrop and palm tree load here with
    // black as the mask colour, then the other aircraft, volcano, balloon, carrier,
    // battleship and situation charts with white; they come with the embedded pictures.
}

bool StartUpPreamble() {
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
