// The GUI gadget layer driven through real SDL events: which gadget events post and which do
// not, focus and the default button, radio groups, sliders, the list box, canvases, the close
// box and the window geometry.
#include "platform/gui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/draw.h"
#include "platform/events.h"
#include "platform/gl_internal.h"
#include "platform/graphics.h"
#include "platform/gui_internal.h"
#include "platform/gui_test_driver.h"
#include "platform/pixmap.h"
#include "tests/support/heap_bytes.h"

namespace {

using guitest::Drain;
using Rgb = std::array<int, 3>;

// Each test has a fresh window of 600 x 420 with a title bar, centred.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        win_ = CreateWindow("", 0, 0, 600, 420, nullptr, WINDOW_TITLEBAR | WINDOW_CENTER);
        ASSERT_NE(win_, nullptr) << "no display (run under Xvfb)";
        ActivateGadget(win_);
        guitest::Pump();
        FlushEvents();
    }
    void TearDown() override {
        FreeGadget(win_);
        guitest::Pump();
        FlushEvents();
        ReleaseFreedGadgets();
    }
    Gadget* win_ = nullptr;
};

// The window's client area as composed now.
struct Shot {
    explicit Shot(Gadget* window) : pix(guitest::WindowPixels(window), FreePixmap) {}
    Rgb Px(int x, int y) const {
        const uint8_t* p = pix->Row(y) + x * 4;
        return {p[0], p[1], p[2]};
    }
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> pix;
};

using guitest::Posted;
using guitest::Pump;

// Expected (id, source, data) events, in order.
void ExpectEvents(const std::vector<Posted>& got, const std::vector<Posted>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].id, want[i].id) << "event " << i;
        EXPECT_EQ(got[i].source, want[i].source) << "event " << i;
        EXPECT_EQ(got[i].data, want[i].data) << "event " << i;
    }
}

TEST_F(GuiTest, ButtonClicksPostActionsOnlyWhenReleasedOnTheButton) {
    Gadget* push = CreateButton("Defaults", 10, 10, 80, 22, win_, BUTTON_PUSH);
    Gadget* other = CreateButton("Undo", 100, 10, 80, 22, win_, BUTTON_PUSH);
    Pump();

    guitest::Click(push);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, push, 0}});

    // Pressed, dragged off and released elsewhere: no action, and not left pressed.
    guitest::MouseDown(push);
    guitest::MouseMove(push, 40, 11);
    Pump();
    EXPECT_TRUE(guitest::Pressed(push));
    guitest::MouseMove(other, -1, -1);
    guitest::MouseUp(other);
    Pump();
    EXPECT_TRUE(Drain().empty());
    EXPECT_FALSE(guitest::Pressed(push));

    // Two quick clicks are two actions.
    guitest::Click(other);
    guitest::Click(other);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, other, 0}, {GadgetAction, other, 0}});

    // A click on the bare window posts nothing.
    guitest::Click(win_, 300, 300);
    Pump();
    EXPECT_TRUE(Drain().empty());
}

TEST_F(GuiTest, ReturnPressesTheDefaultButtonWhereverTheFocusIs) {
    Gadget* push = CreateButton("Defaults", 10, 10, 80, 22, win_, BUTTON_PUSH);
    Gadget* list = CreateListBox(10, 40, 200, 100, win_);
    AddGadgetItem(list, "1920 x 1080");
    AddGadgetItem(list, "1280 x 800");
    Gadget* ok = CreateButton("OK", 500, 352, 80, 22, win_, BUTTON_OK);
    Pump();

    struct Case {
        Gadget* focus;
        const char* what;
    };
    for (const Case& c :
         {Case{nullptr, "no focus"}, Case{list, "list box"}, Case{push, "button"}}) {
        if (c.focus) ActivateGadget(c.focus);
        guitest::PressKey(win_, SDLK_RETURN);
        Pump();
        ExpectEvents(Drain(), {{GadgetAction, ok, 0}});
        if (HasFailure()) FAIL() << c.what;
    }
    // The keypad's Enter does the same; a held Return presses once.
    guitest::PressKey(win_, SDLK_KP_ENTER);
    guitest::HoldKey(win_, SDLK_RETURN, 5);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, ok, 0}, {GadgetAction, ok, 0}});
    // A held arrow key goes on moving through the list.
    ActivateGadget(list);
    SelectGadgetItem(list, -1);
    guitest::HoldKey(win_, SDLK_DOWN, 1);
    Pump();
    ExpectEvents(Drain(), {{GadgetSelect, list, 0}, {GadgetSelect, list, 1}});
}

