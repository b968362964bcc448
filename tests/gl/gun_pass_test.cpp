// The other aircraft, the tracers, the edge markers and the hit counters on the game display:
// each drawn where its aircraft and the view put it, in its colour.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/edge_marker.h"
#include "flight/view/hit_counter.h"
#include "flight/view/other_aircraft.h"
#include "flight/view/tracers.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "tests/support/placed_box.h"
#include "tests/support/test_flight.h"

namespace {

class GunsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!GameDisplay()) {
            ASSERT_TRUE(OpenTestFlight(3, 5000));
        }
    }

    // A black world view at the zoom step, the layers empty, the player's plane at the
    // view's centre, aircraft 2 at (x, y) with attitude rr, the pass's state for its turn.
    static void Place(int ggi, float x, float y, float rr) {
        GGI = static_cast<uint8_t>(ggi);
        GainAdjust();
        SetScreenFocus(0, 0);
        SetZoom(1);
        SetBlend(ALPHABLEND);
        SetClsColor(0, 0, 0);
        SetViewport(0, 0, GW, GH);
        Cls();
        SetViewport(0, 0, GW, WorldViewRows());
        ResetCollisions(0);
        PLANS = 3;
        PAUSE = CNTRL = MENUS = BUMP = 0;
        Cont6 = 1;
        XOFF = YOMOFF = 0;
        XO[0] = static_cast<float>(GWH);
        YO[0] = YOM;
        XO[2] = x;
        YO[2] = y;
        YY[2] = -500;
        RR[2] = rr;
        SetLineWidth(GG_025);
        SetScale(GG, GG);
        SetColor(220, 20, 20);
        SetOrigin(x, y);
        SetAlpha(0.875f);
        SetRotation(rr);
    }

    // The mean colour of the lit pixels.
    static std::array<double, 3> LitColour() {
        std::unique_ptr<Pixmap, void (*)(Pixmap*)> f(ReadBackBuffer(), FreePixmap);
        std::array<double, 3> sum{0, 0, 0};
        int n = 0;
        for (int y = 0; y < f->height; ++y)
            for (int x = 0; x < f->width; ++x) {
                const uint8_t* p = f->Row(y) + x * 4;
                if (p[0] + p[1] + p[2] < 24) continue;
                for (int c = 0; c < 3; ++c) sum[c] += p[c];
                ++n;
            }
        for (double& c : sum) c /= std::max(n, 1);
        return sum;
    }

    // One tracer of aircraft 2 in slot 1 at the offset with the rotation, standing still.
    static void OneTracer(int32_t x, int32_t y, int32_t rotation) {
        for (int k = 0; k < kBulletSlots; ++k)
            Xbul[2][k] = Ybul[2][k] = Xbuld[2][k] = Ybuld[2][k] = Rbul[2][k] = 0;
        Xbul[2][1] = x;
        Ybul[2][1] = y;
        Rbul[2][1] = rotation;
    }
};

}  // namespace

TEST_F(GunsOnScreen, AnotherAircraftIsDrawnInRedAtItsPlaceWhileInItsWindow) {
    for (int ggi : {4, 8}) {
        for (float rr : {0.0f, 180.0f}) {
            SCOPED_TRACE(testing::Message() << "zoom " << ggi << " RR " << rr);
            Place(ggi, 400, 250, rr);
            OtherAircraft(2);
            ExpectBox(LitBox(), Placed(AirPlane, 0, 400, 250, rr, GG, GG), 2.0);
            const auto c = LitColour();
            EXPECT_GT(c[0], 3 * c[1]);
            EXPECT_GT(c[0], 3 * c[2]);
        }
    }
    // Below the sea or beyond its window it is not drawn.
    Place(4, 400, 250, 0);
    YY[2] = 100;
    OtherAircraft(2);
    EXPECT_EQ(LitBox().x0, -1);
    Place(4, -0.125f * GW, 250, 0);
    OtherAircraft(2);
    EXPECT_EQ(LitBox().x0, -1);
}

