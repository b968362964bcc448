// The GL side of the drawing layer: one context, a texture atlas and a batching renderer.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/gl_internal.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace gl {
namespace {

SDL_Window* g_hidden = nullptr;
SDL_GLContext g_context = nullptr;
SDL_Window* g_current_window = nullptr;
bool g_video = false;

// ---- Atlas --------------------------------------------------------------------------
// Frames live in shared pages, one set per sampling kind (filtered and/or mipmapped), so a
// frame of many images needs few texture switches. Frames too big for a page get a page
// of their own.
constexpr int kPageSize = 2048;
constexpr int kMipLevels = 3;  // halvings kept in shared pages; padding covers them
constexpr int kPad = 8;
constexpr int kMaxUnits = 16;

struct Page {
    GLuint tex = 0;
    int w = 0, h = 0;
    int kind = 0;  // bit 0 filtered, bit 1 mipmapped
    bool dedicated = false;
    bool mipDirty = false;
    int shelfY = 0, shelfH = 0, cursorX = 0;
};

std::vector<Page> g_pages;
uint32_t g_epoch = 1;
FrameTexture g_white;
bool g_white_ready = false;

int KindOf(int flags) {
    return ((flags & FILTEREDIMAGE) ? 1 : 0) | ((flags & MIPMAPPEDIMAGE) ? 2 : 0);
}

GLuint NewTexture(int w, int h, int kind, bool dedicated) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const bool filtered = kind & 1, mip = kind & 2;
    GLint minf = filtered ? (mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                          : (mip ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minf);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mip ? (dedicated ? 1000 : kMipLevels) : 0);
    return tex;
}

// Finds room for a w x h block in a shared page of the kind; returns the page index.
int Allocate(int kind, int w, int h, int& x, int& y) {
    for (size_t i = 0; i < g_pages.size(); ++i) {
        Page& p = g_pages[i];
        if (p.dedicated || p.kind != kind) continue;
        if (p.cursorX + w > p.w) {  // next shelf
            p.shelfY += p.shelfH;
            p.shelfH = 0;
            p.cursorX = 0;
        }
        if (p.cursorX + w <= p.w && p.shelfY + h <= p.h) {
            x = p.cursorX;
            y = p.shelfY;
            p.cursorX += w;
            p.shelfH = std::max(p.shelfH, h);
            return static_cast<int>(i);
        }
    }
    Page p;
    p.w = p.h = kPageSize;
    p.kind = kind;
    p.tex = NewTexture(p.w, p.h, kind, false);
    x = y = 0;
    p.cursorX = w;
    p.shelfH = h;
    g_pages.push_back(p);
    return static_cast<int>(g_pages.size()) - 1;
}

void Upload(ImageFrameData& f, const Page& page) {
    const Pixmap& src = *f.pixels;
    const int pad = f.pad;
    const int bw = src.width + 2 * pad, bh = src.height + 2 * pad;
    std::vector<uint8_t> block(static_cast<size_t>(bw) * bh * 4);
    // The frame with its edge pixels repeated into the padding, so sampling near an edge
    // never reads a neighbouring frame.
    for (int by = 0; by < bh; ++by) {
        const int sy = std::clamp(by - pad, 0, src.height - 1);
        const uint8_t* row = src.Row(sy);
        uint8_t* dst = &block[static_cast<size_t>(by) * bw * 4];
        for (int bx = 0; bx < bw; ++bx) {
            const int sx = std::clamp(bx - pad, 0, src.width - 1);
            std::memcpy(dst + bx * 4, row + sx * 4, 4);
        }
    }
    glBindTexture(GL_TEXTURE_2D, page.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, f.slotX, f.slotY, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE,
                    block.data());
}

// ---- Batching -----------------------------------------------------------------------
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in int aUnit;
uniform vec2 uSize;
out vec2 vUV;
out vec4 vColor;
flat out int vUnit;
void main() {
    vec2 p = aPos / uSize * 2.0 - 1.0;
    gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
    vUV = aUV;
    vColor = aColor;
    vUnit = aUnit;
}
)";