TEST_F(GuiTest, SpacePressesTheFocusedButtonAndEscapeDoesNothing) {
    Gadget* a = CreateButton("NO", 150, 136, 100, 30, win_, BUTTON_PUSH);
    Gadget* b = CreateButton("YES", 270, 136, 100, 30, win_, BUTTON_OK);
    Pump();

    guitest::PressKey(win_, SDLK_SPACE);  // nothing has the focus yet
    guitest::PressKey(win_, SDLK_ESCAPE);
    Pump();
    EXPECT_TRUE(Drain().empty());

    ActivateGadget(a);
    guitest::PressKey(win_, SDLK_SPACE);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, a, 0}});

    guitest::PressKey(win_, SDLK_TAB);
    guitest::PressKey(win_, SDLK_SPACE);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, b, 0}});
    EXPECT_NE(GadgetText(win_), "gone");  // Escape did not close anything
}

TEST_F(GuiTest, TabCyclesTheFocusThroughButtonsSlidersAndListsInOrder) {
    CreateLabel("Plane Body", 10, 10, 100, 20, win_);
    Gadget* slider = CreateSlider(120, 10, 180, 28, win_, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
    Gadget* panel = CreatePanel(10, 50, 200, 40, win_);
    Gadget* one = CreateButton(" One", 10, 10, 60, 20, panel, BUTTON_RADIO);
    CreateCanvas(300, 50, 100, 100, win_);
    Gadget* list = CreateListBox(10, 160, 200, 100, win_);
    Gadget* ok = CreateButton("OK", 500, 352, 80, 22, win_, BUTTON_OK);
    Gadget* hidden = CreateButton("Hidden", 400, 352, 80, 22, win_, BUTTON_PUSH);
    HideGadget(hidden);
    Pump();

    const std::vector<Gadget*> ring = {slider, one, list, ok};
    for (size_t i = 0; i < 2 * ring.size(); ++i) {
        guitest::PressKey(win_, SDLK_TAB);
        Pump();
        EXPECT_EQ(guitest::FocusedGadget(win_), ring[i % ring.size()]) << "tab " << i;
    }
    guitest::PressKey(win_, SDLK_TAB, KMOD_LSHIFT);
    Pump();
    EXPECT_EQ(guitest::FocusedGadget(win_), list);
    EXPECT_TRUE(Drain().empty());  // moving the focus posts nothing
}

TEST_F(GuiTest, CtrlQPostsTheApplicationTerminateEventOnly) {
    Gadget* ok = CreateButton("OK", 10, 10, 80, 22, win_, BUTTON_OK);
    ActivateGadget(ok);
    Pump();
    guitest::PressKey(win_, SDLK_q, KMOD_LCTRL);
    Pump();
    ExpectEvents(Drain(), {{AppTerminate, nullptr, 0}});
    guitest::PressKey(win_, SDLK_q);  // a plain Q is nothing
    Pump();
    EXPECT_TRUE(Drain().empty());
}

TEST_F(GuiTest, KeysWithoutAWindowGoToTheActivatedWindow) {
    Gadget* ok = CreateButton("OK", 10, 10, 80, 22, win_, BUTTON_OK);
    ActivateGadget(win_);
    Pump();
    EXPECT_EQ(guitest::KeyWindow(), win_);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, ok, 0}});
}

