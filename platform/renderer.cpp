// The GL side of the drawing layer: one context, a texture atlas and a batching renderer.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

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
// Frames live in texture arrays of square layers, one array per sampling kind (filtered
// and/or mipmapped), so a batch draws from one texture and the fragment shader reads it
// once per pixel; the layer is a vertex attribute. A frame too big to share a layer well is
// kept in pieces, each in a block of its own, and drawn as one quad per piece, so that every
// frame of a kind draws in the same batch. Arrays grow a layer at a time.
constexpr int kLayerSize = 512;
constexpr int kMipLevels = 3;  // halvings kept; padding covers them
constexpr int kPad = 8;
constexpr int kWhiteSize = 4;  // every array starts with a white block for shapes

struct Shelf {
    int y = 0, h = 0, cursorX = 0;
};

// A block of a layer, given back by a frame that was freed.
struct Block {
    int layer = 0, x = 0, y = 0, w = 0, h = 0;
};

struct Atlas {
    GLuint tex = 0;
    int w = 0, h = 0;
    int kind = 0;               // bit 0 filtered, bit 1 mipmapped
    std::vector<Shelf> layers;  // the packing state of each layer
    std::vector<Block> freed;   // blocks to use again before packing further
    int stored = 0;             // layers the texture has storage for
    uint32_t generation = 1;    // a new texture: every frame is uploaded again
    ImageFrameData white;       // a white block for shapes, first in the array
    FrameTexture whiteTexel;
};

std::vector<Atlas> g_atlases;
uint32_t g_epoch = 1;
int64_t g_uploaded_bytes = 0, g_storage_bytes = 0;  // texels handed to the GL
int g_last_atlas = -1;                              // the atlas drawn from last

int KindOf(int flags) {
    return ((flags & FILTEREDIMAGE) ? 1 : 0) | ((flags & MIPMAPPEDIMAGE) ? 2 : 0);
}

// Gives the texture new storage: every level of w x h x layers, empty.
void Specify(GLuint tex, int w, int h, int layers, int kind) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, tex);
    const bool filtered = kind & 1, mip = kind & 2;
    const int levels = mip ? kMipLevels + 1 : 1;
    for (int l = 0; l < levels; ++l) {
        const int lw = std::max(1, w >> l), lh = std::max(1, h >> l);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, l, GL_RGBA8, lw, lh, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        g_storage_bytes += int64_t{lw} * lh * layers * 4;
    }
    GLint minf = filtered ? (mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                          : (mip ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, minf);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

GLuint NewArray(int w, int h, int layers, int kind) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    Specify(tex, w, h, layers, kind);
    return tex;
}

void UploadWhite(Atlas& a);

void DeleteTexture(GLuint& tex) {
    glDeleteTextures(1, &tex);
    tex = 0;
}

// Adds a layer to an array's packing. Its storage follows when a frame is next uploaded or
// drawn (StoreLayers), so that frames placed together cost one new storage, not one a layer.
void Grow(Atlas& a) {
    a.layers.emplace_back();
}

// Gives the texture storage for every layer placed: the frames already placed are uploaded
// again from their pixel maps when next drawn. New storage is cleared by the software
// renderer, so it costs its whole size.
void StoreLayers(Atlas& a) {
    const int layers = static_cast<int>(a.layers.size());
    if (a.stored == layers) return;
    Flush();
    Specify(a.tex, a.w, a.h, layers, a.kind);
    a.stored = layers;
    a.generation++;
    UploadWhite(a);
}

// Finds room for a w x h block in a layer of the atlas: the smallest freed block that holds
// it, else the shelves, growing the array when none has room.
void Allocate(Atlas& a, int w, int h, int& layer, int& x, int& y) {
    auto best = a.freed.end();
    for (auto it = a.freed.begin(); it != a.freed.end(); ++it)
        if (it->w >= w && it->h >= h &&
            (best == a.freed.end() || it->w * it->h < best->w * best->h))
            best = it;
    if (best != a.freed.end()) {
        layer = best->layer;
        x = best->x;
        y = best->y;
        a.freed.erase(best);
        return;
    }
    for (;;) {
        for (size_t i = 0; i < a.layers.size(); ++i) {
            Shelf& s = a.layers[i];
            // A block too wide for what is left of the shelf starts the next shelf where that
            // has room for it; a layer without room keeps its shelf for smaller blocks.
            if (s.cursorX + w > a.w && s.y + s.h + h <= a.h) {
                s.y += s.h;
                s.h = 0;
                s.cursorX = 0;
            }
            if (s.cursorX + w <= a.w && s.y + h <= a.h) {
                layer = static_cast<int>(i);
                x = s.cursorX;
                y = s.y;
                s.cursorX += w;
                s.h = std::max(s.h, h);
                return;
            }
        }
        Grow(a);
    }
}

