// Tests of the world view's camera, clouds, terrain strip values and ground step, without a
// display (drawing calls go nowhere).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "flight/controls.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/clouds.h"
#include "flight/view/ground_contact.h"
#include "flight/view/horizontal_view.h"
#include "flight/view/sea_course.h"
#include "flight/view/terrain_strip.h"
#include "flight/view/vertical_view.h"
#include "game/arith.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"

namespace {

class WorldViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        FillTrigTables();
        XOFF = 0;
        XOFFd = 0;
        YOV = YOA = YOG = YOGS = 0;
        NEAR = 0;
        PAUSE = 0;
        OCEAN = 0;
        dT = 0.016f;
        TT = 0;
        XWd = YWd = 0;
        XX[0] = 50000;
        YY[0] = -1000;
        XXd[0] = YYd[0] = 0;
        YHT[0] = 1000;
        JL = 0;
    }
};

// --- Horizontal view -------------------------------------------------------------------

TEST_F(WorldViewTest, TheGlideRunsToItsLimitAfterTheKeyIsReleased) {
    for (int speed : {150, -150}) {
        XOFF = 0;
        XOFFd = speed;
        int frames = 0;
        while (XOFFd != 0 && frames < 1000) {
            HorizontalView();
            ++frames;
        }
        EXPECT_EQ(frames, 300) << speed;
        EXPECT_FLOAT_EQ(XOFF, speed > 0 ? 720.0f : -720.0f);
        EXPECT_FLOAT_EQ(XO[0], 960.0f + XOFF);
    }
}

TEST_F(WorldViewTest, AGlideBackStopsInTheCentreBandOnlyWhenAStepLandsInIt) {
    struct Case {
        int gw;
        float dt, from;
        int speed;
        float rest;
    } cases[] = {
        {1920, 0.016f, 720, -150, 0},     // 2.4 px steps land on 0
        {1920, 0.033f, 720, -150, -720},  // 4.95 px steps jump from 2.25 to -2.70
        {1920, 0.006f, 0, 150, 0},        // 0.9 px: stops in the same frame
        {1280, 0.010f, 0, 100, 480},      // exactly 1 px lies outside the band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        GW = c.gw;
        ScreenSizes();
        dT = c.dt;
        XOFF = c.from;
        XOFFd = c.speed;
        for (int i = 0; i < 2000 && XOFFd != 0; ++i) HorizontalView();
        EXPECT_NEAR(XOFF, c.rest, 1e-3);
    }
}

TEST_F(WorldViewTest, TheAnchorFoldsTheLeftEdgeAcrossTheWrapPointOnly) {
    GG_4 = 1.0f;  // one pixel per foot makes the edges exact
    struct Case {
        float xx, xos;
    } cases[] = {
        {50000, 49040},
        {960, 0},
        {100, 168100},
        {168960, 168000},
    };
    for (const Case& c : cases) {
        XX[0] = c.xx;
        HorizontalView();
        EXPECT_FLOAT_EQ(XOS, c.xos) << c.xx;
        EXPECT_FLOAT_EQ(XO[0], 960.0f);
    }
}

// --- Vertical view ---------------------------------------------------------------------

TEST_F(WorldViewTest, TheHeldRowCreepsFasterBelow500FtAndStaysWithinItsLimits) {
    const float start = 0.5f * (YOT + YOM);
    struct Case {
        float yht, yyd;
        bool low;
    } cases[] = {
        {500, 0, false}, {499.9f, 0, true}, {0, 0, true}, {-3, 0, true}, {800, -50, false}};
    for (const Case& c : cases) {
        YOV = start;
        YHT[0] = c.yht;
        YYd[0] = c.yyd;
        VerticalView();
        const double want = start - GG_40 * (c.low ? 4 : 0) * dT - 0.1 - 0.002 * c.yyd;
        EXPECT_NEAR(YOV, want, 1e-4) << c.yht;
    }
    YOV = YOT - 50;  // below the top limit: held at YOT
    YHT[0] = 1000;
    VerticalView();
    EXPECT_FLOAT_EQ(YOV, YOT);
    YOV = YOM + 50;
    VerticalView();
    EXPECT_FLOAT_EQ(YOV, YOM);
    YOT = YOM + 10;  // the top limit wins when it is the larger
    VerticalView();
    EXPECT_FLOAT_EQ(YOV, YOM + 10);
}

