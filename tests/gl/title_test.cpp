// The title screen and the picture window, driven through their own event loops from the
// compose hook: the layout, the animated plane, every hand-over, and the front end's part of
// the screen dispatcher.
#include "frontend/title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/startup.h"
#include "flight/frame_clock.h"
#include "frontend/screen_table.h"
#include "game/frame_count.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/gui.h"
#include "platform/gui_test_driver.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/support/compose_hook.h"
#include "tests/support/game_pictures.h"

namespace {

using Rgb = std::array<int, 3>;
using PixmapPtr = std::unique_ptr<Pixmap, void (*)(Pixmap*)>;

PixmapPtr Shot(Gadget* window) {
    return PixmapPtr(guitest::WindowPixels(window), FreePixmap);
}
Rgb Px(const Pixmap& p, int x, int y) {
    const uint8_t* c = p.Row(y) + x * p.BytesPerPixel();
    return {c[0], c[1], c[2]};
}
// Pixels of exactly this colour inside the rectangle.
int CountColour(const Pixmap& p, guitest::Rect r, Rgb colour) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += Px(p, x, y) == colour;
    return n;
}
// The plane canvas's pixels as the window shows them.
std::vector<uint8_t> CanvasPixels(Gadget* window) {
    PixmapPtr p = Shot(window);
    std::vector<uint8_t> out;
    for (int y = 200; y < 456; ++y) out.insert(out.end(), p->Row(y), p->Row(y) + 512 * 4);
    return out;
}

bool IsTitleWindow(Gadget* w) {
    return GadgetText(w) == "ZERKAVO";
}

class TitleScreen : public ComposeHookTest {
protected:
    static void SetUpTestSuite() { LoadGamePicturesOnce(); }
    void SetUp() override {
        SettingsDefaults();
        Count = 1;  // the pictures are built unless a test says otherwise
        QUITS = 0;
        ComposeHookTest::SetUp();
    }
    void TearDown() override {
        ComposeHookTest::TearDown();
        SettingsDefaults();
    }

    // Runs the title screen; act runs once, on the title window's first compose.
    static Screen RunTitle(std::function<void(Gadget*)> act) {
        bool acted = false;
        g_onCompose = [&acted, act](Gadget* w) {
            if (acted || !IsTitleWindow(w)) return;
            acted = true;
            act(w);
        };
        const Screen next = TitleChoices();
        g_onCompose = nullptr;
        EXPECT_TRUE(acted);
        return next;
    }
    static std::function<void(Gadget*)> Press(const char* text) {
        return [text](Gadget* w) {
            Gadget* b = guitest::Find(w, text);
            ASSERT_NE(b, nullptr) << text;
            guitest::Click(b);
        };
    }
    // No window is left open and no tick of the stopped timer arrives.
    static void ExpectNothingLeft() {
        EXPECT_TRUE(guitest::Windows().empty());
        SDL_Delay(80);
        for (const guitest::Posted& e : guitest::Drain()) EXPECT_NE(e.id, TimerTick);
    }
};

