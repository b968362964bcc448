// Program start-up: the preamble, the rest of the start-up and the hand-over to the screens.
#include "app/startup.h"

#include <cstdio>

#include "app/screens.h"
#include "flight/state.h"
#include "frontend/modes.h"
#include "frontend/preferences.h"
#include "frontend/title.h"
#include "game/embedded_files.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "game/tables.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/system.h"

// Registers every entry of kEmbeddedFiles by its name, data and length, as the preamble's first
// step, before the platform starts and before any picture or sound is loaded.
void RegisterEmbeddedFiles() {
    for (int i = 0; i < kEmbeddedFileCount; ++i)
        RegisterEmbeddedFile(kEmbeddedFiles[i].name, kEmbeddedFiles[i].data,
                             kEmbeddedFiles[i].length);
}

namespace {
// A quit request that came while the program starts ends it before the next step.
void EndOnQuitRequest() {
    if (QuitRequested()) Finish();
}
}  // namespace

bool StartUpPreamble() {
    // The guard is static, so a second call returns false before doing anything. GameMain then
    // returns 0, and StartUpForFlight ignores the result.
    static bool entered = false;
    if (entered) return false;
    entered = true;
    RegisterEmbeddedFiles();
    // When the platform cannot start, the message goes to stderr and the process ends with code 1.
    if (!StartPlatform()) {
        std::fprintf(stderr,
                     "Zerkavo: no graphical display could be opened; run it in a desktop session "
                     "or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one.\n");
        EndProcess(1);
    }
    // A quit that came while the platform opened ends the program here, before any picture or
    // sound is loaded.
    EndOnQuitRequest();
    // Seeded from the millisecond clock, so the random sequence differs from run to run.
    SeedRnd(MilliSecs());
    // These image defaults are set before any image below is made.
    AutoMidHandle(true);
    AutoImageFlags(MASKEDIMAGE | FILTEREDIMAGE | MIPMAPPEDIMAGE | DYNAMICIMAGE);
    CreateBlankImages();
    LoadStartupPictures();
    LoadFlightPictures();
    LoadSoundsAndChannels();
    CreateGameArrays();
    return true;
}

void CompleteStartUp() {
    CreateMoreGameArrays();
    CreatePolygonTables();
    // Without the overlay font the player sees a message and the process ends with code 1.
    if (!LoadOverlayFont()) {
        ShowErrorMessage(
            "No font was found. Install a TrueType font (fonts-liberation2) and start again.");
        EndProcess(1);
    }
    FillTrigTables();
    CreateModeArrays();
    SetGraphicsDriver(GRAPHICS_BACKBUFFER);
}

void StartUpForFlight() {
    static bool started = false;
    // The flag is set only after TempPlane, at the end.
    if (started) return;
    StartUpPreamble();
    CompleteStartUp();
    TempPlane();
    started = true;
}

int GameMain() {
    if (!StartUpPreamble()) return 0;
    CompleteStartUp();
    EndOnQuitRequest();  // before the settings are touched
    InitZKprefs();
    ReadZKprefs();
    Resolution();
    // RunScreens never returns, so the function needs no return statement here.
    RunScreens(Screen::Title);
}
