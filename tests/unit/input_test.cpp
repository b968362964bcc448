// Polled input: key hit counts and held states, the SDL key table, mouse buttons, the wheel,
// and the test injection.
#include "platform/input.h"

#include <gtest/gtest.h>

#include "platform/events_internal.h"

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    return e;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event WheelEvent(int y, bool flipped) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        FlushKeys();
        FlushMouse();
        MouseZSpeed();
    }
    void TearDown() override {
        FlushKeys();
        FlushMouse();
    }
};

TEST_F(InputTest, HitCountsPressesSinceTheLastQueryAndAutoRepeatIsNoPress) {
    const SDL_Event down = KeyEvent(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    const SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT, true);
    const SDL_Event up = KeyEvent(SDL_KEYUP, SDLK_RIGHT, SDL_SCANCODE_RIGHT);

    HandleInputEvent(down);
    HandleInputEvent(repeat);
    HandleInputEvent(repeat);
    HandleInputEvent(up);
    HandleInputEvent(down);
    EXPECT_EQ(KeyDown(KEY_RIGHT), 1);
    EXPECT_EQ(KeyHit(KEY_RIGHT), 2);   // two presses, the repeats not counted
    EXPECT_EQ(KeyHit(KEY_RIGHT), 0);   // the query used them up
    EXPECT_EQ(KeyDown(KEY_RIGHT), 1);  // the held state outlasts the query
    EXPECT_EQ(KeyHit(KEY_LEFT), 0);    // other keys untouched

    HandleInputEvent(up);
    EXPECT_EQ(KeyDown(KEY_RIGHT), 0);
    EXPECT_EQ(KeyHit(KEY_RIGHT), 0);

    // A press and release between two queries still counts as a hit.
    HandleInputEvent(down);
    HandleInputEvent(up);
    EXPECT_EQ(KeyDown(KEY_RIGHT), 0);
    EXPECT_EQ(KeyHit(KEY_RIGHT), 1);
}

TEST_F(InputTest, FlushKeysForgetsHitsAndHeldKeysUntilTheyArePressedAgain) {
    const SDL_Event space = KeyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
    HandleInputEvent(space);
    HandleInputEvent(KeyEvent(SDL_KEYDOWN, SDLK_p, SDL_SCANCODE_P));
    InjectKey(KEY_Z, true);
    FlushKeys();
    for (int key : {int(KEY_SPACE), int(KEY_P), int(KEY_Z)}) {
        EXPECT_EQ(KeyDown(key), 0) << key;
        EXPECT_EQ(KeyHit(key), 0) << key;
    }
    // Still physically held: the auto-repeat does not make it held again...
    HandleInputEvent(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE, true));
    EXPECT_EQ(KeyDown(KEY_SPACE), 0);
    // ...a new press does.
    HandleInputEvent(KeyEvent(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE));
    HandleInputEvent(space);
    EXPECT_EQ(KeyDown(KEY_SPACE), 1);
    EXPECT_EQ(KeyHit(KEY_SPACE), 1);
}

TEST_F(InputTest, SdlKeysMapToTheGameKeyNumbers) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode sc;
        int key;
    };
    const Case cases[] = {
        // Flight and menus.
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_b, SDL_SCANCODE_B, 66},
        {SDLK_c, SDL_SCANCODE_C, 67},
        {SDLK_d, SDL_SCANCODE_D, 68},
        {SDLK_f, SDL_SCANCODE_F, 70},
        {SDLK_g, SDL_SCANCODE_G, 71},
        {SDLK_h, SDL_SCANCODE_H, 72},
        {SDLK_m, SDL_SCANCODE_M, 77},
        {SDLK_n, SDL_SCANCODE_N, 78},
        {SDLK_o, SDL_SCANCODE_O, 79},
        {SDLK_p, SDL_SCANCODE_P, 80},
        {SDLK_q, SDL_SCANCODE_Q, 81},
        {SDLK_r, SDL_SCANCODE_R, 82},
        {SDLK_t, SDL_SCANCODE_T, 84},
        {SDLK_u, SDL_SCANCODE_U, 85},
        {SDLK_v, SDL_SCANCODE_V, 86},
        {SDLK_w, SDL_SCANCODE_W, 87},
        {SDLK_z, SDL_SCANCODE_Z, 90},
        {SDLK_a, SDL_SCANCODE_A, 65},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_INSERT, SDL_SCANCODE_KP_0, 96},  // numpad 0 with Num Lock off
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        // Digits and the rest of the keyboard.
        {SDLK_0, SDL_SCANCODE_0, 48},
        {SDLK_9, SDL_SCANCODE_9, 57},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
        // A layout that moves letters goes by the symbol: the German Z sits where Y is.
        {SDLK_z, SDL_SCANCODE_Y, 90},
        // A layout whose letter keys give no Latin letter goes by the key's place.
        {SDL_Keycode(0x0444), SDL_SCANCODE_A, 65},
        {SDL_Keycode(0x0444), SDL_SCANCODE_1, 49},
        // Keys without a game number.
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.sc));
        EXPECT_EQ(GameKeyFromSDL(c.sym, c.sc), c.key);
    }

    // And through the event path: the game number is what KeyHit and KeyDown answer to.
    HandleInputEvent(KeyEvent(SDL_KEYDOWN, SDLK_INSERT, SDL_SCANCODE_KP_0));
    EXPECT_EQ(KeyDown(KEY_NUM0), 1);
    EXPECT_EQ(KeyHit(KEY_NUM0), 1);
    EXPECT_EQ(KeyDown(KEY_INSERT), 0);
}

