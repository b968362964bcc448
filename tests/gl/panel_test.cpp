// The instrument panel read back at 1024 x 768 and 1920 x 1080: needles, the thousands, the
// turbo light and the side plates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flight/controls.h"
#include "flight/panel/draw_bot.h"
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

}  // namespace