// One halving of a w x h RGBA block: each texel the mean of four, rounded as the software
// renderer makes its halved copies (across, then down, each mean rounded up), so a frame looks
// the same whichever way its halvings were made.
std::vector<uint8_t> Halve(const std::vector<uint8_t>& src, int w, int h) {
    const int hw = w / 2, hh = h / 2;
    std::vector<uint8_t> out(static_cast<size_t>(hw) * hh * 4);
    auto mean = [](int a, int b) { return (a + b + 1) >> 1; };
    for (int y = 0; y < hh; ++y) {
        const uint8_t* r0 = &src[static_cast<size_t>(2 * y) * w * 4];
        const uint8_t* r1 = r0 + static_cast<size_t>(w) * 4;
        uint8_t* d = &out[static_cast<size_t>(y) * hw * 4];
        for (int i = 0; i < hw * 4; ++i) {
            const int x = (i / 4) * 8 + i % 4;  // first texel's byte of this channel
            d[i] = static_cast<uint8_t>(mean(mean(r0[x], r0[x + 4]), mean(r1[x], r1[x + 4])));
        }
    }
    return out;
}

// The padded block of a piece of n texels: a whole number of 8-texel cells, so that the
// halved copies stay inside their padding.
int BlockSide(int n) {
    return (n + 2 * kPad + 7) & ~7;
}

void UploadPiece(const Pixmap& src, const FramePiece& p, Atlas& a) {
    constexpr int pad = kPad;
    const int bw = BlockSide(p.w), bh = BlockSide(p.h);
    std::vector<uint8_t> block(static_cast<size_t>(bw) * bh * 4, 0);
    // The piece with the frame's texels around it in the padding, its edge texels repeated
    // past the frame's edges, so sampling near an edge never reads a neighbouring frame and
    // pieces side by side look like the whole frame.
    for (int by = 0; by < p.h + 2 * pad; ++by) {
        const int sy = std::clamp(p.y + by - pad, 0, src.height - 1);
        const uint8_t* row = src.Row(sy);
        uint8_t* dst = &block[static_cast<size_t>(by) * bw * 4];
        for (int bx = 0; bx < p.w + 2 * pad; ++bx) {
            const int sx = std::clamp(p.x + bx - pad, 0, src.width - 1);
            std::memcpy(dst + bx * 4, row + sx * 4, 4);
        }
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, a.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, p.slotX, p.slotY, p.layer, bw, bh, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, block.data());
    g_uploaded_bytes += static_cast<int64_t>(block.size());
    if (!(a.kind & 2)) return;
    // The halvings of a block are made here: making them for the whole array is slow,
    // and on the software renderer it kept the array's memory after it was deleted. A piece
    // starts on a multiple of 8 texels, so its halvings are those of the whole frame.
    for (int l = 1; l <= kMipLevels; ++l) {
        block = Halve(block, bw >> (l - 1), bh >> (l - 1));
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, l, p.slotX >> l, p.slotY >> l, p.layer, bw >> l,
                        bh >> l, 1, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
        g_uploaded_bytes += static_cast<int64_t>(block.size());
    }
}

void Upload(ImageFrameData& f, Atlas& a) {
    for (const FramePiece& p : f.pieces) UploadPiece(*f.pixels, p, a);
}

FrameTexture TextureOf(const FramePiece& p, int atlas, int x, int y, int w, int h) {
    const Atlas& a = g_atlases[static_cast<size_t>(atlas)];
    const float iw = 1.0f / a.w, ih = 1.0f / a.h;
    const int u = p.slotX + kPad + x - p.x, v = p.slotY + kPad + y - p.y;
    return {atlas, static_cast<float>(p.layer), u * iw, v * ih, (u + w) * iw, (v + h) * ih};
}

