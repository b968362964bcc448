// Internals of the event pump shared with the GUI gadget layer and the polled input. Game code
// never includes this.
#pragma once

#include <SDL.h>

struct GraphicsContext;

// Sets up what the pump relies on (closing the last window only posts WindowClose; the quit
// signals are caught). Safe to call again.
void InitEvents();
// Catches SIGINT, SIGTERM and SIGHUP as quit requests, which the pump posts as AppTerminate;
// called before SDL starts, which then leaves them alone. Safe to call again.
void CatchQuitSignals();

// The GUI layer sees every SDL event first: a filter that returns true has consumed the event,
// which then reaches neither the polled input nor the game's queue. nullptr removes it.
using GuiEventFilter = bool (*)(const SDL_Event& event);
void SetGuiEventFilter(GuiEventFilter filter);

// Posts an event, or, when one with the same id and source is still waiting, gives that one
// the new data in its place in the queue (a dragged slider leaves one action, not a backlog).
void PostEventCoalesced(int id, void* source, int data);

// Drops the waiting events that name this source, and the current event's name of it: called
// before the source's memory is given back, so that no event names what is made there later.
// A waiting close of a quit window stays a quit request (AddQuitWindow).
void ForgetEventSource(const void* source);

// A window whose close asks the whole program to end (the game display, the title window): its
// closes reach the queue as WindowClose naming the source, and QuitRequested sees them. The
// owner calls ForgetEventSource(source) as the window goes: a close still waiting then, in the
// queue or in SDL's until the next hand-over, becomes AppTerminate.
void AddQuitWindow(SDL_Window* window, void* source);

// The descriptor of the X connection that the window's events come through; -1 for a null
// window or another video driver.
int XConnectionFd(SDL_Window* window);
// Test hook: while held, the X server serves the window's connection alone (a server grab),
// and requests on any other connection wait. False for another video driver.
bool XHoldServer(SDL_Window* window, bool hold);

// Polled input, fed by the pump.
void HandleInputEvent(const SDL_Event& event);
// Forgets the presses of keys and mouse buttons not asked for yet and the wheel's change not
// taken yet; what is held stays held, and the pointer and the wheel's position stay.
void DropInputHits();
// The game display the pointer maps into, told by the display as it opens and closes (nullptr:
// none open).
void SetInputDisplay(const GraphicsContext* display);
// The game's virtual-key number of an SDL key, 0 when it has none. Keypad keys go by their
// scancode (whatever the lock state), every other key by its keycode (the keyboard layout).
int GameKeyFromSDL(SDL_Keycode sym, SDL_Scancode scancode);
