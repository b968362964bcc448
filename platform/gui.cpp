// The GUI gadget layer: gadget tree, windows, fonts, and the mouse and keyboard rules that
// turn SDL events into gadget events.
#include "platform/gui.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/events.h"
#include "platform/events_internal.h"
#include "platform/font.h"
#include "platform/gl_internal.h"
#include "platform/graphics.h"
#include "platform/gui_internal.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

// The one desktop gadget and the parent of every window. FreeGadget and HideGadget refuse it, and
// NewGadget will not put a gadget directly under it.
Gadget g_desktop;
// Live windows in creation order. The list is never destroyed.
std::vector<Gadget*>& g_windows = *new std::vector<Gadget*>;
// Freed gadgets stay allocated (and inert) until ReleaseFreedGadgets, so that a handle still
// held does nothing and is no new gadget. They are deleted then together with the events
// still waiting with them as their source, so that no event can name a gadget made later at
// the same address. Like the window list, the list itself is never destroyed, so nothing in
// it dangles at exit.
std::vector<Gadget*>& g_freed = *new std::vector<Gadget*>;
Gadget* g_active = nullptr;   // the window that has the keyboard
Gadget* g_capture = nullptr;  // the gadget the left mouse button went down on
// The SDL user event type, registered on the first ScheduleCompose. 0 means it is not registered
// yet; (Uint32)-1 means registration failed.
Uint32 g_compose_event = 0;
gui::ComposeHook g_compose_hook = nullptr;

// Font size in pixels, used by FontOf and by LookupGuiFont when the points given are 0 or less.
constexpr int kDefaultPoints = 13;

// Marks the window dirty and pushes one compose event for it. While the window stays dirty,
// further invalidations push nothing, so many changes are composed once. If the event type cannot
// be registered, the window stays dirty for ComposeDirty or an expose to handle.
void ScheduleCompose(Gadget* window) {
    if (!window || window->dirty) return;
    window->dirty = true;
    if (g_compose_event == 0) g_compose_event = SDL_RegisterEvents(1);
    if (g_compose_event == static_cast<Uint32>(-1)) return;
    SDL_Event e{};
    e.type = g_compose_event;
    e.user.windowID = window->sdl ? SDL_GetWindowID(window->sdl) : 0;
    SDL_PushEvent(&e);
}

// Refuses a freed or null parent and the desktop. Negative sizes become 0. The new gadget goes
// last among its siblings, so HitTest finds it before earlier ones.
Gadget* NewGadget(GadgetKind kind, int x, int y, int w, int h, Gadget* parent, int style) {
    if (!gui::Alive(parent) || parent->kind == GadgetKind::Desktop) return nullptr;
    auto* g = new Gadget;
    g->kind = kind;
    g->x = x;
    g->y = y;
    g->w = std::max(0, w);
    g->h = std::max(0, h);
    g->style = style;
    g->parent = parent;
    parent->children.push_back(g);
    gui::Invalidate(g);
    return g;
}

// Visits depth first, each parent before its children.
void ForEach(Gadget* g, void (*fn)(Gadget*)) {
    fn(g);
    for (Gadget* c : g->children) ForEach(c, fn);
}

// Visible gadgets of a window, in creation order, depth first.
void Collect(Gadget* g, std::vector<Gadget*>& out) {
    for (Gadget* c : g->children) {
        if (c->hidden) continue;
        out.push_back(c);
        Collect(c, out);
    }
}

// The kinds that Tab moves between and that keys act on.
bool Focusable(const Gadget* g) {
    return g->kind == GadgetKind::Button || g->kind == GadgetKind::Slider ||
           g->kind == GadgetKind::ListBox;
}

// Takes the first visible button with exactly this style in Collect order. A hidden OK or Cancel
// button is never pressed by Return or Escape.
Gadget* DefaultButton(Gadget* window, int style) {
    std::vector<Gadget*> all;
    Collect(window, all);
    for (Gadget* g : all)
        if (g->kind == GadgetKind::Button && g->style == style) return g;
    return nullptr;
}

// The deepest visible gadget under a client point, later gadgets over earlier ones.
Gadget* HitTest(Gadget* g, int px, int py) {
    for (auto it = g->children.rbegin(); it != g->children.rend(); ++it) {
        Gadget* c = *it;
        if (c->hidden) continue;
        // Coordinates are relative to the parent's client area. A child at (10, 20) of size 50x30
        // takes the point (15, 25) and searches its own children at (5, 5).
        if (px >= c->x && py >= c->y && px < c->x + c->w && py < c->y + c->h) {
            Gadget* deeper = HitTest(c, px - c->x, py - c->y);
            return deeper ? deeper : c;
        }
    }
    return nullptr;
}

// Invalidates the whole window so the old and the new focus both redraw.
void SetFocus(Gadget* window, Gadget* g) {
    if (window->focus == g) return;
    window->focus = g;
    gui::Invalidate(window);
}

// Only visible canvases get a paint, and a hidden gadget's whole subtree is skipped. Coalescing
// leaves at most one waiting paint per canvas.
void PostPaints(Gadget* g) {
    if (g->hidden) return;
    if (g->kind == GadgetKind::Canvas) PostEventCoalesced(GadgetPaint, g, 0);
    for (Gadget* c : g->children) PostPaints(c);
}