TEST_F(InputTest, MouseButtonsCountPressesAndFlushMouseForgetsThem) {
    // SDL numbers the middle button 2 and the right one 3; the game has them the other way.
    HandleInputEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    HandleInputEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    HandleInputEvent(ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    HandleInputEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    EXPECT_EQ(MouseDown(1), 1);
    EXPECT_EQ(MouseDown(2), 1);
    EXPECT_EQ(MouseDown(3), 0);
    EXPECT_EQ(MouseHit(1), 2);
    EXPECT_EQ(MouseHit(1), 0);
    EXPECT_EQ(MouseHit(2), 1);

    HandleInputEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE));
    EXPECT_EQ(MouseDown(3), 1);
    FlushMouse();
    EXPECT_EQ(MouseDown(1), 0);
    EXPECT_EQ(MouseDown(3), 0);
    EXPECT_EQ(MouseHit(3), 0);

    // Buttons outside 1..3 read as never pressed.
    EXPECT_EQ(MouseDown(0), 0);
    EXPECT_EQ(MouseHit(4), 0);
}

TEST_F(InputTest, TheWheelAccumulatesAndItsSpeedIsTheChangeSinceLastAsked) {
    const int z0 = MouseZ();
    HandleInputEvent(WheelEvent(2, false));
    HandleInputEvent(WheelEvent(1, false));
    HandleInputEvent(WheelEvent(1, true));  // "natural" scrolling reports the opposite sign
    EXPECT_EQ(MouseZ(), z0 + 2);
    EXPECT_EQ(MouseZSpeed(), 2);
    EXPECT_EQ(MouseZSpeed(), 0);

    HandleInputEvent(WheelEvent(-5, false));
    EXPECT_EQ(MouseZ(), z0 - 3);
    // FlushMouse drops the pending change but not the position.
    FlushMouse();
    EXPECT_EQ(MouseZSpeed(), 0);
    EXPECT_EQ(MouseZ(), z0 - 3);
}

TEST_F(InputTest, InjectionActsLikeTheDevice) {
    InjectKey(KEY_U, true);
    InjectKey(KEY_U, false);
    InjectKey(KEY_U, true);
    EXPECT_EQ(KeyDown(KEY_U), 1);
    EXPECT_EQ(KeyHit(KEY_U), 2);
    InjectKey(KEY_U, false);
    EXPECT_EQ(KeyDown(KEY_U), 0);

    InjectMouseMove(123, 45);  // no display open: plain pixels
    EXPECT_EQ(MouseX(), 123);
    EXPECT_EQ(MouseY(), 45);

    const int z0 = MouseZ();
    InjectWheel(3);
    InjectWheel(-1);
    EXPECT_EQ(MouseZ(), z0 + 2);
    EXPECT_EQ(MouseZSpeed(), 2);

    InjectMouseButton(1, true);
    EXPECT_EQ(MouseDown(1), 1);
    EXPECT_EQ(MouseHit(1), 1);
    InjectMouseButton(1, false);
    EXPECT_EQ(MouseDown(1), 0);

    // Codes outside the table are ignored rather than written out of bounds.
    InjectKey(-1, true);
    InjectKey(kKeyCount, true);
    InjectMouseButton(7, true);
    EXPECT_EQ(KeyHit(-1), 0);
    EXPECT_EQ(KeyDown(kKeyCount), 0);
    EXPECT_EQ(MouseHit(7), 0);
}

}  // namespace