// Looks at the frame's texels. Each piece's ink is the box of the frame's texels with alpha
// above 0, widened by as far as sampling reads from where it samples (a texel or two; for the
// halved copies, up to one and a half of their texels of 8), cut to the piece. A frame of one
// colour throughout is sampled at a single point: any filter gives that colour there, and
// with nothing to tell apart across the quad the renderer reads only the full-size texels.
void Survey(ImageFrameData& f) {
    const Pixmap& src = *f.pixels;
    int x0 = src.width, y0 = src.height, x1 = 0, y1 = 0;
    bool oneColour = true;
    uint32_t first = 0;
    std::memcpy(&first, src.Row(0), 4);
    for (int y = 0; y < src.height; ++y) {
        const uint8_t* row = src.Row(y);
        for (int x = 0; x < src.width; ++x) {
            uint32_t texel = 0;
            std::memcpy(&texel, row + x * 4, 4);
            oneColour = oneColour && texel == first;
            if (row[x * 4 + 3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y + 1);
            }
        }
    }
    const int reach = (g_atlases[static_cast<size_t>(f.atlas)].kind & 2) ? 16 : 2;
    if (x1 > x0) {
        x0 -= reach;
        y0 -= reach;
        x1 += reach;
        y1 += reach;
    }
    for (FramePiece& p : f.pieces) {
        p.inkX = std::max(p.x, x0);
        p.inkY = std::max(p.y, y0);
        p.inkW = std::max(0, std::min(p.x + p.w, x1) - p.inkX);
        p.inkH = std::max(0, std::min(p.y + p.h, y1) - p.inkY);
        if (oneColour) {
            p.texture = TextureOf(p, f.atlas, p.x + p.w / 2, p.y + p.h / 2, 0, 0);
            p.inkTexture = p.texture;
        } else {
            p.texture = TextureOf(p, f.atlas, p.x, p.y, p.w, p.h);
            p.inkTexture = TextureOf(p, f.atlas, p.inkX, p.inkY, p.inkW, p.inkH);
        }
    }
}

void UploadWhite(Atlas& a) {
    static Pixmap* pixels = [] {
        Pixmap* p = new Pixmap;
        p->width = p->height = kWhiteSize;
        p->pixels.assign(kWhiteSize * kWhiteSize * 4, 255);
        return p;
    }();
    a.white.pixels = pixels;
    Upload(a.white, a);
}

// The atlas of the kind, made with its white block when there is none yet.
int AtlasOf(int kind) {
    for (size_t i = 0; i < g_atlases.size(); ++i)
        if (g_atlases[i].kind == kind) return static_cast<int>(i);
    g_atlases.emplace_back();
    const int index = static_cast<int>(g_atlases.size()) - 1;
    Atlas& a = g_atlases.back();
    a.w = a.h = kLayerSize;
    a.kind = kind;
    a.tex = NewArray(a.w, a.h, 1, kind);
    a.stored = 1;
    a.layers.emplace_back();
    // The white block is padded like a frame, so its halvings stay white.
    const int block = BlockSide(kWhiteSize);
    FramePiece& p = a.white.pieces.emplace_back();
    p.w = p.h = kWhiteSize;
    Allocate(a, block, block, p.layer, p.slotX, p.slotY);
    UploadWhite(a);
    const float c = (kPad + kWhiteSize * 0.5f) / kLayerSize;
    a.whiteTexel = {index, static_cast<float>(p.layer), c, c, c, c};
    return index;
}

// ---- Batching -----------------------------------------------------------------------
const char* kVertexShader = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aLayer;
uniform vec2 uSize;
out vec2 vUV;
out vec4 vColor;
flat out float vLayer;
void main() {
    vec2 p = aPos / uSize * 2.0 - 1.0;
    gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
    vUV = aUV;
    vColor = aColor;
    vLayer = aLayer;
}
)";

// One texture read per pixel, none for a batch of shapes alone (the software renderer
// fills those far faster); the mask blend drops what stays under half alpha.
const char* kFragmentShader = R"(
in vec2 vUV;
in vec4 vColor;
flat in float vLayer;
uniform sampler2DArray uTex;
out vec4 fragColor;
void main() {
#ifdef SHAPES
    vec4 c = vColor;
#else
    vec4 c = texture(uTex, vec3(vUV, vLayer)) * vColor;
#endif
#ifdef MASK
    if (c.a < 0.5) discard;
#endif
    fragColor = c;
}
)";

// The four programs: [mask blend's discard][shapes alone].
struct Program {
    GLuint id = 0;
    GLint size = -1;
};
Program g_programs[2][2];
// Samplers without the halved copies, for batches that draw nothing smaller than its
// texels: there the halvings are never read, and leaving them out spares the renderer the
// level-of-detail work of every pixel. [filtered]
GLuint g_full_size_samplers[2] = {0, 0};
GLuint g_vao = 0, g_vbo = 0, g_ibo = 0;
std::vector<Vertex> g_verts;
std::vector<GLuint> g_indices;  // three per triangle, into g_verts
int g_batch_atlas = -1;
bool g_batch_textured = false;   // the batch draws a frame, not only shapes
bool g_batch_big_shape = false;  // the batch holds a shape worth a batch of its own
bool g_batch_minified = false;   // the batch draws a frame smaller than its texels
GraphicsContext* g_target = nullptr;
int g_blend = -1;
int g_vp[4] = {0, 0, 0, 0};
int64_t g_draw_calls = 0;