std::string FragmentShader() {
    std::string s = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
flat in int vUnit;
uniform sampler2D uTex[16];
uniform int uMask;
out vec4 fragColor;
void main() {
    vec2 dx = dFdx(vUV), dy = dFdy(vUV);
    vec4 t = vec4(1.0);
    switch (vUnit) {
)";
    for (int i = 0; i < kMaxUnits; ++i) {
        s += "    case " + std::to_string(i) + ": t = textureGrad(uTex[" + std::to_string(i) +
             "], vUV, dx, dy); break;\n";
    }
    s += R"(    }
    vec4 c = t * vColor;
    if (uMask == 1 && c.a < 0.5) discard;
    fragColor = c;
}
)";
    return s;
}

GLuint g_program = 0, g_vao = 0, g_vbo = 0;
GLint g_u_size = -1, g_u_mask = -1;
std::vector<Vertex> g_verts;
int g_units[kMaxUnits];
int g_unit_count = 0;
GraphicsContext* g_target = nullptr;
int g_blend = -1;
int g_vp[4] = {0, 0, 0, 0};
int64_t g_draw_calls = 0;

GLuint Compile(GLenum type, const std::string& src) {
    GLuint sh = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(sh, 1, &p, nullptr);
    glCompileShader(sh);
    GLint ok = 0;
    glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(sh, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader: %s\n", log);
    }
    return sh;
}

void InitPipeline() {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentShader());
    g_program = glCreateProgram();
    glAttachShader(g_program, vs);
    glAttachShader(g_program, fs);
    glLinkProgram(g_program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    glUseProgram(g_program);
    g_u_size = glGetUniformLocation(g_program, "uSize");
    g_u_mask = glGetUniformLocation(g_program, "uMask");
    for (int i = 0; i < kMaxUnits; ++i) {
        const std::string name = "uTex[" + std::to_string(i) + "]";
        glUniform1i(glGetUniformLocation(g_program, name.c_str()), i);
    }
    glGenVertexArrays(1, &g_vao);
    glBindVertexArray(g_vao);
    glGenBuffers(1, &g_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g_vbo);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_INT, stride, reinterpret_cast<void*>(offsetof(Vertex, unit)));
    glEnable(GL_SCISSOR_TEST);
}

void ApplyBlend(int mode) {
    switch (mode) {
        case 3:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case 4:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case 5:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        default:  // mask and solid: no blending
            glDisable(GL_BLEND);
            break;
    }
    glUniform1i(g_u_mask, mode == 1 ? 1 : 0);
}

void BindTargetFramebuffer(GraphicsContext& ctx) {
    if (ctx.window && g_current_window != ctx.window) MakeCurrentOn(ctx.window);
    glBindFramebuffer(GL_FRAMEBUFFER, ctx.fbo);
    glViewport(0, 0, ctx.width, ctx.height);
}

// True when the user named the driver in SDL_VIDEODRIVER (a name or a comma-separated list).
bool DriverChosen(const char* name) {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (!chosen) return false;
    const std::string list = std::string(",") + chosen + ",";
    for (size_t at = 0; (at = list.find(name, at)) != std::string::npos; ++at) {
        const size_t end = at + std::strlen(name);
        if (list[at - 1] == ',' && list[end] == ',') return true;
    }
    return false;
}

}  // namespace