TEST_F(GuiTest, RadioButtonsAreGroupedByTheirParent) {
    Gadget* peak = CreatePanel(10, 70, 580, 55, win_);
    Gadget* peakLow = CreateButton(" Low ", 260, 0, 100, 50, peak, BUTTON_RADIO);
    Gadget* peakHigh = CreateButton(" High", 420, 0, 100, 50, peak, BUTTON_RADIO);
    Gadget* wave = CreatePanel(10, 130, 580, 55, win_);
    Gadget* waveLow = CreateButton(" Low ", 260, 0, 100, 50, wave, BUTTON_RADIO);
    Gadget* waveHigh = CreateButton(" High", 420, 0, 100, 50, wave, BUTTON_RADIO);
    Pump();
    auto states = [&] {
        return std::vector<int>{ButtonState(peakLow), ButtonState(peakHigh), ButtonState(waveLow),
                                ButtonState(waveHigh)};
    };

    // Setting states posts nothing; a group may have none set.
    SetButtonState(peakLow, 1);
    SetButtonState(waveHigh, 1);
    Pump();
    EXPECT_EQ(states(), (std::vector<int>{1, 0, 0, 1}));
    SetButtonState(peakHigh, 1);
    SetButtonState(waveHigh, 0);
    Pump();
    EXPECT_EQ(states(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_TRUE(Drain().empty());

    // A click selects, clears its own group only, and always posts an action with data 1,
    // also on the button that is already selected.
    guitest::Click(peakLow);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, peakLow, 1}});
    EXPECT_EQ(states(), (std::vector<int>{1, 0, 0, 0}));
    guitest::Click(peakLow);
    guitest::Click(waveLow);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, peakLow, 1}, {GadgetAction, waveLow, 1}});
    EXPECT_EQ(states(), (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(GuiTest, DraggingASliderLeavesOneActionWithTheNewestValue) {
    Gadget* body = CreateSlider(200, 110, 240, 42, win_, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
    Gadget* mouse = CreateSlider(200, 190, 240, 42, win_, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
    SetSliderRange(body, 70, 140);
    SetSliderRange(mouse, 2, 8);
    SetSliderValue(body, 100);
    SetSliderValue(mouse, 4);
    Pump();
    EXPECT_TRUE(Drain().empty());  // range and value set quietly

    guitest::DragSlider(body, 73, 6);
    guitest::DragSlider(mouse, 8);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, body, 73}, {GadgetAction, mouse, 8}});
    EXPECT_EQ(SliderValue(body), 73);

    // A drag that is read while it goes on posts again after the waiting one was taken.
    guitest::MouseDown(body, guitest::SliderPosition(body, 73), 21);
    guitest::MouseMove(body, guitest::SliderPosition(body, 90), 21);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, body, 90}});
    guitest::MouseMove(body, guitest::SliderPosition(body, 120), 21);
    guitest::MouseMove(body, 10000, 21);  // past the end: held to the range
    guitest::MouseUp(body, 10000, 21);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, body, 140}});

    // Pressing the thumb where it stands changes nothing and posts nothing; dragging it moves
    // it by the distance dragged, wherever on the thumb it was taken.
    const int at = guitest::SliderPosition(body, 100);
    SetSliderValue(body, 100);
    guitest::MouseDown(body, at + 3, 21);
    guitest::MouseUp(body, at + 3, 21);
    Pump();
    EXPECT_TRUE(Drain().empty());
    guitest::MouseDown(body, at - 3, 21);
    guitest::MouseMove(body, guitest::SliderPosition(body, 120) - 3, 21);
    guitest::MouseUp(body, guitest::SliderPosition(body, 120) - 3, 21);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, body, 120}});
}

TEST_F(GuiTest, SliderValuesAreHeldToTheRangeAndVerticalOnesRiseUpwards) {
    Gadget* red = CreateSlider(790, 80, 28, 100, win_, SLIDER_VERTICAL | SLIDER_TRACKBAR);
    SetSliderRange(red, 0, 255);
    SetSliderValue(red, 300);
    EXPECT_EQ(SliderValue(red), 255);
    SetSliderValue(red, -5);
    EXPECT_EQ(SliderValue(red), 0);

    Gadget* size = CreateSlider(10, 10, 180, 28, win_, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
    SetSliderRange(size, 70, 140);
    SetSliderValue(size, 65);  // a value below the range shows at the low end
    EXPECT_EQ(SliderValue(size), 70);
    Pump();

    Gadget* v = CreateSlider(10, 60, 28, 100, win_, SLIDER_VERTICAL | SLIDER_TRACKBAR);
    SetSliderRange(v, 0, 255);
    Pump();
    guitest::Click(v, 14, 2);  // the top end is the high end
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, v, 255}});
    guitest::Click(v, 14, 97);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, v, 0}});
    EXPECT_GT(guitest::SliderPosition(v, 10), guitest::SliderPosition(v, 200));

    // Arrow keys step the focused slider by one.
    ActivateGadget(v);
    guitest::PressKey(win_, SDLK_UP);
    guitest::PressKey(win_, SDLK_UP);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, v, 2}});  // one waiting action, the newest value
    guitest::PressKey(win_, SDLK_DOWN);
    guitest::PressKey(win_, SDLK_DOWN);
    guitest::PressKey(win_, SDLK_DOWN);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, v, 0}});

    // With more values than pixels, a click on the thumb still leaves every value in place.
    for (int value : {100, 101, 254}) {
        SetSliderValue(v, value);
        guitest::Click(v, 14, guitest::SliderPosition(v, value));
        Pump();
        EXPECT_TRUE(Drain().empty()) << value;
        EXPECT_EQ(SliderValue(v), value);
    }
}

class GuiListTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        list_ = CreateListBox(200, 110, 300, 120, win_);
        SetGadgetFont(list_, LookupGuiFont(GUIFONT_SANSSERIF, 18, 0));
        for (int i = 0; i < 12; ++i) AddGadgetItem(list_, std::to_string(1900 - i * 50) + " x 800");
        ok_ = CreateButton("OK", 600, 500, 80, 40, win_, BUTTON_OK);
        Pump();
    }
    Gadget* list_ = nullptr;
    Gadget* ok_ = nullptr;
    int RowY(int row) const { return 1 + (row - guitest::ListTop(list_)) * RowHeight() + 3; }
    int RowHeight() const { return (120 - 2) / guitest::ListVisibleRows(list_); }
};

