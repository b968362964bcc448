// The player's aircraft on the game display: the picture, propeller and tail planes where
// they belong at two zoom steps, facing right, facing left and in a half roll; the body,
// underside and gun lines in their collision layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "app/startup.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/body_layer.h"
#include "flight/view/player_aircraft.h"
#include "flight/view/propeller.h"
#include "flight/view/tail_planes.h"
#include "frontend/plane_pictures.h"
#include "game/arith.h"
#include "game/frame_count.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/support/placed_box.h"
#include "tests/support/solid_image.h"
#include "tests/support/test_flight.h"

namespace {

class AircraftOnScreen : public ::testing::Test {
protected:
    static constexpr float kX = 512, kY = 300;

    void SetUp() override {
        if (!GameDisplay()) {
            ASSERT_TRUE(OpenTestFlight(3, 5000));
            COLB[0] = 200;  // a body that stands out from the black ground
            COLB[1] = 40;
            COLB[2] = 40;
            NavPlaneDraw();  // the plane's pictures, grabbed from the game display
        }
        probe_ = SolidTestImage(1, 1);
    }
    void TearDown() override { FreeImage(probe_); }

    // A black world view, the layers empty, the player at (kX, kY) with attitude rr and roll
    // angle rang, at zoom step ggi; the pass's state at the player's turn.
    void Place(int ggi, float rr, int32_t rang) {
        GGI = static_cast<uint8_t>(ggi);
        GainAdjust();
        SetViewport(0, 0, GW, GH);
        SetScreenFocus(0, 0);
        SetZoom(1);
        SetBlend(ALPHABLEND);
        SetClsColor(0, 0, 0);
        Cls();
        ResetCollisions(0);
        XO[0] = kX;
        YO[0] = kY;
        RR[0] = rr;
        Cos_RR[0] = static_cast<float>(std::cos(rr * kDegToRad));
        Sin_RR[0] = static_cast<float>(std::sin(rr * kDegToRad));
        RANG = rang;
        ROLL = 0;
        VISU = 0;
        CRASH = PAUSE = 0;
        Cont6 = Cont15 = 1;
        RP[0] = RPd[0] = RE[0] = 0;
        NOPROP = 0;
        SetLineWidth(GG_025);
        SetScale(GG, GG);
        SetColor(20, 20, 220);
        SetOrigin(kX, kY);
        SetAlpha(0.875f);
        SetRotation(rr);
    }

    // Whether the pixel (x, y) is solid in the layers of mask.
    bool InLayer(int x, int y, uint32_t mask) const {
        SetOrigin(0, 0);
        SetTransform(0, 1, 1);
        return !CollideImage(probe_, x, y, 0, mask, 0).empty();
    }
    // The rows of column x solid in the layers of mask, within y0 .. y1.
    std::vector<int> RowsInLayer(int x, int y0, int y1, uint32_t mask) const {
        std::vector<int> rows;
        for (int y = y0; y <= y1; ++y)
            if (InLayer(x, y, mask)) rows.push_back(y);
        return rows;
    }

    Image* probe_ = nullptr;
};

}  // namespace

TEST_F(AircraftOnScreen, ThePlaneIsDrawnAtItsPlaceFacingRightLeftAndHalfRolled) {
    struct Case {
        float rr;
        int32_t rang;
    } cases[] = {{0, 0}, {180, -180}, {0, 63}};
    for (int ggi : {4, 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "zoom " << ggi << " RR " << c.rr << " RANG " << c.rang);
            Place(ggi, c.rr, c.rang);
            const bool rolling = c.rang % 180 != 0;
            if (rolling) ROLL = 1;
            PlayerAircraft();
            const double ang = RANG * kDegToRad;
            Box want = Placed(NavPlane, 0, kX, kY, c.rr, GG, UPDN[0] * GG);
            if (rolling) {
                // RANG 72: the side view squeezed by the cosine, the top view by the sine.
                want = Join(Placed(NavPlane, 0, kX, kY, c.rr, GG, std::cos(ang) * GG),
                            Placed(NavPlTop, 0, kX, kY, c.rr, GG, std::sin(ang) * GG));
            }
            ExpectBox(LitBox(), want, 2.0);
        }
    }
    // Facing left is the picture facing right mirrored about the plane's centre.
    Place(8, 0, 0);
    PlayerAircraft();
    const Box right = LitBox();
    Place(8, 180, -180);
    PlayerAircraft();
    const Box left = LitBox();
    EXPECT_NEAR(left.x0 - kX, kX - right.x1, 2.0);
    EXPECT_NEAR(left.y0, right.y0, 2.0);
    EXPECT_NEAR(left.y1, right.y1, 2.0);
}