TEST_F(TitleScreen, WindowAndGadgetsStandWhereTheirTableSays) {
    struct Want {
        const char* text;
        guitest::Rect rect;
        double points;
        Rgb background;
    };
    const Want buttons[] = {
        {"Screen", {30, 486, 105, 30}, 19, {160, 140, 0}},
        {"Controls", {168, 486, 105, 30}, 19, {160, 140, 0}},
        {"Design", {306, 486, 105, 30}, 19, {160, 140, 0}},
        {"Choices", {444, 486, 105, 30}, 19, {160, 140, 0}},
        {"QUIT", {720, 486, 105, 30}, 18, {160, 140, 0}},
        {"PLAY", {858, 481, 105, 40}, 20, {60, 200, 60}},
    };
    const auto expectRect = [](Gadget* g, guitest::Rect want) {
        const guitest::Rect r = guitest::ClientRect(g);
        EXPECT_EQ(r.x, want.x);
        EXPECT_EQ(r.y, want.y);
        EXPECT_EQ(r.w, want.w);
        EXPECT_EQ(r.h, want.h);
    };
    const Screen next = RunTitle([&](Gadget* w) {
        EXPECT_EQ(GadgetWidth(w), 1000);
        EXPECT_EQ(GadgetHeight(w), 576);
        EXPECT_EQ(ClientHeight(w), 576 - kTitleBarHeight);
        EXPECT_NEAR(GadgetX(w), (GadgetWidth(Desktop()) - 1000) / 2, 1);
        EXPECT_EQ(guitest::KeyWindow(), w);
        PixmapPtr shot = Shot(w);

        Gadget* version = guitest::Find(w, "Version  2.0");
        ASSERT_NE(version, nullptr);
        expectRect(version, {0, 140, 1000, 40});
        EXPECT_EQ(GadgetFont(version), LookupGuiFont(GUIFONT_SANSSERIF, 28, GUIFONT_BOLD));
        EXPECT_GT(CountColour(*shot, {0, 140, 1000, 40}, {255, 255, 0}), 100);  // yellow text

        Gadget* canvas = guitest::FindCanvas(w);
        ASSERT_NE(canvas, nullptr);
        expectRect(canvas, {0, 200, 512, 256});

        for (const Want& b : buttons) {
            SCOPED_TRACE(b.text);
            Gadget* g = guitest::Find(w, b.text);
            ASSERT_NE(g, nullptr);
            expectRect(g, b.rect);
            EXPECT_EQ(GadgetFont(g), LookupGuiFont(GUIFONT_SANSSERIF, b.points, GUIFONT_BOLD));
            EXPECT_GT(CountColour(*shot, b.rect, b.background), b.rect.w * b.rect.h / 3);
        }

        // The title picture's middle 500 columns in the panel at the top; black around it.
        ASSERT_NE(Title, nullptr);
        int same = 0, lit = 0;
        for (int y = 10; y < 130; y += 7)
            for (int x = 0; x < 500; x += 11) {
                const Rgb want = Px(*Title, x + 9, y);
                same += Px(*shot, 250 + x, y + 1) == want;
                lit += want != Rgb{0, 0, 0};
            }
        EXPECT_GT(lit, 50);
        EXPECT_GT(same, 18 * 46 * 9 / 10);
        EXPECT_EQ(CountColour(*shot, {0, 0, 250, 138}, {0, 0, 0}), 250 * 138);
        EXPECT_EQ(CountColour(*shot, {600, 200, 400, 250}, {0, 0, 0}), 400 * 250);

        guitest::Click(guitest::Find(w, "QUIT"));
    });
    EXPECT_EQ(next, Screen::SavePrompt);
}

