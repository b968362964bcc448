// The instrument panel and the situation display read back at 1024 x 768 and 1920 x 1080:
// needles, the thousands, the turbo light, the side plates, and the display's window,
// background and dots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flight/controls.h"
#include "flight/frame_clock.h"
#include "flight/panel/draw_bot.h"
#include "flight/panel/situation_display.h"
#include "game/tables.h"
#include "platform/font.h"
#include "tests/support/world_view_scene.h"

namespace {

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{1024, 768}, {1920, 1080}};

// A point on the panel, in panel units.
struct At {
    double x, y;
};

class PanelPixels : public WorldViewScene {
protected:
    void SetUp() override {}

    // The game display at the size, the player on the runway at rest, nothing else in play.
    static void OpenAt(const Size& s) {
        Open(s.w, s.h);
        Place(1, 500, 0, 4);
        REC[0] = 0;
        XAd[0] = 0;
        THROT[0] = 0;
        FLASH = 0;
        PEAK = 1;
    }

    // The panel of one frame as the frame loop draws it after the world view.
    void DrawPanel() {
        SetViewport(0, 0, GW, GH);
        Cls();
        SetScreenFocus(0, 0);
        SetZoom(1);
        SetRotation(0);
        SetImageFont(font14);
        DrawBOT();
        Read();
        // As the overlay hands back: the camera is one for every display, and the next
        // display's sprites are drawn through it.
        SetScreenFocus(0, 0);
        SetZoom(1);
    }

    // The device pixel under a panel point.
    static int DevX(double x) { return static_cast<int>(std::floor(GWH + KGH * x)); }
    static int DevY(double y) { return static_cast<int>(std::floor(GH + KGH * y)); }
    Rgb PanelPx(const At& p) const { return Px(DevX(p.x), DevY(p.y)); }

    // A white picture tinted t at the panel's alpha 0.875, over anything.
    static bool Tinted(const Rgb& p, const Rgb& t) {
        auto in = [](int v, int tint) {
            return v >= 0.875 * tint - 6 && v <= 0.875 * tint + 0.125 * 255 + 6;
        };
        return in(p.r, t.r) && in(p.g, t.g) && in(p.b, t.b);
    }

    // Whether any pixel within r device pixels of the panel point is tinted t.
    bool AnyTinted(const At& p, const Rgb& t, int r) const {
        for (int y = DevY(p.y) - r; y <= DevY(p.y) + r; ++y)
            for (int x = DevX(p.x) - r; x <= DevX(p.x) + r; ++x)
                if (x >= 0 && y >= 0 && x < GW && y < GH && Tinted(Px(x, y), t)) return true;
        return false;
    }

    // The centre of the pixels tinted t within 5 panel units of the point, in panel units;
    // false when there are none.
    bool Centroid(const At& p, const Rgb& t, At& centre) const {
        double sx = 0, sy = 0;
        int n = 0;
        const int r = static_cast<int>(std::ceil(5 * KGH));
        for (int y = DevY(p.y) - r; y <= DevY(p.y) + r; ++y)
            for (int x = DevX(p.x) - r; x <= DevX(p.x) + r; ++x)
                if (Tinted(Px(x, y), t)) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++n;
                }
        if (n == 0) return false;
        centre = {(sx / n - GWH) / KGH, (sy / n - GH) / KGH};
        return true;
    }

    // The display settled at the zoom: eased until the frames would change it no more.
    static void SettleZoom(float zoom) {
        Cont6 = 0;  // below 0.5 the zoom eases only on some phases: one of them
        GD = zoom - 0.01f;
        while (std::fabs(zoom - GD) > 0.000001f) EaseZoom(zoom);
    }
};

// --- The panel --------------------------------------------------------------------------

constexpr Rgb kElevator{160, 20, 20}, kAltitude{20, 20, 200}, kAirspeed{10, 80, 10},
    kThrottle{20, 20, 20};

