// The frame-end overlay on the game display: the panel texts where the panel puts them, the
// STALL, PAUSE, DAMAGE and CRASH banners at their anchors, the damage banner's blinking, the
// controls help and the mission menu with their highlight boxes and the mission pictures.
#include "flight/overlay/text_over.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

#include "flight/controls.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/frame_count.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "tests/support/world_view_scene.h"

namespace {

using Frame = std::unique_ptr<Pixmap, void (*)(Pixmap*)>;

constexpr Rgb kGrey{190, 190, 190}, kRed{220, 0, 0}, kOlive{180, 180, 0}, kBlue{10, 10, 180};

// A state to set and the texts it should show, drawn by the test in screen pixels.
struct Shown {
    const char* what;
    std::function<void()> set;
    std::function<void()> expect;
};

// A box of device pixels, edges inclusive.
struct Box {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    bool Empty() const { return x0 < 0; }
};

class OverlayScene : public WorldViewScene {
protected:
    void SetUp() override {
        WorldViewScene::SetUp();  // 1280 x 720: one overlay unit is 0.9375 pixels
        Quiet();
        SetClsColor(0, 0, 0);
    }
    void TearDown() override {
        Quiet();
        SetClsColor(kSky.r, kSky.g, kSky.b);
    }

    // Nothing to show: no panel text, no handler flag, and no new FPS figure this second.
    static void Quiet() {
        FLAPS = GEARS = TAILH = BRAKE = TURBO = 0;
        THROT[0] = 0;
        WINDS = 0;
        XWd = 0;
        SCRON = 0;
        OPTS = 1;
        START = 1;
        FPS.clear();
        Tmsec = Tfps = MilliSecs();
        STALL[0] = 0;
        CRASH = PAUSE = MENUS = CNTRL = SOUNDS = 0;
        ContD = NODAMG = 0;
        DOWN[0] = BUMP = 0;
        Count = 1000;
        SetLineWidth(1);
    }

    // The frame-end step alone over black.
    static Frame Overlay() {
        Cls();
        TextOver();
        return Frame(ReadBackBuffer(), FreePixmap);
    }
    // What draw puts over black, in screen pixels, alpha blend.
    static Frame Reference(const std::function<void()>& draw) {
        Cls();
        SetScreenFocus(0, 0);
        SetZoom(1);
        SetOrigin(0, 0);
        SetRotation(0);
        SetImageFont(font14);
        draw();
        return Frame(ReadBackBuffer(), FreePixmap);
    }

    // Text with its top-left corner at a screen pixel.
    static void TextAt(const std::string& text, double x, double y, double scale, const Rgb& c,
                       float alpha) {
        SetScale(static_cast<float>(scale), static_cast<float>(scale));
        SetColor(c.r, c.g, c.b);
        SetAlpha(alpha);
        DrawText(text, static_cast<float>(x), static_cast<float>(y));
    }
    // A panel text at panel units (x right of the centre, y up from the bottom as negative
    // numbers, lifted by 15.6 KGH units), its size scale x KGH.
    static void PanelText(const std::string& text, double x, double y, double scale, const Rgb& c) {
        TextAt(text, GWH + KGH * x, GH + KGH * (y - 15.6 * KGH), scale * KGH, c, 0.875f);
    }
    // A banner `above` units above the bottom edge, x units right of the centre line.
    static void Banner(const std::string& text, double above, double x, double scale,
                       const Rgb& c) {
        TextAt(text, GWH + KGH * x, GH - above * KGH, scale * KGH, c, 0.975f);
    }