// Points a canvas context at its window only while neither the window nor any gadget between them
// is hidden. Otherwise window is nullptr, and Flip on the canvas then only flushes. The show box
// is the canvas's client position and size.
void UpdateCanvasPlacement(Gadget* g) {
    if (g->kind == GadgetKind::Canvas && g->canvas) {
        int x = 0, y = 0;
        gui::ClientPosition(g, x, y);
        bool shown = true;
        for (const Gadget* p = g; p && p->kind != GadgetKind::Window; p = p->parent)
            if (p->hidden) shown = false;
        Gadget* w = gui::WindowOf(g);
        g->canvas->window = (shown && w && !w->hidden) ? w->sdl : nullptr;
        g->canvas->showX = x;
        g->canvas->showY = y;
        g->canvas->showW = g->w;
        g->canvas->showH = g->h;
    }
    for (Gadget* c : g->children) UpdateCanvasPlacement(c);
}

// A click, Return or Space on a button.
void Press(Gadget* b) {
    if (b->kind != GadgetKind::Button) return;
    // A radio button always checks and reports 1, even if it was already checked. A checkbox
    // toggles and reports its new state. Other buttons report 0.
    if (b->style == BUTTON_RADIO) {
        SetButtonState(b, 1);
        PostEvent(GadgetAction, b, 1);
    } else if (b->style == BUTTON_CHECKBOX) {
        SetButtonState(b, b->state ? 0 : 1);
        PostEvent(GadgetAction, b, b->state);
    } else {
        PostEvent(GadgetAction, b, 0);
    }
    gui::Invalidate(b);
}

void MoveSlider(Gadget* s, int value) {
    // Works with the range either way round: with low 10 and high 0, 15 becomes 10.
    value = std::clamp(value, std::min(s->low, s->high), std::max(s->low, s->high));
    if (value == s->value) return;
    s->value = value;
    gui::Invalidate(s);
    // A dragged slider leaves one waiting action carrying its newest value.
    PostEventCoalesced(GadgetAction, s, value);
}

// Moves top only as far as needed to show the selection: with 5 rows, top 3 and selection 12, top
// becomes 8. top is then kept within [0, items - rows], so the end of the list never leaves empty
// rows. With 10 items and 5 rows, top is at most 5.
void ScrollIntoView(Gadget* l) {
    const int rows = std::max(1, gui::ListVisibleRows(l));
    if (l->selected >= 0) {
        if (l->selected < l->top) l->top = l->selected;
        if (l->selected >= l->top + rows) l->top = l->selected - rows + 1;
    }
    const int maxTop = std::max(0, static_cast<int>(l->items.size()) - rows);
    l->top = std::clamp(l->top, 0, maxTop);
}

// Out-of-range indexes are clamped, so Up at the first item stays there. The list scrolls and
// redraws on every call but reports GadgetSelect only when the selection changed.
void ChooseItem(Gadget* l, int index) {
    if (l->items.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(l->items.size()) - 1);
    const bool changed = index != l->selected;
    l->selected = index;
    ScrollIntoView(l);
    gui::Invalidate(l);
    if (changed) PostEvent(GadgetSelect, l, index);
}

// Scrolls without changing the selection, within the same bounds as ScrollIntoView.
void ScrollList(Gadget* l, int rows) {
    l->top += rows;
    const int maxTop =
        std::max(0, static_cast<int>(l->items.size()) - std::max(1, gui::ListVisibleRows(l)));
    l->top = std::clamp(l->top, 0, maxTop);
    gui::Invalidate(l);
}

// Along the track of a slider, in its own pixels.
int Along(const Gadget* s, int lx, int ly) {
    return (s->style & SLIDER_VERTICAL) ? ly : lx;
}

// Stores the offset between the press and the thumb's centre so that SliderDrag keeps the thumb
// under the pointer. With its centre at 50, a press at 53 gives grab 3, and a drag to 70 then asks
// for the value at 67.
void SliderPress(Gadget* s, int lx, int ly) {
    const int at = Along(s, lx, ly);
    const int centre = gui::SliderPos(s, s->value);
    // Pressed on the thumb, it is held where it was taken; elsewhere it jumps there.
    const int half = gui::SliderThumb(s) / 2;
    if (std::abs(at - centre) <= half) {
        s->grab = at - centre;
    } else {
        s->grab = 0;
        MoveSlider(s, gui::SliderValueAt(s, at));
    }
}

void SliderDrag(Gadget* s, int lx, int ly) {
    MoveSlider(s, gui::SliderValueAt(s, Along(s, lx, ly) - s->grab));
}

// Capture is set even to nullptr, so a press on empty space ends any earlier capture. A button
// only looks pressed here; its action waits for MouseUp. Sliders and list boxes take the focus,
// buttons do not.
void MouseDown(Gadget* window, int px, int py, int clicks) {
    Gadget* g = HitTest(window, px, py);
    g_capture = g;
    if (!g) return;
    int gx = 0, gy = 0;
    gui::ClientPosition(g, gx, gy);
    const int lx = px - gx, ly = py - gy;
    switch (g->kind) {
        case GadgetKind::Button:
            g->pressed = true;
            gui::Invalidate(g);
            break;
        case GadgetKind::Slider:
            SetFocus(window, g);
            SliderPress(g, lx, ly);
            break;
        case GadgetKind::ListBox: {
            SetFocus(window, g);
            const int rows = gui::ListVisibleRows(g);
            // The scrollbar is the strip of width kScrollbarWidth at the right edge.
            if (gui::ListHasScrollbar(g) && lx >= g->w - gui::kScrollbarWidth) {
                // Above the middle pages up, below it pages down.
                ScrollList(g, ly < g->h / 2 ? -rows : rows);
                break;
            }
            // Rows start one pixel below the top border. With top 4, row height 17 and ly 40, the
            // row is 4 + 39 / 17 = 6.
            const int row = g->top + (ly - 1) / gui::ListRowHeight(g);
            if (ly < 1 || row >= static_cast<int>(g->items.size())) break;
            // Taken before ChooseItem, so a double click acts only on the item the first click had
            // already selected.
            const bool same = row == g->selected;
            ChooseItem(g, row);
            if (clicks >= 2 && same) PostEvent(GadgetAction, g, row);
            break;
        }
        default:
            break;
    }
}