TEST_F(GuiListTest, SelectionBySelectGadgetItemPostsNothing) {
    EXPECT_EQ(CountGadgetItems(list_), 12);
    EXPECT_EQ(SelectedGadgetItem(list_), -1);
    EXPECT_EQ(GadgetItemText(list_, 2), "1800 x 800");
    SelectGadgetItem(list_, 11);
    EXPECT_EQ(SelectedGadgetItem(list_), 11);
    EXPECT_GT(guitest::ListTop(list_), 0);  // scrolled to show it
    EXPECT_LE(guitest::ListTop(list_), 11);
    EXPECT_GT(guitest::ListTop(list_) + guitest::ListVisibleRows(list_), 11);
    SelectGadgetItem(list_, 12);  // past the end: nothing selected
    EXPECT_EQ(SelectedGadgetItem(list_), -1);
    SelectGadgetItem(list_, 0);
    SelectGadgetItem(list_, -1);
    EXPECT_EQ(SelectedGadgetItem(list_), -1);
    Pump();
    EXPECT_TRUE(Drain().empty());
}

TEST_F(GuiListTest, ClicksSelectRowsAndDoubleClicksAct) {
    guitest::Click(list_, 50, RowY(2));
    Pump();
    ExpectEvents(Drain(), {{GadgetSelect, list_, 2}});
    EXPECT_EQ(SelectedGadgetItem(list_), 2);
    EXPECT_EQ(guitest::FocusedGadget(win_), list_);

    guitest::Click(list_, 50, RowY(2));  // the selected row again: no new selection
    Pump();
    EXPECT_TRUE(Drain().empty());

    guitest::DoubleClick(list_, 50, RowY(1));
    Pump();
    ExpectEvents(Drain(), {{GadgetSelect, list_, 1}, {GadgetAction, list_, 1}});
}

TEST_F(GuiListTest, ArrowKeysMoveTheSelectionAndScrollItIntoView) {
    ActivateGadget(list_);
    guitest::PressKey(win_, SDLK_DOWN);  // from no selection to the first row
    guitest::PressKey(win_, SDLK_DOWN);
    Pump();
    ExpectEvents(Drain(), {{GadgetSelect, list_, 0}, {GadgetSelect, list_, 1}});

    guitest::PressKey(win_, SDLK_END);
    Pump();
    ExpectEvents(Drain(), {{GadgetSelect, list_, 11}});
    EXPECT_EQ(guitest::ListTop(list_) + guitest::ListVisibleRows(list_) - 1, 11);
    guitest::PressKey(win_, SDLK_DOWN);  // at the end already
    Pump();
    EXPECT_TRUE(Drain().empty());

    guitest::PressKey(win_, SDLK_HOME);
    guitest::PressKey(win_, SDLK_UP);
    Pump();
    ExpectEvents(Drain(), {{GadgetSelect, list_, 0}});
    EXPECT_EQ(guitest::ListTop(list_), 0);

    // Return while the list has the focus still presses the default button.
    guitest::PressKey(win_, SDLK_RETURN);
    Pump();
    ExpectEvents(Drain(), {{GadgetAction, ok_, 0}});
}

TEST_F(GuiListTest, TheWheelAndTheScrollBarScrollWithoutSelecting) {
    const int rows = guitest::ListVisibleRows(list_);
    ASSERT_LT(rows, 12);
    guitest::Wheel(list_, -1);
    Pump();
    EXPECT_EQ(guitest::ListTop(list_), std::min(3, 12 - rows));
    guitest::Wheel(list_, 5);
    Pump();
    EXPECT_EQ(guitest::ListTop(list_), 0);
    guitest::Click(list_, 300 - 5, 110);  // lower half of the bar: a page down
    Pump();
    EXPECT_EQ(guitest::ListTop(list_), std::min(rows, 12 - rows));
    EXPECT_EQ(SelectedGadgetItem(list_), -1);
    EXPECT_TRUE(Drain().empty());

    // A click below the last row selects nothing.
    ClearGadgetItems(list_);
    AddGadgetItem(list_, "1280 x 800");
    Pump();
    guitest::Click(list_, 50, 100);
    Pump();
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(SelectedGadgetItem(list_), -1);
}

TEST_F(GuiTest, TheCloseBoxPostsOnlyWindowCloseAndTheWindowStays) {
    Gadget* ok = CreateButton("OK", 10, 10, 80, 22, win_, BUTTON_OK);
    Pump();
    guitest::CloseBox(win_);
    guitest::CloseBox(win_);  // asked twice before anyone looked: one event
    Pump();
    ExpectEvents(Drain(), {{WindowClose, win_, 0}});
    EXPECT_NE(guitest::SdlWindow(win_), nullptr);
    EXPECT_EQ(GadgetText(ok), "OK");
    // No application-terminate, even though this may be the last window.
    Pump();
    EXPECT_TRUE(Drain().empty());
}

