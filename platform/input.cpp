// Polled input over SDL: key and button states kept from the events the pump feeds in, the
// pointer mapped into the game display's back buffer, and joysticks opened as they come.
#include "platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/events_internal.h"
#include "platform/gl_internal.h"

namespace {

// One key or button: hits counts presses not yet taken by KeyHit or MouseHit, and down is the held
// state. A release only clears down, so a press and release between two polls still counts as one
// hit.
struct KeyState {
    int hits = 0;
    bool down = false;
};

// Slot 0 is never used, so game button numbers index the array directly; ValidButton accepts 1 to
// 3.
constexpr int kButtonCount = 4;  // index 1 left, 2 right, 3 middle

struct MouseState {
    double x = 0, y = 0;  // display buffer pixels, or window pixels without a display
    // The wheel's notches summed since start; neither flush resets it.
    int z = 0;
    int zRef = 0;  // wheel position at the last MouseZSpeed or FlushMouse
    KeyState buttons[kButtonCount];
    bool hidden = false;
    bool relative = false;  // SDL relative mode is on: motion comes as deltas
};

// Indexed by the game key number from GameKeyFromSDL; events never press code 0.
KeyState g_keys[kKeyCount];
MouseState g_mouse;
// Closing a device erases it, so the ports after it move down by one.
std::vector<SDL_Joystick*> g_joysticks;  // in the order they were plugged; index = port
// Set on the first joystick query. Until then device-added events are ignored, and the start opens
// whatever is plugged in.
bool g_joy_started = false;
// Not owned. It is set by SetInputDisplay, and nullptr switches the pointer to window pixels.
const GraphicsContext* g_display = nullptr;  // the open game display

// The count saturates at INT_MAX instead of wrapping.
void Press(KeyState& k) {
    if (k.hits < INT_MAX) ++k.hits;
    k.down = true;
}

// Returns and clears the pending presses; the held state is left alone.
int TakeHits(KeyState& k) {
    const int n = k.hits;
    k.hits = 0;
    return n;
}

SDL_Window* DisplayWindow() {
    return g_display ? g_display->window : nullptr;
}

// Keeps the pointer inside the display's buffer while a display is open.
void ClampToDisplay() {
    if (!g_display) return;
    // With a 640 x 480 buffer the pointer stays within 0..639 and 0..479.
    g_mouse.x = std::clamp(g_mouse.x, 0.0, double(g_display->width - 1));
    g_mouse.y = std::clamp(g_mouse.y, 0.0, double(g_display->height - 1));
}

// Where the display's buffer shows in its window: scaled to fit, centred.
bool ShownRect(double& x, double& y, double& scale) {
    if (!g_display || !g_display->window) return false;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(g_display->window, &ww, &wh);
    // A 1280 x 720 window over a 640 x 480 buffer gives scale min(2, 1.5) = 1.5, a shown area of
    // 960 x 720 and offsets x = 160, y = 0. A window of zero size gives scale 0 and false.
    scale = std::min(double(ww) / g_display->width, double(wh) / g_display->height);
    if (scale <= 0) return false;
    x = (ww - g_display->width * scale) / 2;
    y = (wh - g_display->height * scale) / 2;
    return true;
}

// In relative mode, window-pixel deltas are divided by the scale: xrel 3 at scale 1.5 moves the
// pointer 2 buffer pixels, and fractions add up in the double fields. Over a display, absolute
// positions are mapped into the buffer. With no display, window pixels are taken as they come.
void HandleMotion(const SDL_MouseMotionEvent& m) {
    SDL_Window* display = DisplayWindow();
    if (g_mouse.relative && display) {
        double x = 0, y = 0, scale = 0;  // window pixels per buffer pixel
        if (ShownRect(x, y, scale)) {
            g_mouse.x += m.xrel / scale;
            g_mouse.y += m.yrel / scale;
            ClampToDisplay();
        }
        // Relative motion is dropped when the shown area cannot be worked out, as for a window of
        // zero size.
        return;
    }
    if (display) {
        if (SDL_GetWindowFromID(m.windowID) != display) return;  // another window's pointer
        float bx = 0, by = 0;
        // A point in the bars around the shown area maps outside the buffer and is then clamped to
        // its edge.
        if (!WindowToBuffer(m.x, m.y, bx, by)) return;
        g_mouse.x = bx;
        g_mouse.y = by;
        ClampToDisplay();
        return;
    }
    g_mouse.x = m.x;
    g_mouse.y = m.y;
}

// SDL's buttons (1 left, 2 middle, 3 right) as the game numbers them.
int GameButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        // Any other button maps to 0, which callers ignore.
        default:
            return 0;
    }
}