    // Pixels of a and b that differ by more than 2 in a channel.
    static int Differing(const Pixmap& a, const Pixmap& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const uint8_t *p = a.Row(y) + x * 4, *q = b.Row(y) + x * 4;
                if (std::abs(p[0] - q[0]) > 2 || std::abs(p[1] - q[1]) > 2 ||
                    std::abs(p[2] - q[2]) > 2)
                    ++n;
            }
        return n;
    }
    static Rgb At(const Pixmap& f, int x, int y) {
        const uint8_t* p = f.Row(y) + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The box of pixels for which keep(pixel of a, pixel of b) holds, within the area.
    static Box Where(const Pixmap& a, const Pixmap& b,
                     const std::function<bool(const Rgb&, const Rgb&)>& keep,
                     Box area = {0, 0, 1 << 20, 1 << 20}) {
        Box box;
        for (int y = area.y0; y <= std::min(area.y1, a.height - 1); ++y)
            for (int x = area.x0; x <= std::min(area.x1, a.width - 1); ++x)
                if (keep(At(a, x, y), At(b, x, y))) {
                    if (box.Empty()) box = {x, y, x, y};
                    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x),
                           std::max(box.y1, y)};
                }
        return box;
    }
    // The box of pixels of f near colour c, within the area.
    static Box Coloured(const Pixmap& f, const Rgb& c, int tolerance, Box area) {
        return Where(
            f, f, [&](const Rgb& p, const Rgb&) { return Near(p, c, tolerance); }, area);
    }
    // The rows under the world view, where the banners stand.
    static Box BannerRows() { return {0, WorldViewRows(), 1 << 20, 1 << 20}; }
    // Expects a box of pixels to cover the rectangle from (x, y), w x h pixels.
    static void ExpectBox(const Box& box, double x, double y, double w, double h) {
        ASSERT_FALSE(box.Empty());
        EXPECT_NEAR(box.x0, x, 1.5);
        EXPECT_NEAR(box.y0, y, 1.5);
        EXPECT_NEAR(box.x1 + 1, x + w, 1.5);
        EXPECT_NEAR(box.y1 + 1, y + h, 1.5);
    }

    static double MenuAnchorY() { return 0.5 * GH * 0.78125; }

    // Each row's frame-end step over black matches what the row expects.
    static void ExpectEach(std::initializer_list<Shown> rows) {
        for (const Shown& r : rows) {
            SCOPED_TRACE(r.what);
            Quiet();
            r.set();
            const Frame got = Overlay();
            const Frame want = Reference(r.expect);
            EXPECT_EQ(Differing(*got, *want), 0);
        }
    }
};

TEST_F(OverlayScene, EachPanelTextStandsAtItsPlaceInItsColourAndSize) {
    ExpectEach({
        {"frames per second", [] { FPS = "57"; }, [] { PanelText("57", -500, -10, 1.125, kGrey); }},
        {"flaps at 20", [] { FLAPS = 20; }, [] { PanelText("F20", -369, -144, 1.575, kRed); }},
        {"gear down", [] { GEARS = 1; }, [] { PanelText("G", -210, -144, 1.575, kRed); }},
        {"hook down", [] { TAILH = 1; }, [] { PanelText("H", -210, -20, 1.575, kRed); }},
        {"brake", [] { BRAKE = 1; }, [] { PanelText("B", 193, -144, 1.575, kRed); }},
        {"engine", [] { THROT[0] = 0.11f; }, [] { PanelText("E", 486, -144, 1.575, kRed); }},
        {"turbo",
         [] {
             THROT[0] = 100;
             TURBO = 1;
         },
         [] { PanelText("T", 486, -144, 1.575, kRed); }},
        {"throttle at 0.1: no letter",
         [] {
             THROT[0] = 0.1f;
             TURBO = 1;
         },
         [] {}},
        {"score",
         [] {
             SCRON = 1;
             SCORE = -1234;
         },
         [] { PanelText("-1234", 320, -142, 1.25, kOlive); }},
        {"scoring off", [] { SCORE = 50; }, [] {}},
        {"hits left",
         [] {
             OPTS = 3;
             START = 22;
             HITS[0] = 30;
         },
         [] { PanelText("-5", 340, -16, 1.25, kOlive); }},
        {"balloon states",
         [] {
             OPTS = 3;
             START = 26;
             for (uint8_t& b : BALON) b = 0;
             BALON[3] = 2;
         },
         [] { PanelText("2", 340, -16, 1.25, kOlive); }},
        {"atoll course: no figure",
         [] {
             START = 5;
             HITS[0] = 3;
         },
         [] {}},
    });
    HITS[0] = 0;
}

TEST_F(OverlayScene, TheWindFigureShowsThroughAnArrowAlongTheGround) {
    struct Row {
        float xwd;
        const char* figure;
        double rotation;
    } rows[] = {
        {-16.9f, "10", 180 + 0.333 * 30},  // towards -x: the arrow points right
        {0, "0", 0.333 * 30},              // calm: it points left along the slope
    };
    JL = 9000;
    for (int c = 8990; c < 9010; ++c) RT[c] = 0;
    RT[JL - 6] = 6;
    RT[JL] = 10;
    RT[JL + 6] = 14;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.figure);
        Quiet();
        WINDS = 7;
        XWd = r.xwd;
        const Frame got = Overlay();
        const Frame want = Reference([&] {
            PanelText("W", 194, -16, 1.575, kRed);
            PanelText(r.figure, 120, -78, 1.25, kBlue);
            SetAlpha(0.375f);
            SetRotation(static_cast<float>(r.rotation));
            DrawImage(WindAW, static_cast<float>(GWH + KGH * 132),
                      static_cast<float>(GH + KGH * (-69 - 15.6 * KGH)), 0);
            SetRotation(0);
        });
        EXPECT_EQ(Differing(*got, *want), 0);
    }
    for (int c = 8990; c < 9010; ++c) RT[c] = 0;
}

