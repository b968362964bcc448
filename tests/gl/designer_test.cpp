// The aircraft designer driven through its gadgets: the controls it opens with, the size
// rounding, the colour, the wing radios, Defaults and Random, the repaint after every action,
// and its ways out.
#include "frontend/designer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "flight/frame_clock.h"
#include "game/frame_count.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/events_internal.h"
#include "platform/graphics.h"
#include "platform/gui.h"
#include "platform/gui_internal.h"
#include "platform/gui_test_driver.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "tests/support/game_pictures.h"
#include "tests/support/screen_script.h"

namespace {

using Rgb = std::array<int, 3>;

// The sliders in creation order.
enum SliderIndex { kRed, kGreen, kBlue, kBody, kEngine, kWing, kTail };

// Looks a slider up by its place in creation order, so the index follows SliderIndex: the three
// colour channels first, then body, engine, wing and tail.
Gadget* SliderOf(Gadget* window, int index) {
    return guitest::FindSlider(window, index);
}

// A canvas pixel as drawn now, read from the canvas's own buffer.
Rgb CanvasPx(Gadget* window, int x, int y) {
    // Points drawing at the canvas's own context only long enough to read its buffer back, then
    // puts the caller's context back before the pixel is read, so later drawing still goes where
    // it went before. The pixmap is freed when p leaves scope.
    GraphicsContext* before = CurrentGraphics();
    SetGraphics(CanvasGraphics(guitest::FindCanvas(window)));
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(ReadBackBuffer(), FreePixmap);
    SetGraphics(before);
    // Each pixel takes four bytes; only the first three are returned, as red, green and blue.
    const uint8_t* c = p->Row(y) + x * 4;
    return {c[0], c[1], c[2]};
}

// Paints the canvas magenta, which no repaint leaves in its corner.
void Scribble(Gadget* window) {
    // Uses the same save and restore of the current graphics as CanvasPx. The viewport is set to
    // 512 by 572 first so the clear covers that whole area and not whatever viewport was left in
    // force.
    GraphicsContext* before = CurrentGraphics();
    SetGraphics(CanvasGraphics(guitest::FindCanvas(window)));
    SetViewport(0, 0, 512, 572);
    SetClsColor(255, 0, 255);
    Cls();
    SetGraphics(before);
}
// Only tells that something has drawn over pixel (1, 1) since the last Scribble, not what was
// drawn.
bool Repainted(Gadget* window) {
    return CanvasPx(window, 1, 1) != Rgb{255, 0, 255};
}

// The game pictures load once for the whole suite. Settings and Count are reset before and after
// each test, so every test opens the designer on the defaults with nothing counted, and no design
// is left for later tests.
class Designer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadGamePicturesOnce(); }
    void SetUp() override {
        SettingsDefaults();
        Count = 0;
    }
    void TearDown() override { SettingsDefaults(); }
};

