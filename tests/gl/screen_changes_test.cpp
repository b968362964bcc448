// Hundreds of screen changes in a row, from the title screen to the controls dialog and back,
// while the title's timer runs and clicks and keys come from another thread, as the system
// hands in input. Most rounds run while the display server serves the game's own connection
// alone, the worst order in which a busy server may take requests; the program must come
// through them all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "frontend/screen_table.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/events.h"
#include "platform/gui.h"
#include "platform/gui_test_driver.h"
#include "tests/support/game_pictures.h"

namespace {

constexpr int kRounds = 100;
constexpr int kHeldRounds = 20;  // then the server serves every connection again
int g_rounds = 0;
bool g_held = false;
// The window last acted on, by its SDL id: a new window may be made where a freed one was.
Uint32 g_acted = 0;

std::mutex g_mutex;
std::vector<SDL_Event> g_mail;

// Takes the mouse and key events that the driver has just pushed back off SDL's queue, for
// the input thread to hand in.
void Mail() {
    SDL_Event e[8];
    const int n = SDL_PeepEvents(e, 8, SDL_GETEVENT, SDL_KEYDOWN, SDL_MOUSEBUTTONUP);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_mail.assign(e, e + std::max(n, 0));
}

// The input thread: one mailed event per tick, so that a press and its release come apart,
// as from a hand; between them an event that nobody reads, as from a moving mouse.
Uint32 Input(Uint32 interval, void*) {
    static const Uint32 stray = SDL_RegisterEvents(1);
    SDL_Event e{};
    e.type = stray;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_mail.empty()) {
            e = g_mail.front();
            g_mail.erase(g_mail.begin());
        }
    }
    SDL_PushEvent(&e);
    return interval;
}

// The player: Controls on the title screen, Return (OK) in the dialog; once per window, and a
// quit request on the title screen after the last round.
void Player(Gadget* window) {
    const Uint32 id = SDL_GetWindowID(guitest::SdlWindow(window));
    if (id == g_acted) return;
    if (Gadget* controls = guitest::Find(window, "Controls")) {
        g_acted = id;
        if (g_rounds == 0) g_held = guitest::HoldServer(true);
        if (g_rounds == kHeldRounds) guitest::HoldServer(false);
        if (g_rounds == kRounds) {
            PostEvent(AppTerminate);
            return;
        }
        guitest::Click(controls);
        Mail();
    } else if (guitest::Find(window, "Defaults")) {
        g_acted = id;
        ++g_rounds;
        guitest::PressKey(window, SDLK_RETURN);
        Mail();
    }
}

}  // namespace

TEST(ScreenChanges, HundredsOfChangesWithTheTimerRunningAndInputArriving) {
    LoadGamePicturesOnce();
    SettingsDefaults();
    Count = 1;  // the plane pictures count as built
    FlushEvents();
    guitest::OnWindowComposed(&Player);
    const SDL_TimerID input = SDL_AddTimer(3, &Input, nullptr);
    ASSERT_NE(input, 0) << SDL_GetError();
    // A timer of the game's own keeps every wait short, on the dialog too.
    Timer* ticks = CreateTimer(50);

    Screen screen = Screen::Title;
    int changes = 0;
    while (screen == Screen::Title || screen == Screen::Adjustments) {
        screen = RunFrontEndScreen(screen);
        ++changes;
    }
    guitest::HoldServer(false);
    StopTimer(ticks);
    SDL_RemoveTimer(input);
    guitest::OnWindowComposed(nullptr);
    guitest::Pump();
    FlushEvents();

    EXPECT_TRUE(g_held) << "the test needs an X display";
    EXPECT_EQ(screen, Screen::Finish);
    EXPECT_EQ(g_rounds, kRounds);
    EXPECT_EQ(changes, 2 * kRounds + 1);
    EXPECT_TRUE(guitest::Windows().empty());
}