TEST_F(TitleScreen, EveryButtonHandsOverToItsScreenAndLeavesNothingBehind) {
    struct Case {
        const char* what;
        std::function<void(Gadget*)> act;
        Screen next;
    };
    const Case cases[] = {
        {"Screen", Press("Screen"), Screen::Resolution},
        {"Controls", Press("Controls"), Screen::Adjustments},
        {"Design", Press("Design"), Screen::Designer},
        {"Choices", Press("Choices"), Screen::Choices},
        {"QUIT", Press("QUIT"), Screen::SavePrompt},
        {"PLAY", Press("PLAY"), Screen::Flight},
        {"Return", [](Gadget* w) { guitest::PressKey(w, SDLK_RETURN); }, Screen::Flight},
        {"close box", [](Gadget* w) { guitest::CloseBox(w); }, Screen::Finish},
        {"Ctrl+Q", [](Gadget* w) { guitest::PressKey(w, SDLK_q, KMOD_LCTRL); }, Screen::Finish},
        {"canvas click then Design",
         [](Gadget* w) {
             guitest::Click(guitest::FindCanvas(w));  // nothing to act on
             guitest::Click(guitest::Find(w, "Design"));
         },
         Screen::Designer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QUITS = 1;
        EXPECT_EQ(RunTitle(c.act), c.next);
        ExpectNothingLeft();
        EXPECT_EQ(QUITS, c.next == Screen::Flight ? 0 : 1);
    }
}

TEST_F(TitleScreen, PlayResetsTheFrameCountOnlyOnTheFirstFlightAndClosesTheDisplay) {
    struct Case {
        uint8_t quits;
        int32_t count;
        bool reset;
    } cases[] = {{0, 1, true}, {0, 4000, true}, {1, 4000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "QUITS " << int(c.quits) << " Count " << c.count);
        ASSERT_NE(Graphics(640, 480, 32, 60, 2), nullptr);  // a display left open
        QUITS = c.quits;
        Count = c.count;
        EXPECT_EQ(RunTitle(Press("PLAY")), Screen::Flight);
        EXPECT_EQ(QUITS, 0);
        if (c.reset) {
            EXPECT_EQ(Count, 0);
        } else {
            EXPECT_GE(Count, c.count);  // only the painted frames added
        }
        EXPECT_EQ(GameDisplay(), nullptr);
    }
}

TEST_F(TitleScreen, LeavingAnyOtherWayKeepsTheFrameCountAndTheDisplay) {
    ASSERT_NE(Graphics(640, 480, 32, 60, 2), nullptr);
    Count = 4000;
    EXPECT_EQ(RunTitle(Press("Design")), Screen::Designer);
    EXPECT_GE(Count, 4000);
    EXPECT_NE(GameDisplay(), nullptr);
    EndGraphics();
}

// Samples of the canvas, taken as the title paints more frames; the compose hook is brought
// back by exposing the window from SDL's timer thread.
struct Sample {
    int32_t count;
    std::vector<uint8_t> pixels;
};
std::vector<Sample> g_samples;
Gadget* g_title = nullptr;
Uint32 ExposeLater(Uint32, void*) {
    guitest::Expose(g_title);
    return 0;
}

TEST_F(TitleScreen, ThePlaneIsDrawnOnTheCanvasAndItsPropellerTurnsFrameByFrame) {
    Count = 0;
    TempPlane();  // the plane pictures of the default design
    g_samples.clear();
    const int32_t entry = Count;
    g_onCompose = [](Gadget* w) {
        if (!IsTitleWindow(w)) return;
        g_title = w;
        if (g_samples.empty() || Count != g_samples.back().count)
            g_samples.push_back({Count, CanvasPixels(w)});
        if (g_samples.size() < 12) {
            SDL_AddTimer(20, &ExposeLater, nullptr);
        } else {
            guitest::Click(guitest::Find(w, "QUIT"));
            g_onCompose = nullptr;
        }
    };
    EXPECT_EQ(TitleChoices(), Screen::SavePrompt);
    ASSERT_EQ(g_samples.size(), 12u);

    const Sample& last = g_samples.back();
    ASSERT_GT(last.count, entry);
    // The plane's body around the canvas point (256, 130), black far from it.
    const auto at = [&](int x, int y) {
        const uint8_t* p = &last.pixels[(y * 512 + x) * 4];
        return Rgb{p[0], p[1], p[2]};
    };
    int lit = 0;
    for (int x = 150; x < 350; ++x) lit += at(x, 130) != Rgb{0, 0, 0};
    EXPECT_GT(lit, 100);
    EXPECT_EQ(at(2, 2), (Rgb{0, 0, 0}));
    EXPECT_EQ(at(509, 253), (Rgb{0, 0, 0}));

    // Only the propeller changes from frame to frame: its eight frames show five different
    // pictures (the blades are symmetric), and more than one of them was seen.
    std::vector<std::vector<uint8_t>> distinct;
    for (const Sample& sample : g_samples) {
        if (sample.count == entry) continue;  // nothing painted yet
        if (std::find(distinct.begin(), distinct.end(), sample.pixels) == distinct.end())
            distinct.push_back(sample.pixels);
    }
    EXPECT_GE(distinct.size(), 2u);
    EXPECT_LE(distinct.size(), 5u);
}

TEST_F(TitleScreen, EnteredWithCountZeroItBuildsThePicturesFirstInTheirOwnWindow) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // A red body on the first visit, a blue one on the second: NavPlane follows.
        COLB[0] = visit == 0 ? 200 : 30;
        COLB[1] = 30;
        COLB[2] = visit == 0 ? 30 : 200;
        Count = 0;
        bool sawPictureWindow = false;
        int32_t countAtTitle = -1;
        g_onCompose = [&](Gadget* w) {
            if (!IsTitleWindow(w)) {
                if (sawPictureWindow) return;
                sawPictureWindow = true;
                EXPECT_EQ(GadgetText(w), "");
                EXPECT_EQ(ClientWidth(w), 512);
                EXPECT_EQ(ClientHeight(w), 576);
                EXPECT_EQ(GadgetHeight(w), 576);  // no title bar
                EXPECT_EQ(GadgetX(w), GadgetWidth(Desktop()) / 2 - 256);
                EXPECT_EQ(GadgetY(w), GadgetHeight(Desktop()) / 2 - 288);
                return;
            }
            if (countAtTitle >= 0) return;
            countAtTitle = Count;
            EXPECT_EQ(guitest::Windows().size(), 1u);  // the picture window is gone
            guitest::Click(guitest::Find(w, "Choices"));
        };
        EXPECT_EQ(TitleChoices(), Screen::Choices);
        EXPECT_TRUE(sawPictureWindow);
        EXPECT_EQ(countAtTitle, 1);
        const uint8_t* c = ImagePixmap(NavPlane, 0)->Row(62) + 200 * 4;
        EXPECT_EQ(c[3], 255);
        if (visit == 0) {
            EXPECT_GT(c[0], c[2] + 40);
        } else {
            EXPECT_GT(c[2], c[0] + 40);
        }
        ExpectNothingLeft();
    }
}

