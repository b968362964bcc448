// The game-choices, keyboard-and-mouse and resolution dialogs driven through their gadgets:
// what each control writes, Defaults and Undo, the preselected mode, and the ways out.
#include "frontend/dialogs.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "game/settings.h"
#include "game/tables.h"
#include "platform/events.h"
#include "platform/events_internal.h"
#include "platform/graphics.h"
#include "platform/gui.h"
#include "platform/gui_internal.h"
#include "platform/gui_test_driver.h"
#include "tests/support/screen_script.h"

namespace {

// How a test leaves a dialog, and the screen that follows.
struct Exit {
    // what names the exit in failure traces; leave makes it in the live window; next is the screen
    // the run should return.
    const char* what;
    void (*leave)(Gadget* window);
    Screen next;
};
const Exit kOk = {"OK", [](Gadget* w) { guitest::Click(guitest::Find(w, "OK")); }, Screen::Title};
const Exit kReturn = {"Return", [](Gadget* w) { guitest::PressKey(w, SDLK_RETURN); },
                      Screen::Title};
const Exit kCloseBox = {"close box", [](Gadget* w) { guitest::CloseBox(w); }, Screen::Title};
// Posts the quit event directly and touches no gadget; the dialog must leave for Finish.
const Exit kQuit = {"quit request", [](Gadget*) { PostEvent(AppTerminate); }, Screen::Finish};

// The x position centres the given width, but y sits 200 above the desktop's middle whatever the
// height. For a desktop 1080 high, the frame's top is at 340.
void ExpectCentredFrame(Gadget* w, int width, int height) {
    EXPECT_EQ(GadgetX(w), DesktopWidth() / 2 - width / 2);
    EXPECT_EQ(GadgetY(w), DesktopHeight() / 2 - 200);
    EXPECT_EQ(GadgetWidth(w), width);
    EXPECT_EQ(GadgetHeight(w), height);
}

// ---------------------------------------------------------------------------------------------
// Game choices.

class DialogChoices : public ::testing::Test {
protected:
    void SetUp() override { SettingsDefaults(); }
    void TearDown() override { SettingsDefaults(); }

