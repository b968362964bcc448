// Internals of the GUI gadget layer shared by its modules and its test driver. Game code never
// includes this.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

struct GraphicsContext;
struct Image;
struct ImageFont;

enum class GadgetKind { Desktop, Window, Label, Button, Panel, Slider, Canvas, ListBox };

struct GuiFont {
    ImageFont* font = nullptr;
    int type = 0;
    int points = 0;
    int style = 0;
};

struct GuiColour {
    bool set = false;
    int r = 0, g = 0, b = 0;
};

struct Gadget {
    GadgetKind kind = GadgetKind::Label;
    int style = 0;
    // Position in the parent's client area (a window: its outer frame on the desktop).
    int x = 0, y = 0, w = 0, h = 0;
    Gadget* parent = nullptr;
    std::vector<Gadget*> children;
    std::string text;
    bool hidden = false;
    bool freed = false;
    GuiColour back, fore;
    GuiFont* font = nullptr;

    // Buttons: checked state, and held down by the mouse.
    int state = 0;
    bool pressed = false;

    // Sliders.
    int low = 0, high = 100, value = 0;
    int grab = 0;  // where along the thumb the mouse holds it

    // List box: items, selected row (-1 none), first row shown.
    std::vector<std::string> items;
    int selected = -1;
    int top = 0;

    // Panel picture.
    Image* picture = nullptr;
    int pictureFlags = 0;

    // Canvas drawing context.
    GraphicsContext* canvas = nullptr;

    // Window.
    SDL_Window* sdl = nullptr;
    GraphicsContext* ctx = nullptr;  // the client area, gadgets and canvases composed
    int clientW = 0, clientH = 0;
    Gadget* focus = nullptr;  // gadget with the keyboard focus
    bool dirty = false;       // needs composing
    int mouseX = -1, mouseY = -1;
};

namespace gui {

// The filter the event pump runs on every SDL event first: true when the event was a GUI
// window's and has been dealt with.
bool HandleSdlEvent(const SDL_Event& event);

bool Alive(const Gadget* g);
// Freed gadgets whose memory ReleaseFreedGadgets has not given back yet.
size_t FreedCount();
Gadget* WindowOf(Gadget* g);
Gadget* WindowFromId(Uint32 windowId);
Gadget* ActiveWindow();
const std::vector<Gadget*>& AllWindows();
// Position of the gadget's top-left corner in its window's client area.
void ClientPosition(const Gadget* g, int& x, int& y);
// The gadget's font or the layer's default.
ImageFont* FontOf(const Gadget* g);
int TextWidthIn(ImageFont* font, const std::string& text);
int LineHeight(ImageFont* font);
// The lines a label shows: broken at blanks (or inside a word too long for a line) to fit
// width, and at line feeds.
std::vector<std::string> WrapText(ImageFont* font, const std::string& text, int width);

// Marks the gadget's window for composing at the next pump.
void Invalidate(Gadget* g);
// Draws the window's gadgets into its buffer, copies its canvases in and shows it.
void ComposeWindow(Gadget* w);
// Flip on a canvas: shows the canvas through its window's composed buffer.
void PresentCanvas(GraphicsContext& canvas);

// Composes every window that has changes.
void ComposeDirty();
// Test hook run after the pump has composed a window.
using ComposeHook = void (*)(Gadget* window);
void SetComposeHook(ComposeHook hook);
void RunComposeHook(Gadget* window);

// Slider geometry: thumb size along the track, and the track's ends in gadget pixels.
int SliderThumb(const Gadget* s);
int SliderPos(const Gadget* s, int value);  // thumb centre along the track
int SliderValueAt(const Gadget* s, int pos);
// List box geometry.
int ListRowHeight(const Gadget* l);
int ListVisibleRows(const Gadget* l);
bool ListHasScrollbar(const Gadget* l);
inline constexpr int kScrollbarWidth = 14;
// Radio buttons: the mark's diameter.
inline constexpr int kRadioMark = 14;

}  // namespace gui