bool ValidButton(int button) {
    return button >= 1 && button < kButtonCount;
}

// The scan in StartJoysticks and SDL's device-added events can report the same device, so one
// already open with that instance id is skipped. An invalid index yields a negative id and opens
// nothing.
void OpenJoystick(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0) return;
    for (SDL_Joystick* j : g_joysticks) {
        if (SDL_JoystickInstanceID(j) == id) return;  // opened already
    }
    if (SDL_Joystick* j = SDL_JoystickOpen(deviceIndex)) g_joysticks.push_back(j);
}

// An id not in the list, such as a device never opened, is ignored.
void CloseJoystick(SDL_JoystickID id) {
    for (auto it = g_joysticks.begin(); it != g_joysticks.end(); ++it) {
        if (SDL_JoystickInstanceID(*it) == id) {
            SDL_JoystickClose(*it);
            g_joysticks.erase(it);
            return;
        }
    }
}

// Starts the joystick subsystem once and opens what is plugged in; later devices arrive
// through the pump.
void StartJoysticks() {
    // The flag is set before SDL is asked, so a failed start is not retried and JoyCount stays 0.
    if (g_joy_started) return;
    g_joy_started = true;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) OpenJoystick(i);
}

SDL_Joystick* JoystickAt(int port) {
    // Every joystick query starts the subsystem on first use.
    StartJoysticks();
    if (port < 0 || port >= static_cast<int>(g_joysticks.size())) return nullptr;
    return g_joysticks[static_cast<size_t>(port)];
}

}  // namespace

// Keypad keys are matched by position first, so they give the numpad codes (and KP_ENTER the main
// Enter) whatever symbol the key yields. Letters, digits and F keys then map by offset: SDLK_c
// gives KEY_A + 2 = 67. Unknown keys give 0, which HandleInputEvent ignores.
int GameKeyFromSDL(SDL_Keycode sym, SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_KP_0:
            return KEY_NUM0;
        case SDL_SCANCODE_KP_1:
            return KEY_NUM0 + 1;
        case SDL_SCANCODE_KP_2:
            return KEY_NUM0 + 2;
        case SDL_SCANCODE_KP_3:
            return KEY_NUM0 + 3;
        case SDL_SCANCODE_KP_4:
            return KEY_NUM0 + 4;
        case SDL_SCANCODE_KP_5:
            return KEY_NUM0 + 5;
        case SDL_SCANCODE_KP_6:
            return KEY_NUM0 + 6;
        case SDL_SCANCODE_KP_7:
            return KEY_NUM0 + 7;
        case SDL_SCANCODE_KP_8:
            return KEY_NUM0 + 8;
        case SDL_SCANCODE_KP_9:
            return KEY_NUM0 + 9;
        case SDL_SCANCODE_KP_MULTIPLY:
            return KEY_NUMMULTIPLY;
        case SDL_SCANCODE_KP_PLUS:
            return KEY_NUMADD;
        case SDL_SCANCODE_KP_MINUS:
            return KEY_NUMSUBTRACT;
        case SDL_SCANCODE_KP_PERIOD:
            return KEY_NUMDECIMAL;
        case SDL_SCANCODE_KP_DIVIDE:
            return KEY_NUMDIVIDE;
        case SDL_SCANCODE_KP_ENTER:
            return KEY_ENTER;
        default:
            break;
    }
    if (sym >= SDLK_a && sym <= SDLK_z) return KEY_A + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return KEY_0 + (sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return KEY_F1 + (sym - SDLK_F1);
    switch (sym) {
        case SDLK_BACKSPACE:
            return KEY_BACKSPACE;
        case SDLK_TAB:
            return KEY_TAB;
        case SDLK_RETURN:
            return KEY_ENTER;
        case SDLK_RETURN2:
            return KEY_ENTER;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KEY_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KEY_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return KEY_ALT;
        case SDLK_PAUSE:
            return KEY_PAUSE;
        case SDLK_CAPSLOCK:
            return KEY_CAPSLOCK;
        case SDLK_ESCAPE:
            return KEY_ESCAPE;
        case SDLK_SPACE:
            return KEY_SPACE;
        case SDLK_PAGEUP:
            return KEY_PAGEUP;
        case SDLK_PAGEDOWN:
            return KEY_PAGEDOWN;
        case SDLK_END:
            return KEY_END;
        case SDLK_HOME:
            return KEY_HOME;
        case SDLK_LEFT:
            return KEY_LEFT;
        case SDLK_UP:
            return KEY_UP;
        case SDLK_RIGHT:
            return KEY_RIGHT;
        case SDLK_DOWN:
            return KEY_DOWN;
        case SDLK_INSERT:
            return KEY_INSERT;
        case SDLK_DELETE:
            return KEY_DELETE;
        case SDLK_SEMICOLON:
            return KEY_SEMICOLON;
        case SDLK_EQUALS:
            return KEY_EQUALS;
        case SDLK_COMMA:
            return KEY_COMMA;
        case SDLK_MINUS:
            return KEY_MINUS;
        case SDLK_PERIOD:
            return KEY_PERIOD;
        case SDLK_SLASH:
            return KEY_SLASH;
        case SDLK_BACKQUOTE:
            return KEY_TILDE;
        case SDLK_LEFTBRACKET:
            return KEY_OPENBRACKET;
        case SDLK_BACKSLASH:
            return KEY_BACKSLASH;
        case SDLK_RIGHTBRACKET:
            return KEY_CLOSEBRACKET;
        case SDLK_QUOTE:
            return KEY_QUOTES;
        default:
            break;
    }
    // Layouts whose letter and digit keys give other symbols: go by the key's position.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return KEY_A + (scancode - SDL_SCANCODE_A);
    // SDL numbers the digit scancodes 1 to 9 and then 0, so 0 is handled apart: SDL_SCANCODE_3
    // gives KEY_0 + 3 = 51.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return KEY_0 + 1 + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return KEY_0;
    return 0;
}

void HandleInputEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: {
            const int key = GameKeyFromSDL(e.key.keysym.sym, e.key.keysym.scancode);
            // Auto-repeat is no press and does not bring back a key forgotten by FlushKeys.
            if (key > 0 && !e.key.repeat) Press(g_keys[key]);
            break;
        }
        case SDL_KEYUP: {
            const int key = GameKeyFromSDL(e.key.keysym.sym, e.key.keysym.scancode);
            // A release clears only the held state, keeping any press not yet taken.
            if (key > 0) g_keys[key].down = false;
            break;
        }
        case SDL_MOUSEMOTION:
            HandleMotion(e.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int b = GameButton(e.button.button);
            if (!b) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                Press(g_mouse.buttons[b]);
            } else {
                g_mouse.buttons[b].down = false;
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports inverted values; negating them keeps positive meaning away
            // from the player.
            const int n = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            g_mouse.z += n;
            break;
        }
        case SDL_JOYDEVICEADDED:
            // Before the first joystick query, added devices are left for StartJoysticks to open.
            if (g_joy_started) OpenJoystick(e.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            CloseJoystick(e.jdevice.which);
            break;
        default:
            break;
    }
}

int KeyHit(int key) {
    // Out-of-range codes answer 0 without touching any state.
    if (key < 0 || key >= kKeyCount) return 0;
    return TakeHits(g_keys[key]);
}

int KeyDown(int key) {
    if (key < 0 || key >= kKeyCount) return 0;
    return g_keys[key].down ? 1 : 0;
}

void FlushKeys() {
    // Unlike DropInputHits, this clears held states too.
    for (KeyState& k : g_keys) k = KeyState{};
}

// Drops pending key and button presses and the wheel's pending change, but keeps held keys and
// buttons and the pointer.
void DropInputHits() {
    for (KeyState& k : g_keys) k.hits = 0;
    for (KeyState& b : g_mouse.buttons) b.hits = 0;
    g_mouse.zRef = g_mouse.z;
}

void SetInputDisplay(const GraphicsContext* display) {
    // Stored, not owned; the display must stay valid while set, since motion handling and the
    // mapping functions read it.
    g_display = display;
}

// The inverse of the shown-area mapping, not clamped. With the numbers above, window (400, 300)
// gives ((400 - 160) / 1.5, 300 / 1.5) = (160, 200).
bool WindowToBuffer(int windowX, int windowY, float& bufferX, float& bufferY) {
    double x = 0, y = 0, s = 1;
    if (!ShownRect(x, y, s)) return false;
    bufferX = static_cast<float>((windowX - x) / s);
    bufferY = static_cast<float>((windowY - y) / s);
    return true;
}

bool BufferToWindow(float bufferX, float bufferY, int& windowX, int& windowY) {
    double x = 0, y = 0, s = 1;
    if (!ShownRect(x, y, s)) return false;
    // Truncates toward zero: buffer (160, 200) goes back to window (400, 300).
    windowX = static_cast<int>(x + bufferX * s);
    windowY = static_cast<int>(y + bufferY * s);
    return true;
}

