// The save prompt and the minimum-width message, driven through their own event loops from
// the compose hook: their windows, what each answer writes, the pause, and a failed save.
#include "frontend/save_prompt.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "frontend/preferences.h"
#include "frontend/screen_table.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/gui.h"
#include "platform/gui_test_driver.h"
#include "platform/pixmap.h"
#include "tests/support/compose_hook.h"

namespace fs = std::filesystem;

namespace {

using Rgb = std::array<int, 3>;

// Runs act once, on the first compose of a window.
void ActOnFirstCompose(std::function<void(Gadget*)> act) {
    // The flag lives in shared storage that the lambda copies by value, so it outlives this
    // function and every copy of the hook sees the same flag.
    auto done = std::make_shared<bool>(false);
    g_onCompose = [done, act](Gadget* w) {
        // Every compose after the first, of this window or any later one, passes through
        // untouched, so act runs exactly once until g_onCompose is replaced.
        if (*done) return;
        *done = true;
        act(w);
    };
}

void ExpectRect(Gadget* g, guitest::Rect want) {
    // ASSERT_NE here returns only from this helper, so a missing gadget fails the test while the
    // caller goes on; callers check for null themselves before using the gadget.
    ASSERT_NE(g, nullptr);
    const guitest::Rect r = guitest::ClientRect(g);
    EXPECT_EQ(r.x, want.x);
    EXPECT_EQ(r.y, want.y);
    EXPECT_EQ(r.w, want.w);
    EXPECT_EQ(r.h, want.h);
}

int CountColour(Gadget* window, guitest::Rect r, Rgb colour) {
    // Captures the window's pixels and frees them through FreePixmap when the pointer goes out of
    // scope.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(guitest::WindowPixels(window), FreePixmap);
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Pixels are 4 bytes each; only the first three are compared, so the fourth byte never
            // affects the count.
            const uint8_t* c = p->Row(y) + x * 4;
            n += Rgb{c[0], c[1], c[2]} == colour;
        }
    return n;
}

// Return pressed in a window some time later, from SDL's timer thread.
Uint32 PressReturn(Uint32, void* windowId) {
    // A key-down and then a key-up for the same window, so the prompt sees a whole press;
    // SDL_PushEvent may be called from the timer thread.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        // The window id travels through the timer's void* argument and is cast back through
        // uintptr_t.
        e.key.windowID = static_cast<Uint32>(reinterpret_cast<uintptr_t>(windowId));
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_RETURN;
        e.key.keysym.scancode = SDL_SCANCODE_RETURN;
        SDL_PushEvent(&e);
    }
    // A timer callback that returns 0 is not rescheduled, so Return is pressed once.
    return 0;
}
// Events that are not the screen's own, then Return after 60 ms.
void ForeignEventsThenReturn(Gadget* w) {
    // Events with no window, or with this window but of kinds the screen does not answer; its loop
    // must pass over all of them and keep waiting.
    PostEvent(GadgetAction, nullptr, 0);
    PostEvent(GadgetAction, w, 0);
    PostEvent(GadgetPaint, w, 0);
    PostEvent(TimerTick, nullptr, 1);
    PostEvent(GadgetSelect, nullptr, 0);
    const uintptr_t id = SDL_GetWindowID(guitest::SdlWindow(w));
    // Sixty milliseconds later the timer thread sends Return, the only event here that should end
    // the loop.
    SDL_AddTimer(60, &PressReturn, reinterpret_cast<void*>(id));
}

