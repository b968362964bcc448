// What the gadgets draw: label text wrapped and aligned inside its box, button colours, the
// selected radio, the slider thumb at its value, a panel's centred picture, the selected row.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>

#include "platform/events.h"
#include "platform/gui.h"
#include "platform/gui_test_driver.h"
#include "platform/pixmap.h"

namespace {

using Rgb = std::array<int, 3>;
// Background of every window in these tests; Px and InkBox treat any pixel that differs from it as
// drawn by a gadget.
constexpr Rgb kBack{120, 160, 200};

// Each test gets a 1000 x 600 titled, centred window painted kBack. Snap copies the window's
// pixels into pix_, and Px and InkBox read only that copy, so a check sees what was drawn up to
// the last Snap and nothing later.
class GuiDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        win_ = CreateWindow("", 0, 0, 1000, 600, nullptr, WINDOW_TITLEBAR | WINDOW_CENTER);
        ASSERT_NE(win_, nullptr) << "no display (run under Xvfb)";
        SetGadgetColor(win_, kBack[0], kBack[1], kBack[2]);
    }
    void TearDown() override {
        // Freeing the window, pumping so the free takes effect, then flushing keeps events posted
        // during the test from reaching the next one.
        FreeGadget(win_);
        guitest::Pump();
        FlushEvents();
    }

    // Resetting pix_ frees the previous snapshot through FreePixmap before keeping the new one.
    void Snap() { pix_.reset(guitest::WindowPixels(win_)); }
    // Pixels are four bytes wide; the first three compare directly with the colours handed to
    // SetGadgetColor and SetGadgetTextColor, e.g. yellow text reads back as {255, 255, 0}.
    Rgb Px(int x, int y) const {
        const uint8_t* p = pix_->Row(y) + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Bounding box {x0, y0, x1, y1} (inclusive) of the pixels that differ from the window's
    // background inside the rectangle; all -1 when there are none.
    std::array<int, 4> InkBox(int x, int y, int w, int h) const {
        // The first differing pixel sets all four edges; later ones only widen them. For a single
        // differing pixel at (5, 7) the result is {5, 7, 5, 7}. The loops clip the rectangle to
        // the snapshot, so a rectangle running past the window is allowed.
        std::array<int, 4> b{-1, -1, -1, -1};
        for (int py = std::max(0, y); py < std::min(pix_->height, y + h); ++py)
            for (int px = std::max(0, x); px < std::min(pix_->width, x + w); ++px)
                if (Px(px, py) != kBack) {
                    if (b[0] < 0 || px < b[0]) b[0] = px;
                    if (b[1] < 0 || py < b[1]) b[1] = py;
                    b[2] = std::max(b[2], px);
                    b[3] = std::max(b[3], py);
                }
        return b;
    }

    Gadget* win_ = nullptr;
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> pix_{nullptr, FreePixmap};
};

// Splitting on whitespace makes the word lists independent of how many blanks or line breaks stand
// between words, and of a trailing blank.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The longest texts of the front end, in their boxes and fonts.
struct LabelCase {
    const char* text;
    int w, h, points, style, align;
    int lines;  // lines expected
};
// Each case gives the label's box width and height, font points, style, alignment, and the number
// of lines the text must wrap to.
const LabelCase kLabels[] = {
    {"Zerkavo requires a Minimum Screen Width of 1000 pixels", 340, 55, 20, 0, LABEL_CENTER, 2},
    {"Arrow Key Sensitivity", 140, 52, 17, GUIFONT_BOLD, LABEL_RIGHT, 2},
    {"Mouse/Pad Sensitivity", 140, 52, 17, GUIFONT_BOLD, LABEL_RIGHT, 2},
    {"Wheel/Pad Sensitivity", 140, 52, 17, GUIFONT_BOLD, LABEL_RIGHT, 2},
    {"Zerkavo Full-Screen Resolution", 700, 55, 20, GUIFONT_BOLD, LABEL_CENTER, 1},
    {"HORZ x VERT after pressing PLAY", 500, 28, 18, 0, LABEL_CENTER, 1},
    {"Design, Settings & HI Score", 388, 30, 20, GUIFONT_BOLD, LABEL_CENTER, 1},
    {"Zerkavo Keyboard & Mouse", 560, 34, 20, GUIFONT_BOLD, LABEL_CENTER, 1},
    {"Zerkavo Airplane Design", 520, 36, 20, GUIFONT_BOLD, LABEL_CENTER, 1},
    {"R         G         B", 152, 24, 16, GUIFONT_BOLD, LABEL_CENTER, 1},
    {"Rotary Engine", 160, 48, 18, GUIFONT_BOLD, LABEL_RIGHT, 1},
    {"Peak Heights", 180, 50, 17, GUIFONT_BOLD, LABEL_LEFT, 1},
    {"Game Scoring", 180, 24, 15, GUIFONT_BOLD, LABEL_LEFT, 1},
    {"-12345678", 100 - 6, 28, 15, GUIFONT_BOLD, LABEL_RIGHT, 1},
    {"Version  2.0", 1000, 40, 28, GUIFONT_BOLD, LABEL_CENTER, 1},
};