TEST_F(Designer, OpensOnTheDesignAndStoresSizesRoundedToFives) {
    WINGS = 3;  // anything but 1 shows " Two"
    // Colour and sizes are set away from the defaults, so the sliders' opening values can be told
    // apart from what Defaults would show.
    COLB[0] = 10;
    COLB[1] = 20;
    COLB[2] = 30;
    PB0 = 90;
    PE0 = 110;
    PW0 = 120;
    PT0 = 130;
    // Slider, value dragged to, value stored.
    struct Case {
        // value is where the slider is dragged to; want is what the design should hold afterwards.
        int slider, value;
        uint8_t* stored;
        int want;
    };
    // Dragged values are stored rounded to the nearest five: 73 gives 75, 72 gives 70, 71 gives
    // 70, 118 gives 120, and 140 stays. The body is dragged twice, so the reopening below must
    // show its last value, 120.
    const std::vector<Case> cases = {
        {kBody, 73, &PB0, 75}, {kEngine, 72, &PE0, 70}, {kWing, 140, &PW0, 140},
        {kTail, 71, &PT0, 70}, {kBody, 118, &PB0, 120},
    };
    // Compared after the run, to show that closing took the designer's window away again.
    const size_t windowsBefore = guitest::Windows().size();

    ScreenScript script;
    script.Then([](Gadget* w) {
        // The 1000 by 600 frame is centred on the desktop. Its client area is the frame height
        // less the title bar.
        EXPECT_EQ(GadgetX(w), DesktopWidth() / 2 - 500);
        EXPECT_EQ(GadgetY(w), DesktopHeight() / 2 - 300);
        EXPECT_EQ(GadgetWidth(w), 1000);
        EXPECT_EQ(GadgetHeight(w), 600);
        EXPECT_EQ(ClientHeight(w), 600 - kTitleBarHeight);
        // Listed in SliderIndex order: red, green, blue, body, engine, wing, tail.
        const int want[] = {10, 20, 30, 90, 110, 120, 130};
        for (int i = kRed; i <= kTail; ++i) EXPECT_EQ(SliderValue(SliderOf(w, i)), want[i]) << i;
        EXPECT_EQ(ButtonState(guitest::Find(w, " One")), 0);
        EXPECT_EQ(ButtonState(guitest::Find(w, " Two")), 1);
        EXPECT_TRUE(Repainted(w));  // the first repaint came by itself
        std::unique_ptr<Pixmap, void (*)(Pixmap*)> shot(guitest::WindowPixels(w), FreePixmap);
        // The pixel at x 980 on row 300 of the whole window is expected in this fixed colour once
        // the designer has opened.
        const uint8_t* back = shot->Row(300) + 980 * 4;
        EXPECT_EQ((Rgb{back[0], back[1], back[2]}), (Rgb{120, 160, 200}));
    });
    // Runs one step more than there are cases. Step i checks what drag i - 1 did, then makes drag
    // i, and the last step closes the window instead, so every drag is checked in the step after
    // it.
    for (size_t i = 0; i <= cases.size(); ++i) {
        // cases is captured by reference; it lives until the end of the test, after script.Run has
        // finished with the steps.
        script.Then([&cases, i](Gadget* w) {
            if (i > 0) {
                const Case& c = cases[i - 1];
                EXPECT_EQ(*c.stored, c.want) << "dragged to " << c.value;
                // The slider keeps the exact value dragged to, not the rounded value that was
                // stored.
                EXPECT_EQ(SliderValue(SliderOf(w, c.slider)), c.value) << "slider moved";
            }
            if (i < cases.size())
                guitest::DragSlider(SliderOf(w, cases[i].slider), cases[i].value);
            else
                guitest::CloseBox(w);
        });
    }
    // The close box leads back to the title screen.
    EXPECT_EQ(script.Run(&BuildPlane), Screen::Title);
    EXPECT_EQ(Count, 0);  // only OK counts
    EXPECT_EQ(guitest::Windows().size(), windowsBefore);
    EXPECT_EQ(WINGS, 3);  // untouched controls store nothing

    // The next opening shows what was stored, not where the sliders stood.
    ScreenScript again;
    again.Then([](Gadget* w) {
        // Engine and tail were dragged to 72 and 71, yet the sliders now show the stored 70.
        EXPECT_EQ(SliderValue(SliderOf(w, kEngine)), 70);
        EXPECT_EQ(SliderValue(SliderOf(w, kTail)), 70);
        EXPECT_EQ(SliderValue(SliderOf(w, kBody)), 120);
        guitest::PressKey(w, SDLK_RETURN);  // Return presses OK
    });
    EXPECT_EQ(again.Run(&BuildPlane), Screen::Title);
    // Return counts just as OK does.
    EXPECT_EQ(Count, 1);
}

