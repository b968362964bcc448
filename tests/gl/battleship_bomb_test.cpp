// The battleship, its tracer burst and the bomb read back from the screen and the tracer
// layer: each picture where its placement, turn and scale put it, in its tint and alpha.
#include "flight/view/battleship.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/body_layer.h"
#include "flight/view/bomb.h"
#include "flight/view/opening.h"
#include "flight/view/sea_course.h"
#include "game/images.h"
#include "game/tables.h"
#include "platform/collide.h"
#include "platform/random.h"
#include "tests/support/solid_image.h"
#include "tests/support/world_view_scene.h"

namespace {

// Where a picture is put: the handle's screen point, rotation and scale.
struct Placing {
    double x, y, degrees, sx, sy;
};

class ShipPixels : public WorldViewScene {
protected:
    void SetUp() override {
        WorldViewScene::SetUp();
        ResetCollisions(0);
    }
    void TearDown() override {
        ResetCollisions(0);
        if (probe_) FreeImage(probe_);
    }

    // Ship 1 on the screen at zoom 9, at a share of the width from the left, the player at a
    // height to its left, on the fire's phase, the game running.
    void PlaceNearShip1(double share, double height) {
        Place(21, 0, height, 9);
        LeftEdgeAt(63360 - share * GW / GG_4);
        PAUSE = 0;
        Cont15 = 0;
        TT = 0;
        SeedRnd(3);
    }

    // The screen point of picture pixel (px, py)'s centre.
    static void ToScreen(const Image* image, const Placing& p, double px, double py, double& x,
                         double& y) {
        const double a = p.degrees * kDegToRad;
        const double u = (px + 0.5 - ImageHandleX(image)) * p.sx;
        const double v = (py + 0.5 - ImageHandleY(image)) * p.sy;
        x = p.x + u * std::cos(a) - v * std::sin(a);
        y = p.y + u * std::sin(a) + v * std::cos(a);
    }

