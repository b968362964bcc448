// The floor programs: what any game pays on this machine to show a 1920 x 1080 window with
// OpenGL and SDL. The plain floor opens the window, then clears and swaps as fast as it can;
// the textured floor draws one full-screen quad from a 1920 x 1080 RGBA texture, bilinear,
// and swaps at 60 frames a second, as a game that shows one full picture per frame would.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "bench/child.h"
#include "bench/frames.h"

namespace {

// A program that draws the texture over the whole viewport; a triangle strip of four vertices
// made from the vertex index, so no vertex buffer is needed.
GLuint QuadProgram() {
    const char* vs =
        "#version 330 core\n"
        "out vec2 uv;\n"
        "void main() {\n"
        "    vec2 p = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));\n"
        "    uv = vec2(p.x, 1.0 - p.y);\n"
        "    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);\n"
        "}\n";
    const char* fs =
        "#version 330 core\n"
        "in vec2 uv;\n"
        "uniform sampler2D tex;\n"
        "out vec4 color;\n"
        "void main() { color = texture(tex, uv); }\n";
    auto stage = [](GLenum kind, const char* src) {
        const GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &src, nullptr);
        glCompileShader(s);
        return s;
    };
    const GLuint program = glCreateProgram();
    const GLuint v = stage(GL_VERTEX_SHADER, vs), f = stage(GL_FRAGMENT_SHADER, fs);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

// A full-size picture with detail in every texel, bilinear.
GLuint FullScreenTexture() {
    std::vector<uint32_t> texels(static_cast<size_t>(kFrameW) * kFrameH);
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x)
            texels[static_cast<size_t>(y) * kFrameW + x] =
                0xff000000u | static_cast<uint32_t>((x * 7) & 255) << 16 |
                static_cast<uint32_t>((y * 5) & 255) << 8 | static_cast<uint32_t>((x ^ y) & 255);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kFrameW, kFrameH, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

}  // namespace

int FloorRole(FloorKind kind) {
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
    const bool textured = kind == FloorKind::Textured;
    GLuint program = 0, vao = 0, tex = 0;
    if (textured) {
        program = QuadProgram();
        if (!program) return 1;
        glGenVertexArrays(1, &vao);
        tex = FullScreenTexture();
    }
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1000000000 / 60);
    auto due = clock::now();
    auto frame = [&] {
        if (textured) {
            glUseProgram(program);
            glBindVertexArray(vao);
            glBindTexture(GL_TEXTURE_2D, tex);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        } else {
            glClearColor(0.69f, 0.73f, 0.96f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        SDL_GL_SwapWindow(window);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        if (textured) {  // 60 frames a second; a late frame starts the count afresh
            due += period;
            const auto now = clock::now();
            if (now < due) {
                std::this_thread::sleep_until(due);
            } else {
                due = now;
            }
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
    if (textured) {
        glDeleteTextures(1, &tex);
        glDeleteVertexArrays(1, &vao);
        glDeleteProgram(program);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