bool EnsureVideo() {
    if (g_video) return true;
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The stick is polled each frame; its state must not depend on which window has focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // With no display server SDL falls back to a driver that shows nothing, where the game
    // would wait for a click no one can give; such a driver serves only when chosen.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || ((std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
                    !DriverChosen(driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    g_video = true;
    return true;
}

bool EnsureContext() {
    if (g_context) return true;
    if (!EnsureVideo()) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    g_hidden = SDL_CreateWindow("Zerkavo", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!g_hidden) {
        std::fprintf(stderr, "Zerkavo: cannot create a GL window: %s\n", SDL_GetError());
        return false;
    }
    g_context = SDL_GL_CreateContext(g_hidden);
    if (!g_context) {
        std::fprintf(stderr, "Zerkavo: cannot create an OpenGL 3.3 context: %s\n", SDL_GetError());
        SDL_DestroyWindow(g_hidden);
        g_hidden = nullptr;
        return false;
    }
    g_current_window = g_hidden;
    InitPipeline();
    return true;
}

SDL_Window* HiddenWindow() {
    return g_hidden;
}

void MakeCurrentOn(SDL_Window* window) {
    if (!g_context) return;
    if (!window) window = g_hidden;
    if (window == g_current_window) return;
    Flush();
    SDL_GL_MakeCurrent(window, g_context);
    g_current_window = window;
}

bool CreateTarget(GraphicsContext& ctx) {
    if (!EnsureContext()) return false;
    Flush();
    glGenFramebuffers(1, &ctx.fbo);
    glGenRenderbuffers(1, &ctx.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, ctx.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, ctx.width, ctx.height);
    glBindFramebuffer(GL_FRAMEBUFFER, ctx.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, ctx.colour);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        DestroyTarget(ctx);
        return false;
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    g_target = nullptr;  // rebind on next draw
    return true;
}

void DestroyTarget(GraphicsContext& ctx) {
    if (g_target == &ctx) {
        Flush();
        g_target = nullptr;
    }
    if (ctx.fbo) glDeleteFramebuffers(1, &ctx.fbo);
    if (ctx.colour) glDeleteRenderbuffers(1, &ctx.colour);
    ctx.fbo = ctx.colour = 0;
}

bool ResolveFrame(Image* image, int frame, FrameTexture& out) {
    if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return false;
    ImageFrameData& f = image->frames[static_cast<size_t>(frame)];
    if (!f.pixels) return false;
    if (f.epoch != g_epoch || f.page < 0) {
        const int kind = KindOf(image->flags);
        const int w = image->width, h = image->height;
        if (w + 2 * kPad > kPageSize || h + 2 * kPad > kPageSize) {
            Page p;
            p.w = w;
            p.h = h;
            p.kind = kind;
            p.dedicated = true;
            p.tex = NewTexture(w, h, kind, true);
            g_pages.push_back(p);
            f.page = static_cast<int>(g_pages.size()) - 1;
            f.slotX = f.slotY = f.pad = 0;
        } else {
            // Blocks on a grid of 8 so the halved copies stay inside their padding.
            const int bw = (w + 2 * kPad + 7) & ~7, bh = (h + 2 * kPad + 7) & ~7;
            f.page = Allocate(kind, bw, bh, f.slotX, f.slotY);
            f.pad = kPad;
        }
        f.epoch = g_epoch;
        f.uploadedGen = 0;
    }
    Page& page = g_pages[static_cast<size_t>(f.page)];
    if (f.uploadedGen != f.pixelGen) {
        Upload(f, page);
        f.uploadedGen = f.pixelGen;
        if (page.kind & 2) page.mipDirty = true;
    }
    const float iw = 1.0f / page.w, ih = 1.0f / page.h;
    out.page = f.page;
    out.u0 = (f.slotX + f.pad) * iw;
    out.v0 = (f.slotY + f.pad) * ih;
    out.u1 = (f.slotX + f.pad + image->width) * iw;
    out.v1 = (f.slotY + f.pad + image->height) * ih;
    return true;
}

FrameTexture WhiteTexel() {
    static Image* white = nullptr;
    if (!white) {
        white = CreateImage(4, 4, 1, FILTEREDIMAGE);
        Pixmap* p = LockImage(white, 0);
        std::fill(p->pixels.begin(), p->pixels.end(), 255);
        UnlockImage(white, 0);
    }
    if (!g_white_ready || white->frames[0].epoch != g_epoch) {
        FrameTexture t;
        ResolveFrame(white, 0, t);
        const float cu = (t.u0 + t.u1) * 0.5f, cv = (t.v0 + t.v1) * 0.5f;
        g_white = {t.page, cu, cv, cu, cv};
        g_white_ready = true;
    }
    return g_white;
}

void DropTextures() {
    Flush();
    for (Page& p : g_pages) glDeleteTextures(1, &p.tex);
    g_pages.clear();
    g_epoch++;
    g_white_ready = false;
}

void BeginDraw(GraphicsContext& ctx) {
    const DrawState& s = ctx.state;
    if (g_target != &ctx) {
        Flush();
        g_target = &ctx;
        BindTargetFramebuffer(ctx);
        g_vp[2] = -1;  // force the scissor
    }
    if (g_blend != s.blend) {
        Flush();
        g_blend = s.blend;
        ApplyBlend(g_blend);
    }
    if (g_vp[0] != s.vx || g_vp[1] != s.vy || g_vp[2] != s.vw || g_vp[3] != s.vh) {
        Flush();
        g_vp[0] = s.vx;
        g_vp[1] = s.vy;
        g_vp[2] = s.vw;
        g_vp[3] = s.vh;
        glScissor(s.vx, ctx.height - (s.vy + s.vh), std::max(0, s.vw), std::max(0, s.vh));
    }
}

void PushTriangles(const Vertex* verts, int count, int page) {
    int unit = -1;
    for (int i = 0; i < g_unit_count; ++i) {
        if (g_units[i] == page) {
            unit = i;
            break;
        }
    }
    if (unit < 0) {
        if (g_unit_count == kMaxUnits) Flush();
        unit = g_unit_count++;
        g_units[unit] = page;
    }
    const size_t base = g_verts.size();
    g_verts.insert(g_verts.end(), verts, verts + count);
    for (size_t i = base; i < g_verts.size(); ++i) g_verts[i].unit = unit;
}

void Flush() {
    if (g_verts.empty() || !g_target) {
        g_verts.clear();
        g_unit_count = 0;
        return;
    }
    glUseProgram(g_program);
    glBindVertexArray(g_vao);
    for (int i = 0; i < g_unit_count; ++i) {
        Page& p = g_pages[static_cast<size_t>(g_units[i])];
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, p.tex);
        if (p.mipDirty) {
            glGenerateMipmap(GL_TEXTURE_2D);
            p.mipDirty = false;
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glUniform2f(g_u_size, static_cast<float>(g_target->width),
                static_cast<float>(g_target->height));
    glBindBuffer(GL_ARRAY_BUFFER, g_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g_verts.size() * sizeof(Vertex)),
                 g_verts.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(g_verts.size()));
    ++g_draw_calls;
    g_verts.clear();
    g_unit_count = 0;
}

int64_t DrawCalls() {
    return g_draw_calls;
}

void ReadPixels(GraphicsContext& ctx, int x, int y, int w, int h, uint8_t* out) {
    if (!ctx.fbo) return;
    if (g_target == &ctx) Flush();
    // Clip the block to the buffer; rows come back bottom row first.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(ctx.width, x + w), y1 = std::min(ctx.height, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    if (ctx.window && g_current_window != ctx.window) MakeCurrentOn(ctx.window);
    glBindFramebuffer(GL_FRAMEBUFFER, ctx.fbo);
    const int cw = x1 - x0, ch = y1 - y0;
    std::vector<uint8_t> buf(static_cast<size_t>(cw) * ch * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, ctx.height - y1, cw, ch, GL_RGBA, GL_UNSIGNED_BYTE, buf.data());
    for (int row = 0; row < ch; ++row) {
        const uint8_t* src = &buf[static_cast<size_t>(ch - 1 - row) * cw * 4];
        uint8_t* dst = out + (static_cast<size_t>(y0 - y + row) * w + (x0 - x)) * 4;
        std::memcpy(dst, src, static_cast<size_t>(cw) * 4);
    }
    if (g_target && g_target != &ctx) BindTargetFramebuffer(*g_target);
}

void Present(GraphicsContext& ctx) {
    if (!ctx.window || !ctx.fbo) return;
    if (g_target == &ctx) Flush();
    MakeCurrentOn(ctx.window);
    int ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(ctx.window, &ww, &wh);
    int dx = ctx.showX, dy = ctx.showY, dw = ctx.showW, dh = ctx.showH;
    if (dw <= 0 || dh <= 0) {
        // Scaled to fit, black bars around it.
        const double s = std::min(double(ww) / ctx.width, double(wh) / ctx.height);
        dw = static_cast<int>(ctx.width * s + 0.5);
        dh = static_cast<int>(ctx.height * s + 0.5);
        dx = (ww - dw) / 2;
        dy = (wh - dh) / 2;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ctx.fbo);
    glDisable(GL_SCISSOR_TEST);
    if (ctx.isDisplay) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const bool same = dw == ctx.width && dh == ctx.height;
    glBlitFramebuffer(0, 0, ctx.width, ctx.height, dx, wh - (dy + dh), dx + dw, wh - dy,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glEnable(GL_SCISSOR_TEST);
    SDL_GL_SwapWindow(ctx.window);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g_target = nullptr;  // rebind before the next draw
}

}  // namespace gl