    // The eight radio buttons in the order of the radio rule.
    static std::array<Gadget*, 8> Radios(Gadget* w) {
        // " Low " and " High" each appear three times. The third argument picks the occurrence, so
        // 0, 1 and 2 are the peak, wave and wind rows in that order.
        return {guitest::Find(w, " Low ", 0), guitest::Find(w, " High", 0),
                guitest::Find(w, " Low ", 1), guitest::Find(w, " High", 1),
                guitest::Find(w, " Low ", 2), guitest::Find(w, " High", 2),
                guitest::Find(w, " Yes"),     guitest::Find(w, " No (Reset)")};
    }
    // Each radio button is set exactly when its value holds.
    static void ExpectRadiosShowValues(Gadget* w) {
        // Peak and wave show Low at 1 and High at 3, wind shows Low at 1 and High at 2, and
        // score-on shows Yes at 1 and No at 0. Any other value leaves both of its buttons clear.
        const std::array<bool, 8> want = {PEAK == 1, PEAK == 3, WAVE == 1,  WAVE == 3,
                                          WIND == 1, WIND == 2, SCRON == 1, SCRON == 0};
        const std::array<Gadget*, 8> radios = Radios(w);
        for (size_t i = 0; i < radios.size(); ++i)
            EXPECT_EQ(ButtonState(radios[i]), want[i]) << GadgetText(radios[i]) << " #" << i;
    }
};

TEST_F(DialogChoices, ButtonsWriteAtOnceAndUndoGoesBackToTheOpening) {
    PEAK = 2;  // neither low nor high: both of its buttons clear
    WAVE = 3;
    WIND = 1;
    SCRON = 1;
    // SCOROLD is checked at the end, to show that none of these clicks or the close box touches
    // it.
    SCORE = -45;
    SCOROLD = 500;
    struct Values {
        int peak, wave, wind, scron, score;
        const char* label;
    };
    struct Step {
        const char* press;
        int nth;
        Values want;
    };
    // Each radio writes at once. No (Reset) also sets the score to 0, and Yes leaves it at 0. Undo
    // goes back to the opening values, PEAK 2 and a score of -45 included. Undo after Defaults
    // also goes back to the opening, not to what came just before Defaults.
    const std::vector<Step> steps = {
        {" High", 0, {3, 3, 1, 1, -45, "-45"}},
        {" Low ", 1, {3, 1, 1, 1, -45, "-45"}},
        {" High", 2, {3, 1, 2, 1, -45, "-45"}},
        {" High", 2, {3, 1, 2, 1, -45, "-45"}},  // already set: written again
        {" No (Reset)", 0, {3, 1, 2, 0, 0, "0"}},
        {" Yes", 0, {3, 1, 2, 1, 0, "0"}},  // the score stays reset
        {"Undo", 0, {2, 3, 1, 1, -45, "-45"}},
        {" No (Reset)", 0, {2, 3, 1, 0, 0, "0"}},
        {"Defaults", 0, {1, 1, 1, 1, 0, "0"}},
        {"Undo", 0, {2, 3, 1, 1, -45, "-45"}},
    };
    // Found by its opening text in the first step and kept, since its text changes once the score
    // resets.
    Gadget* score = nullptr;
    ScreenScript script;
    script.Then([&score](Gadget* w) {
        ExpectCentredFrame(w, 600, 420);
        score = guitest::Find(w, "-45");
        ASSERT_NE(score, nullptr);
        ExpectRadiosShowValues(w);
    });
    // Step i checks step i - 1's press, then makes press i, and the last step closes the window.
    for (size_t i = 0; i <= steps.size(); ++i) {
        script.Then([&steps, &score, i](Gadget* w) {
            if (i > 0) {
                const Step& s = steps[i - 1];
                SCOPED_TRACE(testing::Message() << "after " << s.press << " #" << i);
                EXPECT_EQ(PEAK, s.want.peak);
                EXPECT_EQ(WAVE, s.want.wave);
                EXPECT_EQ(WIND, s.want.wind);
                EXPECT_EQ(SCRON, s.want.scron);
                EXPECT_EQ(SCORE, s.want.score);
                EXPECT_EQ(GadgetText(score), s.want.label);
                ExpectRadiosShowValues(w);
            }
            if (i < steps.size())
                guitest::Click(guitest::Find(w, steps[i].press, steps[i].nth));
            else
                guitest::CloseBox(w);
        });
    }
    EXPECT_EQ(script.Run(&Choices), Screen::Title);
    // The close box leads to the title screen with the window gone.
    EXPECT_FALSE(script.LeftOpen());
    EXPECT_EQ(SCOROLD, 500);
}

TEST_F(DialogChoices, OkForgetsTheStoredScoreOnlyWhenTheScoreIsZero) {
    struct Case {
        int32_t score;
        bool reset;  // " No (Reset)" first
        Exit exit;
        int32_t scorold;
    };
    // Only OK or Return with the score at 0 clears SCOROLD: a score of 0 from the start, or 120
    // reset first. A close box after a reset keeps 500, and so does a quit with a score of 0.
    const Case cases[] = {
        {120, false, kOk, 500},      {0, false, kReturn, 0}, {120, true, kOk, 0},
        {120, true, kCloseBox, 500}, {0, false, kQuit, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.exit.what << " score " << c.score << " reset " << c.reset);
        // Each case sets both values afresh, so one case's result cannot carry into the next.
        SCORE = c.score;
        SCOROLD = 500;
        ScreenScript script;
        if (c.reset)
            script.Then([](Gadget* w) { guitest::Click(guitest::Find(w, " No (Reset)")); });
        script.Then([&c](Gadget* w) { c.exit.leave(w); });
        EXPECT_EQ(script.Run(&Choices), c.exit.next);
        EXPECT_EQ(script.LeftOpen(), c.exit.next == Screen::Finish);
        EXPECT_EQ(SCOROLD, c.scorold);
        // The reset clears SCORE at once, whichever way the dialog is then left.
        EXPECT_EQ(SCORE, c.reset ? 0 : c.score);
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard and mouse.

class DialogAdjustments : public ::testing::Test {
protected:
    void SetUp() override { SettingsDefaults(); }
    void TearDown() override { SettingsDefaults(); }
};

TEST_F(DialogAdjustments, SlidersStoreTheirStepAndDefaultsSetsAllToFour) {
    Kkeyrp = 0;  // outside 2-8, as a preferences file may hold it
    Kmouse = 8;
    Kscrol = 3;
    struct Move {
        // row is the slider row: 0 for Kkeyrp, 1 for Kmouse, 2 for Kscrol.
        int row;
        int value;
        bool posted;  // the action posted with this data, as a slider never would
        int want;
        const char* label;
    };
    // The label shows the step times 25 %, so 8 shows 200 % and 5 shows 125 %. Posted values keep
    // their low 8 bits, so 0x103 gives 3. Values outside 2 to 8 end at the nearer bound: 1 gives 2
    // and 300 gives 8.
    const std::vector<Move> moves = {
        {0, 8, false, 8, "200 %"}, {0, 2, false, 2, "50 %"},    {2, 5, false, 5, "125 %"},
        {1, 2, false, 2, "50 %"},  {1, 0x103, true, 3, "75 %"},  // the low 8 bits count
        {1, 1, true, 2, "50 %"},   {1, 300, true, 8, "200 %"},
    };
    // Indexed by row, in the same order as the sliders.
    uint8_t* const steps[] = {&Kkeyrp, &Kmouse, &Kscrol};
    // Found by their opening texts before any move changes them: Kkeyrp 0 shows 0 %, Kmouse 8
    // shows 200 %, and Kscrol 3 shows 75 %.
    std::array<Gadget*, 3> labels{};
    ScreenScript script;
    script.Then([&labels](Gadget* w) {
        ExpectCentredFrame(w, 600, 420);
        labels = {guitest::Find(w, "0 %"), guitest::Find(w, "200 %"), guitest::Find(w, "75 %")};
        for (Gadget* l : labels) ASSERT_NE(l, nullptr);
        // Slider 0 is not checked here, since its stored 0 is outside the sliders' range.
        EXPECT_EQ(SliderValue(guitest::FindSlider(w, 1)), 8);
        EXPECT_EQ(SliderValue(guitest::FindSlider(w, 2)), 3);
    });
    for (size_t i = 0; i <= moves.size(); ++i) {
        script.Then([&, i](Gadget* w) {
            if (i > 0) {
                const Move& m = moves[i - 1];
                SCOPED_TRACE(testing::Message() << "move #" << i);
                EXPECT_EQ(*steps[m.row], m.want);
                EXPECT_EQ(GadgetText(labels[m.row]), m.label);
            }
            // After the last move, the final step presses Defaults, and the step added below
            // checks the result.
            if (i == moves.size()) {
                guitest::Click(guitest::Find(w, "Defaults"));
                return;
            }
            Gadget* slider = guitest::FindSlider(w, moves[i].row);
            // Posting the action directly delivers data that no drag could give, to test how
            // out-of-range data is stored.
            if (moves[i].posted)
                PostEvent(GadgetAction, slider, moves[i].value);
            else
                guitest::DragSlider(slider, moves[i].value);
        });
    }
    script.Then([&labels](Gadget* w) {
        // Defaults gives 4 on each row, which the labels show as 100 %.
        EXPECT_EQ(Kkeyrp, 4);
        EXPECT_EQ(Kmouse, 4);
        EXPECT_EQ(Kscrol, 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(SliderValue(guitest::FindSlider(w, i)), 4);
            EXPECT_EQ(GadgetText(labels[i]), "100 %");
        }
        guitest::DragSlider(guitest::FindSlider(w, 0), 6);
    });
    script.Then([](Gadget* w) { guitest::CloseBox(w); });
    EXPECT_EQ(script.Run(&Adjustments), Screen::Title);
    EXPECT_EQ(Kkeyrp, 6);  // the close box keeps changes, as OK does
}

TEST_F(DialogAdjustments, EachWayOutLeavesUntouchedStepsAsTheyWere) {
    for (const Exit& exit : {kOk, kReturn, kCloseBox, kQuit}) {
        SCOPED_TRACE(exit.what);
        Kkeyrp = 0;
        // Kmouse 9, like Kkeyrp 0, lies outside 2 to 8, and no exit may change either of them.
        Kmouse = 9;
        Kscrol = 2;
        ScreenScript script;
        script.Then([&exit](Gadget* w) { exit.leave(w); });
        EXPECT_EQ(script.Run(&Adjustments), exit.next);
        EXPECT_EQ(script.LeftOpen(), exit.next == Screen::Finish);
        EXPECT_EQ(Kkeyrp, 0);
        EXPECT_EQ(Kmouse, 9);
        EXPECT_EQ(Kscrol, 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Resolution.

class DialogResolution : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {NUM, WID, HGT, DEP, GW, GH, Gdepth};
        // Three usable modes at the front; the arrays hold one more that is not listed.
        NUM = 2;
        WID = {1920, 1680, 1280, 800};
        HGT = {1080, 1050, 800, 600};
        DEP = {32, 32, 32, 32};
        // The depth differs from every listed mode's 32, so a write to Gdepth on OK would show.
        Gdepth = 24;
    }
    void TearDown() override {
        NUM = saved_.num;
        WID = saved_.wid;
        HGT = saved_.hgt;
        DEP = saved_.dep;
        GW = saved_.gw;
        GH = saved_.gh;
        Gdepth = saved_.depth;
    }
    // Clicks a row of the list box.
    static void ClickRow(Gadget* list, int row, int clicks = 1) {
        // Aims at the middle of the row, one pixel below the list's top plus half a row. With rows
        // 20 high, row 1 is clicked at y 31. Any clicks value other than 2 makes a single click.
        const int h = gui::ListRowHeight(list);
        const int y = 1 + row * h + h / 2;
        if (clicks == 2)
            guitest::DoubleClick(list, 20, y);
        else
            guitest::Click(list, 20, y);
    }
    struct {
        int num;
        std::vector<int> wid, hgt, dep;
        int32_t gw, gh, depth;
    } saved_;
};

TEST_F(DialogResolution, OpensOnTheCurrentSizeAndOkStoresTheSelectedMode) {
    struct Case {
        int gw, gh;
        int preselected;
        Exit exit;
        int wantW, wantH;
    };
    // A listed current size is preselected; an unlisted one, such as 1024 by 768 or 800 by 600
    // beyond NUM, preselects row 0. OK or Return then stores row 0's 1920 by 1080, while the close
    // box and quit keep the size as it was.
    const Case cases[] = {
        {1280, 800, 2, kOk, 1280, 800},      {1024, 768, 0, kCloseBox, 1024, 768},
        {1024, 768, 0, kReturn, 1920, 1080}, {800, 600, 0, kOk, 1920, 1080},  // not listed
        {1680, 1050, 1, kQuit, 1680, 1050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gw << " x " << c.gh << ", " << c.exit.what);
        GW = c.gw;
        GH = c.gh;
        ScreenScript script;
        script.Then([&c](Gadget* w) {
            // The height is 576, or less on a shorter desktop. The list is expected 162 less and
            // OK at 70 above the bottom: for 576, a list 414 high and OK at y 506.
            const int height = std::min(576, DesktopHeight());
            EXPECT_EQ(GadgetWidth(w), 700);
            EXPECT_EQ(GadgetHeight(w), height);
            EXPECT_EQ(GadgetX(w), (DesktopWidth() - 700) / 2);
            Gadget* list = guitest::FindListBox(w);
            const guitest::Rect r = guitest::ClientRect(list);
            EXPECT_EQ(r.h, height - 162);
            EXPECT_EQ(guitest::ClientRect(guitest::Find(w, "OK")).y, height - 70);
            ASSERT_EQ(CountGadgetItems(list), 3);
            EXPECT_EQ(GadgetItemText(list, 0), "1920 x 1080");
            EXPECT_EQ(GadgetItemText(list, 2), "1280 x 800");
            EXPECT_EQ(SelectedGadgetItem(list), c.preselected);
            // The list is expected to hold the focus when the dialog opens.
            EXPECT_EQ(guitest::FocusedGadget(w), list);
            c.exit.leave(w);
        });
        EXPECT_EQ(script.Run(&ScreenSelection), c.exit.next);
        EXPECT_EQ(script.LeftOpen(), c.exit.next == Screen::Finish);
        EXPECT_EQ(GW, c.wantW);
        EXPECT_EQ(GH, c.wantH);
        EXPECT_EQ(Gdepth, 24);
    }
}

TEST_F(DialogResolution, OnlyOkStoresAndOkWithNoRowSelectedKeepsTheSize) {
    GW = 1280;
    GH = 800;
    ScreenScript script;
    // Selecting a row stores nothing yet.
    script.Then([](Gadget* w) { ClickRow(guitest::FindListBox(w), 1); });
    script.Then([](Gadget* w) {
        EXPECT_EQ(SelectedGadgetItem(guitest::FindListBox(w)), 1);
        EXPECT_EQ(GW, 1280);
        // A double-click is the list's own action, and it too leaves the size alone.
        ClickRow(guitest::FindListBox(w), 0, 2);  // a list action
    });
    script.Then([](Gadget* w) {
        EXPECT_EQ(SelectedGadgetItem(guitest::FindListBox(w)), 0);
        EXPECT_EQ(GW, 1280);
        EXPECT_EQ(GH, 800);
        // -1 leaves no row selected, so the OK that follows has no mode to store.
        SelectGadgetItem(guitest::FindListBox(w), -1);
        guitest::Click(guitest::Find(w, "OK"));
    });
    EXPECT_EQ(script.Run(&ScreenSelection), Screen::Title);
    EXPECT_EQ(GW, 1280);
    EXPECT_EQ(GH, 800);

    ScreenScript again;
    // A fresh run: select row 1, then Return stores that row's 1680 by 1050.
    again.Then([](Gadget* w) { ClickRow(guitest::FindListBox(w), 1); });
    again.Then([](Gadget* w) { guitest::PressKey(w, SDLK_RETURN); });
    EXPECT_EQ(again.Run(&ScreenSelection), Screen::Title);
    EXPECT_EQ(GW, 1680);
    EXPECT_EQ(GH, 1050);
}

}  // namespace
