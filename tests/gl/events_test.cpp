// The event pump and queue through a real SDL display: quit requests, close boxes, timer ticks,
// the GUI hook, joysticks, and the pointer in back-buffer pixels of a scaled display.
#include "platform/events.h"

#include <signal.h>

#include <functional>
#include <thread>

#include "platform/events_internal.h"
#include "platform/gl_internal.h"
#include "platform/gui.h"
#include "platform/gui_test_driver.h"
#include "platform/input.h"
#include "tests/support/gl_fixture.h"

namespace {

class EventTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        InitEvents();
        PumpSystemEvents();
        FlushEvents();
        FlushKeys();
        FlushMouse();
    }
    void TearDown() override {
        SetGuiEventFilter(nullptr);
        ShowMouse();
        FlushEvents();
        FlushKeys();
    }

    // Every event now waiting, as (id, source) pairs.
    static std::vector<std::pair<int, void*>> Drain() {
        std::vector<std::pair<int, void*>> got;
        while (int id = PollEvent()) got.emplace_back(id, EventSource());
        return got;
    }

    static void PushMotion(SDL_Window* window, int x, int y, int xrel = 0, int yrel = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = xrel;
        e.motion.yrel = yrel;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    static bool HandlerInstalled(int sig) {
        struct sigaction sa {};
        sigaction(sig, nullptr, &sa);
        return sa.sa_handler != SIG_DFL && sa.sa_handler != SIG_IGN;
    }
};

TEST_F(EventTest, QuitRequestsBecomeOneAppTerminate) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(WaitEvent(), AppTerminate);
    EXPECT_EQ(EventSource(), nullptr);
    EXPECT_EQ(PollEvent(), 0);

    // SIGTERM, SIGINT and SIGHUP reach the game the same way, a quit request from the moment
    // the signal comes, and requests that pile up make one event.
    if (!HandlerInstalled(SIGTERM) || !HandlerInstalled(SIGINT) || !HandlerInstalled(SIGHUP))
        GTEST_SKIP() << "the quit signals' handlers are not installed";
    raise(SIGTERM);
    EXPECT_TRUE(QuitRequested());
    PumpSystemEvents();
    raise(SIGINT);
    raise(SIGHUP);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(Drain(), (std::vector<std::pair<int, void*>>{{AppTerminate, nullptr}}));
    EXPECT_FALSE(QuitRequested());
}

TEST_F(EventTest, TheCloseBoxPostsWindowCloseAndLeavesTheWindowOpen) {
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr);
    for (SDL_Window* w : {other, GameDisplay()->window}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        e.window.windowID = SDL_GetWindowID(w);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // The game display's close names its context; other windows name themselves.
    const std::vector<std::pair<int, void*>> want = {{WindowClose, other},
                                                     {WindowClose, GameDisplay()}};
    EXPECT_EQ(Drain(), want);
    EXPECT_NE(GameDisplay(), nullptr);
    SDL_DestroyWindow(other);
    PumpSystemEvents();
    EXPECT_EQ(PollEvent(), 0);  // destroying a window is no quit request
}