TEST_F(PanelPixels, EachNeedlePointsWhereItsFaceReadsTheValue) {
    // Tip directions on the screen in degrees: 0 right, 90 down, 180 left, 270 up.
    const struct {
        const char* gauge;
        float* value;
        float set;
        double hubX;
        Rgb tint;
        double tip;
    } cases[] = {
        {"elevator", &REC[0], 0, -424, kElevator, 180},
        {"elevator", &REC[0], 45, -424, kElevator, 90},
        {"elevator", &REC[0], -45, -424, kElevator, 270},
        {"elevator", &REC[0], 22.5f, -424, kElevator, 135},
        {"altitude", &YY[0], 0, -266.5, kAltitude, 270},
        {"altitude", &YY[0], -250, -266.5, kAltitude, 0},
        {"altitude", &YY[0], -500, -266.5, kAltitude, 90},
        {"altitude", &YY[0], -750, -266.5, kAltitude, 180},
        {"altitude", &YY[0], -1250, -266.5, kAltitude, 0},  // past a whole turn
        {"altitude", &YY[0], 250, -266.5, kAltitude, 180},  // below sea level
        {"airspeed", &XAd[0], 0, 268.5, kAirspeed, 270},
        {"airspeed", &XAd[0], 168.78f, 268.5, kAirspeed, 0},    // 100 knots
        {"airspeed", &XAd[0], 337.56f, 268.5, kAirspeed, 90},   // 200 knots
        {"airspeed", &XAd[0], 506.34f, 268.5, kAirspeed, 180},  // 300 knots
        {"airspeed", &XAd[0], 675.12f, 268.5, kAirspeed, 270},  // 400 knots: round again
        {"throttle", &THROT[0], 0, 425, kThrottle, 180},
        {"throttle", &THROT[0], 25, 425, kThrottle, 225},
        {"throttle", &THROT[0], 50, 425, kThrottle, 270},
        {"throttle", &THROT[0], 100, 425, kThrottle, 0},
    };
    for (const Size& s : kSizes) {
        OpenAt(s);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(c.set) + ", " +
                         std::to_string(s.w) + " wide");
            const float kept = *c.value;
            *c.value = c.set;
            DrawPanel();
            *c.value = kept;
            const double a = c.tip * kDegToRad;
            for (double along : {15, 25, 35, 45}) {
                const At p{c.hubX + along * std::cos(a), -86.5 + along * std::sin(a)};
                const Rgb px = PanelPx(p);
                EXPECT_TRUE(Tinted(px, c.tint))
                    << along << " units out: " << px.r << "," << px.g << "," << px.b;
            }
        }
    }
}

TEST_F(PanelPixels, TheThousandsAreWrittenUnderTheAltimetersHub) {
    // Where the figure stands: the white box below the altimeter's hub.
    const At box0{-282, -80}, box1{-250, -61};
    const struct {
        float y;
        const char* figure;
    } cases[] = {{0, "0"}, {-999, "0"}, {-1000, "1"}, {300, "0"}, {-12345, "12"}};
    for (const Size& s : kSizes) {
        OpenAt(s);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.y) + " ft, " + std::to_string(s.w) + " wide");
            // The figure alone, written in the panel's space over the clear sky.
            SetViewport(0, 0, GW, GH);
            Cls();
            SetScreenFocus(static_cast<float>(GWH), static_cast<float>(GH));
            SetZoom(KGH);
            SetOrigin(0, 0);
            SetTransform(0, 1, 1);
            SetAlpha(0.875f);
            SetColor(160, 20, 20);
            SetImageFont(font14);
            DrawText(c.figure, -276, -77);
            Read();
            std::vector<bool> ink;
            for (int y = DevY(box0.y); y <= DevY(box1.y); ++y)
                for (int x = DevX(box0.x); x <= DevX(box1.x); ++x)
                    ink.push_back(Px(x, y).r - Px(x, y).g > 55);

            YY[0] = c.y;
            DrawPanel();
            int inked = 0, differ = 0;
            size_t i = 0;
            for (int y = DevY(box0.y); y <= DevY(box1.y); ++y)
                for (int x = DevX(box0.x); x <= DevX(box1.x); ++x, ++i) {
                    const Rgb p = Px(x, y);
                    const bool red = p.r - p.g > 60;
                    inked += ink[i];
                    differ += ink[i] != red;
                }
            EXPECT_GT(inked, 10);
            EXPECT_LE(differ, 3);
        }
    }
}