// A layer at a fraction of its display's resolution, drawn into and then laid over the
// picture in one quad: colours are kept multiplied by their alpha, so laying the layer over
// gives what drawing each picture over the display in turn gives. Its texture is made on first
// use and kept until the display closes, so drawing it allocates nothing frame to frame.
struct SoftLayer {
    GraphicsContext* ctx = nullptr;  // the display it lies over, while it is being drawn
    GLuint fbo = 0, tex = 0;
    int w = 0, h = 0;                      // its size, layer pixels
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box drawn into, display pixels
};
SoftLayer g_soft;

GLuint Compile(GLenum type, const char* define, const char* body) {
    GLuint sh = glCreateShader(type);
    const char* parts[] = {"#version 330 core\n", define, body};
    glShaderSource(sh, 3, parts, nullptr);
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

Program Link(GLuint vs, const char* define) {
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, define, kFragmentShader);
    Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    glDeleteShader(fs);
    glUseProgram(p.id);
    p.size = glGetUniformLocation(p.id, "uSize");
    glUniform1i(glGetUniformLocation(p.id, "uTex"), 0);
    return p;
}

void InitPipeline() {
    const GLuint vs = Compile(GL_VERTEX_SHADER, "", kVertexShader);
    g_programs[0][0] = Link(vs, "");
    g_programs[1][0] = Link(vs, "#define MASK\n");
    g_programs[0][1] = Link(vs, "#define SHAPES\n");
    g_programs[1][1] = Link(vs, "#define MASK\n#define SHAPES\n");
    glDeleteShader(vs);
    glGenSamplers(2, g_full_size_samplers);
    for (int filtered = 0; filtered < 2; ++filtered) {
        const GLuint sampler = g_full_size_samplers[filtered];
        const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glGenVertexArrays(1, &g_vao);
    glBindVertexArray(g_vao);
    glGenBuffers(1, &g_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g_vbo);
    glGenBuffers(1, &g_ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_ibo);  // kept in the vertex array
    const GLsizei stride = sizeof(Vertex);
    const struct {
        int size;
        size_t offset;
    } attributes[] = {{2, offsetof(Vertex, x)},
                      {2, offsetof(Vertex, u)},
                      {4, offsetof(Vertex, r)},
                      {1, offsetof(Vertex, layer)}};
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(attributes[i].offset));
    }
    glEnable(GL_SCISSOR_TEST);
}

void ApplyBlend(int mode) {
    // In a soft layer the alpha gathers how much of the display each pixel covers.
    const bool soft = g_soft.ctx != nullptr;
    switch (mode) {
        case 3:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, soft ? GL_ONE : GL_SRC_ALPHA,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case 4:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, soft ? GL_ZERO : GL_SRC_ALPHA, GL_ONE);
            break;
        case 5:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        default:  // mask and solid: no blending
            glDisable(GL_BLEND);
            break;
    }
}

void BindTargetFramebuffer(GraphicsContext& ctx) {
    if (ctx.window && g_current_window != ctx.window) MakeCurrentOn(ctx.window);
    if (g_soft.ctx == &ctx) {
        glBindFramebuffer(GL_FRAMEBUFFER, g_soft.fbo);
        glViewport(0, 0, g_soft.w, g_soft.h);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, ctx.fbo);
    glViewport(0, 0, ctx.width, ctx.height);
}

