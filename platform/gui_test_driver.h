// Test driver for the GUI gadget layer: finds gadgets, pushes real SDL mouse, keyboard and window
// events at them (SDL_PushEvent; the pump turns them into gadget events) and reads their state
// and their pixels back. Changes nothing for a player.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

struct Gadget;
struct Pixmap;

namespace guitest {

// The nth gadget (depth first, in creation order) under root whose text is text.
Gadget* Find(Gadget* root, const std::string& text, int nth = 0);
// The nth slider, list box or canvas under root.
Gadget* FindSlider(Gadget* root, int nth = 0);
Gadget* FindListBox(Gadget* root, int nth = 0);
Gadget* FindCanvas(Gadget* root, int nth = 0);

// The gadget's rectangle in its window's client area.
struct Rect {
    int x, y, w, h;
};
Rect ClientRect(const Gadget* gadget);

// Mouse events at a point given in the gadget's own pixels (-1: its centre).
void MouseDown(Gadget* gadget, int x = -1, int y = -1, int clicks = 1);
void MouseMove(Gadget* gadget, int x, int y);
void MouseUp(Gadget* gadget, int x = -1, int y = -1);
void Click(Gadget* gadget, int x = -1, int y = -1);
void DoubleClick(Gadget* gadget, int x = -1, int y = -1);
void Wheel(Gadget* gadget, int notches);
// Presses the thumb, drags it in steps to the value's place and lets go.
void DragSlider(Gadget* slider, int value, int steps = 4);
// The thumb's centre for a value, in the slider's pixels along its track.
int SliderPosition(const Gadget* slider, int value);

// A key press and release sent to the window (mod: SDL's KMOD_ bits).
void PressKey(Gadget* window, SDL_Keycode key, Uint16 mod = KMOD_NONE);
// A key held down: its press and then the system's repeats of it, without the release.
void HoldKey(Gadget* window, SDL_Keycode key, int repeats);
// Window events, as a window manager would send them.
void CloseBox(Gadget* window);
void Expose(Gadget* window);

// The open windows, oldest first.
std::vector<Gadget*> Windows();
// Runs fn(window) each time the pump has composed a changed window: a screen that creates its
// window and waits for events can be driven from there (fn pushes events). nullptr: none.
void OnWindowComposed(void (*fn)(Gadget* window));

// While held, the display server serves the game's own connection alone (an X server grab):
// requests that come on any other connection wait until it lets go. False when the display
// is not X11.
bool HoldServer(bool hold);

// Runs the pump once: pushed events become gadget events, changed windows are composed.
void Pump();
// Every gadget event now waiting, as (id, source, data), taken off the queue.
struct Posted {
    int id;
    void* source;
    int data;
};
std::vector<Posted> Drain();

// State that the game's calls do not show.
// Freed gadgets whose memory is not given back yet.
size_t FreedGadgets();
Gadget* FocusedGadget(Gadget* window);
Gadget* KeyWindow();
bool Pressed(const Gadget* button);
int ListTop(const Gadget* listBox);
int ListVisibleRows(const Gadget* listBox);
SDL_Window* SdlWindow(const Gadget* window);
// The lines a label shows and the height of one line in its font.
std::vector<std::string> LabelLines(const Gadget* label);
int LabelLineHeight(const Gadget* label);
int LabelTextWidth(const Gadget* label, const std::string& text);

// The window's client area as composed now (gadgets and canvases), RGBA, top row first.
Pixmap* WindowPixels(Gadget* window);

}  // namespace guitest
