// Test driver for the GUI gadget layer (see gui_test_driver.h).
#include "platform/gui_test_driver.h"

#include "platform/events.h"
#include "platform/events_internal.h"
#include "platform/gl_internal.h"
#include "platform/gui.h"
#include "platform/gui_internal.h"
#include "platform/pixmap.h"

namespace guitest {

namespace {

// Drives the GUI layer as a user would. Gadgets are found by depth-first search, and clicks,
// drags, wheel turns, keys and window events are built as SDL events in the window's client pixels
// and pushed onto SDL's queue. Nothing happens until Pump turns them into gadget events and
// composes changed windows; Drain then takes the posted gadget events off. FindIf tests each child
// before its own children. It counts matches down through nth, which is shared by reference across
// the whole search, so nth 1 returns the second match.
Gadget* FindIf(Gadget* root, bool (*match)(const Gadget*, const void*), const void* arg, int& nth) {
    if (!gui::Alive(root)) return nullptr;
    for (Gadget* c : root->children) {
        if (match(c, arg) && nth-- == 0) return c;
        if (Gadget* g = FindIf(c, match, arg, nth)) return g;
    }
    return nullptr;
}

Gadget* FindKind(Gadget* root, GadgetKind kind, int nth) {
    return FindIf(
        root,
        [](const Gadget* g, const void* k) {
            return g->kind == *static_cast<const GadgetKind*>(k);
        },
        &kind, nth);
}

// Returns 0 when the gadget has no window or the window has no SDL window.
Uint32 IdOf(const Gadget* gadget) {
    Gadget* w = gui::WindowOf(const_cast<Gadget*>(gadget));
    return w && w->sdl ? SDL_GetWindowID(w->sdl) : 0;
}

// Turns gadget-relative x, y into client pixels, with -1 meaning the centre. A 100x20 gadget at
// (40,30) given -1, -1 yields 90, 40.
void Point(const Gadget* g, int& x, int& y) {
    const Rect r = ClientRect(g);
    x = r.x + (x < 0 ? r.w / 2 : x);
    y = r.y + (y < 0 ? r.h / 2 : y);
}

void Button(Gadget* g, Uint32 type, int x, int y, int clicks) {
    Point(g, x, y);
    SDL_Event e{};
    e.type = type;
    e.button.windowID = IdOf(g);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void WindowEvent(Gadget* window, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = IdOf(window);
    e.window.event = event;
    SDL_PushEvent(&e);
}

}  // namespace

Gadget* Find(Gadget* root, const std::string& text, int nth) {
    return FindIf(
        root,
        [](const Gadget* g, const void* t) {
            return g->text == *static_cast<const std::string*>(t);
        },
        &text, nth);
}

Gadget* FindSlider(Gadget* root, int nth) {
    return FindKind(root, GadgetKind::Slider, nth);
}
Gadget* FindListBox(Gadget* root, int nth) {
    return FindKind(root, GadgetKind::ListBox, nth);
}
Gadget* FindCanvas(Gadget* root, int nth) {
    return FindKind(root, GadgetKind::Canvas, nth);
}

Rect ClientRect(const Gadget* g) {
    int x = 0, y = 0;
    gui::ClientPosition(g, x, y);
    // A window's rectangle is its whole client area at the origin, not its outer frame.
    if (g->kind == GadgetKind::Window) return {0, 0, g->clientW, g->clientH};
    return {x, y, g->w, g->h};
}

void MouseDown(Gadget* g, int x, int y, int clicks) {
    Button(g, SDL_MOUSEBUTTONDOWN, x, y, clicks);
}

void MouseUp(Gadget* g, int x, int y) {
    Button(g, SDL_MOUSEBUTTONUP, x, y, 1);
}

void MouseMove(Gadget* g, int x, int y) {
    Point(g, x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = IdOf(g);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void Click(Gadget* g, int x, int y) {
    MouseDown(g, x, y);
    MouseUp(g, x, y);
}

// The second press carries clicks 2, as SDL reports the second press of a double click.
void DoubleClick(Gadget* g, int x, int y) {
    Click(g, x, y);
    MouseDown(g, x, y, 2);
    MouseUp(g, x, y);
}

// The pointer is moved to the gadget's centre first, so the wheel event arrives with the pointer
// over that gadget.
void Wheel(Gadget* g, int notches) {
    MouseMove(g, -1, -1);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = IdOf(g);
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

int SliderPosition(const Gadget* s, int value) {
    return gui::SliderPos(s, value);
}

// Presses the thumb centre for the current value, halfway across the track, then moves in even
// steps toward the new value's position and releases there. From 20 to 80 in 4 steps, it moves to
// 35, 50, 65 and 80; with 0 steps, no move is sent. The lambdas capture nothing, so they convert
// to the plain function pointer that at takes.
void DragSlider(Gadget* s, int value, int steps) {
    const bool vertical = (s->style & SLIDER_VERTICAL) != 0;
    const int from = gui::SliderPos(s, s->value), to = gui::SliderPos(s, value);
    const int across = (vertical ? s->w : s->h) / 2;
    auto at = [&](int along, void (*fn)(Gadget*, int, int)) {
        if (vertical)
            fn(s, across, along);
        else
            fn(s, along, across);
    };
    at(from, [](Gadget* g, int x, int y) { MouseDown(g, x, y); });
    for (int i = 1; i <= steps; ++i)
        at(from + (to - from) * i / steps, [](Gadget* g, int x, int y) { MouseMove(g, x, y); });
    at(to, [](Gadget* g, int x, int y) { MouseUp(g, x, y); });
}

void PressKey(Gadget* window, SDL_Keycode key, Uint16 mod) {
    // The scancode is derived from the keycode, so handlers that read either one see the same key.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = IdOf(window);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
}

void HoldKey(Gadget* window, SDL_Keycode key, int repeats) {
    // Sends repeats + 1 key-downs, and only the first lacks the repeat flag.
    for (int i = 0; i <= repeats; ++i) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = IdOf(window);
        e.key.state = SDL_PRESSED;
        e.key.repeat = i > 0 ? 1 : 0;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
}

void CloseBox(Gadget* window) {
    WindowEvent(window, SDL_WINDOWEVENT_CLOSE);
}
void Expose(Gadget* window) {
    WindowEvent(window, SDL_WINDOWEVENT_EXPOSED);
}

std::vector<Gadget*> Windows() {
    return gui::AllWindows();
}

void OnWindowComposed(void (*fn)(Gadget* window)) {
    gui::SetComposeHook(fn);
}

bool HoldServer(bool hold) {
    return XHoldServer(gl::HiddenWindow(), hold);
}

// System events are handled before composing, so the changes the pushed events cause are drawn in
// the same pump.
void Pump() {
    PumpSystemEvents();
    gui::ComposeDirty();
}

std::vector<Posted> Drain() {
    std::vector<Posted> got;
    while (int id = PollEvent()) got.push_back({id, EventSource(), EventData()});
    return got;
}

size_t FreedGadgets() {
    return gui::FreedCount();
}

Gadget* FocusedGadget(Gadget* window) {
    return gui::Alive(window) && gui::Alive(window->focus) ? window->focus : nullptr;
}

Gadget* KeyWindow() {
    return gui::ActiveWindow();
}

bool Pressed(const Gadget* b) {
    return gui::Alive(b) && b->pressed;
}

int ListTop(const Gadget* l) {
    return l->top;
}

int ListVisibleRows(const Gadget* l) {
    return gui::ListVisibleRows(l);
}

SDL_Window* SdlWindow(const Gadget* w) {
    return gui::Alive(w) ? w->sdl : nullptr;
}

std::vector<std::string> LabelLines(const Gadget* label) {
    // Uses the same inset and width as DrawLabel, so these are the lines drawn.
    const int inset = (label->style & (LABEL_FRAME | LABEL_SUNKENFRAME)) ? 3 : 0;
    return gui::WrapText(gui::FontOf(label), label->text, label->w - 2 * inset);
}

int LabelLineHeight(const Gadget* label) {
    return gui::LineHeight(gui::FontOf(label));
}

int LabelTextWidth(const Gadget* label, const std::string& text) {
    return gui::TextWidthIn(gui::FontOf(label), text);
}

Pixmap* WindowPixels(Gadget* window) {
    if (!gui::Alive(window) || window->kind != GadgetKind::Window || !window->ctx) return nullptr;
    // Composes first so the pixels are current even when no pump has run since the last change.
    gui::ComposeWindow(window);
    Pixmap* p = CreatePixmap(window->clientW, window->clientH, PixFormat::RGBA32);
    gl::ReadPixels(*window->ctx, 0, 0, p->width, p->height, p->pixels.data());
    return p;
}

}  // namespace guitest