TEST_F(GunsOnScreen, ATracerIsDrawnAtItsOffsetFromItsAircraftAlongItsRotation) {
    struct Case {
        int ggi;
        int32_t x, y, rotation;
    } cases[] = {{4, 200, -40, 0}, {4, -150, 60, 180}, {8, 0, 200, 90}, {2, 120, 120, -45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.ggi << " at " << c.x << "," << c.y);
        Place(c.ggi, 500, 300, 0);
        OneTracer(c.x, c.y, c.rotation);
        TracerFlight(2);
        const Box lit = LitBox();
        if (c.rotation % 90 == 0) {
            ExpectBox(lit, Placed(Bullet, 0, 500 + c.x, 300 + c.y, c.rotation, GG_bult, GG_bult),
                      2.0);
        } else {
            // Turned 45 degrees: the head leads up and to the right of the point.
            EXPECT_LT(lit.x0, 500 + c.x);
            EXPECT_GT(lit.x1, 500 + c.x);
            EXPECT_LT(lit.y0, 300 + c.y);
            EXPECT_GT(lit.y1, 300 + c.y);
        }
        // The streak trails red behind the grey head.
        const auto colour = LitColour();
        EXPECT_GT(colour[0], colour[2]);
    }
    // Inside the inner bound nothing is drawn.
    Place(4, 500, 300, 0);
    OneTracer(static_cast<int32_t>(GG_24), 0, 0);
    TracerFlight(2);
    EXPECT_EQ(LitBox().x0, -1);
}

TEST_F(GunsOnScreen, AnEdgeMarkerIsADiscCentredOnTheViewsEdge) {
    // Twice as far as the edge: the disc, half the full size, straddles the edge.
    struct Case {
        const char* what;
        float dxx, dyy;
    } cases[] = {{"ahead", 2, 0}, {"behind", -2, 0}, {"above", 0, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(4, 0, 0, 0);
        DXX[1] = c.dxx * GWH / GG_4;
        DYY[1] = c.dyy * YOM / GG_4;
        SetOrigin(XO[0], YO[0]);
        SetAlpha(0.375f);
        SetColor(220, 20, 20);
        EdgeMarker(1);
        const double r = 0.5 * 128 * 1.5 * GG * 0.5;
        const double cx = XO[0] + 0.5 * c.dxx * GWH, cy = YO[0] + 0.5 * c.dyy * YOM;
        Box want{cx - r, cy - r, cx + r, cy + r};
        want = {std::max(want.x0, 0.0), std::max(want.y0, 0.0), std::min(want.x1, double(GW)),
                std::min(want.y1, double(WorldViewRows()))};
        ExpectBox(LitBox(), want, 2.0);
        const auto colour = LitColour();
        EXPECT_GT(colour[0], 3 * colour[1]);
        EXPECT_LT(colour[0], 120);  // translucent
    }
}

TEST_F(GunsOnScreen, WhilePausedTheHitsLeftShowBelowRightOfEachAircraft) {
    SetImageFont(font14);
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        Place(4, 400, 200, 30);
        PAUSE = 1;
        HITS[i] = 7;
        SetOrigin(XO[i], YO[i]);
        HitCounter(i);
        const Box lit = LitBox();
        ASSERT_GE(lit.x0, 0);
        EXPECT_GE(lit.x0, XO[i] + GG_4 - 1);
        EXPECT_LT(lit.x0, XO[i] + GG_4 + 8 * KGH);
        EXPECT_GE(lit.y0, YO[i] + GG_16 - 1);
        EXPECT_LT(lit.y1, YO[i] + GG_16 + 40 * KGH);
        const auto colour = LitColour();
        EXPECT_GT(i == 0 ? colour[2] : colour[0], 3 * colour[1]);
    }
}