TEST_F(TitleScreen, TempPlaneFillsThePicturesAndCountsOnce) {
    COLB[0] = 30;
    COLB[1] = 200;
    COLB[2] = 30;
    Count = 0;
    TempPlane();
    EXPECT_EQ(Count, 1);
    const uint8_t* c = ImagePixmap(NavPlane, 0)->Row(62) + 200 * 4;
    EXPECT_EQ(c[3], 255);
    EXPECT_GT(c[1], c[0] + 40);
    EXPECT_GT(ImagePixmap(NavPlTop, 0)->Row(228)[256 * 4 + 3], 0);
    EXPECT_TRUE(guitest::Windows().empty());
}

TEST_F(TitleScreen, ThePictureWindowClosedOrAskedToQuitBeforeItDrawsBuildsNothing) {
    struct Case {
        const char* what;
        void (*act)(Gadget*);
        Screen next;
    } cases[] = {
        {"close", [](Gadget* w) { guitest::CloseBox(w); }, Screen::Title},
        {"Ctrl+Q", [](Gadget* w) { guitest::PressKey(w, SDLK_q, KMOD_LCTRL); }, Screen::Finish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Count = 0;
        // Each show or expose of the window posts a paint before the hook runs: take it off
        // again and ask once more.
        g_onCompose = [&c](Gadget* w) {
            FlushEvents();
            c.act(w);
        };
        EXPECT_EQ(PictureWindow(), c.next);
        g_onCompose = nullptr;
        guitest::Pump();
        FlushEvents();
        EXPECT_EQ(Count, 0);
        EXPECT_TRUE(guitest::Windows().empty());
    }
}

TEST_F(TitleScreen, TheDispatcherRunsEachFrontEndScreen) {
    // The designer and the dialogs each open their window; its close box hands back.
    for (Screen s : {Screen::Designer, Screen::Choices, Screen::Adjustments, Screen::Resolution}) {
        int opened = 0;
        g_onCompose = [&](Gadget* w) {
            if (opened++ == 0) guitest::CloseBox(w);
        };
        EXPECT_EQ(RunFrontEndScreen(s), Screen::Title);
        EXPECT_GT(opened, 0);
        // The screen's handles ended with it: the gadgets it freed gave their memory back.
        EXPECT_EQ(guitest::FreedGadgets(), 0u);
    }
    g_onCompose = nullptr;
    for (Screen s : {Screen::Flight, Screen::Finish})
        EXPECT_EQ(RunFrontEndScreen(s), Screen::Finish);
    bool shown = false;
    g_onCompose = [&](Gadget* w) {
        if (shown || !IsTitleWindow(w)) return;
        shown = true;
        guitest::Click(guitest::Find(w, "Controls"));
    };
    EXPECT_EQ(RunFrontEndScreen(Screen::Title), Screen::Adjustments);
    EXPECT_TRUE(shown);
}

}  // namespace