TEST_F(AircraftOnScreen, ThePropellerTurnsOnTheNoseAndTheTailPlanesSitAtTheTail) {
    for (int ggi : {4, 8}) {
        for (float rr : {0.0f, 180.0f}) {
            SCOPED_TRACE(testing::Message() << "zoom " << ggi << " RR " << rr);
            Place(ggi, rr, rr == 0 ? 0 : -180);
            Propeller(0);
            ExpectBox(LitBox(), Placed(PropAnim, 0, kX, kY, rr, 0.325 * GG, 0.325 * GG), 2.0);
            // Wholly ahead of the plane's centre, whichever way it faces.
            const Box prop = LitBox();
            EXPECT_TRUE(rr == 0 ? prop.x0 > kX : prop.x1 < kX);

            Place(ggi, rr, rr == 0 ? 0 : -180);
            TailPlanes(0);
            const double xe = kX + GG * Xtail * std::cos(rr * kDegToRad);
            const double s = GG_elev;
            const Box want = Join(Placed(TAIL_S, 0, xe, kY, rr, 1.275 * s, s),
                                  Placed(TAIL_S, 0, xe, kY, rr - 180, s, s));
            ExpectBox(LitBox(), want, 2.0);
            // Behind the centre, on the body's line.
            EXPECT_TRUE(rr == 0 ? want.x1 < kX : want.x0 > kX);
        }
    }
    // A positive elevator puts the elevator's tip below the body's line.
    Place(8, 0, 0);
    RE[0] = 30;
    TailPlanes(0);
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> f(ReadBackBuffer(), FreePixmap);
    int below = 0, above = 0;
    for (int y = 0; y < f->height; ++y)
        for (int x = 0; x < int(XE) - 8; ++x) {
            const uint8_t* p = f->Row(y) + x * 4;
            if (p[0] + p[1] + p[2] < 24) continue;
            (y > YE ? below : above)++;
        }
    EXPECT_GT(below, 10);
    EXPECT_EQ(above, 0);
}

TEST_F(AircraftOnScreen, TheUndersideAndGunLinesStandInTheirLayersOnlyWhileLevel) {
    for (int32_t rang : {0, 180}) {
        SCOPED_TRACE(rang);
        Place(4, 0, rang);
        PlayerAircraft();
        const int updn = UPDN[0];
        // The underside line lies along the picture's underside: below the centre upright,
        // above it inverted, about 12 to 26 picture pixels off the centre.
        int found = 0;
        for (int x = int(kX) - 10; x <= int(kX) + 10; ++x) {
            for (int y : RowsInLayer(x, int(kY - 40), int(kY + 40), kUndersideLayer)) {
                ++found;
                EXPECT_GT((y + 0.5 - kY) * updn, 8 * GG);
                EXPECT_LT((y + 0.5 - kY) * updn, 29 * GG);
            }
        }
        EXPECT_GT(found, 10);
        // The gun line runs 819.2 ft ahead and no further.
        const float end = kX + 3276.8f * GG;
        EXPECT_FALSE(RowsInLayer(int(end) - 3, int(kY) - 3, int(kY) + 3, kGunLineLayer).empty());
        EXPECT_TRUE(RowsInLayer(int(end) + 3, int(kY) - 3, int(kY) + 3, kGunLineLayer).empty());
        EXPECT_TRUE(RowsInLayer(int(kX) - 20, int(kY) - 3, int(kY) + 3, kGunLineLayer).empty());
    }
    // Mid-roll neither line is placed; the body is.
    Place(4, 0, 45);
    ROLL = 1;
    PlayerAircraft();
    PlayerBodyLayer();
    for (int x = int(kX) - 100; x <= int(kX) + 500; x += 4)
        ASSERT_TRUE(
            RowsInLayer(x, int(kY) - 40, int(kY) + 40, kUndersideLayer | kGunLineLayer).empty())
            << x;
    EXPECT_TRUE(InLayer(int(kX), int(kY), kBodyLayer));
}

