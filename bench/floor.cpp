// The floor program: what any game pays on this machine to show a 1920 x 1080 window with
// OpenGL and SDL, and nothing more: it opens the window, then clears and swaps.
#include <SDL.h>
#include <epoxy/gl.h>

#include "bench/child.h"
#include "bench/frames.h"

int FloorRole() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrameW, kFrameH,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    auto frame = [&] {
        glClearColor(0.69f, 0.73f, 0.96f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    };
    frame();
    Report("shown_ms", MonotonicMs());
    Report("cpu_at_shown_ms", ProcessCpuMs());
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    FrameMeter meter;
    meter.Start();
    for (int i = 0; i < kMeasuredFrames; ++i) frame();
    meter.ReportPerFrame(kMeasuredFrames);
    Report("rss_mb", ResidentMB());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