class SavePrompt : public ComposeHookTest {
protected:
    void SetUp() override {
        ComposeHookTest::SetUp();
        // mkdtemp fills in the XXXXXX in place, so the name must be a writable array.
        char name[] = "/tmp/zk-save-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root_ = name;
        // Points XDG_CONFIG_HOME at the fresh directory, so InitZKprefs builds Path under it, as
        // the next line checks.
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        InitZKprefs();  // the directory and the three empty candidates
        ASSERT_EQ(Path, root_.string() + "/Brimlode/");
        SettingsDefaults();
    }
    void TearDown() override {
        // Releases the test clock in case a test ended while holding it, then removes the
        // directory with every file the prompt wrote.
        ReleaseTestClock();
        unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(root_);
        SettingsDefaults();
        ComposeHookTest::TearDown();
    }
    std::string Contents(const char* file) const {
        // A missing or unreadable file gives an empty string, the same as an empty file.
        std::ifstream in(Path + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

TEST_F(SavePrompt, WindowAndGadgetsStandWhereTheirTableSays) {
    ActOnFirstCompose([](Gadget* w) {
        EXPECT_EQ(GadgetText(w), "");
        EXPECT_EQ(GadgetWidth(w), 400);
        EXPECT_EQ(GadgetHeight(w), 200);
        // Centred horizontally, within 1 px to allow for integer halving of an odd width.
        EXPECT_NEAR(GadgetX(w), (GadgetWidth(Desktop()) - 400) / 2, 1);
        EXPECT_EQ(guitest::KeyWindow(), w);
        GuiFont* bold20 = LookupGuiFont(GUIFONT_SANSSERIF, 20, GUIFONT_BOLD);
        GuiFont* bold14 = LookupGuiFont(GUIFONT_SANSSERIF, 14, GUIFONT_BOLD);
        struct Want {
            const char* text;
            guitest::Rect rect;
            GuiFont* font;
        } gadgets[] = {
            {"ZERKAVO 2 SAVE ?", {30, 20, 340, 30}, bold20},
            {"Design, Settings & HI Score", {3, 70, 388, 30}, bold20},
            {"NO", {150, 136, 100, 30}, bold14},
            {"YES", {270, 136, 100, 30}, bold14},
        };
        for (const Want& g : gadgets) {
            SCOPED_TRACE(g.text);
            Gadget* gadget = guitest::Find(w, g.text);
            ExpectRect(gadget, g.rect);
            if (gadget) {
                EXPECT_EQ(GadgetFont(gadget), g.font);
            }
        }
        // The subject line is drawn in exactly this red, with more than 30 such pixels, while the
        // heading above it has none.
        EXPECT_GT(CountColour(w, {3, 70, 388, 30}, {180, 20, 20}), 30);  // the red subject
        EXPECT_EQ(CountColour(w, {30, 20, 340, 30}, {180, 20, 20}), 0);
        // Answering NO ends the prompt's loop, so SaveWind returns.
        guitest::Click(guitest::Find(w, "NO"));
    });
    EXPECT_EQ(SaveWind(), Screen::Finish);
}

TEST_F(SavePrompt, OnlyYesWritesThePreferencesAndOnlyAnAnswerPauses) {
    struct Case {
        const char* what;
        std::function<void(Gadget*)> act;
        bool written;
        int pause;
    } cases[] = {
        {"YES", [](Gadget* w) { guitest::Click(guitest::Find(w, "YES")); }, true, 200},
        {"Return", [](Gadget* w) { guitest::PressKey(w, SDLK_RETURN); }, true, 200},
        {"NO", [](Gadget* w) { guitest::Click(guitest::Find(w, "NO")); }, false, 200},
        {"close box", [](Gadget* w) { guitest::CloseBox(w); }, false, 0},
        {"Ctrl+Q", [](Gadget* w) { guitest::PressKey(w, SDLK_q, KMOD_LCTRL); }, false, 0},
        {"other events, then Return", &ForeignEventsThenReturn, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the candidate before each case, so a 46-byte file can only come from this case's
        // answer.
        std::ofstream(Path + "ZKPrefs1B", std::ios::trunc).close();
        // The prompt must close the display that was left open, as the GameDisplay check below
        // shows.
        ASSERT_NE(Graphics(640, 480, 32, 60, 2), nullptr);  // a display left open
        // A fixed clock makes the pause measurable: YES, Return and NO move it on by 200 ms, while
        // the close box and Ctrl+Q leave it at 1000.
        SetTestClock(1000);
        ActOnFirstCompose(c.act);
        EXPECT_EQ(SaveWind(), Screen::Finish);
        EXPECT_EQ(MilliSecs(), 1000 + c.pause);
        ReleaseTestClock();
        EXPECT_TRUE(guitest::Windows().empty());
        EXPECT_EQ(GameDisplay(), nullptr);
        const std::string saved = Contents("ZKPrefs1B");
        if (c.written) {
            EXPECT_EQ(saved.size(), 46u);
            EXPECT_EQ(saved.substr(0, 6), "[ZRKV]");
        } else {
            EXPECT_EQ(saved, "");
        }
        // Only ZKPrefs1B is written; the other candidates stay empty whatever the answer.
        EXPECT_EQ(Contents("ZKPrefs1A"), "");
        EXPECT_EQ(Contents("ZKPrefs2A"), "");
    }
}

TEST_F(SavePrompt, AFailedSaveSaysSoAndWaitsForAnotherAnswer) {
    const std::string good = Path;
    // A subdirectory that does not exist, with a trailing separator so file names append to it the
    // way they do to the real Path.
    Path = (root_ / "missing" / "").string();  // nothing can be written there
    Gadget* heading = nullptr;
    int step = 0;
    // Step 0 clicks YES into the failing path; step 1 waits for a compose in which the same
    // heading gadget shows the failure text, then restores Path and answers YES again.
    g_onCompose = [&](Gadget* w) {
        if (step == 0) {
            heading = guitest::Find(w, "ZERKAVO 2 SAVE ?");
            ASSERT_NE(heading, nullptr);
            guitest::Click(guitest::Find(w, "YES"));
            step = 1;
        } else if (step == 1 && GadgetText(heading) == kSaveFailedHeading) {
            EXPECT_EQ(guitest::LabelLines(heading).size(), 1u);  // it fits the heading
            EXPECT_EQ(MilliSecs(), 1000);                        // no pause after a failure
            Path = good;
            guitest::Click(guitest::Find(w, "YES"));  // again, now with somewhere to write
            step = 2;
        }
    };
    SetTestClock(1000);
    EXPECT_EQ(SaveWind(), Screen::Finish);
    EXPECT_EQ(step, 2);
    // The 200 ms pause comes only from the second, successful save.
    EXPECT_EQ(MilliSecs(), 1200);
    EXPECT_EQ(Contents("ZKPrefs1B").size(), 46u);
    // A failed save does not create the missing directory.
    EXPECT_FALSE(fs::exists(root_ / "missing"));
}

TEST_F(SavePrompt, TheDispatcherRunsIt) {
    ActOnFirstCompose([](Gadget* w) { guitest::CloseBox(w); });
    // The dispatcher leads Screen::SavePrompt to the same prompt; closing it writes nothing.
    EXPECT_EQ(RunFrontEndScreen(Screen::SavePrompt), Screen::Finish);
    EXPECT_EQ(Contents("ZKPrefs1B"), "");
}

using ScreenWidthWindowTest = ComposeHookTest;

TEST_F(ScreenWidthWindowTest, ShowsTheMessageAndReturnsOnEveryWayOut) {
    struct Case {
        const char* what;
        std::function<void(Gadget*)> act;
        bool waits;  // returns only after the Return sent 60 ms later
    } cases[] = {
        {"OK", [](Gadget* w) { guitest::Click(guitest::Find(w, "OK")); }, false},
        {"Return", [](Gadget* w) { guitest::PressKey(w, SDLK_RETURN); }, false},
        {"close box", [](Gadget* w) { guitest::CloseBox(w); }, false},
        {"Ctrl+Q", [](Gadget* w) { guitest::PressKey(w, SDLK_q, KMOD_LCTRL); }, false},
        {"other events, then Return", &ForeignEventsThenReturn, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // c is captured by reference; this is valid because ScreenWidthWindow returns before the
        // loop moves to the next case.
        ActOnFirstCompose([&c](Gadget* w) {
            EXPECT_EQ(GadgetText(w), "");
            EXPECT_EQ(GadgetWidth(w), 400);
            EXPECT_EQ(GadgetHeight(w), 150);
            // Exactly centred: 400 / 2 = 200 and 150 / 2 = 75.
            EXPECT_EQ(GadgetX(w), GadgetWidth(Desktop()) / 2 - 200);
            EXPECT_EQ(GadgetY(w), GadgetHeight(Desktop()) / 2 - 75);
            EXPECT_EQ(guitest::KeyWindow(), w);
            Gadget* label =
                guitest::Find(w, "Zerkavo requires a Minimum Screen Width of 1000 pixels");
            ExpectRect(label, {30, 15, 340, 55});
            if (label) {
                EXPECT_EQ(GadgetFont(label), LookupGuiFont(GUIFONT_SANSSERIF, 20, 0));
                // The message wraps to two lines within the label's 340 px width.
                EXPECT_EQ(guitest::LabelLines(label).size(), 2u);
            }
            ExpectRect(guitest::Find(w, "OK"), {310, 84, 80, 40});
            c.act(w);
        });
        // Real time on a steady clock, because the Return comes from an SDL timer and not from the
        // game's clock.
        const auto start = std::chrono::steady_clock::now();
        ScreenWidthWindow();
        const auto waited = std::chrono::steady_clock::now() - start;
        if (c.waits) {
            // The Return arrives 60 ms after the foreign events, so returning any sooner would
            // mean one of them ended the loop.
            EXPECT_GE(waited, std::chrono::milliseconds(55));
        }
        EXPECT_TRUE(guitest::Windows().empty());
    }
}

}  // namespace