    // Samples the picture on a grid. Where a pixel's neighbourhood, wide enough to reach
    // margin screen pixels, is solid and within spread of one colour, the screen shows the
    // neighbourhood's mean colour tinted and blended over the sky, within tolerance; where it
    // is all transparent, the screen shows sky. Returns the solid samples.
    int ExpectPicture(const Image* image, const Placing& p, const Rgb& tint, double alpha,
                      int spread = 4, int tolerance = 4, double margin = 2.5) {
        const Pixmap* pic = ImagePixmap(image, 0);
        const int r = static_cast<int>(std::ceil(margin / std::min(p.sx, p.sy)));
        const int step = std::max(2, r / 2);
        int solid = 0, clear = 0, wrong = 0;
        for (int py = r; py < pic->height - r; py += step) {
            for (int px = r; px < pic->width - r; px += step) {
                const uint8_t* c = pic->Row(py) + px * 4;
                bool uniform = true, empty = true;
                double sum[3] = {0, 0, 0};
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const uint8_t* n = pic->Row(py + dy) + (px + dx) * 4;
                        if (n[3] != 0) empty = false;
                        for (int k = 0; k < 3; ++k) {
                            sum[k] += n[k];
                            if (std::abs(n[k] - c[k]) > spread) uniform = false;
                        }
                        if (n[3] != 255) uniform = false;
                    }
                if (!uniform && !empty) continue;
                double sx, sy;
                ToScreen(image, p, px, py, sx, sy);
                const int x = static_cast<int>(std::floor(sx)),
                          y = static_cast<int>(std::floor(sy));
                if (x < 0 || x >= GW || y < 0 || y >= ViewRows()) continue;
                const double n = (2 * r + 1) * (2 * r + 1) * 255.0;
                const Rgb mean{static_cast<int>(std::lround(sum[0] * tint.r / n)),
                               static_cast<int>(std::lround(sum[1] * tint.g / n)),
                               static_cast<int>(std::lround(sum[2] * tint.b / n))};
                const Rgb want = empty ? kSky : Blend(mean, alpha, kSky);
                const Rgb seen = Px(x, y);
                if (Near(seen, want, empty ? 3 : tolerance)) {
                    (empty ? clear : solid)++;
                } else if (++wrong <= 5) {
                    ADD_FAILURE() << "picture (" << px << ", " << py << ") at screen (" << x << ", "
                                  << y << "): " << seen.r << "," << seen.g << "," << seen.b
                                  << " not " << want.r << "," << want.g << "," << want.b;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(clear, 10);
        return solid;
    }

    // True when a 3 x 3 probe centred on the screen point meets the tracer layer.
    bool InTracerLayer(double x, double y) {
        if (!probe_) probe_ = SolidTestImage(3, 3, true);
        SetOrigin(0, 0);
        SetTransform(0, 1, 1);
        return !CollideImage(probe_, static_cast<int>(std::floor(x)),
                             static_cast<int>(std::floor(y)), 0, kTracerLayer, 0)
                    .empty();
    }

    Image* probe_ = nullptr;
};

TEST_F(ShipPixels, TheShipStandsOnTheSeaLineRockingAndListsAsItSinks) {
    struct Case {
        const char* what;
        int bombs, boomb, contB, bombed;
        double tilt, drop;
    } cases[] = {
        {"afloat", 0, 0, 0, 0, 3, 0},
        {"a balloon's burst leaves it upright", 0, 1, 0, 0, 3, 0},
        {"sinking under a bomb's burst", 1, 1, 180, 1, 48, 30},
        {"deepest", 1, 1, 200, 1, 78, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceNearShip1(0.6, 200);
        Cont15 = 1;  // no burst over the ship
        BOMBS = static_cast<uint8_t>(c.bombs);
        BOOMB = static_cast<uint8_t>(c.boomb);
        ContB = c.contB;
        ShipBombed = static_cast<uint8_t>(c.bombed);
        DrawStage(SeaCourseGate, [] { YOS = 300; });  // the sea line high enough to see it sink
        ASSERT_EQ(ShipFound, 1);
        EXPECT_NEAR(XBS, 0.6 * GW, 0.1);
        EXPECT_GT(ExpectPicture(BattleShip, {XBS, YOS + c.drop, c.tilt, GG_2, GG_2},
                                {220, 220, 220}, 0.75),
                  100);
    }
}

TEST_F(ShipPixels, TheBurstRunsFromTheGunPointTowardsThePlayerInTheTracerLayer) {
    PlaceNearShip1(0.9, 40);  // the burst runs across the screen to the left
    DrawStage(SeaCourseGate, [] { YOS = 400; });
    const double aim = GetRotation();
    const double bearing = std::atan2(GG_4 * (YY[0] + 27.5), XO[0] - XBS) / kDegToRad;
    EXPECT_LE(std::fabs(std::remainder(aim - bearing, 360.0)), 1.001);
    const Placing burst{XBS, YOS - GG_220, aim, GG_3, GG_2};

    // The streaks as drawn, and the tracer layer under each streak drawn on the screen.
    const Pixmap* strip = ImagePixmap(Bullets, 0);
    auto solid = [strip](int px) {
        return px >= 0 && px < strip->width && strip->Row(1)[px * 4 + 3];
    };
    int streaks = 0;
    for (int px = 8; px < strip->width - 8; px += 8) {
        double x, y;
        ToScreen(Bullets, burst, px, 1.5, x, y);
        if (x < 2 || x >= GW - 2 || y < 2 || y >= ViewRows() - 2) continue;
        const Rgb seen = Px(static_cast<int>(x), static_cast<int>(y));
        if (solid(px - 8) && solid(px) && solid(px + 8)) {
            if (strip->Row(1)[px * 4] < 100) continue;  // the dark heads blend into anything
            ++streaks;
            EXPECT_GT(seen.r, seen.g + 40) << "streak pixel " << px;
            EXPECT_TRUE(InTracerLayer(x, y)) << "streak pixel " << px;
        } else if (!solid(px - 8) && !solid(px) && !solid(px + 8) &&
                   std::fabs(x - XBS) > 141 * GG_2 + 2) {  // a gap, clear of the ship
            EXPECT_TRUE(Near(seen, kSky, 3)) << "gap pixel " << px;
        }
    }
    EXPECT_GT(streaks, 15);
    // Nothing of it on the other side of the aim line or behind the gun.
    double x, y;
    ToScreen(Bullets, burst, 600, 14 + 14, x, y);
    EXPECT_FALSE(InTracerLayer(x, y));
    ToScreen(Bullets, burst, -300, 1.5, x, y);
    EXPECT_FALSE(InTracerLayer(x, y));
}

TEST_F(ShipPixels, TheBombHangsUnderThePlaneThenFallsAwayFromIt) {
    Place(21, 30000, 300, 9);  // away from the sea objects
    BOMBS = 2;
    RR[0] = -10;
    UPDN[0] = 1;
    DrawStage(Bomb, [] { YO[0] = 200; });
    const Placing carried{XBM, YBM, RBM, 0.5625 * GG, GG_03125};
    EXPECT_NEAR(XBM, XO[0] + 28 * GG * std::sin(10 * kDegToRad), 1e-3);
    EXPECT_NEAR(YBM, YO[0] + 28 * GG * std::cos(10 * kDegToRad), 1e-3);
    EXPECT_GT(ExpectPicture(BOMB, carried, {128, 128, 128}, 0.875, 40, 16, 1.5), 20);

    // Released: a second later it has dropped behind and below the plane, nose down.
    BOMBS = 1;
    XXd[0] = 200;
    YYd[0] = 0;
    XBMd = 200;
    YBMd = 0;
    dT = 0.033f;
    for (int i = 0; i < 30; ++i) DrawStage(Bomb, [] { YO[0] = 200; });
    EXPECT_GT(YBM, carried.y + 20 * GG_4);
    EXPECT_LT(XBM, carried.x - GG_4);
    EXPECT_GT(RBM, 10);
    EXPECT_GT(ExpectPicture(BOMB, {XBM, YBM, RBM, 0.5625 * GG, GG_03125}, {128, 128, 128}, 0.875,
                            40, 16, 1.5),
              20);
}

}  // namespace