// The scissor for a viewport of the context (device pixels, top down), in the soft layer's
// pixels while one is drawn: there a layer pixel wider on every side, so that the layer's
// smoothing reads what lies beyond the viewport's edge, not an empty pixel.
void ApplyScissor(const GraphicsContext& ctx, int x, int y, int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (g_soft.ctx != &ctx) {
        glScissor(x, ctx.height - (y + h), w, h);
        return;
    }
    const double sx = double(g_soft.w) / ctx.width, sy = double(g_soft.h) / ctx.height;
    const int left = static_cast<int>(std::floor(x * sx)) - 1;
    const int right = static_cast<int>(std::ceil((x + w) * sx)) + 1;
    const int bottom = static_cast<int>(std::floor((ctx.height - (y + h)) * sy)) - 1;
    const int top = static_cast<int>(std::ceil((ctx.height - y) * sy)) + 1;
    glScissor(left, bottom, right - left, top - bottom);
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

// Whether the window's drawable is exactly the context's size.
bool FitsWindow(const GraphicsContext& ctx) {
    int ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(ctx.window, &ww, &wh);
    return ww == ctx.width && wh == ctx.height;
}

// Clears the bound draw framebuffer to black outside the rectangle (GL rows, bottom up).
void ClearAround(int ww, int wh, int x, int y, int w, int h) {
    const int bars[4][4] = {
        {0, 0, x, wh}, {x + w, 0, ww - (x + w), wh}, {x, 0, w, y}, {x, y + h, w, wh - (y + h)}};
    glClearColor(0, 0, 0, 1);
    for (const auto& b : bars) {
        if (b[2] <= 0 || b[3] <= 0) continue;
        glScissor(b[0], b[1], b[2], b[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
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
    // The software renderer frees its frame's working memory every frame. The allocator
    // keeps up to 8 MB free at the top of its heap for the next frame instead of handing it
    // back to the system: every hand-back flushed the address caches of all processors and
    // the next frame faulted the pages in again, which cost the game thread more than its
    // drawing. (Large blocks still come from and go back to the system.)
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The game draws in painter's order and never tests depth. Without depth and stencil
    // buffers the software renderer drops what an opaque quad covers before shading it and
    // takes its fast path for plain fills.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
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

namespace {
// A back buffer of the context's own: a framebuffer with one colour buffer.
bool CreateOffscreen(GraphicsContext& ctx) {
    glGenFramebuffers(1, &ctx.fbo);
    glGenRenderbuffers(1, &ctx.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, ctx.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, ctx.width, ctx.height);
    glBindFramebuffer(GL_FRAMEBUFFER, ctx.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, ctx.colour);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void ClearBound() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

// A new display shows black at once. Its first swap, which sets up the window's presentation
// and costs several frames' time, is made here rather than in the first frame. The window's
// back buffer is cleared again after it: a display drawn straight into the window starts there.
void ShowCleared(const GraphicsContext& ctx) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ctx.direct) ClearBound();
    SDL_GL_SwapWindow(ctx.window);
    ClearBound();
    glBindFramebuffer(GL_FRAMEBUFFER, ctx.fbo);
}
}  // namespace

bool CreateTarget(GraphicsContext& ctx) {
    if (!EnsureContext()) return false;
    Flush();
    // A display the size of its window draws straight into it: Flip then only swaps.
    ctx.direct = ctx.isDisplay && ctx.window && FitsWindow(ctx);
    if (ctx.direct) {
        MakeCurrentOn(ctx.window);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else if (!CreateOffscreen(ctx)) {
        DestroyTarget(ctx);
        return false;
    }
    ClearBound();
    if (ctx.isDisplay && ctx.window) ShowCleared(ctx);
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
    ctx.direct = false;
}

namespace {
// A side of n texels in runs of at most `most` texels, each starting on a multiple of 8
// texels, so that their halvings are those of the whole frame.
std::vector<std::pair<int, int>> Runs(int n, int most) {
    const int count = (n + most - 1) / most;
    const int run = ((n + count - 1) / count + 7) & ~7;
    std::vector<std::pair<int, int>> runs;
    for (int at = 0; at < n; at += run) runs.emplace_back(at, std::min(run, n - at));
    return runs;
}

// Cuts a frame of the image into the pieces it is kept in, in the array of its kind, not yet
// given their blocks: a side whose block would take more than kCutAbove texels is cut into
// runs of at most half a layer, so that the pieces of big frames fill the layers two by two
// instead of leaving the rest of a layer to blocks that seldom fit it.
constexpr int kCutAbove = 320;

void CutFrame(const Image& image, ImageFrameData& f) {
    const int w = image.width, h = image.height;
    const int half = kLayerSize / 2 - 2 * kPad;
    const int mostX = BlockSide(w) > kCutAbove ? half : w;
    const int mostY = BlockSide(h) > kCutAbove ? half : h;
    f.atlas = AtlasOf(KindOf(image.flags));
    f.pieces.clear();
    for (const auto& [y, ph] : Runs(h, mostY))
        for (const auto& [x, pw] : Runs(w, mostX)) {
            FramePiece& p = f.pieces.emplace_back();
            p.x = x;
            p.y = y;
            p.w = pw;
            p.h = ph;
        }
    f.epoch = g_epoch;
    f.uploadedGen = 0;
}

void AllocatePiece(int atlas, FramePiece& p) {
    Allocate(g_atlases[static_cast<size_t>(atlas)], BlockSide(p.w), BlockSide(p.h), p.layer,
             p.slotX, p.slotY);
}

// True while the frame has its blocks in the atlases of this display.
bool Placed(const ImageFrameData& f) {
    return f.epoch == g_epoch && f.atlas >= 0;
}

// Places a frame of the image in the array of its kind.
void PlaceFrame(const Image& image, ImageFrameData& f) {
    CutFrame(image, f);
    for (FramePiece& p : f.pieces) AllocatePiece(f.atlas, p);
}

// Makes again the freed pixel maps of the frames about to be placed, decoding their pictures
// side by side on a few threads (each image is touched by one thread only).
void RestoreAll(Image* const* images, int count) {
    std::vector<Image*> todo;
    for (int i = 0; i < count; ++i) {
        Image* image = images[i];
        if (!image || image->source.empty()) continue;
        for (const ImageFrameData& f : image->frames)
            if (!f.pixels && !Placed(f)) {
                todo.push_back(image);
                break;
            }
    }
    if (todo.empty()) return;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < todo.size();) RestorePixels(*todo[i]);
    };
    constexpr size_t kMostThreads = 3;
    std::vector<std::thread> threads;
    while (threads.size() + 1 < std::min(kMostThreads, todo.size())) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}
}  // namespace

const std::vector<FramePiece>* ResolveFrame(Image* image, int frame) {
    if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return nullptr;
    ImageFrameData& f = image->frames[static_cast<size_t>(frame)];
    // Pixels freed after an upload are made again only when the frame is uploaded anew.
    if (!Placed(f)) {
        if (!f.pixels && !RestorePixels(*image)) return nullptr;
        PlaceFrame(*image, f);
    }
    Atlas& a = g_atlases[static_cast<size_t>(f.atlas)];
    StoreLayers(a);
    if (f.uploadedGen != f.pixelGen || f.atlasGen != a.generation) {
        if (!f.pixels && !RestorePixels(*image)) return nullptr;
        Upload(f, a);
        // The ink and texture boxes follow the pixels and the placement (which uploads anew);
        // an array that grew keeps every block where it was.
        if (f.uploadedGen != f.pixelGen) Survey(f);
        f.uploadedGen = f.pixelGen;
        f.atlasGen = a.generation;
        AfterUpload(*image, f);
    }
    return &f.pieces;
}

void PrepareFrames(Image* const* images, int count) {
    RestoreAll(images, count);
    // Every frame placed first, so that each atlas gets its storage once for all of them; the
    // tallest pieces first, so that the shelves of a layer hold pieces of about one height.
    std::vector<std::pair<int, FramePiece*>> pieces;  // atlas, piece
    for (int i = 0; i < count; ++i) {
        if (!images[i]) continue;
        for (ImageFrameData& f : images[i]->frames) {
            if (!f.pixels || Placed(f)) continue;
            CutFrame(*images[i], f);
            for (FramePiece& p : f.pieces) pieces.emplace_back(f.atlas, &p);
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return BlockSide(a.second->h) > BlockSide(b.second->h);
    });
    for (auto& [atlas, piece] : pieces) AllocatePiece(atlas, *piece);
    for (int i = 0; i < count; ++i)
        for (int frame = 0; frame < ImageFrames(images[i]); ++frame) ResolveFrame(images[i], frame);
}

void ReleaseFrame(ImageFrameData& f) {
    if (!Placed(f)) return;
    Atlas& a = g_atlases[static_cast<size_t>(f.atlas)];
    if (g_batch_atlas == f.atlas) Flush();  // queued quads may still read the blocks
    for (const FramePiece& p : f.pieces)
        a.freed.push_back({p.layer, p.slotX, p.slotY, BlockSide(p.w), BlockSide(p.h)});
    f.atlas = -1;
}

FrameTexture WhiteTexel() {
    int atlas = g_batch_atlas >= 0 ? g_batch_atlas : g_last_atlas;
    if (atlas < 0) atlas = AtlasOf(KindOf(FILTEREDIMAGE | MIPMAPPEDIMAGE));  // the usual
    return g_atlases[static_cast<size_t>(atlas)].whiteTexel;
}

void DropTextures() {
    Flush();
    DropSoftLayer();
    for (Atlas& a : g_atlases) DeleteTexture(a.tex);
    // The software renderer frees deleted textures and framebuffers (the closed windows' too)
    // only once no drawing it still holds can read them: waiting for it here lets their
    // memory go before the next display fills new atlases.
    glFinish();
    g_atlases.clear();
    g_epoch++;
    g_batch_atlas = g_last_atlas = -1;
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
        ApplyScissor(ctx, s.vx, s.vy, s.vw, s.vh);
    }
}

namespace {
// A shape covering this many pixels draws in a batch of its own, without texture reads.
constexpr float kBigShape = 256 * 256;

// The area of the box around the vertices, pixels.
float BoxArea(const Vertex* verts, int count) {
    float x0 = verts[0].x, x1 = x0, y0 = verts[0].y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, verts[i].x);
        x1 = std::max(x1, verts[i].x);
        y0 = std::min(y0, verts[i].y);
        y1 = std::max(y1, verts[i].y);
    }
    return (x1 - x0) * (y1 - y0);
}

// Whether a quad shows its texels smaller than they are along either side (where the
// halved copies would be read). Its corners go round the rectangle of its texels.
bool Minified(const Vertex c[4], const Atlas& a) {
    auto smaller = [&a](const Vertex& p, const Vertex& q) {
        const float du = (q.u - p.u) * a.w, dv = (q.v - p.v) * a.h;
        const float dx = q.x - p.x, dy = q.y - p.y;
        return dx * dx + dy * dy < (du * du + dv * dv) * 0.998f;
    };
    return smaller(c[0], c[1]) || smaller(c[0], c[3]);
}

// Queues vertices for drawing from the atlas, flushing the batch first when the atlas
// changes or when a big shape and a frame would share it; gives the index of the first.
// `minified` (frames only): the frame shows smaller than its texels.
GLuint Queue(const Vertex* verts, int count, int atlas, bool shape, bool minified) {
    if (atlas != g_batch_atlas) {
        Flush();
        g_batch_atlas = g_last_atlas = atlas;
    }
    const bool big = shape && BoxArea(verts, count) >= kBigShape;
    if ((big && g_batch_textured) || (!shape && g_batch_big_shape)) Flush();
    g_batch_textured = g_batch_textured || !shape;
    g_batch_big_shape = g_batch_big_shape || big;
    g_batch_minified = g_batch_minified || minified;
    if (g_soft.ctx)
        for (int i = 0; i < count; ++i) {
            g_soft.x0 = std::min(g_soft.x0, verts[i].x);
            g_soft.x1 = std::max(g_soft.x1, verts[i].x);
            g_soft.y0 = std::min(g_soft.y0, verts[i].y);
            g_soft.y1 = std::max(g_soft.y1, verts[i].y);
        }
    const auto first = static_cast<GLuint>(g_verts.size());
    g_verts.insert(g_verts.end(), verts, verts + count);
    return first;
}
}  // namespace