// Only the captured gadget follows the pointer, and only within its own window. A button's pressed
// look follows the pointer in and out.
void MouseMove(Gadget* window, int px, int py) {
    Gadget* g = g_capture;
    if (!gui::Alive(g) || gui::WindowOf(g) != window) return;
    int gx = 0, gy = 0;
    gui::ClientPosition(g, gx, gy);
    const int lx = px - gx, ly = py - gy;
    if (g->kind == GadgetKind::Slider) {
        SliderDrag(g, lx, ly);
    } else if (g->kind == GadgetKind::Button) {
        const bool inside = lx >= 0 && ly >= 0 && lx < g->w && ly < g->h;
        if (inside != g->pressed) {
            g->pressed = inside;
            gui::Invalidate(g);
        }
    }
}

// Ends the capture whatever it was. A button acts only when the button is released over it.
void MouseUp(Gadget* window, int px, int py) {
    Gadget* g = g_capture;
    g_capture = nullptr;
    if (!gui::Alive(g) || gui::WindowOf(g) != window) return;
    if (g->kind != GadgetKind::Button) return;
    int gx = 0, gy = 0;
    gui::ClientPosition(g, gx, gy);
    const bool inside = px >= gx && py >= gy && px < gx + g->w && py < gy + g->h;
    g->pressed = false;
    gui::Invalidate(g);
    if (inside) Press(g);
}

// The ring is the window's visible focusable gadgets in Collect order. When the focus is not in it
// (none, hidden or freed), Tab goes to the first and Shift+Tab to the last. Adding n - 1 modulo n
// steps back: with 4 gadgets, back from 0 is 3.
void MoveFocus(Gadget* window, bool backwards) {
    std::vector<Gadget*> all;
    Collect(window, all);
    std::vector<Gadget*> ring;
    for (Gadget* g : all)
        if (Focusable(g)) ring.push_back(g);
    if (ring.empty()) return;
    auto it = std::find(ring.begin(), ring.end(), window->focus);
    int i = it == ring.end() ? -1 : static_cast<int>(it - ring.begin());
    const int n = static_cast<int>(ring.size());
    if (i < 0)
        i = backwards ? n - 1 : 0;
    else
        i = (i + (backwards ? n - 1 : 1)) % n;
    SetFocus(window, ring[static_cast<size_t>(i)]);
}

// Return presses a visible OK button before the focused button, and Escape presses only a Cancel
// button. Other keys go to the focused slider or list.
void KeyDown(Gadget* window, const SDL_Keysym& key) {
    Gadget* f = gui::Alive(window->focus) ? window->focus : nullptr;
    switch (key.sym) {
        case SDLK_TAB:
            MoveFocus(window, (key.mod & KMOD_SHIFT) != 0);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (Gadget* ok = DefaultButton(window, BUTTON_OK))
                Press(ok);
            else if (f && f->kind == GadgetKind::Button)
                Press(f);
            return;
        case SDLK_SPACE:
            if (f && f->kind == GadgetKind::Button) Press(f);
            return;
        case SDLK_ESCAPE:
            if (Gadget* cancel = DefaultButton(window, BUTTON_CANCEL)) Press(cancel);
            return;
        default:
            break;
    }
    if (!f) return;
    if (f->kind == GadgetKind::Slider) {
        // Right and up raise the value on either kind of track.
        int step = 0;
        if (key.sym == SDLK_RIGHT || key.sym == SDLK_UP) step = 1;
        if (key.sym == SDLK_LEFT || key.sym == SDLK_DOWN) step = -1;
        // Home and End become steps to low and high; MoveSlider clamps them for a reversed range.
        if (key.sym == SDLK_HOME) step = f->low - f->value;
        if (key.sym == SDLK_END) step = f->high - f->value;
        if (step) MoveSlider(f, f->value + step);
    } else if (f->kind == GadgetKind::ListBox && !f->items.empty()) {
        // A page is one row less than the visible rows, so one row stays in view; it is at least
        // 1.
        const int page = std::max(1, gui::ListVisibleRows(f) - 1);
        const int cur = f->selected;
        const int last = static_cast<int>(f->items.size()) - 1;
        switch (key.sym) {
            case SDLK_UP:
                // Up with nothing selected picks the last item. Down from -1 picks the first.
                ChooseItem(f, cur < 0 ? last : cur - 1);
                break;
            case SDLK_DOWN:
                ChooseItem(f, cur + 1);
                break;
            case SDLK_HOME:
                ChooseItem(f, 0);
                break;
            case SDLK_END:
                ChooseItem(f, last);
                break;
            case SDLK_PAGEUP:
                ChooseItem(f, cur - page);
                break;
            case SDLK_PAGEDOWN:
                ChooseItem(f, cur + page);
                break;
            default:
                break;
        }
    }
}

// Events without a window go to the active window. Events for windows that are not GUI windows,
// such as the game display, get nullptr, so the GUI does not take them.
Gadget* KeyWindow(Uint32 windowId) {
    if (Gadget* w = gui::WindowFromId(windowId)) return w;
    return windowId == 0 ? gui::ActiveWindow() : nullptr;
}

// Flip on a canvas shows it through its window's composed buffer.
void InstallPresentHook(GraphicsContext& c) {
    c.present = &gui::PresentCanvas;
}

