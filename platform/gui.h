// GUI gadgets for the desktop windows: windows, labels, buttons, panels, sliders, a list box
// and canvases, drawn with the drawing layer into SDL windows. What they post through the event
// queue (events.h), with the gadget as the source:
// - a button press (click, Space on the focused button, Return for the window's BUTTON_OK):
//   GadgetAction, data the button's state after the press (a radio button 1, also when it was
//   set already; a push button 0);
// - a slider moved by the mouse or the arrow keys: GadgetAction, data its value; at most one
//   waits per slider, carrying the newest value;
// - a list box: GadgetSelect when the user selects another row, GadgetAction on a double click,
//   data the row;
// - a canvas: GadgetPaint on RedrawGadget and when its window is shown or uncovered;
// - a window's close box: WindowClose only (the window stays until freed);
// - Ctrl+Q in a window: AppTerminate.
// Setting states, values, ranges, texts or selections from the program posts nothing.
// Tab and Shift+Tab move the keyboard focus between buttons, sliders and list boxes.
#pragma once

#include <string>

struct Gadget;
struct GuiFont;
struct GraphicsContext;
struct Pixmap;

// Window styles.
enum WindowStyle {
    WINDOW_TITLEBAR = 1,       // title bar with a close box
    WINDOW_RESIZABLE = 2,      // accepted; windows are never resizable
    WINDOW_CLIENTCOORDS = 32,  // position and size name the client area
    WINDOW_HIDDEN = 64,        // created hidden
    WINDOW_CENTER = 512,       // centred on the desktop, the position is ignored
};
// Height of a title bar: a window size that includes it gives a client area this much lower.
inline constexpr int kTitleBarHeight = 22;

// Label styles: alignment and frame.
enum LabelStyle {
    LABEL_FRAME = 1,
    LABEL_SUNKENFRAME = 2,
    LABEL_LEFT = 0,
    LABEL_RIGHT = 8,
    LABEL_CENTER = 16,
};

// Button styles.
enum ButtonStyle {
    BUTTON_CHECKBOX = 2,
    BUTTON_RADIO = 3,  // grouped with the radio buttons of the same parent
    BUTTON_OK = 4,     // the window's default button: Return presses it
    BUTTON_CANCEL = 5,
    BUTTON_PUSH = 8,
};

// Panel styles and pixmap placement.
enum PanelStyle { PANEL_PLAIN = 0, PANEL_SUNKEN = 1, PANEL_RAISED = 2, PANEL_GROUP = 3 };
enum PanelPixmapFlag { PANELPIXMAP_TILE = 0, PANELPIXMAP_CENTER = 1, PANELPIXMAP_STRETCH = 4 };

// Slider styles: orientation plus kind.
enum SliderStyle {
    SLIDER_HORIZONTAL = 1,
    SLIDER_VERTICAL = 2,  // its low end at the bottom
    SLIDER_TRACKBAR = 4,
};

// GUI font types and styles.
enum GuiFontType {
    GUIFONT_SYSTEM = 1,
    GUIFONT_MONOSPACED = 2,
    GUIFONT_SANSSERIF = 3,
    GUIFONT_SERIF = 4,
    GUIFONT_SCRIPT = 5,
};
enum GuiFontStyle { GUIFONT_BOLD = 1, GUIFONT_ITALIC = 2 };

// The desktop as a gadget: its width and height are the desktop's.
Gadget* Desktop();

Gadget* CreateWindow(const std::string& title, int x, int y, int width, int height,
                     Gadget* parent = nullptr, int style = WINDOW_TITLEBAR);
Gadget* CreateLabel(const std::string& text, int x, int y, int width, int height, Gadget* parent,
                    int style = LABEL_LEFT);
Gadget* CreateButton(const std::string& text, int x, int y, int width, int height, Gadget* parent,
                     int style = BUTTON_PUSH);