TEST_F(AircraftOnScreen, TheGunLineIsAtLeastAPixelThickAtTheSmallestZoom) {
    for (int ggi : {2, 3}) {
        for (float rr : {0.0f, -20.0f, 180.0f, -70.0f}) {
            SCOPED_TRACE(testing::Message() << "zoom " << ggi << " RR " << rr);
            Place(ggi, rr, rr == 180 ? -180 : 0);
            ASSERT_LT(3 * GG, 1.0f);  // three picture rows at GG would fall between the pixels
            PlayerAircraft();
            // Every column (every row, for a steep line) along the line has a solid pixel
            // near it.
            const double c = std::cos(rr * kDegToRad), s = std::sin(rr * kDegToRad);
            const bool steep = std::fabs(s) > std::fabs(c);
            for (int d = 40; d <= 280; ++d) {
                const double x = kX + d * c, y = kY + d * s;
                if (steep) {
                    const int row = int(std::floor(y));
                    bool solid = false;
                    for (int col = int(x) - 4; col <= int(x) + 4 && !solid; ++col)
                        solid = InLayer(col, row, kGunLineLayer);
                    ASSERT_TRUE(solid) << d;
                } else {
                    const int col = int(std::floor(x));
                    ASSERT_FALSE(RowsInLayer(col, int(y) - 4, int(y) + 4, kGunLineLayer).empty())
                        << d;
                }
            }
        }
    }
}

TEST_F(AircraftOnScreen, TheBodyStandsWhereThePictureIsAndMeetsATracer) {
    Place(4, 0, 0);
    PlayerAircraft();
    PlayerBodyLayer();
    // The body's layer covers the solid picture: the centre row across its length.
    const Box body = Placed(NavPlane, 0, kX, kY, 0, GG, GG);
    EXPECT_TRUE(InLayer(int(kX), int(kY), kBodyLayer));
    EXPECT_FALSE(InLayer(int(body.x1) + 3, int(kY), kBodyLayer));
    EXPECT_FALSE(InLayer(int(kX), int(body.y0) - 3, kBodyLayer));

    // A burst crossing the plane twice on a firing frame is one hit.
    Image* burst = SolidTestImage(300, 2);
    Place(4, 0, 0);
    SetOrigin(0, 0);
    SetTransform(0, 1, 1);
    for (int dy : {0, 4}) CollideImage(burst, int(kX) - 150, int(kY) + dy, 0, 0, kTracerLayer);
    Cont15 = 0;
    DOWN[0] = 0;
    HITS[0] = 0;
    START = 11;
    SCORE = 0;
    SetOrigin(kX, kY);
    SetRotation(0);
    PlayerAircraft();
    PlayerBodyLayer();
    EXPECT_EQ(HITS[0], 1);
    EXPECT_EQ(SCORE, -5);
    ResetCollisions(0);
    FreeImage(burst);
}

TEST_F(AircraftOnScreen, AFlightPlacesTheBodyAndGunLineAndStartsTheEngineSound) {
    ASSERT_TRUE(GameDisplay());
    // Mission 3 starts upright on the runway facing right; the first frame is a sound update.
    START = 3;
    Starting();
    Cont6 = 0;
    Cont15 = 1;
    PauseChannel(ChanOne);
    AdvanceTestClock(16);
    ASSERT_TRUE(FlightFrame());
    EXPECT_TRUE(InLayer(int(XO[0]), int(YO[0]), kBodyLayer));
    EXPECT_FALSE(
        RowsInLayer(int(XO[0] + 200 * GG), int(YO[0]) - 8, int(YO[0]) + 8, kGunLineLayer).empty());
    EXPECT_EQ(UPDN[0], 1);
    EXPECT_TRUE(ChannelPlaying(ChanOne));  // the throttle stands more than 3 from THRold's 4
}
