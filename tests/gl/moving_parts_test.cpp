// The player's flap, gear, wheels and hook as drawn under Xvfb and as written into collision
// layers 2, 4 and 8, at two zoom steps, facing right and facing left.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "app/startup.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/flaps.h"
#include "flight/view/main_gear.h"
#include "flight/view/opening.h"
#include "flight/view/tail_hook.h"
#include "flight/view/tail_wheel.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

using PixelSet = std::set<std::pair<int64_t, int64_t>>;

constexpr int kSky[3] = {175, 185, 245};

enum class Looks { Sky, Dark, Light, Red };

const char* Name(Looks l) {
    switch (l) {
        case Looks::Sky:
            return "sky";
        case Looks::Dark:
            return "dark grey";
        case Looks::Light:
            return "light grey";
        case Looks::Red:
            return "red";
    }
    return "?";
}

struct Pose {
    const char* name;
    int ggi;
    float rr;
    int updn;
};

// Two zoom steps, each facing right (nose a little up) and facing left as on the runway.
const Pose kPoses[] = {
    {"zoom 5, facing right", 5, -8, 1},
    {"zoom 5, facing left", 5, -170, -1},
    {"zoom 9, facing right", 9, -8, 1},
    {"zoom 9, facing left", 9, -170, -1},
};

class MovingPartsDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartUpPreamble();
        CompleteStartUp();
        GW = 1920;
        GH = 1080;
        START = 1;
        SetFramePacing(false);
        SetTestClock(5000);
        ASSERT_TRUE(OpenFlight());
        std::unique_ptr<Pixmap, void (*)(Pixmap*)> dot(CreatePixmap(1, 1, PixFormat::RGBA32),
                                                       FreePixmap);
        dot->pixels = {255, 255, 255, 255};
        AutoMidHandle(false);
        probe_ = ImageFromPixmap(*dot);
        ASSERT_NE(probe_, nullptr);
    }
    void TearDown() override {
        EndGraphics();
        ReleaseTestClock();
    }

    static void Place(const Pose& p) {
        GGI = static_cast<uint8_t>(p.ggi);
        GainAdjust();
        XO[0] = 900;
        YO[0] = 400;
        RR[0] = p.rr;
        Cos_RR[0] = static_cast<float>(std::cos(p.rr * kDegToRad));
        Sin_RR[0] = static_cast<float>(std::sin(p.rr * kDegToRad));
        UPDN[0] = p.updn;
        XXd[0] = 0;
        RM = YA = YB = FC = 0;
        ContD = NOFLAP = NOGEAR = CABLE = 0;
        Xman = Yman = Xflp = Yflp = 0;
    }

    // Gear and tail wheel down, hook down as far as it goes.
    static void AllDown() {
        GEARS = 1;
        RG = -93;
        RB = -RBmax;
        TAILH = 1;
        RH = -60;
    }

    // One pass of the steps on a sky-coloured world view, then the frame read back.
    void Draw() {
        ResetCollisions(0);
        WorldViewOpening();
        SetClsColor(kSky[0], kSky[1], kSky[2]);
        Cls();
        Flaps();
        MainLandingGear();
        TailHook();
        frame_.reset(ReadBackBuffer());
        ASSERT_NE(frame_, nullptr);
    }

    Looks At(double x, double y) const {
        const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
        const uint8_t* c = frame_->Row(py) + px * 4;
        const int r = c[0], g = c[1], b = c[2];
        if (std::abs(r - kSky[0]) < 8 && std::abs(g - kSky[1]) < 8 && std::abs(b - kSky[2]) < 8)
            return Looks::Sky;
        if (r > 150 && g < 80 && b < 90) return Looks::Red;
        if (b - r < 30 && std::abs(r - g) < 20) return r < 110 ? Looks::Dark : Looks::Light;
        return Looks::Sky;  // anything else is not a part
    }
    void Expect(const char* what, double x, double y, Looks want) const {
        EXPECT_EQ(Name(At(x, y)), std::string(Name(want))) << what << " at " << x << ", " << y;
    }

    // True when a pixel whose centre lies within r of (x, y) looks so.
    bool AnyNear(double x, double y, double r, Looks want) const {
        for (int py = static_cast<int>(std::floor(y - r)); py <= y + r; ++py)
            for (int px = static_cast<int>(std::floor(x - r)); px <= x + r; ++px) {
                const double dx = px + 0.5 - x, dy = py + 0.5 - y;
                if (dx * dx + dy * dy <= r * r && At(px + 0.5, py + 0.5) == want) return true;
            }
        return false;
    }

    // Probes every pixel around the placement: the layers in mask hold exactly its pixels.
    void ExpectLayer(uint32_t mask, Image* img, float ox, float oy, float rot, float s) {
        SetOrigin(ox, oy);
        SetTransform(rot, s, s);
        const auto pixels = CollisionPixels(img, 0, 0, 0);
        ASSERT_FALSE(pixels.empty());
        const PixelSet want(pixels.begin(), pixels.end());
        int64_t x0 = want.begin()->first, x1 = x0, y0 = want.begin()->second, y1 = y0;
        for (auto [x, y] : want) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
        SetOrigin(0, 0);
        SetTransform(0, 1, 1);
        int wrong = 0;
        for (int64_t y = y0 - 3; y <= y1 + 3; ++y)
            for (int64_t x = x0 - 3; x <= x1 + 3; ++x) {
                const bool hit =
                    !CollideImage(probe_, static_cast<int>(x), static_cast<int>(y), 0, mask, 0)
                         .empty();
                if (hit != (want.count({x, y}) > 0)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "layer mask " << mask;
    }
    // True when any of the layers in mask holds the pixel (x, y).
    bool Holds(uint32_t mask, double x, double y) {
        SetOrigin(0, 0);
        SetTransform(0, 1, 1);
        return !CollideImage(probe_, static_cast<int>(std::floor(x)),
                             static_cast<int>(std::floor(y)), 0, mask, 0)
                    .empty();
    }

    Image* probe_ = nullptr;
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> frame_{nullptr, FreePixmap};
};

double Cos(double deg) {
    return std::cos(deg * kDegToRad);
}
double Sin(double deg) {
    return std::sin(deg * kDegToRad);
}

TEST_F(MovingPartsDrawTest, FlapGearWheelsAndHookAreDrawnWhereTheyHang) {
    for (const Pose& p : kPoses) {
        SCOPED_TRACE(p.name);
        Place(p);
        FLAPS = 30;
        RF[0] = 30;
        AllDown();
        Draw();
        const double u = p.updn;

        // The flap: a wedge back from the hinge, trailing edge turned down by RF.
        const double tf = p.rr - 30 * u, sf = GG_flap;
        auto flap = [&](double a, double b) {
            return std::pair{XF + sf * (a * Cos(tf) - b * Sin(tf)),
                             YF + sf * (a * Sin(tf) + b * Cos(tf))};
        };
        auto [fx, fy] = flap(-10, 0.6);
        Expect("flap", fx, fy, Looks::Dark);
        auto [ox, oy] = flap(-10, 10);
        Expect("beside the flap", ox, oy, Looks::Sky);

        // The main leg runs from the hub towards its pivot; the tyre rings the hub.
        const double a = p.rr + RG * u + 173;
        // Lines pass through pixel centres, half a pixel right of and below their points.
        Expect("main leg", XM - 24 * GG * Cos(a) + 0.5, YM - 24 * GG * Sin(a) + 0.5, Looks::Dark);
        Expect("tyre, below the leg", XM + 12 * GG * Cos(a), YM + 12 * GG * Sin(a), Looks::Dark);
        Expect("tyre, aside", XM - 12 * GG * Sin(a), YM + 12 * GG * Cos(a), Looks::Dark);
        Expect("wheel", XM - 5 * GG * Sin(a), YM + 5 * GG * Cos(a), Looks::Light);
        Expect("past the tyre", XM + 18 * GG * Cos(a), YM + 18 * GG * Sin(a), Looks::Sky);

        // The tail wheel, its leg 10 degrees beyond the wheel's angle from a GG-left start.
        const double th = p.rr + RB * u - 10 * u;
        Expect("tail tyre", XR - 4.5 * GG * Cos(th), YR - 4.5 * GG * Sin(th), Looks::Dark);
        const double tl = 0.75 * GG * (32 + GG);
        Expect("tail leg", XR - GG + tl * Cos(th) + 0.5, YR + tl * Sin(th) + 0.5, Looks::Dark);
        Expect("behind the tail wheel", XR - 10 * GG * Cos(th), YR - 10 * GG * Sin(th), Looks::Sky);

        // The hook: a red tip, the shank from it along RR + RH.
        const double sh = p.rr + RH * u;
        EXPECT_TRUE(AnyNear(XH, YH, 2 * GG, Looks::Red)) << "hook tip";
        Expect("shank", XH + 32 * GG * Cos(sh) + 0.5, YH + 32 * GG * Sin(sh) + 0.5, Looks::Dark);
        Expect("behind the tip", XH - 8 * GG * Cos(sh), YH - 8 * GG * Sin(sh), Looks::Sky);
    }
}

// Pressed in, the tail wheel is drawn its depth higher, 4 GG pixels a foot, and its leg reaches
// that much further down from it, so its upper end stays where it hangs from at any zoom step.
// Reaching GG^2 times the depth, it overshot at zoom 9 and fell short at zoom 5; at zoom 2,
// a few pixels long, it still meets its wheel.
TEST_F(MovingPartsDrawTest, APressedTailWheelsLegStillReachesItsPivot) {
    const Pose poses[] = {{"zoom 2, facing right", 2, -8, 1},
                          {"zoom 2, facing left", 2, -170, -1},
                          kPoses[0],
                          kPoses[1],
                          kPoses[2],
                          kPoses[3]};
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.name);
        Place(p);
        AllDown();
        YB = -2;  // ft, pressed in
        Draw();
        const double th = p.rr + RB * p.updn - 10 * p.updn;
        const double back = -WheelDepthPixels(YB);  // px the upper end comes back down
        // A point of the leg's centre line, a share f of the way from the wheel, its upper end
        // `across` pixels across the leg's length.
        const auto leg = [&](double f, double across) {
            const double along = f * GG * (32 + GG), side = f * across;
            return std::pair{XR - GG + along * Cos(th) - side * Sin(th) + 0.5,
                             YR + along * Sin(th) + side * Cos(th) + 0.5};
        };
        for (double f : {0.5, 0.9}) {
            auto [x, y] = leg(f, back);
            Expect("tail leg", x, y, Looks::Dark);
        }
        // Where the leg ended GG^2 times the depth across: clear of it by more than its
        // half width only where the two differ that much.
        const double wrong = back * GG * GG;
        if (std::fabs(wrong - back) * 0.9 > GG_4 / 2 + 1.5) {
            auto [x, y] = leg(0.9, wrong);
            Expect("where the leg ended at GG^2 times the depth", x, y, Looks::Sky);
        }
    }
}

