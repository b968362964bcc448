// Display modes, the game display and its back buffer, Flip and its pacing.
#include "platform/graphics.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/events.h"
#include "platform/events_internal.h"
#include "platform/gl_internal.h"
#include "platform/pixmap.h"

namespace {

GraphicsContext* g_display = nullptr;
GraphicsContext* g_current = nullptr;
int g_default_flags = GRAPHICS_BACKBUFFER;
bool g_pacing = true;
bool g_vsync = false;
std::chrono::steady_clock::time_point g_last_flip;
bool g_flipped_once = false;
FlipHook g_flip_hook = nullptr;
FlipHook g_test_flip_hook = nullptr;

int HertzOf(int hz) {
    return hz > 0 ? hz : 60;
}

// Waits so that flips come no faster than the display's refresh rate. Where vertical sync
// works, the swap itself waits and the sleep here rarely does; where the driver accepts the
// swap interval but does not wait (virtual displays, some compositors), a swap that returns
// well within a period shows it, and from then on the sleep paces every flip.
void Pace(int hertz) {
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1000000000LL / HertzOf(hertz));
    const auto now = clock::now();
    if (!g_flipped_once) {
        g_flipped_once = true;
        g_last_flip = now;
        return;
    }
    if (g_vsync && now - g_last_flip < period / 2) g_vsync = false;
    // Real vertical sync jitters a little around the period; allow for it only there.
    const auto due = g_last_flip + (g_vsync ? period - std::chrono::microseconds(300) : period);
    if (now < due) std::this_thread::sleep_until(due);
    const auto after = clock::now();
    // A flip is never sooner than one period after the one before; a small oversleep is
    // not carried over, and a late frame starts the count afresh (no catching up).
    const bool onTime = !g_vsync && after - due < std::chrono::milliseconds(2);
    g_last_flip = onTime ? due : after;
}

}  // namespace

void DrawState::UpdateMatrix() {
    const double a = rotation * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    m00 = c * sx;
    m01 = -s * sy;
    m10 = s * sx;
    m11 = c * sy;
}

std::vector<GraphicsMode> GraphicsModes() {
    std::vector<GraphicsMode> modes;
    if (!gl::EnsureVideo()) return modes;
    const int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        modes.push_back(
            {m.w, m.h, static_cast<int>(SDL_BITSPERPIXEL(m.format)), HertzOf(m.refresh_rate)});
    }
    return modes;
}

int CountGraphicsModes() {
    return static_cast<int>(GraphicsModes().size());
}

namespace {
SDL_DisplayMode Desktop() {
    SDL_DisplayMode m{};
    if (gl::EnsureVideo()) SDL_GetDesktopDisplayMode(0, &m);
    return m;
}
}  // namespace

int DesktopWidth() {
    return Desktop().w;
}
int DesktopHeight() {
    return Desktop().h;
}
int DesktopHertz() {
    return HertzOf(Desktop().refresh_rate);
}

void SetGraphicsDriver(int defaultFlags) {
    g_default_flags = defaultFlags;
}

GraphicsContext* Graphics(int width, int height, int /*depth*/, int hertz, int /*flags*/) {
    EndGraphics();
    if (width <= 0 || height <= 0 || !gl::EnsureContext()) return nullptr;
    // The display starts with empty atlases: what the windows before it drew is not kept.
    gl::DropTextures();
    SDL_Window* window =
        SDL_CreateWindow("Zerkavo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!window) return nullptr;
    auto* ctx = new GraphicsContext;
    ctx->width = width;
    ctx->height = height;
    ctx->window = window;
    ctx->isDisplay = true;
    ctx->hertz = HertzOf(hertz);
    ctx->state.vw = width;
    ctx->state.vh = height;
    gl::MakeCurrentOn(window);
    if (!gl::CreateTarget(*ctx)) {
        gl::MakeCurrentOn(nullptr);
        SDL_DestroyWindow(window);
        delete ctx;
        return nullptr;
    }
    g_vsync = SDL_GL_SetSwapInterval(1) == 0;
    g_flipped_once = false;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_WarpMouseInWindow(window, ww / 2, wh / 2);
    g_display = ctx;
    g_current = ctx;
    AddQuitWindow(window, ctx);  // the window manager's close of the display quits the game
    SetInputDisplay(ctx);        // the pointer maps into its buffer
    return ctx;
}

void EndGraphics() {
    if (g_flip_hook) g_flip_hook();  // channel commands take effect here too
    if (!g_display) return;
    gl::Flush();
    gl::DestroyTarget(*g_display);
    gl::MakeCurrentOn(nullptr);
    SDL_DestroyWindow(g_display->window);
    if (g_current == g_display) g_current = nullptr;
    ForgetEventSource(g_display);  // a close of this display is none of a later one
    SetInputDisplay(nullptr);
    delete g_display;
    g_display = nullptr;
    gl::DropTextures();
}

void Flip(int sync) {
    GraphicsContext* ctx = g_current;
    if (ctx && ctx->window) {
        if (ctx->present) {
            ctx->present(*ctx);
        } else {
            gl::Present(*ctx);
        }
        if (sync != 0 && ctx->isDisplay && g_pacing) Pace(ctx->hertz);
    } else {
        gl::Flush();
    }
    PumpSystemEvents();  // keeps keyboard, mouse and window state current
    if (g_flip_hook) g_flip_hook();
    if (g_test_flip_hook) g_test_flip_hook();
}

void SetGraphics(GraphicsContext* context) {
    gl::Flush();
    g_current = context;
    if (context && context->window) gl::MakeCurrentOn(context->window);
}

GraphicsContext* CurrentGraphics() {
    return g_current;
}
GraphicsContext* GameDisplay() {
    return g_display;
}
int GraphicsWidth() {
    return g_current ? g_current->width : 0;
}
int GraphicsHeight() {
    return g_current ? g_current->height : 0;
}

Pixmap* ReadBackBuffer() {
    if (!g_current) return nullptr;
    Pixmap* p = CreatePixmap(g_current->width, g_current->height, PixFormat::RGBA32);
    gl::ReadPixels(*g_current, 0, 0, p->width, p->height, p->pixels.data());
    return p;
}

void SetFlipHook(FlipHook hook) {
    g_flip_hook = hook;
}

void SetTestFlipHook(FlipHook hook) {
    g_test_flip_hook = hook;
}
void SetFramePacing(bool on) {
    g_pacing = on;
}
int64_t DrawCallCount() {
    return gl::DrawCalls();
}
int64_t TextureUploadBytes() {
    return gl::TextureUploadBytes();
}
int64_t TextureStorageBytes() {
    return gl::TextureStorageBytes();
}