Gadget* CreatePanel(int x, int y, int width, int height, Gadget* parent, int style = PANEL_PLAIN,
                    const std::string& title = "");
Gadget* CreateSlider(int x, int y, int width, int height, Gadget* parent,
                     int style = SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
Gadget* CreateCanvas(int x, int y, int width, int height, Gadget* parent, int style = 0);
Gadget* CreateListBox(int x, int y, int width, int height, Gadget* parent, int style = 0);

// Makes the window's close a quit request of the whole program, as the game display's is
// (events.h); one still waiting as the window is freed ends the program at the hand-over.
void SetQuitWindow(Gadget* window);

// Frees the gadget with every gadget in it; a window closes. Their handles stay safe to pass
// until ReleaseFreedGadgets: every call on them does nothing (queries answer 0, "", nullptr,
// -1 or hidden), and no gadget made meanwhile has one of them.
void FreeGadget(Gadget* gadget);
// Gives back the memory of the gadgets freed so far and drops the events still naming them.
// Only where no handle of a freed gadget is used again: the screens call it when one hands
// over to the next, since a screen's handles end with it.
void ReleaseFreedGadgets();

// Windows: brought to the front with the keyboard. Other gadgets: given the keyboard focus,
// their window brought to the front.
void ActivateGadget(Gadget* gadget);
void HideGadget(Gadget* gadget);
void ShowGadget(Gadget* gadget);
bool GadgetHidden(const Gadget* gadget);

int GadgetX(const Gadget* gadget);
int GadgetY(const Gadget* gadget);
// For a window with a title bar, its outer size (the client area is kTitleBarHeight lower).
int GadgetWidth(const Gadget* gadget);
int GadgetHeight(const Gadget* gadget);
int ClientWidth(const Gadget* gadget);
int ClientHeight(const Gadget* gadget);

void SetGadgetText(Gadget* gadget, const std::string& text);
std::string GadgetText(const Gadget* gadget);
// Background colour (background 1) or text colour (background 0).
void SetGadgetColor(Gadget* gadget, int r, int g, int b, int background = 1);
void SetGadgetTextColor(Gadget* gadget, int r, int g, int b);

// A GUI font: type (GuiFontType), size in points (one point is one pixel), style
// (GuiFontStyle bits); nullptr when no font is found. Fonts live for the whole run.
GuiFont* LookupGuiFont(int type = GUIFONT_SYSTEM, double points = 0, int style = 0);
// nullptr gives the gadget the layer's default font back.
void SetGadgetFont(Gadget* gadget, GuiFont* font);
GuiFont* GadgetFont(const Gadget* gadget);

// Buttons: checked state of a radio button or check box; setting it posts no event.
void SetButtonState(Gadget* button, int checked);
int ButtonState(const Gadget* button);

// Panels: a picture shown in the panel (copied; nullptr removes it).
void SetPanelPixmap(Gadget* panel, const Pixmap* pixmap, int flags = PANELPIXMAP_CENTER);

// Sliders: setting the range or the value posts no event; the value is held to the range.
void SetSliderRange(Gadget* slider, int low, int high);
void SetSliderValue(Gadget* slider, int value);
int SliderValue(const Gadget* slider);

// Canvases: RedrawGadget posts a GadgetPaint with the canvas as the source (other gadgets are
// redrawn). The canvas's drawing context: SetGraphics makes it current, Flip shows it.
void RedrawGadget(Gadget* gadget);
GraphicsContext* CanvasGraphics(Gadget* canvas);

// List box items, numbered from 0. SelectGadgetItem posts nothing; -1 clears the selection.
void AddGadgetItem(Gadget* listBox, const std::string& text);
void ClearGadgetItems(Gadget* listBox);
int CountGadgetItems(const Gadget* listBox);
std::string GadgetItemText(const Gadget* listBox, int index);
void SelectGadgetItem(Gadget* listBox, int index);
int SelectedGadgetItem(const Gadget* listBox);