TEST_F(MovingPartsDrawTest, WheelsAndHookTipFillTheirCollisionLayersExactly) {
    for (const Pose& p : kPoses) {
        SCOPED_TRACE(p.name);
        Place(p);
        RM = 3.3f;  // the wheels turned
        YA = -2;    // the main wheel pressed in, the tail wheel free
        YB = 0.127f;
        AllDown();
        Draw();
        const float spin = static_cast<float>(RR[0] + WheelSpin());
        ExpectLayer(2, FroWheel, XM, YM, spin, GG);
        ExpectLayer(4, BakWheel, XR, YR, spin, GG);
        ExpectLayer(8, Hooks, XH, YH, 0, GG);
        // Each part in its own layer only.
        EXPECT_FALSE(Holds(4 | 8, XM, YM));
        EXPECT_FALSE(Holds(2 | 8, XR, YR));
        EXPECT_FALSE(Holds(2 | 4, XH, YH));
    }
}

TEST_F(MovingPartsDrawTest, ALostWheelDriftsAwayWhileLayerTwoStaysOnTheHub) {
    for (const Pose& p : kPoses) {
        SCOPED_TRACE(p.name);
        Place(p);
        NOGEAR = 1;
        GEARS = 0;
        RG = 0;
        RB = 0;
        TAILH = 0;
        RH = 5;
        Xman = 60;
        Yman = 70;
        ContD = 16;  // hangs where it is
        Draw();
        ASSERT_EQ(Yman, 70);
        const float spin = static_cast<float>(RR[0] + WheelSpin());
        ExpectLayer(2, FroWheel, XM, YM, spin, GG);
        EXPECT_FALSE(Holds(2, XM + Xman, YM + Yman));
        Expect("the drifting tyre", XM + Xman, YM + Yman + 12 * GG, Looks::Dark);
        ExpectLayer(4, BakWheel, XR, YR, spin, GG);  // the tail wheel stays, swung up
        EXPECT_FALSE(Holds(8, XH, YH));
    }
}

TEST_F(MovingPartsDrawTest, StowedGearAndHookDrawNothingAndLeaveTheirLayersEmpty) {
    Place(kPoses[2]);
    // Shown once, to place the parts, then stowed.
    GEARS = 1;
    RG = -93;
    TAILH = 1;
    RH = -10;
    FLAPS = 20;
    RF[0] = 20;
    Draw();
    GEARS = 0;
    RG = 0;
    TAILH = 0;
    RH = 5;
    FLAPS = 0;
    RF[0] = 0.25f;  // at the quarter degree the flap is no longer drawn
    Draw();
    Expect("stowed main wheel", XM, YM, Looks::Sky);
    Expect("stowed tail wheel", XR, YR, Looks::Sky);
    Expect("stowed hook", XH, YH, Looks::Sky);
    Expect("retracted flap", XF - 10 * GG_flap, YF, Looks::Sky);
    EXPECT_FALSE(Holds(2, XM, YM));
    EXPECT_FALSE(Holds(4, XR, YR));
    EXPECT_FALSE(Holds(8, XH, YH));
}

TEST_F(MovingPartsDrawTest, TheHeldCableIsDrawnOnlyWhileItPulls) {
    for (const Pose& p : {kPoses[0], kPoses[3]}) {
        SCOPED_TRACE(p.name);
        Place(p);
        GEARS = 0;  // gear stowed: the hook draws at the flap's scale
        RG = 0;
        FLAPS = 0;
        RF[0] = 0;
        TAILH = 1;
        RH = -10;
        XOS = 84552;  // cable 1 at the screen's left edge, cable 2 200 ft right of it
        CABLE = 2;
        FC = 0;
        Draw();  // the cables' places come from an earlier pass
        for (float fc : {-2000.0f, -10.0f}) {
            FC = fc;
            Draw();
            const double s = GG_flap;
            const double mx = XH + 0.5 * s * (XC[2] - XH + 36 * GG) + 0.5;
            const double my = YH - 1 + 0.5 * s * (12 + 0.003 * std::fabs(fc)) + 0.5;
            Expect(fc < -10 ? "cable" : "slack cable", mx, my, fc < -10 ? Looks::Red : Looks::Sky);
        }
    }
}

}  // namespace