TEST_F(GuiTest, FreeingAWindowFreesItsGadgetsAndTheirEventsMatchNothingLater) {
    Gadget* w = CreateWindow("", 0, 0, 400, 200, nullptr, WINDOW_TITLEBAR | WINDOW_CENTER);
    Gadget* panel = CreatePanel(0, 0, 200, 100, w);
    Gadget* radio = CreateButton(" One", 10, 10, 60, 20, panel, BUTTON_RADIO);
    Gadget* canvas = CreateCanvas(200, 0, 100, 100, w);
    SetButtonState(radio, 1);
    ASSERT_NE(CanvasGraphics(canvas), nullptr);
    guitest::Click(radio);
    Pump();
    FreeGadget(w);
    EXPECT_EQ(ButtonState(radio), 0);
    EXPECT_EQ(GadgetText(radio), "");
    EXPECT_EQ(CanvasGraphics(canvas), nullptr);
    EXPECT_TRUE(GadgetHidden(panel));
    // Calls on freed gadgets do nothing.
    SetButtonState(radio, 1);
    RedrawGadget(canvas);
    FreeGadget(radio);
    // The action still waiting names the freed radio, which no new gadget can be.
    Gadget* fresh = CreateButton(" One", 10, 10, 60, 20, win_, BUTTON_RADIO);
    std::vector<Posted> actions;
    for (const Posted& p : Drain())
        if (p.id == GadgetAction) actions.push_back(p);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].source, radio);
    EXPECT_NE(actions[0].source, fresh);
}

// Every call of the layer on a freed gadget: each does nothing, answers as for no gadget and
// makes no gadget in it.
void ExpectInert(Gadget* g, const Pixmap& picture) {
    FreeGadget(g);
    ActivateGadget(g);
    HideGadget(g);
    ShowGadget(g);
    EXPECT_TRUE(GadgetHidden(g));
    EXPECT_EQ(GadgetX(g) | GadgetY(g) | GadgetWidth(g) | GadgetHeight(g), 0);
    EXPECT_EQ(ClientWidth(g) | ClientHeight(g), 0);
    SetGadgetText(g, "Back");
    EXPECT_EQ(GadgetText(g), "");
    SetGadgetColor(g, 1, 2, 3);
    SetGadgetTextColor(g, 1, 2, 3);
    SetGadgetFont(g, LookupGuiFont(GUIFONT_SANSSERIF, 20, GUIFONT_BOLD));
    EXPECT_EQ(GadgetFont(g), nullptr);
    SetButtonState(g, 1);
    EXPECT_EQ(ButtonState(g), 0);
    SetPanelPixmap(g, &picture);
    SetSliderRange(g, 5, 9);
    SetSliderValue(g, 7);
    EXPECT_EQ(SliderValue(g), 0);
    RedrawGadget(g);
    EXPECT_EQ(CanvasGraphics(g), nullptr);
    AddGadgetItem(g, "Row");
    SelectGadgetItem(g, 0);
    EXPECT_EQ(CountGadgetItems(g), 0);
    EXPECT_EQ(GadgetItemText(g, 0), "");
    EXPECT_EQ(SelectedGadgetItem(g), -1);
    ClearGadgetItems(g);
    EXPECT_EQ(CreateLabel("In", 0, 0, 10, 10, g), nullptr);
    EXPECT_EQ(CreateButton("In", 0, 0, 10, 10, g), nullptr);
    EXPECT_EQ(CreatePanel(0, 0, 10, 10, g), nullptr);
    EXPECT_EQ(CreateSlider(0, 0, 10, 10, g), nullptr);
    EXPECT_EQ(CreateCanvas(0, 0, 10, 10, g), nullptr);
    EXPECT_EQ(CreateListBox(0, 0, 10, 10, g), nullptr);
}

