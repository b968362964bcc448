// The floor programs: what any game pays on this machine to show a 1920 x 1080 window with
// OpenGL and SDL. The plain floor opens the window, then clears and swaps as fast as it can;
// the textured floor draws one full-screen quad from a 1920 x 1080 RGBA texture, bilinear,
// and swaps at 60 frames a second, as a game that shows one full picture per frame would.
// The fill role measures what the software renderer asks per pixel filled, in the ways a frame
// fills: a plain copy, a smoothed copy, a smoothed blend of a small picture laid over.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdint>
#include <string>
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

// A w x h picture with detail in every texel, bilinear or nearest; translucent ones vary their
// alpha from texel to texel.
GLuint Picture(int w, int h, bool smooth, bool translucent) {
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t alpha = translucent ? static_cast<uint32_t>(64 + (x + y) % 128) : 255;
            texels[static_cast<size_t>(y) * w + x] =
                alpha << 24 | static_cast<uint32_t>((x * 7) & 255) << 16 |
                static_cast<uint32_t>((y * 5) & 255) << 8 | static_cast<uint32_t>((x ^ y) & 255);
        }
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

// The floor's window: desktop-fullscreen, 1920 x 1080 under the benchmark's display, with a
// GL 3.3 core context current on it.
struct FloorWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    bool Open() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrameW,
                                  kFrameH, SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (window) context = SDL_GL_CreateContext(window);
        return context != nullptr;
    }
    void Show() {
        SDL_GL_SwapWindow(window);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    ~FloorWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

}  // namespace

int FloorRole(FloorKind kind) {
    FloorWindow w;
    if (!w.Open()) return 1;
    const bool textured = kind == FloorKind::Textured;
    GLuint program = 0, vao = 0, tex = 0;
    if (textured) {
        program = QuadProgram();
        if (!program) return 1;
        glGenVertexArrays(1, &vao);
        tex = Picture(kFrameW, kFrameH, true, false);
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
        w.Show();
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
    return 0;
}

int FillRole() {
    FloorWindow w;
    if (!w.Open()) return 1;
    const GLuint program = QuadProgram();
    if (!program) return 1;
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glUseProgram(program);
    glBindVertexArray(vao);
    struct Fill {
        const char* name;
        GLuint picture;  // 0: clear and swap only
        bool blended;
    };
    const Fill fills[] = {
        {"clear", 0, false},
        {"copy", Picture(kFrameW, kFrameH, false, false), false},
        {"smooth_copy", Picture(kFrameW, kFrameH, true, false), false},
        {"smooth_blend", Picture(kFrameW, kFrameH, true, true), true},
        {"lay_over", Picture(kFrameW / 4, kFrameH / 4, true, true), true},
    };
    for (const Fill& fill : fills) {
        if (fill.blended) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        auto frame = [&] {
            glClearColor(0.69f, 0.73f, 0.96f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            if (fill.picture) {
                glBindTexture(GL_TEXTURE_2D, fill.picture);
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            }
            w.Show();
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        const double cpu = ProcessCpuMs();
        for (int i = 0; i < kMeasuredFrames; ++i) frame();
        Report(std::string(fill.name) + "_cpu_ms", (ProcessCpuMs() - cpu) / kMeasuredFrames);
    }
    for (const Fill& fill : fills) glDeleteTextures(1, &fill.picture);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    return 0;
}