TEST_F(Designer, EveryActionStoresItsValueAndRepaintsThePlane) {
    // A green body to start with, so the red and blue checks below show that the colour really
    // changed.
    COLB[0] = 40;
    COLB[1] = 120;
    COLB[2] = 40;
    // what labels the failure trace; act runs in one step, and check runs in the next step, on the
    // window the action changed.
    struct Action {
        const char* what;
        std::function<void(Gadget*)> act;
        std::function<void(Gadget*)> check;
    };
    // Each helper returns a closure that looks its gadget up only when the step runs, in the live
    // window.
    auto click = [](const char* text) {
        return [text](Gadget* w) { guitest::Click(guitest::Find(w, text)); };
    };
    auto drag = [](int slider, int value) {
        return [slider, value](Gadget* w) { guitest::DragSlider(SliderOf(w, slider), value); };
    };
    // Compares each radio's state with a bool, so exactly one radio is set for 1 or 2, and neither
    // is set for any other value.
    auto wings = [](int want) {
        return [want](Gadget* w) {
            EXPECT_EQ(WINGS, want);
            EXPECT_EQ(ButtonState(guitest::Find(w, " One")), want == 1);
            EXPECT_EQ(ButtonState(guitest::Find(w, " Two")), want == 2);
        };
    };
    // Clicking Two while it is already set must keep 2. The colour actions drive every channel to
    // an end of its range.
    const std::vector<Action> actions = {
        {"Two", click(" Two"), wings(2)},
        {"Two again", click(" Two"), wings(2)},
        {"One", click(" One"), wings(1)},
        {"red to 255", drag(kRed, 255), [](Gadget*) { EXPECT_EQ(COLB[0], 255); }},
        // A channel moved to 0 stores 0; the repaint raises it to 2 and the slider stays.
        {"green to 0", drag(kGreen, 0),
         [](Gadget* w) {
             // The stored value is read here, after the repaint; the slider itself still shows 0.
             EXPECT_EQ(COLB[1], 2);
             EXPECT_EQ(SliderValue(SliderOf(w, kGreen)), 0);
         }},
        {"blue to 0", drag(kBlue, 0),
         [](Gadget* w) {
             EXPECT_EQ(COLB[2], 2);
             // The plane's body behind the canopy now shows red.
             const Rgb body = CanvasPx(w, 200, 508);
             EXPECT_GT(body[0], body[1] + 40);
             EXPECT_GT(body[0], body[2] + 40);
         }},
        {"body", drag(kBody, 124), [](Gadget*) { EXPECT_EQ(PB0, 125); }},
        {"Defaults", click("Defaults"),
         [](Gadget* w) {
             EXPECT_EQ(WINGS, 1);
             // Defaults puts the sliders at 0, 0, 255, and the repaint raises each 0 to 2, as it
             // does for a dragged channel.
             EXPECT_EQ((Rgb{COLB[0], COLB[1], COLB[2]}), (Rgb{2, 2, 255}));
             const int want[] = {0, 0, 255, 100, 100, 100, 100};
             for (int i = kRed; i <= kTail; ++i)
                 EXPECT_EQ(SliderValue(SliderOf(w, i)), want[i]) << i;
             EXPECT_EQ((std::array<int, 4>{PB0, PE0, PW0, PT0}),
                       (std::array<int, 4>{100, 100, 100, 100}));
             EXPECT_EQ(ButtonState(guitest::Find(w, " One")), 1);
             EXPECT_EQ(ButtonState(guitest::Find(w, " Two")), 0);
             const Rgb body = CanvasPx(w, 200, 508);
             // Blue now outweighs red in the body, so the repaint followed Defaults.
             EXPECT_GT(body[2], body[0] + 40);
         }},
        {"Defaults again", click("Defaults"), [](Gadget*) { EXPECT_EQ(COLB[2], 255); }},
    };

    ScreenScript script;
    // Each step first checks that the previous action repainted and did what it should, then
    // scribbles and makes the next action. The final step only checks the last action and closes.
    for (size_t i = 0; i <= actions.size(); ++i) {
        script.Then([&actions, i](Gadget* w) {
            if (i > 0) {
                SCOPED_TRACE(actions[i - 1].what);
                EXPECT_TRUE(Repainted(w));
                actions[i - 1].check(w);
            }
            if (i == actions.size()) {
                guitest::CloseBox(w);
                return;
            }
            // The scribble comes before the action, so Repainted in the next step can only pass if
            // this action's own repaint covered the magenta.
            Scribble(w);
            actions[i].act(w);
        });
    }
    // The close box leads to the title screen.
    EXPECT_EQ(script.Run(&BuildPlane), Screen::Title);
    // Closing keeps the design as last repainted.
    EXPECT_EQ((Rgb{COLB[0], COLB[1], COLB[2]}), (Rgb{2, 2, 255}));
}