int MouseX() {
    // Floors the fractional position that relative motion leaves, so 2.7 reads as 2.
    return static_cast<int>(std::floor(g_mouse.x));
}

int MouseY() {
    return static_cast<int>(std::floor(g_mouse.y));
}

int MouseZ() {
    return g_mouse.z;
}

int MouseZSpeed() {
    // With z at 5 and the reference at 2, this returns 3, and the next call returns 0 unless the
    // wheel moves.
    const int d = g_mouse.z - g_mouse.zRef;
    g_mouse.zRef = g_mouse.z;
    return d;
}

int MouseDown(int button) {
    // Button 0 and numbers above 3 read as not held.
    return ValidButton(button) && g_mouse.buttons[button].down ? 1 : 0;
}

int MouseHit(int button) {
    return ValidButton(button) ? TakeHits(g_mouse.buttons[button]) : 0;
}

void MoveMouse(int x, int y) {
    // The game position changes first, so it holds even where no warp happens.
    g_mouse.x = x;
    g_mouse.y = y;
    ClampToDisplay();
    // In relative mode the system pointer is hidden and its motion comes as deltas, so only the
    // game position moves; ShowMouse places the pointer there later.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || g_mouse.relative) return;
    if (SDL_Window* display = DisplayWindow()) {
        int wx = 0, wy = 0;
        if (BufferToWindow(float(g_mouse.x), float(g_mouse.y), wx, wy))
            SDL_WarpMouseInWindow(display, wx, wy);
    } else if (SDL_Window* focus = SDL_GetMouseFocus()) {
        SDL_WarpMouseInWindow(focus, x, y);
    }
}

void HideMouse() {
    g_mouse.hidden = true;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_ShowCursor(SDL_DISABLE);
    // Relative mode is taken only over a game display, and recorded only when SDL accepts it,
    // which it reports by returning 0.
    if (!g_mouse.relative && DisplayWindow())
        g_mouse.relative = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
}

void ShowMouse() {
    g_mouse.hidden = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (g_mouse.relative) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        g_mouse.relative = false;
        // The pointer shows where the game has had it (a closed display has no such place).
        if (DisplayWindow()) MoveMouse(MouseX(), MouseY());
    }
    SDL_ShowCursor(SDL_ENABLE);
}

void FlushMouse() {
    // The position and wheel position are kept; only the wheel's pending change is dropped,
    // through zRef.
    for (KeyState& b : g_mouse.buttons) b = KeyState{};
    g_mouse.zRef = g_mouse.z;
}

int JoyCount() {
    StartJoysticks();
    return static_cast<int>(g_joysticks.size());
}

float JoyY(int port) {
    SDL_Joystick* j = JoystickAt(port);
    if (!j || SDL_JoystickNumAxes(j) < 2) return 0;
    // Axis 1 is y. SDL axes run from -32768 to 32767, so dividing by 32767 gives about -1.00003 at
    // the top, which the clamp brings to -1.
    return std::clamp(SDL_JoystickGetAxis(j, 1) / 32767.0f, -1.0f, 1.0f);
}

int JoyDown(int button, int port) {
    SDL_Joystick* j = JoystickAt(port);
    // A missing port, or a button number outside the joystick's range, reads as 0.
    if (!j || button < 0 || button >= SDL_JoystickNumButtons(j)) return 0;
    return SDL_JoystickGetButton(j, button) ? 1 : 0;
}

void InjectKey(int key, bool down) {
    // Takes a game key code directly. Unlike the event path there is no repeat filtering, and code
    // 0 is accepted.
    if (key < 0 || key >= kKeyCount) return;
    if (down) {
        Press(g_keys[key]);
    } else {
        g_keys[key].down = false;
    }
}

void InjectMouseMove(int x, int y) {
    // The coordinates are already in display pixels, so there is no window mapping; they are
    // clamped as real motion is.
    g_mouse.x = x;
    g_mouse.y = y;
    ClampToDisplay();
}

void InjectWheel(int notches) {
    // Added as given, with no flip handling.
    g_mouse.z += notches;
}

void InjectMouseButton(int button, bool down) {
    // Uses the game numbering (1 left, 2 right, 3 middle), not SDL's.
    if (!ValidButton(button)) return;
    if (down) {
        Press(g_mouse.buttons[button]);
    } else {
        g_mouse.buttons[button].down = false;
    }
}