TEST_F(GuiTest, AFreedWindowOfManyGadgetsAndEachOfThemStayInertBesideLiveOnes) {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> picture(CreatePixmap(8, 8, PixFormat::RGBA32),
                                                       FreePixmap);
    Gadget* w = CreateWindow("", 0, 0, 400, 300, nullptr, WINDOW_TITLEBAR | WINDOW_CENTER);
    Gadget* panel = CreatePanel(0, 0, 200, 100, w);
    SetPanelPixmap(panel, picture.get());
    Gadget* radio = CreateButton(" One", 10, 10, 60, 20, panel, BUTTON_RADIO);
    Gadget* slider = CreateSlider(0, 120, 200, 20, w);
    Gadget* list = CreateListBox(0, 150, 200, 60, w);
    AddGadgetItem(list, "Row");
    std::vector<Gadget*> freed = {w, panel, radio, slider, list, CreateCanvas(200, 0, 100, 100, w)};
    // More than a screen makes: the freed ones outnumber any count kept back.
    for (int i = 0; i < 300; ++i) freed.push_back(CreateLabel("Label", 0, 220, 100, 20, w));
    Gadget* live = CreateButton("Live", 10, 10, 80, 22, win_, BUTTON_PUSH);
    Pump();
    Drain();
    guitest::Click(radio);
    Pump();
    FreeGadget(w);
    for (Gadget* g : freed) ExpectInert(g, *picture);
    // A live gadget beside them works, and a new one is none of them.
    SetGadgetText(live, "Still");
    EXPECT_EQ(GadgetText(live), "Still");
    Gadget* fresh = CreateLabel("Fresh", 10, 40, 80, 22, win_);
    EXPECT_EQ(std::count(freed.begin(), freed.end(), fresh), 0);
    guitest::Click(live);
    Pump();
    // The freed radio's waiting action names it still, and nothing the calls on it posted.
    ExpectEvents(Drain(), {{GadgetAction, radio, 1}, {GadgetAction, live, 0}});
}

TEST_F(GuiTest, FreedGadgetsGiveTheirMemoryBackAtTheHandOverAndTheirWaitingEventsGoWithThem) {
    Gadget* kept = CreateButton("Kept", 10, 10, 80, 22, win_, BUTTON_PUSH);
    Gadget* gone = CreateButton("Gone", 100, 10, 80, 22, win_, BUTTON_PUSH);
    Pump();
    guitest::Click(kept);
    guitest::Click(gone);
    Pump();
    const auto goneAddress = reinterpret_cast<uintptr_t>(gone);
    FreeGadget(gone);
    // Gadgets made and freed as the screens make and free theirs, over and over, each screen
    // handing over to the next.
    const auto churn = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Gadget* panel = CreatePanel(0, 0, 200, 100, win_);
            CreateLabel("A label", 10, 10, 100, 20, panel);
            CreateButton("OK", 10, 40, 80, 22, panel, BUTTON_OK);
            FreeGadget(panel);
            ReleaseFreedGadgets();
        }
    };
    churn(300);
    const size_t before = HeapBytesInUse();
    churn(1000);
    // 3,000 gadgets kept for ever would hold over 800 KB.
    EXPECT_LT(HeapBytesInUse(), before + (64 << 10));
    // The freed button's action went with its memory; the live one's still waits.
    const std::vector<Posted> waiting = Drain();
    for (const Posted& p : waiting) EXPECT_NE(reinterpret_cast<uintptr_t>(p.source), goneAddress);
    ExpectEvents(waiting, {{GadgetAction, kept, 0}});
}

TEST_F(GuiTest, WindowSizesNameTheFrameOrTheClientArea) {
    const int dw = GadgetWidth(Desktop()), dh = GadgetHeight(Desktop());
    EXPECT_EQ(dw, DesktopWidth());
    EXPECT_EQ(dh, DesktopHeight());

    struct Case {
        int style, x, y, w, h;
        int clientW, clientH, frameX, frameY, frameH;
        bool border;
    };
    const Case cases[] = {
        // Title bar, centred: the frame is centred, the client area is 22 lower.
        {WINDOW_TITLEBAR | WINDOW_CENTER, 7, 7, 1000, 576, 1000, 554, (dw - 1000) / 2,
         (dh - 576) / 2, 576, true},
        // Title bar at a place: the frame's corner is there.
        {WINDOW_TITLEBAR, dw / 2 - 500, dh / 2 - 300, 1000, 600, 1000, 578, dw / 2 - 500,
         dh / 2 - 300, 600, true},
        // No title bar, client coordinates: the size is the client area, without a border.
        {WINDOW_CLIENTCOORDS, dw / 2 - 256, dh / 2 - 288, 512, 576, 512, 576, dw / 2 - 256,
         dh / 2 - 288, 576, false},
    };
    for (const Case& c : cases) {
        Gadget* w = CreateWindow("T", c.x, c.y, c.w, c.h, nullptr, c.style);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ClientWidth(w), c.clientW) << c.style;
        EXPECT_EQ(ClientHeight(w), c.clientH) << c.style;
        EXPECT_EQ(GadgetHeight(w), c.frameH) << c.style;
        EXPECT_EQ(GadgetX(w), c.frameX) << c.style;
        EXPECT_EQ(GadgetY(w), c.frameY) << c.style;
        SDL_Window* sdl = guitest::SdlWindow(w);
        int sw = 0, sh = 0, sx = 0, sy = 0;
        SDL_GetWindowSize(sdl, &sw, &sh);
        SDL_GetWindowPosition(sdl, &sx, &sy);
        EXPECT_EQ(sw, c.clientW);
        EXPECT_EQ(sh, c.clientH);
        EXPECT_EQ(sx, c.frameX);
        EXPECT_EQ(sy, c.frameY + (c.border ? kTitleBarHeight : 0));
        const Uint32 flags = SDL_GetWindowFlags(sdl);
        EXPECT_EQ((flags & SDL_WINDOW_BORDERLESS) == 0, c.border) << c.style;
        EXPECT_EQ(flags & SDL_WINDOW_RESIZABLE, 0u);
        FreeGadget(w);
    }
    Pump();
    FlushEvents();
}