void PushTriangles(const Vertex* verts, int count, int atlas) {
    const GLuint first = Queue(verts, count, atlas, true, false);
    for (int i = 0; i < count; ++i) g_indices.push_back(first + static_cast<GLuint>(i));
}

void PushQuad(const Vertex corners[4], int atlas) {
    const bool minified = Minified(corners, g_atlases[static_cast<size_t>(atlas)]);
    const GLuint i = Queue(corners, 4, atlas, false, minified);
    g_indices.insert(g_indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void Flush() {
    const bool textured = g_batch_textured, minified = g_batch_minified;
    g_batch_textured = g_batch_big_shape = g_batch_minified = false;
    if (g_verts.empty() || !g_target) {
        g_verts.clear();
        g_indices.clear();
        return;
    }
    Atlas& a = g_atlases[static_cast<size_t>(g_batch_atlas)];
    const Program& p = g_programs[g_blend == 1 ? 1 : 0][textured ? 0 : 1];
    glUseProgram(p.id);
    glBindVertexArray(g_vao);
    glBindTexture(GL_TEXTURE_2D_ARRAY, a.tex);
    // In a soft layer frames are read from their full-size texels: the halved copies, made
    // from colours not multiplied by alpha, would darken soft edges at the layer's coarser pixels.
    const bool halvings = (a.kind & 2) && minified && !g_soft.ctx;
    glBindSampler(0, textured && !halvings ? g_full_size_samplers[a.kind & 1] : 0);
    glUniform2f(p.size, static_cast<float>(g_target->width), static_cast<float>(g_target->height));
    glBindBuffer(GL_ARRAY_BUFFER, g_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g_verts.size() * sizeof(Vertex)),
                 g_verts.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(g_indices.size() * sizeof(GLuint)), g_indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g_indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindSampler(0, 0);  // other textures keep their own sampling
    ++g_draw_calls;
    g_verts.clear();
    g_indices.clear();
}

int64_t DrawCalls() {
    return g_draw_calls;
}

namespace {
// Draws into the context again, into its soft layer while one is open: blends and scissor
// are set anew for the framebuffer now bound.
void Retarget(GraphicsContext& ctx) {
    BindTargetFramebuffer(ctx);
    g_target = &ctx;
    g_blend = -1;
    g_vp[2] = -1;
}
}  // namespace

void BeginSoftLayer(GraphicsContext& ctx, int shrink) {
    if (g_soft.ctx || !ctx.HasTarget()) return;
    Flush();
    shrink = std::max(1, shrink);
    const int w = (ctx.width + shrink - 1) / shrink, h = (ctx.height + shrink - 1) / shrink;
    if (!g_soft.fbo) {
        glGenFramebuffers(1, &g_soft.fbo);
        glGenTextures(1, &g_soft.tex);
    }
    if (g_soft.w != w || g_soft.h != h) {
        Specify(g_soft.tex, w, h, 1, 1);  // one layer, filtered, kept whole
        glBindFramebuffer(GL_FRAMEBUFFER, g_soft.fbo);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, g_soft.tex, 0, 0);
        g_soft.w = w;
        g_soft.h = h;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            DropSoftLayer();  // drawn straight over the picture instead
            g_target = nullptr;
            return;
        }
    }
    g_soft.ctx = &ctx;
    g_soft.x0 = g_soft.y0 = 1e30f;
    g_soft.x1 = g_soft.y1 = -1e30f;
    Retarget(ctx);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

void EndSoftLayer() {
    GraphicsContext* ctx = g_soft.ctx;
    if (!ctx) return;
    Flush();
    g_soft.ctx = nullptr;
    Retarget(*ctx);
    // The box drawn into, widened to whole layer pixels and by one more, which the smoothing
    // reaches, then cut to the viewport.
    const DrawState& s = ctx->state;
    const float kx = float(ctx->width) / g_soft.w, ky = float(ctx->height) / g_soft.h;
    const float x0 = std::max(float(s.vx), (std::floor(g_soft.x0 / kx) - 1) * kx);
    const float y0 = std::max(float(s.vy), (std::floor(g_soft.y0 / ky) - 1) * ky);
    const float x1 = std::min(float(s.vx + s.vw), (std::ceil(g_soft.x1 / kx) + 1) * kx);
    const float y1 = std::min(float(s.vy + s.vh), (std::ceil(g_soft.y1 / ky) + 1) * ky);
    if (!(x1 > x0 && y1 > y0)) return;
    ApplyScissor(*ctx, s.vx, s.vy, s.vw, s.vh);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Program& p = g_programs[0][0];
    glUseProgram(p.id);
    glUniform2f(p.size, float(ctx->width), float(ctx->height));
    glBindVertexArray(g_vao);
    glBindTexture(GL_TEXTURE_2D_ARRAY, g_soft.tex);
    // The layer's rows run bottom up.
    const float W = float(ctx->width), H = float(ctx->height);
    auto corner = [&](float x, float y) { return Vertex{x, y, x / W, 1 - y / H, 1, 1, 1, 1, 0}; };
    const Vertex quad[4] = {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
    const GLuint indices[6] = {0, 1, 2, 0, 2, 3};
    glBindBuffer(GL_ARRAY_BUFFER, g_vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    ++g_draw_calls;
}

void DropSoftLayer() {
    if (g_soft.fbo) glDeleteFramebuffers(1, &g_soft.fbo);
    if (g_soft.tex) glDeleteTextures(1, &g_soft.tex);
    g_soft = SoftLayer{};
}

int64_t TextureUploadBytes() {
    return g_uploaded_bytes;
}

int64_t TextureStorageBytes() {
    return g_storage_bytes;
}

namespace {
// Reads w x h pixels at GL position (x, y) of the bound read framebuffer into rows of
// pitch pixels, top row first.
void ReadRows(int x, int y, int w, int h, int pitch, uint8_t* out) {
    std::vector<uint8_t> buf(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, buf.data());
    for (int row = 0; row < h; ++row)
        std::memcpy(out + static_cast<size_t>(row) * pitch * 4,
                    &buf[static_cast<size_t>(h - 1 - row) * w * 4], static_cast<size_t>(w) * 4);
}
}  // namespace

void ReadPixels(GraphicsContext& ctx, int x, int y, int w, int h, uint8_t* out) {
    if (!ctx.HasTarget()) return;
    if (g_target == &ctx) Flush();
    // Clip the block to the buffer; rows come back bottom row first.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(ctx.width, x + w), y1 = std::min(ctx.height, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    if (ctx.window && g_current_window != ctx.window) MakeCurrentOn(ctx.window);
    glBindFramebuffer(GL_FRAMEBUFFER, ctx.fbo);
    ReadRows(x0, ctx.height - y1, x1 - x0, y1 - y0, w,
             out + (static_cast<size_t>(y0 - y) * w + (x0 - x)) * 4);
    if (g_target && g_target != &ctx) BindTargetFramebuffer(*g_target);
}

void Present(GraphicsContext& ctx) {
    if (!ctx.window || !ctx.HasTarget()) return;
    if (g_target == &ctx) Flush();
    MakeCurrentOn(ctx.window);
    if (ctx.direct) {
        SDL_GL_SwapWindow(ctx.window);
        // A window no longer of the buffer's size shows it scaled from the next frame on.
        if (!FitsWindow(ctx)) {
            ctx.direct = false;
            if (CreateOffscreen(ctx))
                ClearBound();
            else
                DestroyTarget(ctx);
            g_target = nullptr;
        }
        return;
    }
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
    if (ctx.isDisplay) ClearAround(ww, wh, dx, wh - (dy + dh), dw, dh);
    glDisable(GL_SCISSOR_TEST);
    const bool same = dw == ctx.width && dh == ctx.height;
    glBlitFramebuffer(0, 0, ctx.width, ctx.height, dx, wh - (dy + dh), dx + dw, wh - dy,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glEnable(GL_SCISSOR_TEST);
    SDL_GL_SwapWindow(ctx.window);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g_target = nullptr;  // rebind before the next draw
    g_vp[2] = -1;        // and set its scissor again
}

}  // namespace gl