// A screen change drops what the last screen left, in the queue and still in SDL's, but a quit
// request; a close of the game display or of a window made a quit window is one, whether the
// window is still open or has gone since, and a dialog's close is none. Key and button presses
// and wheel turns go too, while what is held stays held and the wheel's position stays; a timer
// whose tick was dropped ticks again.
TEST_F(EventTest, AScreenChangeDropsAllButAQuitRequest) {
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr);
    const auto push = [](Uint32 type, SDL_Window* closed = nullptr) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) {
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            e.window.windowID = SDL_GetWindowID(closed);
        } else if (type == SDL_KEYDOWN) {
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_h;
            e.key.keysym.scancode = SDL_SCANCODE_H;
        } else if (type == SDL_MOUSEBUTTONDOWN) {
            e.button.state = SDL_PRESSED;
            e.button.button = SDL_BUTTON_LEFT;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };
    // A window of the GUI layer with its close behind a click, taken in or still in SDL's queue
    // as the window is freed and the screen's gadgets are given back.
    const auto closeAndFree = [&](bool quits, bool takenIn) {
        Gadget* w = CreateWindow("window", 0, 0, 64, 64, nullptr, WINDOW_HIDDEN);
        ASSERT_NE(w, nullptr);
        if (quits) SetQuitWindow(w);
        PostEvent(GadgetAction, this, 1);
        push(SDL_WINDOWEVENT, guitest::SdlWindow(w));
        if (takenIn) PumpSystemEvents();
        FreeGadget(w);
        ReleaseFreedGadgets();
    };
    struct Case {
        const char* what;
        std::function<void()> leave;
        bool quits;
    };
    const Case cases[] = {
        {"a gadget action and another window's close",
         [&] {
             PostEvent(GadgetAction, this, 1);
             push(SDL_WINDOWEVENT, other);
         },
         false},
        {"a quit request behind the game display's close",
         [&] {
             push(SDL_WINDOWEVENT, GameDisplay()->window);
             push(SDL_QUIT);
         },
         true},
        {"the game display's close behind a gadget action",
         [&] {
             PostEvent(GadgetAction, this, 1);
             push(SDL_WINDOWEVENT, GameDisplay()->window);
         },
         true},
        {"the game display's close taken in, then the display closed",
         [&] {
             push(SDL_WINDOWEVENT, GameDisplay()->window);
             PumpSystemEvents();
             EndGraphics();
         },
         true},
        {"the game display's close still in SDL's queue as the display closes",
         [&] {
             push(SDL_WINDOWEVENT, GameDisplay()->window);
             EndGraphics();
         },
         true},
        {"a dialog's close taken in, then the dialog freed", [&] { closeAndFree(false, true); },
         false},
        {"a quit window's close taken in, then the window freed", [&] { closeAndFree(true, true); },
         true},
        {"a quit window's close still in SDL's queue as the window is freed",
         [&] { closeAndFree(true, false); }, true},
    };
    Timer* timer = CreateTimer(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!GameDisplay()) {
            ASSERT_NE(Graphics(kW, kH, 32, 60, 2), nullptr);
        }
        SDL_Delay(110);
        PumpSystemEvents();  // a tick waits
        InjectKey(KEY_G, true);
        push(SDL_KEYDOWN);
        push(SDL_MOUSEBUTTONDOWN);
        const int wheel = MouseZ() + 2;
        InjectWheel(2);
        c.leave();
        DropLeftoverEvents();
        using Events = std::vector<std::pair<int, void*>>;
        EXPECT_EQ(Drain(), (c.quits ? Events{{AppTerminate, nullptr}} : Events{}));
        EXPECT_EQ(KeyHit(KEY_G) + KeyHit(KEY_H) + MouseHit(1), 0);
        EXPECT_EQ(KeyDown(KEY_G) + KeyDown(KEY_H) + MouseDown(1), 3);
        EXPECT_EQ(MouseZSpeed(), 0);
        EXPECT_EQ(MouseZ(), wheel);
        InjectKey(KEY_G, false);
        InjectKey(KEY_H, false);
        InjectMouseButton(1, false);
    }
    SDL_Delay(100);
    EXPECT_EQ(Drain(), (std::vector<std::pair<int, void*>>{{TimerTick, timer}}));
    StopTimer(timer);
    SDL_DestroyWindow(other);
}

TEST_F(EventTest, TimerTicksArriveOnTheMainThreadInOrder) {
    const auto mainThread = std::this_thread::get_id();
    Timer* timer = CreateTimer(100);
    ASSERT_NE(timer, nullptr);
    const int32_t start = SDL_GetTicks();
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(WaitEvent(), TimerTick);
        EXPECT_EQ(EventSource(), timer);
        EXPECT_EQ(EventData(), i);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    }
    EXPECT_GE(int32_t(SDL_GetTicks()) - start, 40);  // no tick before its time
    EXPECT_EQ(TimerTicks(timer), 5);
    StopTimer(timer);
    EXPECT_EQ(CreateTimer(0), nullptr);
}

TEST_F(EventTest, ASlowConsumerFindsOneTickPerTimer) {
    Timer* fast = CreateTimer(200);
    Timer* slow = CreateTimer(50);
    SDL_Delay(120);  // many periods of the fast timer, several of the slow one
    PumpSystemEvents();
    SDL_Delay(60);
    PumpSystemEvents();
    auto got = Drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(TimerTick, static_cast<void*>(fast)));
    EXPECT_EQ(got[1], std::make_pair(TimerTick, static_cast<void*>(slow)));
    EXPECT_EQ(TimerTicks(fast), 1);

    // Once taken, the next tick can wait again; stopping a timer takes its tick away.
    SDL_Delay(30);
    PumpSystemEvents();
    StopTimer(fast);
    for (auto [id, source] : Drain()) EXPECT_NE(source, static_cast<void*>(fast));
    StopTimer(slow);
    SDL_Delay(30);
    EXPECT_EQ(PollEvent(), 0);
}

bool g_swallow_keys = false;
int g_seen_by_filter = 0;
int g_slider = 0;

// Stands in for the GUI layer: it sees events first and posts gadget actions.
bool TestFilter(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN) return false;
    ++g_seen_by_filter;
    PostEventCoalesced(GadgetAction, &g_slider, g_seen_by_filter);
    return g_swallow_keys;
}