TEST_F(GuiDrawTest, LongestLabelTextsWrapInsideTheirBoxes) {
    for (const LabelCase& c : kLabels) {
        // Each label is checked for its line count, the lines' total height within the box, each
        // line's width within the box, and the same words in the same order.
        Gadget* label = CreateLabel(c.text, 0, 0, c.w, c.h, win_, c.align);
        SetGadgetFont(label, LookupGuiFont(GUIFONT_SANSSERIF, c.points, c.style));
        const auto lines = guitest::LabelLines(label);
        EXPECT_EQ(static_cast<int>(lines.size()), c.lines) << c.text;
        EXPECT_LE(static_cast<int>(lines.size()) * guitest::LabelLineHeight(label), c.h) << c.text;
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(guitest::LabelTextWidth(label, line), c.w) << c.text << ": " << line;
            joined += line + " ";
        }
        EXPECT_EQ(Words(joined), Words(c.text)) << "no word lost or split";
        if (c.lines == 1) {
            // Only an unwrapped line must match byte for byte, so the runs of blanks in "R
            // G         B" must survive.
            EXPECT_EQ(lines[0], c.text) << "blanks kept";
        }
        FreeGadget(label);
    }
}

TEST_F(GuiDrawTest, WrappingBreaksAtBlanksThenInsideOverlongWords) {
    // A box 60 wide, tall enough that height never limits the lines.
    Gadget* label = CreateLabel("", 0, 0, 60, 200, win_);
    SetGadgetFont(label, LookupGuiFont(GUIFONT_SANSSERIF, 15, GUIFONT_BOLD));
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"OK", {"OK"}},
        {"One Two", {"One", "Two"}},
        {"One   Two", {"One", "Two"}},  // blanks at a break vanish
        {"A\nB", {"A", "B"}},
    };
    for (const Case& c : cases) {
        SetGadgetText(label, c.text);
        EXPECT_EQ(guitest::LabelLines(label), c.lines) << c.text;
    }
    // No blank to break at: the word is cut inside, and the pieces joined with nothing between
    // them must give the word back.
    SetGadgetText(label, "WWWWWWWWWWWW");
    const auto lines = guitest::LabelLines(label);
    EXPECT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LE(guitest::LabelTextWidth(label, l), 60);
        joined += l;
    }
    EXPECT_EQ(joined, "WWWWWWWWWWWW");
}

TEST_F(GuiDrawTest, LabelTextIsDrawnInsideItsBoxWithItsAlignmentAndColour) {
    struct Case {
        int align;
        const char* text;
        int x, y, w, h;
    };
    const Case cases[] = {
        {LABEL_CENTER, "Zerkavo Keyboard & Mouse", 20, 22, 560, 34},
        {LABEL_RIGHT, "Arrow Key Sensitivity", 20, 100, 140, 52},
        {LABEL_LEFT, "Peak Heights", 50, 200, 180, 50},
    };
    for (const Case& c : cases) {
        Gadget* label = CreateLabel(c.text, c.x, c.y, c.w, c.h, win_, c.align);
        SetGadgetFont(label, LookupGuiFont(GUIFONT_SANSSERIF, 17, GUIFONT_BOLD));
        SetGadgetTextColor(label, 255, 255, 0);
        Snap();
        // Ink anywhere in the checked area must lie within the label's own box, so the two
        // bounding boxes must be equal.
        const auto all = InkBox(0, 0, 1000, 578);
        const auto box = InkBox(c.x, c.y, c.w, c.h);
        EXPECT_EQ(all, box) << c.text << ": ink outside the box";
        ASSERT_GE(box[0], 0) << c.text;
        // Margins between the ink and the box's sides; for box[0] = 30 with c.x = 20, left is 10.
        // Centred text may differ by 3 pixels; aligned text may leave at most 2 on its side.
        const int left = box[0] - c.x, right = c.x + c.w - 1 - box[2];
        if (c.align == LABEL_CENTER) {
            EXPECT_NEAR(left, right, 3) << c.text;
        } else if (c.align == LABEL_RIGHT) {
            EXPECT_LE(right, 2) << c.text;
        } else {
            EXPECT_LE(left, 2) << c.text;
        }
        // Anti-aliased yellow: full yellow in the strokes, blends at their edges.
        bool yellow = false, blend = false;
        for (int y = box[1]; y <= box[3]; ++y)
            for (int x = box[0]; x <= box[2]; ++x) {
                const Rgb p = Px(x, y);
                if (p == Rgb{255, 255, 0}) yellow = true;
                if (p != kBack && p != Rgb{255, 255, 0}) blend = true;
            }
        EXPECT_TRUE(yellow) << c.text;
        EXPECT_TRUE(blend) << c.text;
        FreeGadget(label);
    }
    // A wrapped label fills two lines of its box.
    Gadget* label = CreateLabel("Arrow Key Sensitivity", 20, 100, 140, 52, win_, LABEL_RIGHT);
    SetGadgetFont(label, LookupGuiFont(GUIFONT_SANSSERIF, 17, GUIFONT_BOLD));
    Snap();
    const auto box = InkBox(20, 100, 140, 52);
    EXPECT_GT(box[3] - box[1], guitest::LabelLineHeight(label));
}