TEST_F(WorldViewTest, TheNearLiftMovesTheHeldRowTowardsTheMiddle) {
    struct Case {
        float below;  // YOM - YO[0]
        float lift;
        bool cleared;
    } cases[] = {{0, 0, false}, {0.25f, 0.25f, true}, {1, 1, true}, {40, 1, true}};
    YHT[0] = 1000;
    YYd[0] = 0;
    for (const Case& c : cases) {
        YOV = YOM - c.below;
        YOA = -1e6f;  // far above: YO[0] is the held row
        NEAR = 1;
        VerticalView();
        const float eased = std::max(YOT, std::min(YOM, YOM - c.below - 0.1f));
        EXPECT_NEAR(YOV, eased + c.lift, 1e-4) << c.below;
        EXPECT_EQ(NEAR, c.cleared ? 0 : 1);
    }
}

TEST_F(WorldViewTest, TheWorldIsLiftedOnlyWhenThePlaneClimbsAboveTheHeldRow) {
    YOV = YOM;
    YHT[0] = 1000;
    YOG = 12;
    // Low: ground-locked, the sea line at YOB less the ground reference.
    YY[0] = -20;
    VerticalView();
    VerticalView();
    EXPECT_FLOAT_EQ(YG, 0);
    EXPECT_FLOAT_EQ(YOS, YOB - 12);
    // High: the plane is held at YOV and the world scrolls under it.
    YY[0] = -3000;
    VerticalView();
    EXPECT_GT(YG, 0);
    EXPECT_NEAR(YOS + GG_4 * YY[0], YOV, 1e-2);
    VerticalView();
    EXPECT_FLOAT_EQ(YOMOFF, YOM - YO[0]);
}

// --- Clouds ------------------------------------------------------------------------------

TEST_F(WorldViewTest, TheCloudFadeFollowsTheDistanceFrom15000Ft) {
    struct Case {
        float yy, fade;
    } cases[] = {{0, 0.025f}, {-30000, 0.025f}, {-15000, 1}, {-3050, 1}, {50, 0}, {2000, 0}};
    for (const Case& c : cases) {
        YY[0] = c.yy;
        FarClouds();
        EXPECT_NEAR(CloudFade, c.fade, 1e-5) << c.yy;
    }
}

// Replays one cloud layer's motion with the same seed: the formula and the order of the
// random draws (across then down, cloud by cloud, only on axes that slide).
void ExpectLayerMovedAsReplayed(int first, int last, float slide, void (*layer)()) {
    const float xcl[] = {0, 10000, 10000.5f, -10000.5f, 500, -9999, 7000, 10},
                ycl[] = {0, 5000, -5000.5f, 5000.5f, -200, 3000, 10, -4999};
    for (int c = first; c <= last; ++c) {
        XCL[c] = xcl[(c - first) % 8];
        YCL[c] = ycl[(c - first) % 8];
    }
    float wantX[kClouds], wantY[kClouds];
    SeedRnd(4242);
    for (int c = first; c <= last; ++c) {
        wantX[c] = std::fabs(XCL[c]) > 10000 ? XCL[c] + 20000.0f
                                             : XCL[c] - slide * (XXd[0] + XWd + Rand(-5, 5)) * dT;
        wantY[c] = std::fabs(YCL[c]) > 5000 ? YCL[c] - 10000.0f
                                            : YCL[c] - slide * (YYd[0] + YWd + Rand(-3, 3)) * dT;
    }
    const int nextDraw = Rand(1, 1000000);
    SeedRnd(4242);
    layer();
    for (int c = first; c <= last; ++c) {
        EXPECT_NEAR(XCL[c], wantX[c], 2e-3) << c;
        EXPECT_NEAR(YCL[c], wantY[c], 2e-3) << c;
    }
    EXPECT_EQ(Rand(1, 1000000), nextDraw);  // no draw more, none fewer
}