TEST_F(OverlayScene, TheBannersStandAtTheirAnchors) {
    ExpectEach({
        {"stall, right of the centre line", [] { STALL[0] = 1; },
         [] {
             Banner(" STALL ", 140, 33, 1.75, {230, 230, 10});
         }},
        {"pause, its P underlined in the line width left set",
         [] {
             PAUSE = 1;
             SetLineWidth(3);
         },
         [] {
             Banner(" PAUSE ", 140, -56, 2, {10, 10, 176});
             SetScale(1, 1);
             SetLineWidth(3);
             DrawLine(static_cast<float>(GWH - 41 * KGH), GH - 115 * KGH,
                      static_cast<float>(GWH - 25 * KGH), GH - 115 * KGH);
         }},
        {"damage", [] { ContD = 1; },
         [] {
             Banner(" DAMAGE ", 140, -70, 2, {200, 10, 10});
         }},
        {"crash, lower and left", [] { CRASH = 2; },
         [] {
             Banner(" CRASH ", 132, -152, 2, {255, 10, 10});
         }},
        {"stall under damage",
         [] {
             STALL[0] = 1;
             ContD = 9;
         },
         [] {
             Banner(" STALL ", 140, 33, 1.75, {230, 230, 10});
             Banner(" DAMAGE ", 140, -70, 2, {200, 10, 10});
         }},
    });
}

TEST_F(OverlayScene, PauseBannerOnlyWithoutCrashMenuOrHelp) {
    const Rgb blue = Blend({10, 10, 176}, 0.975, {0, 0, 0});
    struct Row {
        const char* what;
        uint8_t crash, menus, cntrl;
        bool banner;
    } rows[] = {{"paused", 0, 0, 0, true},
                {"crashed", 2, 0, 0, false},
                {"menu up", 0, 1, 0, false},
                {"help up", 0, 0, 1, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Quiet();
        PAUSE = 1;
        CRASH = r.crash;
        MENUS = r.menus;
        CNTRL = r.cntrl;
        const Frame f = Overlay();
        EXPECT_EQ(!Coloured(*f, blue, 4, BannerRows()).Empty(), r.banner);
    }
}

TEST_F(OverlayScene, TheDamageBannerBlinksWithItsTimerAndEnds) {
    const Rgb red = Blend({200, 10, 10}, 0.975, {0, 0, 0});
    struct Row {
        uint8_t contd, pause, nodamg;
        bool shown;
    } rows[] = {
        {1, 0, 0, true},    {3, 0, 0, true},    {4, 0, 0, false},  {7, 0, 0, false},
        {8, 0, 0, true},    {11, 0, 0, true},   {12, 0, 0, false}, {251, 0, 0, true},
        {252, 0, 0, false}, {255, 0, 0, false}, {1, 1, 0, false},  // never while paused
        {9, 0, 1, false},                                          // no damage found
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ContD " << int(r.contd) << " pause " << int(r.pause)
                                        << " nodamg " << int(r.nodamg));
        Quiet();
        ContD = r.contd;
        NODAMG = r.nodamg;
        PAUSE = r.pause;
        MENUS = r.pause;  // no pause banner to look past
        const Frame f = Overlay();
        const Box b = Coloured(*f, red, 4, BannerRows());
        EXPECT_EQ(!b.Empty(), r.shown);
        if (!b.Empty()) {
            EXPECT_GE(b.y0, GH - 140 * KGH);
            EXPECT_LE(b.y1, GH - 140 * KGH + 32 * KGH);
        }
    }
}