TEST_F(PanelPixels, TheTurboLightShinesOnlyWhileBlinkingOnWithTheThrottleOpen) {
    const At light{493, -151.5};
    const Rgb orange{200, 100, 20};
    const struct {
        uint8_t flash;
        float throttle;
        bool lit;
    } cases[] = {{1, 50, true}, {1, 0.11f, true}, {1, 0.1f, false}, {1, 0, false}, {0, 50, false}};
    for (const Size& s : kSizes) {
        OpenAt(s);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.throttle) + (c.flash ? " blinking on" : " off"));
            FLASH = c.flash;
            THROT[0] = c.throttle;
            DrawPanel();
            EXPECT_EQ(Tinted(PanelPx(light), orange), c.lit);
            // The light fills the plate's square and no more.
            EXPECT_FALSE(Tinted(PanelPx({478, -151.5}), orange));
        }
    }
}

TEST_F(PanelPixels, ThePlatesFillTheBandAcrossTheScreenAndLeaveTheWorldView) {
    // The hatched plate is dark blue; the band alone is near black.
    auto plate = [](const Rgb& p) { return p.b > p.r + 30 && p.b > p.g + 20; };
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.w);
        OpenAt(s);
        DrawPanel();
        for (double y : {-130.0, -40.0}) {
            for (int x : {4, GW - 5}) {
                const Rgb p = Px(x, DevY(y));
                EXPECT_TRUE(plate(p)) << x << "," << y << ": " << p.r << "," << p.g << "," << p.b;
            }
        }
        // Above the band the world view's rows are left alone.
        const int top = Int(GH * 0.78125);
        for (int x : {4, GWH, GW - 5}) EXPECT_TRUE(Sky(x, top - 1)) << x;
    }
}

// --- The situation display --------------------------------------------------------------

constexpr Rgb kPlayerDot{10, 10, 220}, kAircraftDot{220, 10, 10}, kBalloonDot{100, 100, 100};
constexpr Rgb kGroundLine{30, 150, 40}, kHills{0, 180, 0}, kGlideLine{200, 0, 0};

TEST_F(PanelPixels, TheDisplayIsClippedToItsWindow) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.w);
        OpenAt(s);
        // Near the home runway the fine chart is wider than the window: its ground line
        // stops at the window's sides.
        XX[0] = 500;
        YY[0] = -100;
        OCEAN = 0;
        SettleZoom(2);
        DrawPanel();
        EXPECT_TRUE(AnyTinted({-180, -22}, kGroundLine, 2));
        EXPECT_TRUE(AnyTinted({180, -22}, kGroundLine, 2));
        EXPECT_FALSE(AnyTinted({-185, -22}, kGroundLine, 2));
        EXPECT_FALSE(AnyTinted({185, -22}, kGroundLine, 2));

        // Far out and very high the player's dot stands at 33,000 ft, at the window's top
        // edge, and is cut there.
        XX[0] = 114480;
        YY[0] = -50000;
        OCEAN = 1;
        OPTS = 1;
        SettleZoom(0.5f);
        DrawPanel();
        const int top = Int(GH - 162 * KGH);
        const int x = DevX(1 + 0.00417 * 30000);
        EXPECT_TRUE(Tinted(Px(x, top + 1), kPlayerDot));
        EXPECT_FALSE(Tinted(Px(x, top - 1), kPlayerDot));
        EXPECT_FALSE(Tinted(Px(x, DevY(-22.5 - 0.00417 * 50062)), kPlayerDot));
    }
}