TEST_F(WorldViewTest, CloudsDriftWithThePlaneAndTheWindAndDrawRandomsInOrder) {
    XXd[0] = 200;  // towards +x: a cloud past either side wraps by +20,000 across
    YYd[0] = -30;  // climbing: wraps by -10,000 down
    XWd = 12;
    YWd = 2;
    dT = 0.02f;
    // The far clouds past -10,000 and beyond +5,000 down return as the game does; those
    // beyond +10,000 across are pushed on outwards (far clouds keep that).
    ExpectLayerMovedAsReplayed(0, 15, 1.25f, FarClouds);
}

TEST_F(WorldViewTest, ANearCloudPastItsLimitComesBackOnTheOtherSide) {
    XXd[0] = 200;
    YYd[0] = -30;
    dT = 0.02f;
    struct Case {
        float x, y, wantX, wantY;
    } cases[] = {
        {-10000.5f, 10, 9999.5f, 10 - 1.5f * (-30 + 0) * 0.02f},  // behind: ahead again
        {10000.5f, -5000.5f, -9999.5f, 4999.5f},                  // ahead: back, not on out
        {10000, 5000, 10000 - 1.5f * 200 * 0.02f, 5000 + 1.5f * 30 * 0.02f},  // at the limit
    };
    for (const Case& c : cases) {
        for (int k = 16; k < 24; ++k) XCL[k] = YCL[k] = 0;
        XCL[16] = c.x;
        YCL[16] = c.y;
        const bool slidX = std::fabs(c.x) <= 10000, slidY = std::fabs(c.y) <= 5000;
        SeedRnd(7);
        const int jx = slidX ? Rand(-5, 5) : 0;
        const int jy = slidY ? Rand(-3, 3) : 0;
        SeedRnd(7);
        NearClouds();
        EXPECT_NEAR(XCL[16], c.wantX - 1.5f * jx * 0.02f, 2e-3) << c.x;
        EXPECT_NEAR(YCL[16], c.wantY - 1.5f * jy * 0.02f, 2e-3) << c.y;
    }
    // Standing still, a cloud past its limit stays where it is.
    XXd[0] = 0;
    XCL[17] = 12000;
    NearClouds();
    EXPECT_EQ(XCL[17], 12000);
}

TEST_F(WorldViewTest, PausedCloudsStayAndDrawNothing) {
    for (int c = 0; c < kClouds; ++c) XCL[c] = YCL[c] = 100.0f * c;
    XXd[0] = 300;
    PAUSE = 1;
    SeedRnd(99);
    const int first = Rand(1, 1000000);
    SeedRnd(99);
    FarClouds();
    NearClouds();
    for (int c = 0; c < kClouds; ++c) EXPECT_EQ(XCL[c], 100.0f * c);
    EXPECT_EQ(Rand(1, 1000000), first);
}

// --- Terrain strip -------------------------------------------------------------------------

TEST_F(WorldViewTest, TheStripCoversTheScreenAtEveryZoomStep) {
    for (int zoom = 2; zoom <= 9; ++zoom) {
        SCOPED_TRACE(zoom);
        GGI = static_cast<uint8_t>(zoom);
        GainAdjust();
        XOS = 30001.3f;
        TerrainStrip();
        EXPECT_EQ(JMAX - JMIN, BRICKS);
        const float firstX = XBRK - BRICKS * 32 * GG;
        EXPECT_GT(firstX, -31.5f * GG - 0.01f);
        EXPECT_LE(firstX, 0.5f * GG + 0.01f);
        EXPECT_GE(XBRK + 15 * GG, GW);  // the last cell reaches past the right edge
    }
}