TEST_F(GuiTest, CanvasesPaintOnRequestWhenShownAndWhenUncovered) {
    Gadget* canvas = CreateCanvas(0, 200, 512, 256, win_);
    Gadget* second = CreateCanvas(0, 0, 64, 64, win_);
    Pump();
    Drain();

    RedrawGadget(canvas);
    RedrawGadget(canvas);  // one paint waits at a time
    Pump();
    ExpectEvents(Drain(), {{GadgetPaint, canvas, 0}});

    guitest::Expose(win_);
    Pump();
    ExpectEvents(Drain(), {{GadgetPaint, canvas, 0}, {GadgetPaint, second, 0}});

    HideGadget(second);
    Pump();
    EXPECT_TRUE(Drain().empty());
    ShowGadget(second);
    Pump();
    ExpectEvents(Drain(), {{GadgetPaint, second, 0}});

    // A hidden canvas is not painted when its window is uncovered.
    HideGadget(second);
    guitest::Expose(win_);
    Pump();
    ExpectEvents(Drain(), {{GadgetPaint, canvas, 0}});
}

TEST_F(GuiTest, CanvasGraphicsDrawIntoTheCanvasAndFlipShowsIt) {
    SetGadgetColor(win_, 120, 160, 200);
    Gadget* canvas = CreateCanvas(100, 50, 64, 32, win_);
    GraphicsContext* g = CanvasGraphics(canvas);
    ASSERT_NE(g, nullptr);
    GraphicsContext* before = CurrentGraphics();
    SetGraphics(g);
    EXPECT_EQ(GraphicsWidth(), 64);
    EXPECT_EQ(GraphicsHeight(), 32);
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(SOLIDBLEND);
    SetColor(255, 0, 0);
    DrawRect(0, 0, 32, 32);
    // Grabs read the canvas's own buffer, top row first.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> grab(ReadBackBuffer(), FreePixmap);
    EXPECT_EQ(grab->width, 64);
    EXPECT_EQ(grab->Row(5)[5 * 4], 255);
    EXPECT_EQ(grab->Row(5)[40 * 4], 0);
    Flip(0);
    SetGraphics(before);
    {
        // Flip went through the window: its buffer holds the canvas without composing again.
        uint8_t px[4] = {};
        gl::ReadPixels(*win_->ctx, 110, 60, 1, 1, px);
        EXPECT_EQ((Rgb{px[0], px[1], px[2]}), (Rgb{255, 0, 0}));
    }

    Shot shot(win_);
    EXPECT_EQ(shot.Px(110, 60), (Rgb{255, 0, 0}));
    EXPECT_EQ(shot.Px(150, 60), (Rgb{0, 0, 0}));
    EXPECT_EQ(shot.Px(99, 60), (Rgb{120, 160, 200}));   // left of the canvas
    EXPECT_EQ(shot.Px(110, 82), (Rgb{120, 160, 200}));  // below it
}

TEST_F(GuiTest, PresentingACanvasCopiesItIntoItsWindowWithoutRedrawingGadgets) {
    SetGadgetColor(win_, 0, 0, 255);
    Gadget* canvas = CreateCanvas(10, 20, 30, 30, win_);
    Pump();  // composed: the canvas is still black
    SetGraphics(CanvasGraphics(canvas));
    SetClsColor(0, 255, 0);
    Cls();
    gui::PresentCanvas(*CanvasGraphics(canvas));
    SetGraphics(nullptr);
    uint8_t px[3 * 4] = {};
    gl::ReadPixels(*win_->ctx, 9, 25, 3, 1, px);
    EXPECT_EQ((Rgb{px[0], px[1], px[2]}), (Rgb{0, 0, 255}));
    EXPECT_EQ((Rgb{px[4], px[5], px[6]}), (Rgb{0, 255, 0}));
    EXPECT_EQ((Rgb{px[8], px[9], px[10]}), (Rgb{0, 255, 0}));
}

