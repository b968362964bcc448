// The floor programs: what any game pays on this machine to show a 1920 x 1080 window with
// OpenGL and SDL, and nothing more: it opens the window, then clears and swaps; the quad floor
// also fills the window with one textured quad a frame, the cheapest full picture.
#include <SDL.h>
#include <epoxy/gl.h>

#include <vector>

#include "bench/child.h"
#include "bench/frames.h"

namespace {

// One quad over the whole window, sampling a 512 x 512 texture stretched over it, unblended.
struct TexturedQuad {
    GLuint program = 0, vao = 0, tex = 0;

    void Make() {
        const char* vs = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2((gl_VertexID & 1) != 0 ? 1.0 : -1.0, (gl_VertexID & 2) != 0 ? 1.0 : -1.0);
    vUV = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
})";
        const char* fs = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV); })";
        program = glCreateProgram();
        for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, vs}, {GL_FRAGMENT_SHADER, fs}}) {
            const GLuint sh = glCreateShader(type);
            glShaderSource(sh, 1, &source, nullptr);
            glCompileShader(sh);
            glAttachShader(program, sh);
            glDeleteShader(sh);
        }
        glLinkProgram(program);
        glGenVertexArrays(1, &vao);
        constexpr int kSide = 512;
        std::vector<unsigned char> texels(kSide * kSide * 4);
        for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<unsigned char>(i * 7);
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    void Draw() const {
        glUseProgram(program);
        glBindVertexArray(vao);
        glBindTexture(GL_TEXTURE_2D, tex);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
};

int Floor(bool quad) {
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
    TexturedQuad picture;
    if (quad) picture.Make();
    auto frame = [&] {
        glClearColor(0.69f, 0.73f, 0.96f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (quad) picture.Draw();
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

}  // namespace

int FloorRole() {
    return Floor(false);
}

int QuadFloorRole() {
    return Floor(true);
}