TEST_F(OverlayScene, TheHelpWinsOverTheMenuAndItsHighlightPulses) {
    CNTRL = 1;
    PAUSE = 1;
    const Frame help = Overlay();
    Quiet();
    MENUS = 1;
    PAUSE = 1;
    const Frame menu = Overlay();
    Quiet();
    CNTRL = MENUS = PAUSE = 1;
    const Frame both = Overlay();
    EXPECT_EQ(Differing(*both, *help), 0);
    EXPECT_GT(Differing(*both, *menu), 1000);
    EXPECT_EQ(MENUS, 0);
    EXPECT_EQ(CNTRL, 1);

    // The highlight: its box from the difference between full strength and none; the clock
    // counts the frame before the help is drawn.
    auto at = [](int32_t count) {
        Quiet();
        CNTRL = PAUSE = 1;
        Count = WrapDiff(count, 1);
        return Overlay();
    };
    const Frame none = at(60);
    const Frame full = at(120);
    const Box box = Where(*full, *none, [](const Rgb& p, const Rgb& q) {
        return p.r - q.r > 40 && p.g == q.g && p.b == q.b;
    });
    ExpectBox(box, GWH + 40 * KGH, MenuAnchorY() + 209 * KGH, 240 * KGH, 28 * KGH);

    // The red it adds where the picture leaves room for it, against the wave's strength.
    auto added = [&](const Pixmap& f) {
        double sum = 0;
        int n = 0;
        for (int y = box.y0 + 2; y < box.y1 - 1; ++y)
            for (int x = box.x0 + 2; x < box.x1 - 1; ++x)
                if (At(*none, x, y).r < 150) {
                    sum += At(f, x, y).r - At(*none, x, y).r;
                    ++n;
                }
        return n ? sum / n : -1;
    };
    EXPECT_NEAR(added(*full), 96, 2);
    struct Row {
        int32_t count;
        double strength;
    } rows[] = {{0, 1},
                {30, 0.5},
                {90, 0.5},
                {119, 59 / 60.0},
                {180, 0},
                // A counter past its largest value wraps on as an unsigned count: 2^31 is 8
                // past a multiple of 120.
                {std::numeric_limits<int32_t>::min(), 52 / 60.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        const Frame f = at(r.count);
        EXPECT_NEAR(added(*f), 96 * r.strength, 2);
    }
}

TEST_F(OverlayScene, TheMenuHighlightsTheGroupAndMissionAndShowsTheCombatPictures) {
    struct Row {
        uint8_t opkey, stkey;
        int cell;  // of the missions picture; -1 none
    } rows[] = {
        {1, 1, -1},
        {1, 9, -1},
        {2, 15, -1},
        {3, 21, 0},
        {3, 24, 3},
        {3, 26, 5},
        {3, 5, 0},  // the frame the group changed: a mission of another
                    // group shows cell 0
        {3, 19, 0},
    };
    auto menu = [](uint8_t opkey, uint8_t stkey) {
        Quiet();
        MENUS = PAUSE = 1;
        OPkey = opkey;
        STkey = stkey;
        return Overlay();
    };
    const double anchorY = MenuAnchorY();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.opkey) << "/" << int(r.stkey));
        const Frame f = menu(r.opkey, r.stkey);
        EXPECT_EQ(CNTRL, 0);
        // The box: where it adds red over the same menu with the box elsewhere.
        const Frame other = menu(r.opkey == 1 ? 2 : 1, r.stkey);
        const int rightOfPicture = Int(GWH + 385 * KGH);
        const Box box = Where(
            *f, *other,
            [](const Rgb& p, const Rgb& q) { return p.r - q.r > 40 && p.g == q.g && p.b == q.b; },
            {0, 0, rightOfPicture, GH});
        ExpectBox(box, GWH + ((r.opkey - 1) * 240 - 350) * KGH,
                  anchorY + ((r.stkey % 10 - 1) * 28 - 136) * KGH, 220 * KGH, 28 * KGH);

        // Right of the menu picture: the mission's picture, centred 512 units right.
        const Frame want = Reference([&] {
            if (r.cell < 0) return;
            SetScale(KGH, KGH);
            SetColor(255, 255, 255);
            SetAlpha(1);
            DrawImage(Missions, static_cast<float>(GWH + 512 * KGH), static_cast<float>(anchorY),
                      r.cell);
        });
        int differing = 0;
        for (int y = 0; y < GH; ++y)
            for (int x = rightOfPicture + 1; x < GW; ++x)
                if (!Near(At(*f, x, y), At(*want, x, y), 2)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(OverlayScene, TheMenuThatFrame33OpensIsDrawnOnThatFrame) {
    Count = 31;
    const Frame before = Overlay();
    EXPECT_EQ(MENUS, 0);
    const Frame at33 = Overlay();
    EXPECT_EQ(MENUS, 1);
    const Box drawn = Where(*at33, *before, [](const Rgb& p, const Rgb& q) {
        return p.r + p.g + p.b > q.r + q.g + q.b + 30;
    });
    ASSERT_FALSE(drawn.Empty());
    // The menu picture, 770 x 461 units about the middle of the world view.
    EXPECT_GE(drawn.x0, GWH - 386 * KGH);
    EXPECT_LE(drawn.x1, GWH + 386 * KGH);
    EXPECT_GE(drawn.y0, MenuAnchorY() - 231 * KGH);
    EXPECT_LE(drawn.y1, MenuAnchorY() + 231 * KGH);
    EXPECT_GT(drawn.x1 - drawn.x0, 600 * KGH);
}

}  // namespace