// Marks the gadget freed first, so Alive rejects it from here on. A canvas that is the current
// context stops being current before its target is destroyed.
void ReleaseResources(Gadget* g) {
    g->freed = true;
    if (g_capture == g) g_capture = nullptr;
    if (g->picture) {
        FreeImage(g->picture);
        g->picture = nullptr;
    }
    if (g->canvas) {
        if (CurrentGraphics() == g->canvas) SetGraphics(nullptr);
        gl::DestroyTarget(*g->canvas);
        delete g->canvas;
        g->canvas = nullptr;
    }
}

}  // namespace

namespace gui {

// Freed gadgets stay allocated until ReleaseFreedGadgets, so reading the flag of a freed but
// unreleased handle is valid.
bool Alive(const Gadget* g) {
    return g && !g->freed;
}

size_t FreedCount() {
    return g_freed.size();
}

// Climbs to the enclosing window. It returns nullptr for the desktop, for a gadget with no window
// above it, and for a freed window.
Gadget* WindowOf(Gadget* g) {
    while (g && g->kind != GadgetKind::Window) g = g->parent;
    return Alive(g) ? g : nullptr;
}

// ID 0 never matches, so compose events for windows without an SDL window are dropped.
Gadget* WindowFromId(Uint32 windowId) {
    if (windowId == 0) return nullptr;
    for (Gadget* w : g_windows)
        if (w->sdl && SDL_GetWindowID(w->sdl) == windowId) return w;
    return nullptr;
}

const std::vector<Gadget*>& AllWindows() {
    return g_windows;
}

Gadget* ActiveWindow() {
    return Alive(g_active) ? g_active : nullptr;
}

// The gadget's offset from its window's client area; the window's own frame position is not
// included.
void ClientPosition(const Gadget* g, int& x, int& y) {
    x = y = 0;
    for (; g && g->kind != GadgetKind::Window; g = g->parent) {
        x += g->x;
        y += g->y;
    }
}

// Any change redraws the whole enclosing window; there is no dirty state per gadget.
void Invalidate(Gadget* g) {
    ScheduleCompose(WindowOf(g));
}

void SetComposeHook(ComposeHook hook) {
    g_compose_hook = hook;
}

void RunComposeHook(Gadget* window) {
    if (g_compose_hook && Alive(window)) g_compose_hook(window);
}

void ComposeDirty() {
    // Loops over a copy, so a change to the window list during ComposeWindow cannot upset the
    // loop. Unlike the compose event, this path does not run the compose hook.
    const std::vector<Gadget*> windows = g_windows;
    for (Gadget* w : windows)
        if (w->dirty) ComposeWindow(w);
}

// Returns true when the GUI has used the event, and false to let other handlers see it. Compose
// events are always taken, even for a window that is gone.
bool HandleSdlEvent(const SDL_Event& e) {
    if (g_compose_event != 0 && e.type == g_compose_event) {
        if (Gadget* w = WindowFromId(e.user.windowID)) {
            // A window composed meanwhile by an expose is no longer dirty, and its leftover event
            // does nothing.
            if (w->dirty) {
                ComposeWindow(w);
                RunComposeHook(w);
            }
        }
        return true;
    }
    switch (e.type) {
        case SDL_WINDOWEVENT: {
            Gadget* w = WindowFromId(e.window.windowID);
            if (!w) return false;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    // The close box only asks; the window stays until it is freed.
                    PostEventCoalesced(WindowClose, w, 0);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    // Composed again only when something changed; else shown as it is.
                    if (w->dirty)
                        ComposeWindow(w);
                    else
                        gl::Present(*w->ctx);
                    PostPaints(w);
                    RunComposeHook(w);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    g_active = w;
                    break;
                // A lost focus keeps the window as the keyboard's: the system sends keys only to
                // a focused window anyway, and focus events can arrive late and out of order.
                default:
                    break;
            }
            return true;
        }
        case SDL_KEYDOWN: {
            Gadget* w = KeyWindow(e.key.windowID);
            if (!w) return false;
            const SDL_Keycode sym = e.key.keysym.sym;
            // A held key repeats only where repeating makes sense (moving through a list or
            // along a slider, Tab); it never presses a button again.
            if (e.key.repeat && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_SPACE ||
                                 sym == SDLK_ESCAPE || sym == SDLK_q))
                return true;
            // Ctrl+Q in any GUI window asks the program to quit, with at most one request waiting.
            if ((e.key.keysym.mod & KMOD_CTRL) && sym == SDLK_q) {
                PostEventCoalesced(AppTerminate, nullptr, 0);
                return true;
            }
            KeyDown(w, e.key.keysym);
            return true;
        }
        case SDL_KEYUP:
            // Key releases and text for GUI windows are taken without any action, so they reach no
            // other handler.
            return KeyWindow(e.key.windowID) != nullptr;
        case SDL_TEXTINPUT:
            return KeyWindow(e.text.windowID) != nullptr;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Gadget* w = WindowFromId(e.button.windowID);
            if (!w) return false;
            w->mouseX = e.button.x;
            w->mouseY = e.button.y;
            // Buttons other than the left one update the pointer position and do nothing else.
            if (e.button.button != SDL_BUTTON_LEFT) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                MouseDown(w, e.button.x, e.button.y, e.button.clicks);
            else
                MouseUp(w, e.button.x, e.button.y);
            return true;
        }
        case SDL_MOUSEMOTION: {
            Gadget* w = WindowFromId(e.motion.windowID);
            if (!w) return false;
            w->mouseX = e.motion.x;
            w->mouseY = e.motion.y;
            MouseMove(w, e.motion.x, e.motion.y);
            return false;  // the polled pointer follows it too
        }
        case SDL_MOUSEWHEEL: {
            Gadget* w = WindowFromId(e.wheel.windowID);
            if (!w) return false;
            // Scrolls the list under the last pointer position recorded from button and motion
            // events.
            Gadget* g = HitTest(w, w->mouseX, w->mouseY);
            if (g && g->kind == GadgetKind::ListBox) {
                // Flipped wheels report the opposite sign. Each notch moves 3 rows, with up
                // upward: y = 1 scrolls by -3.
                const int notches =
                    e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                ScrollList(g, -3 * notches);
            }
            return true;
        }
        default:
            return false;
    }
}