TEST_F(Designer, RandomTakesEightDrawsFromTheGenerator) {
    // A seed whose draws give some size 65, below the sliders' range.
    struct Draws {
        // Fields follow the order in which Random is expected to draw: one for the wings, three
        // colours, then four sizes in the order wing, tail, body, engine. That makes eight draws.
        int wings, colour[3], size[4];  // sizes: wing, tail, body, engine
        // The generator's seed after those eight draws, used to prove Random drew no more.
        int32_t after;
    };
    // Reseeds the shared generator and repeats the expected draws. Sizes come from 13 to 27 times
    // five, so 65 to 135.
    auto drawsFor = [](int32_t seed) {
        SeedRnd(seed);
        Draws d{};
        d.wings = Rand(1, 2);
        for (int& c : d.colour) c = Rand(1, 255);
        for (int& s : d.size) s = Rand(13, 27) * 5;
        d.after = RndSeed();
        return d;
    };
    // Searches for the first seed from 1 upward whose sizes include 65, the one drawn size below
    // the sliders' lowest stop of 70.
    int32_t seed = 1;
    while (seed < 10000 && std::ranges::count(drawsFor(seed).size, 65) == 0) ++seed;
    ASSERT_LT(seed, 10000);
    // Drawn again, so want holds the chosen seed's values and not those of the last seed the
    // search tried.
    const Draws want = drawsFor(seed);

    ScreenScript script;
    script.Then([seed](Gadget* w) {
        // Seeds the generator just before the click, so Random's draws start from the chosen seed.
        SeedRnd(seed);
        guitest::Click(guitest::Find(w, "Random"));
    });
    script.Then([&want](Gadget* w) {
        EXPECT_EQ(RndSeed(), want.after) << "eight draws, no more";
        EXPECT_EQ(WINGS, want.wings);
        EXPECT_EQ(ButtonState(guitest::Find(w, " One")), want.wings == 1);
        EXPECT_EQ(ButtonState(guitest::Find(w, " Two")), want.wings == 2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(COLB[i], std::max(2, want.colour[i]));  // after the repaint
            // The slider shows the colour as drawn, even 1, while the stored channel is at least
            // 2.
            EXPECT_EQ(SliderValue(SliderOf(w, kRed + i)), want.colour[i]);
        }
        // Read in the same order as Draws::size, so each stored size lines up with its draw.
        const uint8_t got[] = {PW0, PT0, PB0, PE0};
        const int sliders[] = {kWing, kTail, kBody, kEngine};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(got[i], want.size[i]) << i;
            // A drawn 65 shows as 70 on its slider, while the stored value keeps 65.
            EXPECT_EQ(SliderValue(SliderOf(w, sliders[i])), std::max(70, want.size[i])) << i;
        }
        EXPECT_TRUE(Repainted(w));
        guitest::Click(guitest::Find(w, "OK"));
    });
    EXPECT_EQ(script.Run(&BuildPlane), Screen::Title);
    EXPECT_EQ(Count, 1);
    EXPECT_EQ(std::min({PW0, PT0, PB0, PE0}), 65);  // kept as drawn
}

TEST_F(Designer, EachWayOutHandsOverAndKeepsTheDesign) {
    struct Case {
        const char* what;
        void (*leave)(Gadget*);
        Screen next;
        int counted;
    };
    // OK and Return count once and close box counts nothing, all three leading to the title
    // screen. A quit request and Ctrl+Q lead to Finish.
    const Case cases[] = {
        {"OK", [](Gadget* w) { guitest::Click(guitest::Find(w, "OK")); }, Screen::Title, 1},
        {"Return", [](Gadget* w) { guitest::PressKey(w, SDLK_RETURN); }, Screen::Title, 1},
        {"close box", [](Gadget* w) { guitest::CloseBox(w); }, Screen::Title, 0},
        {"quit request", [](Gadget*) { PostEvent(AppTerminate); }, Screen::Finish, 0},
        {"Ctrl+Q", [](Gadget* w) { guitest::PressKey(w, SDLK_q, KMOD_LCTRL); }, Screen::Finish, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the defaults with Count at 7. The non-zero start shows that OK
        // adds one to Count, rather than setting it to 1.
        SettingsDefaults();
        Count = 7;
        ScreenScript script;
        // 80 is already a multiple of five, so it is stored as dragged.
        script.Then([](Gadget* w) { guitest::DragSlider(SliderOf(w, kWing), 80); });
        script.Then([&c](Gadget* w) { c.leave(w); });
        EXPECT_EQ(script.Run(&BuildPlane), c.next);
        // The window is expected to be left open exactly when the next screen is Finish.
        EXPECT_EQ(script.LeftOpen(), c.next == Screen::Finish);
        // Every way out, quitting included, keeps the wing size dragged before it.
        EXPECT_EQ(PW0, 80);
        EXPECT_EQ(Count, 7 + c.counted);
    }
}

}  // namespace