TEST_F(GuiTest, WindowsAreDrawnOnlyWhenShownAndChanged) {
    Gadget* label = CreateLabel("Fuel", 10, 10, 100, 20, win_);
    Pump();
    // Uncovered, the window shows what it composed before: nothing is drawn.
    int64_t before = DrawCallCount();
    guitest::Expose(win_);
    Pump();
    EXPECT_EQ(DrawCallCount(), before);
    SetGadgetText(label, "Oil");
    Pump();
    EXPECT_GT(DrawCallCount(), before);

    // A hidden window is drawn once it is shown.
    Gadget* hidden = CreateWindow("", 0, 0, 200, 100, nullptr, WINDOW_HIDDEN);
    CreateLabel("Flaps", 10, 10, 100, 20, hidden);
    Pump();
    before = DrawCallCount();
    SetGadgetText(hidden, "Later");
    Pump();
    EXPECT_EQ(DrawCallCount(), before);
    ShowGadget(hidden);
    Pump();
    EXPECT_GT(DrawCallCount(), before);
    FreeGadget(hidden);
}

TEST_F(GuiTest, AScreenLoopWaitsForGadgetEventsAndTimerPaints) {
    Gadget* canvas = CreateCanvas(0, 0, 64, 64, win_);
    Gadget* play = CreateButton("PLAY", 400, 300, 105, 40, win_, BUTTON_OK);
    Timer* timer = CreateTimer(60);
    int paints = 0;
    while (paints < 3) {
        const int id = WaitEvent();
        if (id == TimerTick) RedrawGadget(canvas);
        if (id == GadgetPaint && EventSource() == canvas) {
            SetGraphics(CanvasGraphics(canvas));
            Cls();
            Flip(0);
            SetGraphics(nullptr);
            ++paints;
        }
    }
    StopTimer(timer);
    guitest::PressKey(win_, SDLK_RETURN);
    int id = 0;
    while ((id = WaitEvent()) == GadgetPaint) {
    }
    EXPECT_EQ(id, GadgetAction);
    EXPECT_EQ(EventSource(), play);
}

// A screen that builds its own window and waits, driven from the compose hook.
void PressOkOnFirstCompose(Gadget* window) {
    if (Gadget* ok = guitest::Find(window, "OK")) guitest::Click(ok);
    guitest::OnWindowComposed(nullptr);
}

TEST_F(GuiTest, AScreenThatWaitsCanBeDrivenFromTheComposeHook) {
    guitest::OnWindowComposed(&PressOkOnFirstCompose);
    Gadget* dialog = CreateWindow("", 0, 0, 400, 200, nullptr, WINDOW_TITLEBAR | WINDOW_CENTER);
    Gadget* ok = CreateButton("OK", 310, 84, 80, 40, dialog, BUTTON_OK);
    int id = 0;
    while ((id = WaitEvent()) == GadgetPaint) {
    }
    EXPECT_EQ(id, GadgetAction);
    EXPECT_EQ(EventSource(), ok);
    EXPECT_EQ(guitest::Windows().back(), dialog);
    FreeGadget(dialog);
    guitest::OnWindowComposed(nullptr);
}

TEST_F(GuiTest, GuiFontsAreLookedUpOnceAndPointsArePixels) {
    GuiFont* bold20 = LookupGuiFont(GUIFONT_SANSSERIF, 20, GUIFONT_BOLD);
    ASSERT_NE(bold20, nullptr);
    EXPECT_EQ(LookupGuiFont(GUIFONT_SANSSERIF, 20, GUIFONT_BOLD), bold20);
    GuiFont* plain20 = LookupGuiFont(GUIFONT_SANSSERIF, 20, 0);
    GuiFont* bold40 = LookupGuiFont(GUIFONT_SANSSERIF, 40, GUIFONT_BOLD);
    ASSERT_NE(plain20, nullptr);
    ASSERT_NE(bold40, nullptr);
    EXPECT_NE(plain20, bold20);

    Gadget* label = CreateLabel("Zerkavo", 0, 0, 500, 60, win_);
    const int defaultWidth = guitest::LabelTextWidth(label, "Zerkavo");
    SetGadgetFont(label, plain20);
    const int plain = guitest::LabelTextWidth(label, "Zerkavo");
    SetGadgetFont(label, bold20);
    const int bold = guitest::LabelTextWidth(label, "Zerkavo");
    EXPECT_GT(bold, plain);
    // A line of a 20-point font is about 20 pixels high (ascent plus descent).
    EXPECT_GE(guitest::LabelLineHeight(label), 20);
    EXPECT_LE(guitest::LabelLineHeight(label), 26);
    SetGadgetFont(label, bold40);
    EXPECT_NEAR(guitest::LabelTextWidth(label, "Zerkavo"), 2 * bold, 4);
    SetGadgetFont(label, nullptr);
    EXPECT_EQ(guitest::LabelTextWidth(label, "Zerkavo"), defaultWidth);
}

}  // namespace
