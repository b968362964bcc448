// Polled input: keyboard hit counts and held states by the game's virtual-key numbers, the
// mouse in back-buffer pixels of the game display, the wheel and buttons, and joysticks.
// The state follows the system's events as PumpSystemEvents (events.h) takes them in; Flip
// pumps every frame, so the flight sees fresh input without reading events itself.
#pragma once

#include <cstdint>

// The game's virtual-key numbers.
enum GameKey {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_SHIFT = 16,
    KEY_CONTROL = 17,
    KEY_ALT = 18,
    KEY_PAUSE = 19,
    KEY_CAPSLOCK = 20,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_PAGEUP = 33,
    KEY_PAGEDOWN = 34,
    KEY_END = 35,
    KEY_HOME = 36,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_INSERT = 45,
    KEY_DELETE = 46,
    KEY_0 = 48,  // digits 48-57 are their ASCII codes
    KEY_9 = 57,
    KEY_A = 65,  // letters 65-90 are their capital ASCII codes
    KEY_B = 66,
    KEY_C = 67,
    KEY_D = 68,
    KEY_F = 70,
    KEY_G = 71,
    KEY_H = 72,
    KEY_M = 77,
    KEY_N = 78,
    KEY_O = 79,
    KEY_P = 80,
    KEY_Q = 81,
    KEY_R = 82,
    KEY_T = 84,
    KEY_U = 85,
    KEY_V = 86,
    KEY_W = 87,
    KEY_Z = 90,
    KEY_NUM0 = 96,  // numpad digits 96-105
    KEY_NUM9 = 105,
    KEY_NUMMULTIPLY = 106,
    KEY_NUMADD = 107,
    KEY_NUMSUBTRACT = 109,
    KEY_NUMDECIMAL = 110,
    KEY_NUMDIVIDE = 111,
    KEY_F1 = 112,  // function keys 112-123
    KEY_F12 = 123,
    KEY_SEMICOLON = 186,
    KEY_EQUALS = 187,
    KEY_COMMA = 188,
    KEY_MINUS = 189,
    KEY_PERIOD = 190,
    KEY_SLASH = 191,
    KEY_TILDE = 192,
    KEY_OPENBRACKET = 219,
    KEY_BACKSLASH = 220,
    KEY_CLOSEBRACKET = 221,
    KEY_QUOTES = 222,
};

// Number of key codes; codes outside 0..kKeyCount - 1 read as never pressed.
inline constexpr int kKeyCount = 256;

// Presses of the key since it was last asked (or since FlushKeys); asking resets the count.
// Auto-repeat is not a press.
int KeyHit(int key);
// 1 while the key is held down, else 0. After FlushKeys a key counts as released until it is
// pressed again.
int KeyDown(int key);
// Forgets every key's pending presses and held state.
void FlushKeys();

// Mouse buttons: 1 left, 2 right, 3 middle.
// The pointer in back-buffer pixels of the game display while one is open (kept inside the
// buffer), otherwise in pixels of the window it moves over.
int MouseX();
int MouseY();
// The wheel as an accumulated position in notches (away from the player is positive).
int MouseZ();
// The wheel's change since the last call (or since FlushMouse).
int MouseZSpeed();
int MouseDown(int button);
int MouseHit(int button);
// Places the pointer at (x, y) in the same pixels as MouseX and MouseY.
void MoveMouse(int x, int y);
// Hides the pointer. Over the game display the mouse then moves in relative mode, so the
// position keeps following the mouse where the system cannot warp the pointer.
void HideMouse();
void ShowMouse();
// Forgets button presses and held buttons and the wheel's pending change; the position and
// the wheel position stay.
void FlushMouse();

// Maps a point in the game display's window (window pixels) to back-buffer pixels of the
// display; false when no display is open.
bool WindowToBuffer(int windowX, int windowY, float& bufferX, float& bufferY);
// Maps back-buffer pixels of the display to window pixels (to place the pointer).
bool BufferToWindow(float bufferX, float bufferY, int& windowX, int& windowY);

// Joysticks attached now (devices are picked up and dropped as they are plugged).
int JoyCount();
// The y axis of the joystick on the port, -1 (up) .. 1 (down); 0 when there is none.
float JoyY(int port = 0);
// 1 while the button (0-based) of the joystick on the port is held, else 0.
int JoyDown(int button, int port = 0);

// Test hooks: act as the events of a real device would.
// A press (down) or a release of the key.
void InjectKey(int key, bool down);
// Moves the pointer to (x, y) in the pixels MouseX and MouseY report.
void InjectMouseMove(int x, int y);
void InjectWheel(int notches);
void InjectMouseButton(int button, bool down);