TEST_F(PanelPixels, TheDotsStandAtTheirPlacesFromTheBase) {
    struct Dot {
        Rgb tint;
        At at;  // the disc's centre
        bool drawn;
    };
    const struct {
        const char* scene;
        void (*set)();
        std::vector<Dot> dots;
    } cases[] = {
        {"near the runway at zoom 1, two aircraft and balloons in play",
         [] {
             OCEAN = 0;
             OPTS = 3;
             START = 24;
             XX[0] = 15000;
             YY[0] = -3000;
             PLANS = 2;
             XX[1] = 5000, YY[1] = -6000;    // 10,000 ft behind
             XX[2] = -10000, YY[2] = -1000;  // beyond the window on the left
             XX[3] = 10000, YY[3] = -12000;  // not in play
             for (uint8_t& b : BALON) b = 0;
             BALON[0] = 1, XBL[0] = 20000, YBL[0] = -2000;
             BALON[1] = 2, XBL[1] = 12000, YBL[1] = -6000;  // bursting: still shown
             BALON[2] = 0, XBL[2] = 8000, YBL[2] = -4000;   // gone
             SettleZoom(1);
         },
         {{kPlayerDot, {126.1, -47.52}, true},
          {kAircraftDot, {43.2, -72.04}, true},
          {kAircraftDot, {-207, -30.34}, false},
          {kAircraftDot, {84.9, -122.08}, false},
          {kBalloonDot, {168.3, -38.68}, true},
          {kBalloonDot, {101.58, -72.04}, true},
          {kBalloonDot, {68.22, -55.36}, false}}},
        {"over the carrier at zoom 2: the player's dot 62 ft high, no balloons shown",
         [] {
             OCEAN = 1;
             OPTS = 2;
             START = 21;
             XX[0] = 87480;
             YY[0] = -1000;
             PLANS = 1;
             XX[1] = 82480, YY[1] = -3000;
             for (uint8_t& b : BALON) b = 0;
             BALON[0] = 1, XBL[0] = 88480, YBL[0] = -2000;
             SettleZoom(2);
         },
         {{kPlayerDot, {51.04, -40.21}, true},
          {kAircraftDot, {-31.86, -72.04}, true},
          {kBalloonDot, {68.22, -55.36}, false}}},
        {"far out over the atoll at zoom 0.5: an aircraft above 33,000 ft at the top",
         [] {
             OCEAN = 1;
             OPTS = 1;
             START = 1;
             XX[0] = 114480;
             YY[0] = -5000;
             PLANS = 1;
             XX[1] = 104480, YY[1] = -40000;
             SettleZoom(0.5f);
         },
         {{kPlayerDot, {126.1, -43.61}, true}, {kAircraftDot, {84.9, -159.61}, true}}},
    };
    for (const Size& s : kSizes) {
        OpenAt(s);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + ", " + std::to_string(s.w) + " wide");
            c.set();
            DrawPanel();
            for (const Dot& d : c.dots) {
                At centre{};
                const bool found = Centroid(d.at, d.tint, centre);
                EXPECT_EQ(found, d.drawn) << d.at.x << "," << d.at.y;
                if (!found || !d.drawn || d.at.y < -157) continue;
                EXPECT_NEAR(centre.x, d.at.x, 0.5 / KGH) << d.at.x << "," << d.at.y;
                EXPECT_NEAR(centre.y, d.at.y, 0.5 / KGH) << d.at.x << "," << d.at.y;
            }
        }
    }
    PLANS = 0;
}

TEST_F(PanelPixels, TheChartsShowTheirGlideLinesAndHills) {
    const double tan3 = std::tan(3 * kDegToRad), tan9 = std::tan(9 * kDegToRad);
    const struct {
        const char* chart;
        uint8_t ocean, course, peak;
        float zoom;
        At at;
        Rgb tint;
        bool shown;
    } cases[] = {
        // The runway's left glide line rises at 3 degrees a peak step.
        {"runway", 0, 1, 1, 2, {1.5 - 100, -22 - 100 * tan3}, kGlideLine, true},
        {"runway", 0, 1, 3, 2, {1.5 - 100, -22 - 100 * tan9}, kGlideLine, true},
        {"runway", 0, 1, 1, 2, {1.5 - 100, -22 - 100 * tan9}, kGlideLine, false},
        // The left hill peaks 4 units a peak step up at zoom 0.5.
        {"runway", 0, 1, 3, 0.5f, {-75, -30}, kHills, true},
        {"runway", 0, 1, 1, 0.5f, {-75, -30}, kHills, false},
        // The atoll's own line rises to the right over its chart; the carrier has none.
        {"atoll", 1, 1, 1, 2, {41.5 + 100, -25 - 100 * tan3}, kGlideLine, true},
        {"carrier", 1, 2, 1, 2, {41.5 + 100, -25 - 100 * tan3}, kGlideLine, false},
    };
    for (const Size& s : kSizes) {
        OpenAt(s);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.chart) + " at zoom " + std::to_string(c.zoom) + ", peaks " +
                         std::to_string(c.peak) + ", " + std::to_string(s.w));
            OCEAN = c.ocean;
            OPTS = c.course;
            PEAK = c.peak;
            XX[0] = c.ocean ? 84480 + 500 : 500;
            YY[0] = c.zoom > 1 ? -100 : -20000;
            SettleZoom(c.zoom);
            DrawPanel();
            EXPECT_EQ(AnyTinted(c.at, c.tint, 1), c.shown);
        }
    }
    PEAK = 1;
    OPTS = 1;
}

}  // namespace