TEST_F(WorldViewTest, TheStripCrossesTheWrapAndNeverIndexesFromABadX) {
    struct Case {
        float xos;
        int jmin, jmax;
    } cases[] = {
        {168900, 0, kWorldCells - 1},
        {168960, 0, -1},  // the nearest quarter-foot is the world's end: starts at cell 0
        {-5, 0, -1},
        {std::numeric_limits<float>::quiet_NaN(), 0, -1},
        {std::numeric_limits<float>::infinity(), -1, -1},
    };
    for (const Case& c : cases) {
        XOS = c.xos;
        TerrainStrip();  // any bad index is caught by the sanitizers
        if (c.jmin >= 0) {
            EXPECT_EQ(JMIN, c.jmin) << c.xos;
        }
        if (c.jmax >= 0) {
            EXPECT_EQ(JMAX, c.jmax) << c.xos;
        }
        EXPECT_GE(JMIN, 0);
        EXPECT_LT(JMAX, kWorldCells);
    }
}

TEST_F(WorldViewTest, WavesTravelWithTimeAndTheHeightSetting) {
    struct Case {
        int wave;
        float tt;
        int a;  // the phase the table is read at
        float scale;
        double tilt;
    } cases[] = {
        {1, 24.609375f, 359, 1, 0.44999998807907104},  // n = 89,279
        {3, 24.609375f, 359, 4, 0.4000000059604645},
        {1, 24.640625f, 1, 1, 0.44999998807907104},  // n = 89,281
        {3, 24.640625f, 0, 4, 0.4000000059604645},
        {0, 24.640625f, 0, 4, 0.4000000059604645},  // anything but 1 is high
        {2, 24.640625f, 0, 4, 0.4000000059604645},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        WAVE = static_cast<uint8_t>(c.wave);
        TT = c.tt;
        SeaWave(5141);
        EXPECT_FLOAT_EQ(YWAV, static_cast<float>(c.scale * (GG_12 * SinT[c.a] - GG_12)));
        EXPECT_FLOAT_EQ(RWAV, static_cast<float>(CosT[c.a] * 17.045454025268555 * c.tilt));
        EXPECT_LE(YWAV, 0);
        EXPECT_GE(YWAV, -c.scale * 24 * GG - 1e-4f);
    }
    WAVE = 1;
    TT = 3;
    SeaWave(9000);
    const float before = YWAV;
    TT = 3.5f;
    SeaWave(9000);
    EXPECT_NE(YWAV, before);  // the water moves with time
}

TEST_F(WorldViewTest, OnlyTheSeaBandDrawsWater) {
    for (int c = 0; c < kTerrainCells; ++c) YT[c] = 300;
    TT = 1;
    // The strip's last cell decides what YWAV holds after the loop.
    for (int last : {5140, 5141, 15979, 15980}) {
        XOS = 8.0f * (last - BRICKS);
        TerrainStrip();
        EXPECT_EQ(YWAV == 300, last == 5140 || last == 15980) << last;
    }
}