ImageFont* FontOf(const Gadget* g) {
    // The gadget's font, else the default system font at 13 pixels. It gives nullptr when neither
    // loads.
    GuiFont* f = g && g->font ? g->font : LookupGuiFont(GUIFONT_SYSTEM, kDefaultPoints, 0);
    return f ? f->font : nullptr;
}

// TextWidth measures only the current font, so this swaps the font in and restores the old one. A
// nullptr font measures with CurrentFont's fallback.
int TextWidthIn(ImageFont* font, const std::string& text) {
    ImageFont* old = GetImageFont();
    SetImageFont(font);
    const int w = TextWidth(text);
    SetImageFont(old);
    return w;
}

int LineHeight(ImageFont* font) {
    return FontHeight(font);
}

// Each '\n' starts a paragraph, and each paragraph is wrapped greedily. Empty text gives one empty
// line, and an empty paragraph between newlines gives an empty line. A final newline adds no line.
std::vector<std::string> WrapText(ImageFont* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string rest = text.substr(start, end - start);
        // Greedy: the longest run that fits, cut after a blank where there is one.
        while (TextWidthIn(font, rest) > width && rest.size() > 1) {
            size_t cut = std::string::npos;
            // The search starts at index 1, so a leading blank never makes an empty line. It keeps
            // the last blank before which the text still fits.
            for (size_t i = rest.find(' ', 1); i != std::string::npos; i = rest.find(' ', i + 1)) {
                if (TextWidthIn(font, rest.substr(0, i)) > width) break;
                cut = i;
            }
            size_t next = 0;
            if (cut == std::string::npos) {
                // One word wider than the box: break it where it stops fitting.
                cut = 1;
                while (cut < rest.size() && TextWidthIn(font, rest.substr(0, cut + 1)) <= width)
                    ++cut;
                next = cut;
            } else {
                // The blanks at the cut are dropped from the end of this line and from the start
                // of the next.
                next = cut;
                while (next < rest.size() && rest[next] == ' ') ++next;
                while (cut > 0 && rest[cut - 1] == ' ') --cut;
            }
            lines.push_back(rest.substr(0, cut));
            rest = rest.substr(next);
            if (rest.empty()) break;
        }
        if (!rest.empty() || lines.empty() || end < text.size()) lines.push_back(rest);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

// A thumb one eighth of the track, from 6 to 12 pixels: a 200-pixel track gives 12, a 64-pixel one
// 8, a 30-pixel one 6.
int SliderThumb(const Gadget* s) {
    const bool vertical = (s->style & SLIDER_VERTICAL) != 0;
    const int along = vertical ? s->h : s->w;
    return std::clamp(along / 8, 6, 12);
}

// The pixel of the thumb's centre. With width 100, thumb 12, span 88 and range 0..10, the value 5
// sits at 6 + 44 = 50. An empty range puts every value at the low end.
int SliderPos(const Gadget* s, int value) {
    const bool vertical = (s->style & SLIDER_VERTICAL) != 0;
    const int along = vertical ? s->h : s->w;
    const int t = SliderThumb(s);
    const int span = std::max(1, along - t);
    const int lo = std::min(s->low, s->high), hi = std::max(s->low, s->high);
    const double f = hi > lo ? double(std::clamp(value, lo, hi) - lo) / (hi - lo) : 0.0;
    const int pos = t / 2 + static_cast<int>(std::lround(f * span));
    return vertical ? along - 1 - pos : pos;  // a vertical track has its low end at the bottom
}

// The inverse of SliderPos, clamped to the range. At width 100, position 50 gives (50 - 6) / 88 =
// 0.5, which is the value 5 of 0..10.
int SliderValueAt(const Gadget* s, int pos) {
    const bool vertical = (s->style & SLIDER_VERTICAL) != 0;
    const int along = vertical ? s->h : s->w;
    const int t = SliderThumb(s);
    const int span = std::max(1, along - t);
    if (vertical) pos = along - 1 - pos;
    const int lo = std::min(s->low, s->high), hi = std::max(s->low, s->high);
    const double f = std::clamp(double(pos - t / 2) / span, 0.0, 1.0);
    return lo + static_cast<int>(std::lround(f * (hi - lo)));
}

// The font's line height plus 4, at least 8.
int ListRowHeight(const Gadget* l) {
    return std::max(8, LineHeight(FontOf(l)) + 4);
}

// Two pixels go to the borders: a height of 100 with 17-pixel rows shows 5 rows.
int ListVisibleRows(const Gadget* l) {
    return std::max(0, (l->h - 2) / ListRowHeight(l));
}

bool ListHasScrollbar(const Gadget* l) {
    return static_cast<int>(l->items.size()) > ListVisibleRows(l);
}

}  // namespace gui

Gadget* Desktop() {
    // The kind is set on each call because g_desktop is a plain static object.
    g_desktop.kind = GadgetKind::Desktop;
    return &g_desktop;
}