TEST_F(GuiDrawTest, AFramedLabelHasItsFrameOnItsEdge) {
    // Columns 60 and 159 are the box's first and last, row 40 its top; with height 28 the bottom
    // row is 40 + 27 = 67, the expected bounding box.
    CreateLabel("-120", 60, 40, 100, 28, win_, LABEL_RIGHT | LABEL_FRAME);
    Snap();
    EXPECT_NE(Px(60, 50), kBack);
    EXPECT_NE(Px(159, 50), kBack);
    EXPECT_NE(Px(100, 40), kBack);
    EXPECT_EQ(Px(59, 50), kBack);
    EXPECT_EQ(InkBox(0, 0, 1000, 578), (std::array<int, 4>{60, 40, 159, 67}));
}

TEST_F(GuiDrawTest, ButtonsShowTheirColourAndTextInside) {
    Gadget* screen = CreateButton("Screen", 30, 486, 105, 30, win_, BUTTON_PUSH);
    SetGadgetColor(screen, 160, 140, 0);
    Gadget* play = CreateButton("PLAY", 858, 481, 105, 40, win_, BUTTON_OK);
    SetGadgetColor(play, 60, 200, 60);
    SetGadgetFont(play, LookupGuiFont(GUIFONT_SANSSERIF, 20, GUIFONT_BOLD));
    Snap();
    // Points 6 across and 5 down from each button's corner, inside any border, show the gadget
    // colour.
    EXPECT_EQ(Px(36, 491), (Rgb{160, 140, 0}));
    EXPECT_EQ(Px(864, 486), (Rgb{60, 200, 60}));
    // The text stands inside the button, dark on the colour.
    int dark = 0;
    for (int y = 481; y < 521; ++y)
        for (int x = 858; x < 963; ++x) {
            const Rgb p = Px(x, y);
            // Dark pixels are counted only well inside the PLAY button, so they come from its
            // text, not its edge.
            if (p[0] + p[1] + p[2] < 150 && x > 865 && x < 955 && y > 485 && y < 515) ++dark;
        }
    EXPECT_GT(dark, 30);
    // Both buttons start at y 481 or lower, so nothing above y 470 may differ from the background.
    EXPECT_EQ(InkBox(0, 0, 1000, 470), (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST_F(GuiDrawTest, TheSelectedRadioIsDrawnSelected) {
    Gadget* panel = CreatePanel(750, 340, 180, 40, win_);
    Gadget* one = CreateButton(" One", 10, 10, 60, 20, panel, BUTTON_RADIO);
    Gadget* two = CreateButton(" Two", 120, 10, 60, 20, panel, BUTTON_RADIO);
    SetGadgetFont(one, LookupGuiFont(GUIFONT_SANSSERIF, 16, GUIFONT_BOLD));
    SetGadgetFont(two, LookupGuiFont(GUIFONT_SANSSERIF, 16, GUIFONT_BOLD));
    // The mark's centre: 1 + 7 from the left, in the middle of the height.
    auto mark = [&](Gadget* g) {
        const guitest::Rect r = guitest::ClientRect(g);
        return Px(r.x + 8, r.y + 10);
    };
    // Selecting one radio clears the other in the same panel: the checks that follow expect
    // exactly one mark lit.
    SetButtonState(two, 1);
    Snap();
    const Rgb on = mark(two), off = mark(one);
    EXPECT_NE(on, off);
    EXPECT_EQ(off, (Rgb{255, 255, 255}));
    SetButtonState(one, 1);
    Snap();
    EXPECT_EQ(mark(one), on);
    EXPECT_EQ(mark(two), off);
    // Clearing the selected radio selects none, and both marks read white again.
    SetButtonState(one, 0);  // none selected
    Snap();
    EXPECT_EQ(mark(one), off);
    EXPECT_EQ(mark(two), off);
}

TEST_F(GuiDrawTest, TheSliderThumbStandsAtItsValue) {
    Gadget* h = CreateSlider(760, 210, 180, 28, win_, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
    SetSliderRange(h, 70, 140);
    Gadget* v = CreateSlider(790, 80, 28, 100, win_, SLIDER_VERTICAL | SLIDER_TRACKBAR);
    SetSliderRange(v, 0, 255);
    struct Case {
        int hv, vv;
    };
    for (const Case& c : {Case{70, 0}, Case{105, 128}, Case{140, 255}}) {
        SetSliderValue(h, c.hv);
        SetSliderValue(v, c.vv);
        Snap();
        // Thumb ink above the track's edge at the value's place; nothing far from it.
        const int hx = 760 + guitest::SliderPosition(h, c.hv);
        EXPECT_NE(Px(hx, 214), kBack) << c.hv;
        // The far value is the opposite end: 70 → 140, 105 → 70, 140 → 70; likewise below, 0 →
        // 255, 128 → 255, 255 → 0.
        const int farH = 760 + guitest::SliderPosition(h, c.hv > 105 ? 70 : 140);
        EXPECT_EQ(Px(farH, 214), kBack) << c.hv;
        const int vy = 80 + guitest::SliderPosition(v, c.vv);
        EXPECT_NE(Px(793, vy), kBack) << c.vv;
        const int farV = 80 + guitest::SliderPosition(v, c.vv > 128 ? 0 : 255);
        EXPECT_EQ(Px(793, farV), kBack) << c.vv;
    }
    // The low end of the vertical slider is at the bottom.
    EXPECT_GT(guitest::SliderPosition(v, 0), guitest::SliderPosition(v, 255));
}

TEST_F(GuiDrawTest, APanelShowsItsPictureCentredAndClipped) {
    // 518 x 136: the outer 9 columns red on the left and blue on the right, green between.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> pic(CreatePixmap(518, 136, PixFormat::RGB24),
                                                   FreePixmap);
    // Columns 0 to 8 red, 509 to 517 blue, the 500 between green: exactly the 500 a centred
    // picture fits in the panel.
    for (int y = 0; y < 136; ++y)
        for (int x = 0; x < 518; ++x) {
            uint8_t* p = pic->Row(y) + x * 3;
            p[0] = x < 9 ? 255 : 0;
            p[1] = x >= 9 && x < 509 ? 255 : 0;
            p[2] = x >= 509 ? 255 : 0;
        }
    // A black window makes the uncovered rows and anything outside the panel read black.
    SetGadgetColor(win_, 0, 0, 0);
    Gadget* panel = CreatePanel(250, 0, 500, 138, win_);
    SetPanelPixmap(panel, pic.get(), PANELPIXMAP_CENTER);
    pic.reset();  // the panel keeps its own copy
    Snap();
    // Centring 518 in 500 drops (518 − 500) / 2 = 9 columns on each side, so both panel edges show
    // green and no red or blue.
    EXPECT_EQ(Px(250, 1), (Rgb{0, 255, 0}));
    EXPECT_EQ(Px(749, 136), (Rgb{0, 255, 0}));
    EXPECT_EQ(Px(500, 0), (Rgb{0, 0, 0}));  // 136 high in 138: one row above and below
    EXPECT_EQ(Px(500, 137), (Rgb{0, 0, 0}));
    EXPECT_EQ(Px(249, 50), (Rgb{0, 0, 0}));  // nothing spills out of the panel
    EXPECT_EQ(Px(750, 50), (Rgb{0, 0, 0}));
}

TEST_F(GuiDrawTest, TheSelectedRowOfTheListIsHighlighted) {
    Gadget* list = CreateListBox(200, 110, 300, 200, win_);
    SetGadgetFont(list, LookupGuiFont(GUIFONT_SANSSERIF, 18, 0));
    for (const char* t : {"1920 x 1080", "1680 x 1050", "1280 x 800"}) AddGadgetItem(list, t);
    SelectGadgetItem(list, 1);
    Snap();
    // Row height comes from the inner height, 198, split over the visible rows; with 10 rows it is
    // 19.
    const int rh = (200 - 2) / guitest::ListVisibleRows(list);
    const Rgb white{255, 255, 255};
    // Row 0 is unselected and reads white; row 1, index 1, is the selected one and must differ.
    EXPECT_EQ(Px(203, 111 + rh / 2 - 8), white);
    const Rgb selected = Px(203, 111 + rh + 2);
    EXPECT_NE(selected, white);
    EXPECT_EQ(Px(203, 111 + 2 * rh + 2), white);
    // Only three items: the space where a fourth row would stand stays white.
    EXPECT_EQ(Px(203, 111 + 3 * rh + 2), white);  // below the last row
}

}  // namespace