TEST_F(WorldViewTest, TheShoreMarkerHoldsTheRightmostGrassSandEdge) {
    const int j0 = 2000;
    for (int c = 0; c < kTerrainCells; ++c) {
        YT[c] = 0;
        CT[c] = 0;
        CB[c][0] = 20;
    }
    XOS = 8.0f * j0;  // cell j0 at the left edge, XBRK 0
    const float cell = 32 * GG;
    struct Case {
        int types[6];
        int dir;
        int at;  // index of the edge's first cell
    } cases[] = {
        {{0, 4, 3, 0, 0, 0}, 1, 1},   // grass then sand: at the grass tile's centre
        {{0, 3, 4, 0, 0, 0}, -1, 1},  // sand then grass: where the tiles meet
        {{4, 3, 0, 3, 4, 0}, -1, 3},  // two edges: the right-hand one
        {{3, 0, 3, 3, 0, 4}, 0, 0},   // no grass/sand pair
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 6; ++k) CT[j0 + k] = static_cast<uint8_t>(c.types[k]);
        TerrainStrip();
        EXPECT_EQ(DWDG, c.dir);
        const float x = c.at * cell + (c.dir < 0 ? GG_16 : 0);
        EXPECT_EQ(XWDG, c.dir == 0 ? 0 : Int(x)) << c.at;
        EXPECT_EQ(YWDG, 0);
    }
    // A sea cell (not land) never marks an edge.
    for (int k = 0; k < 6; ++k) CT[j0 + k] = 0;
    CT[j0 + 1] = 4;
    CT[j0 + 2] = 3;
    YT[j0 + 1] = 250;
    TerrainStrip();
    EXPECT_EQ(DWDG, 0);
}

TEST_F(WorldViewTest, TheScrapeGateNeedsNoScrapeYetAndALowPlane) {
    YT[100] = 0;
    struct Case {
        uint8_t skid;
        float yht;
        bool gate;
    } cases[] = {{0, 59.9f, true}, {0, 60, false}, {1, 0, false}, {0, -4, true}};
    for (const Case& c : cases) {
        TouchSkid = c.skid;
        YHT[0] = c.yht;
        EXPECT_EQ(TerrainGround(100), c.gate) << c.yht;
    }
    TouchSkid = 0;
}

// --- Ground step ---------------------------------------------------------------------------

TEST_F(WorldViewTest, TheViewGroundEasesOrJumpsToTheStripsLowerEnd) {
    for (int c = 0; c < kTerrainCells; ++c) YT[c] = -400;
    YT[3000] = -900;
    YT[3050] = -350;
    JMIN = 3000;
    JMAX = 3050;
    JL = 3010;
    YY[0] = -200;
    dT = 0.02f;
    struct Case {
        uint8_t ocean;
        float from, want;
    } cases[] = {
        {0, -200, -200 + 2 * (-350 + 200) * 0.02f},  // 150 away: eases
        {0, 150, 150 + 2 * (-350 - 150) * 0.02f},    // exactly 500 away: still eases
        {0, 151, -350},                              // farther: jumps there
        {1, -300, -300 + 2 * 300 * 0.02f},           // over the ocean: towards the sea
    };
    for (const Case& c : cases) {
        OCEAN = c.ocean;
        YOGS = c.from;
        GroundContact();
        EXPECT_FLOAT_EQ(YOGS, c.want) << c.from;
        EXPECT_FLOAT_EQ(YOG, static_cast<float>(GG * 0.98 * YOGS));
        EXPECT_FLOAT_EQ(YHT[0], 0.25f * -400 + 200);
    }
    // A strip that drew nothing leaves its ends out of range: they are held to the world.
    JMIN = 32760;
    JMAX = 0;
    OCEAN = 0;
    GroundContact();
    EXPECT_TRUE(std::isfinite(YOGS));
}

// --- Sea-course gate -----------------------------------------------------------------------

TEST_F(WorldViewTest, TheCatapultEndsPast85300FtOnTheCarrierCourseOnly) {
    struct Case {
        uint8_t ocean, opts;
        float xx;
        uint8_t after;
    } cases[] = {
        {1, 2, 85300, 1}, {1, 2, 85300.5f, 0},
        {1, 3, 86000, 0}, {1, 1, 86000, 1},  // the atoll course never reaches the catapult step
        {0, 2, 86000, 1},                    // outside the ocean zone neither branch runs
    };
    for (const Case& c : cases) {
        OCEAN = c.ocean;
        OPTS = c.opts;
        XX[0] = c.xx;
        CATPUL = 1;
        SeaCourseGate();
        EXPECT_EQ(CATPUL, c.after) << c.xx << " course " << int(c.opts);
    }
    CATPUL = 0;
}

}  // namespace