// Without WINDOW_CLIENTCOORDS, width and height are the frame, title bar included, so the client
// loses kTitleBarHeight rows. The SDL window covers only the client and is placed below the bar;
// the gadget's x, y, w and h record the frame. The parent argument is ignored.
Gadget* CreateWindow(const std::string& title, int x, int y, int width, int height,
                     Gadget* /*parent*/, int style) {
    if (!gl::EnsureContext()) return nullptr;
    // The GUI filter sees SDL events from here on.
    InitEvents();
    SetGuiEventFilter(&gui::HandleSdlEvent);
    const bool bar = (style & WINDOW_TITLEBAR) != 0;
    int cw = width, ch = height;
    if (bar && !(style & WINDOW_CLIENTCOORDS)) ch = height - kTitleBarHeight;
    cw = std::max(1, cw);
    ch = std::max(1, ch);
    const int fw = cw, fh = ch + (bar ? kTitleBarHeight : 0);
    int fx = x, fy = y;
    // Centres the frame, not the client area, on the desktop.
    if (style & WINDOW_CENTER) {
        fx = (DesktopWidth() - fw) / 2;
        fy = (DesktopHeight() - fh) / 2;
    } else if (style & WINDOW_CLIENTCOORDS) {
        // With client coordinates, y names the client's top, so the frame starts one bar higher.
        fy = y - (bar ? kTitleBarHeight : 0);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (!bar) flags |= SDL_WINDOW_BORDERLESS;
    SDL_Window* sdl =
        SDL_CreateWindow(title.c_str(), fx, fy + (bar ? kTitleBarHeight : 0), cw, ch, flags);
    if (!sdl) return nullptr;
    auto* w = new Gadget;
    w->kind = GadgetKind::Window;
    w->style = style;
    w->text = title;
    w->x = fx;
    w->y = fy;
    w->w = fw;
    w->h = fh;
    w->clientW = cw;
    w->clientH = ch;
    w->sdl = sdl;
    w->parent = Desktop();
    w->ctx = new GraphicsContext;
    w->ctx->width = cw;
    w->ctx->height = ch;
    w->ctx->window = sdl;
    w->ctx->showW = cw;
    w->ctx->showH = ch;
    w->ctx->state.vw = cw;
    w->ctx->state.vh = ch;
    if (!gl::CreateTarget(*w->ctx)) {
        delete w->ctx;
        SDL_DestroyWindow(sdl);
        delete w;
        return nullptr;
    }
    g_windows.push_back(w);
    // The window is created hidden and shown only once its target exists. Invalidate schedules its
    // first composition.
    w->hidden = (style & WINDOW_HIDDEN) != 0;
    if (!w->hidden) SDL_ShowWindow(sdl);
    gui::Invalidate(w);
    return w;
}

// The window manager's close of this window then quits the program, as it does for the game
// display.
void SetQuitWindow(Gadget* window) {
    if (gui::Alive(window) && window->kind == GadgetKind::Window)
        AddQuitWindow(window->sdl, window);
}

Gadget* CreateLabel(const std::string& text, int x, int y, int width, int height, Gadget* parent,
                    int style) {
    Gadget* g = NewGadget(GadgetKind::Label, x, y, width, height, parent, style);
    if (g) g->text = text;
    return g;
}

Gadget* CreateButton(const std::string& text, int x, int y, int width, int height, Gadget* parent,
                     int style) {
    Gadget* g = NewGadget(GadgetKind::Button, x, y, width, height, parent, style);
    if (g) g->text = text;
    return g;
}

Gadget* CreatePanel(int x, int y, int width, int height, Gadget* parent, int style,
                    const std::string& title) {
    Gadget* g = NewGadget(GadgetKind::Panel, x, y, width, height, parent, style);
    if (g) g->text = title;
    return g;
}

Gadget* CreateSlider(int x, int y, int width, int height, Gadget* parent, int style) {
    // A slider is horizontal unless a direction is given.
    if (!(style & (SLIDER_HORIZONTAL | SLIDER_VERTICAL))) style |= SLIDER_HORIZONTAL;
    return NewGadget(GadgetKind::Slider, x, y, width, height, parent, style);
}

// Refuses a null, freed or desktop parent. The context is at least 1x1 even when the gadget is
// empty. When the target fails, the gadget remains but CanvasGraphics gives nullptr.
Gadget* CreateCanvas(int x, int y, int width, int height, Gadget* parent, int style) {
    if (!gl::EnsureContext()) return nullptr;
    Gadget* g = NewGadget(GadgetKind::Canvas, x, y, width, height, parent, style);
    if (!g) return nullptr;
    auto* c = new GraphicsContext;
    c->width = std::max(1, width);
    c->height = std::max(1, height);
    c->state.vw = c->width;
    c->state.vh = c->height;
    if (!gl::CreateTarget(*c)) {
        delete c;
        return g;  // a canvas that draws nowhere
    }
    g->canvas = c;
    // The hook is installed before placement, so Flip on the canvas shows through its window.
    InstallPresentHook(*c);
    UpdateCanvasPlacement(g);
    return g;
}

Gadget* CreateListBox(int x, int y, int width, int height, Gadget* parent, int style) {
    return NewGadget(GadgetKind::ListBox, x, y, width, height, parent, style);
}

// The gadget and its whole subtree are released, cleared and queued in g_freed, and detached from
// the tree. A focus inside them is dropped and the enclosing window is redrawn. A window also
// loses its context and SDL window. Their memory waits for ReleaseFreedGadgets.
void FreeGadget(Gadget* g) {
    if (!gui::Alive(g) || g->kind == GadgetKind::Desktop) return;
    Gadget* window = gui::WindowOf(g);
    // Marks where this call's entries start, so that only they have their links cut below.
    const size_t first = g_freed.size();
    ForEach(g, [](Gadget* each) {
        ReleaseResources(each);
        each->items = {};
        each->text = {};
        g_freed.push_back(each);
    });
    if (g->parent) std::erase(g->parent->children, g);
    // When the gadget is the window itself, there is no window left to redraw.
    if (window && window != g) {
        if (window->focus && window->focus->freed) window->focus = nullptr;
        gui::Invalidate(window);
    }
    if (g->kind == GadgetKind::Window) {
        std::erase(g_windows, g);
        if (g_active == g) g_active = nullptr;
        // Queued drawing is flushed before the target is destroyed, and the context stops being
        // current first.
        if (CurrentGraphics() == g->ctx) SetGraphics(nullptr);
        gl::Flush();
        gl::DestroyTarget(*g->ctx);
        gl::MakeCurrentOn(nullptr);
        delete g->ctx;
        g->ctx = nullptr;
        SDL_DestroyWindow(g->sdl);
        g->sdl = nullptr;
    }
    // A freed gadget points at no other, so deleting one never leaves another dangling.
    for (size_t i = first; i < g_freed.size(); ++i) {
        g_freed[i]->parent = nullptr;
        g_freed[i]->children = {};
    }
}

void ReleaseFreedGadgets() {
    for (Gadget* g : g_freed) {
        // Queued events stop naming the gadget before its memory is reused.
        ForgetEventSource(g);
        delete g;
    }
    g_freed.clear();
}

// A focusable gadget takes its window's focus, a hidden window is shown, and the window becomes
// the keyboard's at once rather than on its focus event.
void ActivateGadget(Gadget* g) {
    if (!gui::Alive(g)) return;
    Gadget* w = gui::WindowOf(g);
    if (!w) return;
    if (w != g && Focusable(g)) SetFocus(w, g);
    if (w->hidden) ShowGadget(w);
    SDL_RaiseWindow(w->sdl);
    g_active = w;
}

void HideGadget(Gadget* g) {
    if (!gui::Alive(g) || g->hidden || g->kind == GadgetKind::Desktop) return;
    g->hidden = true;
    if (g->kind == GadgetKind::Window) SDL_HideWindow(g->sdl);
    Gadget* w = gui::WindowOf(g);
    if (w) {
        // Walks up from the focus; if the walk passes the hidden gadget, the focus was inside it
        // and is dropped.
        for (Gadget* f = w->focus; f && f != w; f = f->parent)
            if (f == g) w->focus = nullptr;  // a hidden gadget keeps no focus
        UpdateCanvasPlacement(w);
        gui::Invalidate(w);
    }
}

// Visible canvases under the gadget are asked to paint again. A gadget inside a hidden window
// still gets no SDL window for its canvases.
void ShowGadget(Gadget* g) {
    if (!gui::Alive(g) || !g->hidden) return;
    g->hidden = false;
    if (g->kind == GadgetKind::Window) SDL_ShowWindow(g->sdl);
    Gadget* w = gui::WindowOf(g);
    if (w) {
        UpdateCanvasPlacement(w);
        gui::Invalidate(w);
        PostPaints(g);
    }
}

// Freed gadgets count as hidden. Only the gadget's own flag is read, not its ancestors'.
bool GadgetHidden(const Gadget* g) {
    return !gui::Alive(g) || g->hidden;
}

int GadgetX(const Gadget* g) {
    return gui::Alive(g) ? g->x : 0;
}
int GadgetY(const Gadget* g) {
    return gui::Alive(g) ? g->y : 0;
}
int GadgetWidth(const Gadget* g) {
    // The desktop reports the screen size.
    if (g == &g_desktop) return DesktopWidth();
    return gui::Alive(g) ? g->w : 0;
}
int GadgetHeight(const Gadget* g) {
    if (g == &g_desktop) return DesktopHeight();
    return gui::Alive(g) ? g->h : 0;
}
int ClientWidth(const Gadget* g) {
    if (!gui::Alive(g) || g == &g_desktop) return GadgetWidth(g);
    // A window's client area is smaller than its frame by the title bar; other gadgets are all
    // client.
    return g->kind == GadgetKind::Window ? g->clientW : g->w;
}
int ClientHeight(const Gadget* g) {
    if (!gui::Alive(g) || g == &g_desktop) return GadgetHeight(g);
    return g->kind == GadgetKind::Window ? g->clientH : g->h;
}

void SetGadgetText(Gadget* g, const std::string& text) {
    if (!gui::Alive(g)) return;
    g->text = text;
    // For a window, the text is also its SDL window's title.
    if (g->kind == GadgetKind::Window && g->sdl) SDL_SetWindowTitle(g->sdl, text.c_str());
    gui::Invalidate(g);
}

std::string GadgetText(const Gadget* g) {
    return gui::Alive(g) ? g->text : std::string();
}

void SetGadgetColor(Gadget* g, int r, int gr, int b, int background) {
    if (!gui::Alive(g) || g->kind == GadgetKind::Desktop) return;
    GuiColour& c = background ? g->back : g->fore;
    // Each channel is clamped to 0..255, and the flag marks the colour as set.
    c = {true, std::clamp(r, 0, 255), std::clamp(gr, 0, 255), std::clamp(b, 0, 255)};
    gui::Invalidate(g);
}

void SetGadgetTextColor(Gadget* g, int r, int gr, int b) {
    SetGadgetColor(g, r, gr, b, 0);
}

// Fonts are cached by type, rounded pixel size and bold/italic only, so other style bits do not
// split the cache. 12.6 points gives 13 pixels, and 0 or less gives 13. A failed load is cached as
// nullptr and not tried again. Cached fonts are not freed here.
GuiFont* LookupGuiFont(int type, double points, int style) {
    static auto& cache = *new std::map<std::tuple<int, int, int>, GuiFont*>;
    const int px = points > 0 ? static_cast<int>(std::lround(points)) : kDefaultPoints;
    style &= GUIFONT_BOLD | GUIFONT_ITALIC;
    const auto key = std::make_tuple(type, px, style);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string family = "Helvetica";
    if (type == GUIFONT_MONOSPACED) family = "monospace";
    if (type == GUIFONT_SERIF) family = "serif";
    if (type == GUIFONT_SCRIPT) family = "cursive";
    std::string pattern = family;
    if (style & GUIFONT_BOLD) pattern += ":bold";
    if (style & GUIFONT_ITALIC) pattern += ":italic";
    GuiFont* f = nullptr;
    const std::string path = FindFontFile(pattern);
    if (ImageFont* img = path.empty() ? nullptr : LoadImageFont(path, px, SMOOTHFONT)) {
        f = new GuiFont{img, type, px, style};
    }
    cache[key] = f;
    return f;
}

void SetGadgetFont(Gadget* g, GuiFont* font) {
    if (!gui::Alive(g) || g->kind == GadgetKind::Desktop) return;
    g->font = font;
    gui::Invalidate(g);
}

GuiFont* GadgetFont(const Gadget* g) {
    return gui::Alive(g) ? g->font : nullptr;
}

// Checking a radio button unchecks the other radio buttons under the same parent. Unchecking one
// changes no other.
void SetButtonState(Gadget* b, int checked) {
    if (!gui::Alive(b) || b->kind != GadgetKind::Button) return;
    b->state = checked ? 1 : 0;
    if (b->style == BUTTON_RADIO && b->state && b->parent) {
        for (Gadget* other : b->parent->children)
            if (other != b && other->kind == GadgetKind::Button && other->style == BUTTON_RADIO) {
                if (other->state) gui::Invalidate(other);
                other->state = 0;
            }
    }
    gui::Invalidate(b);
}

int ButtonState(const Gadget* b) {
    return gui::Alive(b) && b->kind == GadgetKind::Button ? b->state : 0;
}

// Any old picture is freed first. A null or empty pixmap leaves the panel without a picture,
// though the flags are still kept.
void SetPanelPixmap(Gadget* panel, const Pixmap* pixmap, int flags) {
    if (!gui::Alive(panel) || panel->kind != GadgetKind::Panel) return;
    if (panel->picture) FreeImage(panel->picture);
    panel->picture = nullptr;
    panel->pictureFlags = flags;
    if (pixmap && pixmap->width > 0 && pixmap->height > 0) {
        panel->picture = ImageFromPixmap(*pixmap, 0);
        SetImageHandle(panel->picture, 0, 0);
    }
    gui::Invalidate(panel);
}

// The value is clamped into the new range without posting an action, unlike a move by the user.
void SetSliderRange(Gadget* s, int low, int high) {
    if (!gui::Alive(s) || s->kind != GadgetKind::Slider) return;
    s->low = low;
    s->high = high;
    s->value = std::clamp(s->value, std::min(low, high), std::max(low, high));
    gui::Invalidate(s);
}

// Sets the value without posting GadgetAction.
void SetSliderValue(Gadget* s, int value) {
    if (!gui::Alive(s) || s->kind != GadgetKind::Slider) return;
    s->value = std::clamp(value, std::min(s->low, s->high), std::max(s->low, s->high));
    gui::Invalidate(s);
}

int SliderValue(const Gadget* s) {
    return gui::Alive(s) && s->kind == GadgetKind::Slider ? s->value : 0;
}

// A canvas is asked to paint itself through an event; other gadgets are composed again with their
// window.
void RedrawGadget(Gadget* g) {
    if (!gui::Alive(g)) return;
    if (g->kind == GadgetKind::Canvas)
        PostEventCoalesced(GadgetPaint, g, 0);
    else
        gui::Invalidate(g);
}

GraphicsContext* CanvasGraphics(Gadget* canvas) {
    return gui::Alive(canvas) && canvas->kind == GadgetKind::Canvas ? canvas->canvas : nullptr;
}

void AddGadgetItem(Gadget* l, const std::string& text) {
    if (!gui::Alive(l) || l->kind != GadgetKind::ListBox) return;
    l->items.push_back(text);
    gui::Invalidate(l);
}

// The selection and scroll position go too.
void ClearGadgetItems(Gadget* l) {
    if (!gui::Alive(l) || l->kind != GadgetKind::ListBox) return;
    l->items.clear();
    l->selected = -1;
    l->top = 0;
    gui::Invalidate(l);
}

int CountGadgetItems(const Gadget* l) {
    return gui::Alive(l) && l->kind == GadgetKind::ListBox ? static_cast<int>(l->items.size()) : 0;
}

std::string GadgetItemText(const Gadget* l, int index) {
    // CountGadgetItems is 0 for any other kind, so a gadget that is not a list gives an empty
    // string.
    if (!gui::Alive(l) || index < 0 || index >= CountGadgetItems(l)) return {};
    return l->items[static_cast<size_t>(index)];
}

// An index out of range clears the selection. Unlike a choice by the user, no GadgetSelect is
// posted.
void SelectGadgetItem(Gadget* l, int index) {
    if (!gui::Alive(l) || l->kind != GadgetKind::ListBox) return;
    l->selected = index >= 0 && index < CountGadgetItems(l) ? index : -1;
    ScrollIntoView(l);
    gui::Invalidate(l);
}

int SelectedGadgetItem(const Gadget* l) {
    return gui::Alive(l) && l->kind == GadgetKind::ListBox ? l->selected : -1;
}
