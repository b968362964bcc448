#include "platform/system.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/audio.h"
#include "platform/gl_internal.h"
#include "platform/graphics.h"

bool StartPlatform() {
    static bool started = false;
    if (started) return true;
    if (!gl::EnsureVideo()) return false;
    SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
    StartAudio();  // without a sound device the game runs silent
    started = true;
    return true;
}

bool PollQuitRequest() {
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) quit = true;
    }
    return quit;
}

void EndProcess(int status) {
    EndGraphics();  // also commits the last channel commands
    EndAudio();
    SDL_Quit();
    std::exit(status);
}