TEST_F(EventTest, TheGuiFilterSeesEventsFirstAndCanConsumeThem) {
    SetGuiEventFilter(TestFilter);
    g_seen_by_filter = 0;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;

    g_swallow_keys = true;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(SDL_PushEvent(&key), 1);
    PostEvent(GadgetPaint, this, 0);
    PumpSystemEvents();
    EXPECT_EQ(g_seen_by_filter, 3);
    EXPECT_EQ(KeyHit(KEY_ENTER), 0);  // consumed: the polled input never saw it

    // The dragged-slider case: three actions of one source leave one, with the newest data,
    // after the paint that was posted before them.
    ASSERT_EQ(PollEvent(), GadgetPaint);
    EXPECT_EQ(EventSource(), this);
    ASSERT_EQ(PollEvent(), GadgetAction);
    EXPECT_EQ(EventSource(), &g_slider);
    EXPECT_EQ(EventData(), 3);
    EXPECT_EQ(PollEvent(), 0);
    EXPECT_EQ(EventID(), 0);

    g_swallow_keys = false;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    PumpSystemEvents();
    EXPECT_EQ(KeyHit(KEY_ENTER), 1);
}

TEST_F(EventTest, MousePositionIsInBackBufferPixelsOfTheScaledDisplay) {
    SDL_Window* window = GameDisplay()->window;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    ASSERT_GT(ww, kW * 2) << "the display should be scaled up to the desktop";

    // The middle of each buffer pixel, placed in the window, reads back as that pixel.
    for (auto [bx, by] : {std::pair{0, 0}, {100, 50}, {kW - 1, kH - 1}, {7, 233}}) {
        int wx = 0, wy = 0;
        ASSERT_TRUE(BufferToWindow(bx + 0.5f, by + 0.5f, wx, wy));
        PushMotion(window, wx, wy);
        PumpSystemEvents();
        EXPECT_EQ(MouseX(), bx) << wx;
        EXPECT_EQ(MouseY(), by) << wy;
    }
    // In the bars beside the picture and at the window's bottom edge: held inside the buffer.
    PushMotion(window, 0, wh - 1);
    PumpSystemEvents();
    EXPECT_EQ(MouseX(), 0);
    EXPECT_EQ(MouseY(), kH - 1);

    // Hidden over the display the mouse moves by its deltas, scaled to buffer pixels.
    MoveMouse(160, 120);
    EXPECT_EQ(MouseY(), 120);
    HideMouse();
    if (!SDL_GetRelativeMouseMode()) GTEST_SKIP() << "no relative mouse mode";
    // Entering relative mode can warp the pointer; let the window system's motion settle.
    for (int i = 0; i < 10; ++i) {
        SDL_Delay(10);
        PumpSystemEvents();
    }
    MoveMouse(160, 120);
    int wx0 = 0, wy0 = 0, wx1 = 0, wy1 = 0;
    BufferToWindow(0, 0, wx0, wy0);
    BufferToWindow(20, 40, wx1, wy1);
    PushMotion(window, 0, 0, wx1 - wx0, -(wy1 - wy0));
    PumpSystemEvents();
    EXPECT_EQ(MouseX(), 180);
    EXPECT_EQ(MouseY(), 80);
    MoveMouse(10, 20);
    EXPECT_EQ(MouseX(), 10);
    EXPECT_EQ(MouseY(), 20);
    ShowMouse();
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(MouseY(), 20);
}

// Pumps until the condition holds, for at most about a second; true when it came to hold.
template <typename Cond>
bool PumpUntil(Cond cond) {
    for (int i = 0; i < 200; ++i) {
        PumpSystemEvents();
        if (cond()) return true;
        SDL_Delay(5);
    }
    return false;
}

TEST_F(EventTest, JoysticksArePickedUpAndDroppedAsTheyArePlugged) {
    const int before = JoyCount();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 9, 0);
    if (index < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    ASSERT_TRUE(PumpUntil([&] { return JoyCount() == before + 1; }));
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);

    SDL_JoystickSetVirtualAxis(stick, 1, -32768);
    SDL_JoystickSetVirtualButton(stick, 5, SDL_PRESSED);
    // The virtual stick's state reaches the pump asynchronously; wait for it, bounded.
    PumpUntil([&] { return JoyY(before) < -0.99f && JoyDown(5, before); });
    EXPECT_FLOAT_EQ(JoyY(before), -1.0f);
    EXPECT_EQ(JoyDown(5, before), 1);
    EXPECT_EQ(JoyDown(6, before), 0);
    EXPECT_EQ(JoyDown(9, before), 0);  // no such button
    SDL_JoystickSetVirtualAxis(stick, 1, 16384);
    PumpUntil([&] { return JoyY(before) > 0.4f; });
    EXPECT_NEAR(JoyY(before), 0.5f, 0.001f);

    SDL_JoystickDetachVirtual(index);
    PumpUntil([&] { return JoyCount() == before; });
    EXPECT_EQ(JoyCount(), before);
    EXPECT_EQ(JoyY(before), 0.0f);
    EXPECT_EQ(JoyDown(5, before), 0);
}

}  // namespace
