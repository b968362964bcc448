// Starting the platform layer, messages and the process end.
#include "platform/system.h"

#include <SDL.h>
#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/events.h"
#include "platform/events_internal.h"
#include "platform/gl_internal.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"

namespace {
StartHook g_start_hook = nullptr;

void RunStartHook(StartPoint point) {
    if (g_start_hook) g_start_hook(point);
}
}  // namespace

void SetStartHook(StartHook hook) {
    g_start_hook = hook;
}

bool StartPlatform() {
    static bool started = false;
    if (started) return true;
    CatchQuitSignals();  // a quit signal from here on waits for the game to take it
    // A write past a file-size limit (ulimit -f, a quota) then fails with EFBIG like one on a
    // full disk, rather than killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Pictures, grabs and the software renderer's textures are big blocks made and freed
    // now and then: they come straight from the system and go back to it when freed (by
    // default the allocator raises this threshold at the first such free and keeps the
    // later ones in its heap).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    RunStartHook(StartPoint::BeforeSdl);
    // Video, events, joysticks and audio first: their libraries may fork a helper (the
    // session bus, the sound server), which must happen before any worker thread exists, or
    // the child can hang on a lock a worker held at the fork.
    if (!gl::EnsureVideo()) return false;
    RunStartHook(StartPoint::Video);
    SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
    InitEvents();
    JoyCount();                     // opens the joysticks that are plugged in
    StartAudio();                   // without a sound device the game runs silent
    DecodeEmbeddedPicturesAhead();  // on worker threads, while the GL context is made
    // The GL context (loading the renderer takes a while) is made now, while the pictures
    // decode, rather than when the first window opens; should it fail, that window says so.
    gl::EnsureContext();
    started = true;
    return true;
}

void ShowErrorMessage(const char* text) {
    std::fprintf(stderr, "Zerkavo: %s\n", text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zerkavo", text, nullptr);
}

void EndProcess(int status) {
    EndGraphics();  // also commits the last channel commands
    EndAudio();
    SDL_Quit();
    std::exit(status);
}
