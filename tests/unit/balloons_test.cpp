// Rules of the balloon block without a display: drift, dive and burst over a base, the wrap,
// popping by contact and gunfire, the pass order and burst point, and the pointers' edge.
#include "flight/view/balloons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/balloon_flight.h"
#include "flight/view/balloon_pointers.h"
#include "flight/view/opening.h"
#include "flight/view/view_edge.h"
#include "game/arith.h"
#include "game/settings.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"

namespace {

// The score message the balloons left for the scoring step.
std::string Posted() {
    return ScoreMSG;
}

// A seed whose first two draws are Rand(-5, 5) = jitter and Rand(-2, 2) = kick: a balloon's
// draws in one drift step.
int32_t SeedDrawing(int jitter, int kick) {
    for (int32_t s = 1; s < 100000; ++s) {
        SeedRnd(s);
        const int j = Rand(-5, 5);
        if (j == jitter && Rand(-2, 2) == kick) return s;
    }
    ADD_FAILURE() << "no seed draws " << jitter << ", " << kick;
    return 1;
}

class BalloonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        START = 24;
        VISU = 1;
        PAUSE = MENUS = CRASH = 0;
        BOOMB = 0;
        NEAR = 0;
        NBL = 0;
        XBURST = 0;
        for (int i = 0; i < kBalloons; ++i) {
            BALON[i] = 0;
            XBL[i] = YBL[i] = XBLd[i] = YBLd[i] = 0;
            DXB[i] = DYB[i] = DDB[i] = DRB[i] = 0;
        }
        XX[0] = 40000;
        YY[0] = -1000;
        RR[0] = 0;
        FIRE[0] = DOWN[0] = 0;
        XWd = 0;
        dT = 0.02f;
        Cont15 = 1;
        XO[0] = 960;
        YO[0] = 400;
        XOFF = 0;
        YOMOFF = YOM - YO[0];
        ScoreMSG.clear();
        SeedRnd(11);
    }

    // Balloon i flying at (dx, dy) ft from the player's plane.
    static void FlyingAt(int i, float dx, float dy) {
        BALON[i] = 1;
        XBL[i] = XX[0] + dx;
        YBL[i] = YY[0] + dy;
        DXB[i] = dx;
        DYB[i] = dy;
    }
};

// --- Drift -------------------------------------------------------------------------------

TEST_F(BalloonTest, DriftFollowsTheWindByHeightAndSteersIntoTheBand) {
    struct Case {
        float yt, ybl;  // ground under the balloon (quarter-feet) and its y, ft
        float xwd, ybld;
        int jitter, kick;
        int h;
        float xbld, ybldAfter;
    } cases[] = {
        {300, -300, 0, 0, 3, 0, 300, 3, 0},           // open sea: from the water surface
        {-400, -300, 0, 0, -4, 0, 200, -4, 0},        // ground 100 ft up: 200 ft, no push
        {300, -800, 0, 0, 0, 0, 800, 0, 0},           // the band's top gets no push
        {300, -801, 0, 0, 0, 0, 801, 0, 0.25f},       // above it: sinks
        {300, -800.9f, 0, 0, 0, 0, 800, 0, 0},        // just under 801 ft counts as 800
        {300, -199, 0, 0, 0, 0, 199, 0, -0.25f},      // below the band: climbs
        {300, 0.5f, 0, 0, 0, 0, 0, 0, -0.25f},        // half a foot under the surface: h 0
        {300, -500, 10, 0, -5, 0, 500, -15, 0},       // full wind 500 ft up, least jitter
        {300, -500, 10, 0, 5, 0, 500, -5, 0},         // and most
        {300, 0, 10, 0, 0, 0, 0, -5, -0.25f},         // half the wind at the surface
        {300, -1000, -10, 0, 0, 0, 1000, 15, 0.25f},  // one and a half times, 1,000 ft up
        {300, -900, 0, 30, 0, 2, 900, 0, 30},         // sinking at most
        {300, -100, 0, -40, 0, -2, 100, 0, -40},      // climbing at most
        {300, -500, 0, 20, 0, 0, 500, 0, 19.995f},    // damped by a thousandth of a quarter
        {300, -500, 0, 0, 0, -2, 500, 0, -0.5f},      // a kick of -2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "yt " << c.yt << " y " << c.ybl << " wind " << c.xwd << " ybld " << c.ybld);
        for (float& yt : YT) yt = c.yt;
        BALON[3] = 1;
        XBL[3] = 5000;
        YBL[3] = c.ybl;
        YBLd[3] = c.ybld;
        XWd = c.xwd;
        SeedRnd(SeedDrawing(c.jitter, c.kick));
        EXPECT_EQ(DriftBalloon(3), c.h);
        EXPECT_FLOAT_EQ(XBLd[3], c.xbld);
        EXPECT_NEAR(YBLd[3], c.ybldAfter, 1e-5);
        // The move uses the velocities just set.
        EXPECT_FLOAT_EQ(XBL[3], 5000 + c.xbld * dT);
        EXPECT_NEAR(YBL[3], c.ybl + c.ybldAfter * dT, 1e-4);
    }
}

TEST_F(BalloonTest, ABalloonOutsideTheWorldSamplesTheGroundAtItsPlaceInIt) {
    for (float& yt : YT) yt = 300;
    YT[kWorldCells - 13] = -2000;  // 500 ft up, under world x 168,860
    YT[0] = -1200;                 // 300 ft up, under x 0 to 8
    struct Case {
        float x;
        int h;
    } cases[] = {{-100, 500}, {168860, 500}, {168963, 700}, {4, 700}, {5000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        XBL[0] = c.x;
        YBL[0] = -1000;
        BALON[0] = 1;
        EXPECT_EQ(DriftBalloon(0), c.h);
    }
}

// --- Dive and burst over a base ----------------------------------------------------------

TEST_F(BalloonTest, ABalloonDivesOverABaseAndBurstsThereOnceAFlight) {
    struct Case {
        float x;
        int h;
        uint8_t boomb;
        float ybldAfter;
        uint8_t state;
        const char* message;
    } cases[] = {
        {0, 5, 0, 1, 1, ""},  // the windows' ends are no base
        {2640, 5, 0, 1, 1, ""},
        {84480, 5, 0, 1, 1, ""},
        {85400, 5, 0, 1, 1, ""},
        {1000, 600, 0, 3.25f, 1, ""},  // high up it dives all the same
        {1000, 20, 0, 3.25f, 1, ""},   // 20 ft: dives, no burst
        {1000, 19, 0, 3.25f, 2, "RUNWAY BOMBED -120"},
        {1, -30, 0, 3.25f, 2, "RUNWAY BOMBED -120"},      // under the surface: at once
        {84481, 0, 0, 3.25f, 2, "CARRIER BOMBED -120"},   // the deck
        {85399, 10, 0, 3.25f, 2, "CARRIER BOMBED -120"},  // the water past the deck
        {1000, 5, 1, 1, 1, ""},                           // an explosion runs: neither
        {1000 + 168960, 5, 0, 1, 1, ""},                  // a world away from the player: no base
        {1000 - 168960, 5, 0, 1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " h " << c.h << " boomb " << int(c.boomb));
        BALON[2] = 1;
        XBL[2] = c.x;
        YBLd[2] = 1;
        BOOMB = c.boomb;
        ScoreMSG.clear();
        DiveAndBurst(2, c.h);
        EXPECT_FLOAT_EQ(YBLd[2], c.ybldAfter);
        EXPECT_EQ(BALON[2], c.state);
        EXPECT_EQ(BOOMB, c.state == 2 ? 1 : c.boomb);
        EXPECT_EQ(Posted(), c.message);
    }
}

TEST_F(BalloonTest, OnlyTheFirstBalloonInThePassOrderBurstsAndTheOtherStopsDiving) {
    // Balloons 1 and 6 both sink onto the home runway, 10 ft up, from the same place.
    for (float& yt : YT) yt = 0;
    for (int i : {1, 6}) {
        FlyingAt(i, 0, 0);
        XBL[i] = 1000;
        YBL[i] = -10;
        YBLd[i] = 0;
    }
    XX[0] = 1000;
    YY[0] = -3000;
    NBL = 4;  // visits 4, 5, 6, 7, 0, 1, ...: 6 before 1
    BalloonPass();
    EXPECT_EQ(BALON[6], 2);
    EXPECT_EQ(BALON[1], 1);
    EXPECT_LT(YBLd[1], 1.0f);  // the drift's kick and no dive increment
    EXPECT_GT(YBLd[6], 1.0f);
    EXPECT_EQ(Posted(), "RUNWAY BOMBED -120");
    EXPECT_EQ(BOOMB, 1);
    // Later frames: no second burst and no dive, at any height.
    for (int f = 0; f < 20; ++f) {
        BalloonPass();
        EXPECT_LT(YBLd[1], 1.0f);
    }
    EXPECT_EQ(BALON[1], 1);
}

TEST_F(BalloonTest, AHeldFlightMovesNoBalloonDrawsNothingAndScoresNothing) {
    for (float& yt : YT) yt = 0;
    struct Case {
        uint8_t pause, menus;
        bool moves, bursts;
    } cases[] = {
        {0, 0, true, true},
        {1, 0, false, false},
        {0, 1, true, false},  // the menu up over a running flight: it drifts, scores nothing
        {1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.pause) << int(c.menus));
        PAUSE = c.pause;
        MENUS = c.menus;
        BOOMB = 0;
        ScoreMSG.clear();
        FlyingAt(5, 0, 0);
        XBL[5] = 1000;
        YBL[5] = -10;
        XX[0] = 1500;
        YY[0] = -10;
        SeedRnd(99);
        BalloonFlight(5);
        EXPECT_EQ(RndSeed() != 99, c.moves) << "a held frame draws no number";
        EXPECT_EQ(XBL[5] != 1000 || YBL[5] != -10, c.moves);
        EXPECT_EQ(BALON[5], c.bursts ? 2 : 1);
        EXPECT_EQ(Posted(), c.bursts ? "RUNWAY BOMBED -120" : "");
        // The relative place is kept, held or not.
        EXPECT_FLOAT_EQ(DXB[5], XBL[5] - 1500);
        EXPECT_FLOAT_EQ(DYB[5], YBL[5] + 10);
    }
}

// --- Wrap ----------------------------------------------------------------------------------

TEST_F(BalloonTest, OnTheWrapPhaseABalloonOverHalfAWorldAwayComesBackTheNearerWay) {
    struct Case {
        uint8_t phase;
        float dx, xAfter;
    } cases[] = {
        {5, 84480, 84480},   {5, 84481, 84481 - 168960},
        {5, -84480, -84480}, {5, -84481, -84481 + 168960},
        {4, 100000, 100000}, {6, -100000, -100000},
        {5, 168960, 0},      {5, 0, 0},
    };
    PAUSE = 1;  // the wrap runs while paused too
    XX[0] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.phase) << " " << c.dx);
        Cont15 = c.phase;
        BALON[0] = 1;
        XBL[0] = c.dx;
        YBL[0] = -700;
        PlaceBalloon(0);
        EXPECT_FLOAT_EQ(XBL[0], c.xAfter);
        EXPECT_FLOAT_EQ(DXB[0], c.dx);  // the frame keeps the offset from before the move
        EXPECT_FLOAT_EQ(DYB[0], -700 - YY[0]);
    }
}

// --- Drawing, popping and the near flag ------------------------------------------------

TEST_F(BalloonTest, DistanceAndBearingOfABalloon) {
    struct Case {
        float dx, dy, ddb, drb;
    } cases[] = {
        {3, 4, 5, 126.8699f}, {-3, 4, 5, 53.1301f}, {3, -4, 5, -126.8699f},
        {-300, 0, 300, 0},    {300, 0, 300, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        FlyingAt(0, c.dx, c.dy);
        NEAR = 0;
        BalloonDrawing(0);
        EXPECT_NEAR(DDB[0], c.ddb, 1e-4);
        EXPECT_NEAR(DRB[0], c.drb, 1e-3);
    }
}

TEST_F(BalloonTest, TheAimErrorIsTheNosesAngleOffTheLineWithinHalfATurn) {
    struct Case {
        float drb, rr;
        double e;
    } cases[] = {
        {-20, 200, 0},       // nose at 200, balloon on that line
        {-20, -160, 0},      // the same nose as -160
        {0, 180, 0},         // straight ahead towards -x: no special case at 0
        {0, 0, -180},        // straight behind a plane facing +x
        {180, 0, 0},         // straight ahead towards +x
        {-180, 0, 0},        //  also with the bearing given as -180
        {-0.5f, 180, -0.5},  // towards -x just above the line
        {0.5f, 180, 0.5},    // and just below it
        {90, -90, -180},     // straight below a plane climbing straight up
        {-90, 270, 0},       // straight above, nose at 270: straight up
        {-170, -270, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drb << " " << c.rr);
        EXPECT_NEAR(std::fabs(BalloonAimError(c.drb, c.rr)), std::fabs(c.e), 1e-4);
        if (std::fabs(c.e) < 180) {
            EXPECT_NEAR(BalloonAimError(c.drb, c.rr), c.e, 1e-4);
        }
    }
}

TEST_F(BalloonTest, ABalloonPopsByContactOrByGunfireAlongTheNose) {
    struct Case {
        const char* what;
        float dx, dy, rr;
        uint8_t fire, down, pause, menus;
        bool pops;
    } cases[] = {
        {"contact, nose away", 0, 49.9f, 0, 0, 0, 0, 0, true},
        {"50 ft, no guns", 0, 50, 0, 0, 0, 0, 0, false},
        {"guns at 999 ft, 0.5 degree off", 999, 0, 0.5f, 1, 0, 0, 0, true},
        {"guns at 999 ft, 0.75 degree off", 999, 0, 0.75f, 1, 0, 0, 0, false},
        {"guns at 1,000 ft, dead on", 1000, 0, 0, 1, 0, 0, 0, false},
        {"guns at 100 ft, 6.9 degrees off", 100, 0, 6.9f, 1, 0, 0, 0, true},
        {"guns at 100 ft, 7 degrees off", 100, 0, 7.0f, 1, 0, 0, 0, false},
        {"no guns at 500 ft, dead on", 500, 0, 0, 0, 0, 0, 0, false},
        // Nose at 200 degrees: the balloon 500 ft along it.
        {"nose 200, on the line", -469.846f, -171.010f, 200, 1, 0, 0, 0, true},
        {"nose -160, on the line", -469.846f, -171.010f, -160, 1, 0, 0, 0, true},
        {"towards -x, dead ahead", -500, 0, 180, 1, 0, 0, 0, true},
        {"towards -x, a foot above the line", -500, -1, 180, 1, 0, 0, 0, true},
        {"towards -x, a foot below the line", -500, 1, 180, 1, 0, 0, 0, true},
        {"towards +x, straight behind", -500, 0, 0, 1, 0, 0, 0, false},
        {"towards -x, straight behind", 500, 0, 180, 1, 0, 0, 0, false},
        {"down, contact", 10, 0, 0, 0, 1, 0, 0, false},
        {"paused, contact", 10, 0, 0, 0, 0, 1, 0, false},
        {"paused, guns dead on", 300, 0, 0, 1, 0, 1, 0, false},
        {"menu up, guns dead on", 300, 0, 0, 1, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlyingAt(4, c.dx, c.dy);
        RR[0] = c.rr;
        FIRE[0] = c.fire;
        DOWN[0] = c.down;
        PAUSE = c.pause;
        MENUS = c.menus;
        ScoreMSG = "WAITING +5";
        BalloonDrawing(4);
        EXPECT_EQ(BALON[4], c.pops ? 0 : 1);
        EXPECT_EQ(Posted(), c.pops ? "BALLOON POPPED +30" : "WAITING +5");
        EXPECT_FLOAT_EQ(XBL[4], XX[0] + c.dx);  // a pop leaves the balloon where it was
    }
}

TEST_F(BalloonTest, ABalloonWithinHalfAMileRaisesTheNearFlag) {
    struct Case {
        float dx;
        uint8_t nearBefore, nearAfter;
    } cases[] = {
        {2639, 0, 1}, {2640, 0, 0}, {2640, 1, 1}, {40, 0, 1},  // popped by contact, still near
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        FlyingAt(1, c.dx, 0);
        NEAR = c.nearBefore;
        BalloonDrawing(1);
        EXPECT_EQ(NEAR, c.nearAfter);
    }
    EXPECT_EQ(BALON[1], 0);
}

// --- Pass order, burst point and the block -------------------------------------------------

TEST_F(BalloonTest, ThePassTakesTheFlyingBalloonsFromNblDrawingTwiceEach) {
    // With NBL 6 and balloons 2, 5 and 7 flying the draws go to 7, then 2, then 5.
    for (int i : {2, 5, 7}) FlyingAt(i, 5000 + 100 * i, -600);
    NBL = 6;
    SeedRnd(1234);
    std::vector<int> jitter;
    for (int b = 0; b < 3; ++b) {
        jitter.push_back(Rand(-5, 5));
        Rand(-2, 2);
    }
    const int32_t after = RndSeed();
    SeedRnd(1234);
    BalloonPass();
    EXPECT_EQ(RndSeed(), after);
    EXPECT_FLOAT_EQ(XBLd[7], jitter[0]);  // no wind: the jitter alone
    EXPECT_FLOAT_EQ(XBLd[2], jitter[1]);
    EXPECT_FLOAT_EQ(XBLd[5], jitter[2]);
    for (int i : {0, 1, 3, 4, 6}) {
        EXPECT_EQ(DXB[i], 0);
        EXPECT_EQ(DDB[i], 0);
    }
}

TEST_F(BalloonTest, TheBurstPointIsTheLastBurstBalloonsScreenXTruncated) {
    struct Case {
        float xo;
        int32_t xburst;
    } cases[] = {{-0.6f, 0}, {37.9f, 37}, {-37.9f, -37}, {1e12f, 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xo);
        BALON[3] = 2;
        XBL[3] = XX[0];
        XO[0] = c.xo;
        BalloonPass();
        EXPECT_EQ(XBURST, c.xburst);
    }

    // Burst balloons 2 and 5: balloon 2's point in passes from NBL 3, 4 and 5, else 5's.
    XO[0] = 100;
    BALON[3] = 0;
    BALON[2] = BALON[5] = 2;
    XBL[2] = XX[0] + 10;
    XBL[5] = XX[0] + 20;
    const int32_t two = Int(100 + 10.0 * GG_4), five = Int(100 + 20.0 * GG_4);
    ASSERT_NE(two, five);
    for (int nbl = 0; nbl < 8; ++nbl) {
        SCOPED_TRACE(nbl);
        NBL = static_cast<uint8_t>(nbl);
        BalloonPass();
        EXPECT_EQ(XBURST, nbl >= 3 && nbl <= 5 ? two : five);
        EXPECT_FLOAT_EQ(XBL[2], XX[0] + 10);  // a burst balloon stays where it burst
    }
}

TEST_F(BalloonTest, ABalloonThatBurstsAndPopsInOneVisitLeavesNoBurstPoint) {
    for (float& yt : YT) yt = 0;
    FlyingAt(0, 0, 0);
    XX[0] = 1200;
    YY[0] = -10;
    XBL[0] = 1200;
    YBL[0] = -5;
    XBURST = 77;
    BalloonPass();
    EXPECT_EQ(BALON[0], 0);
    EXPECT_EQ(BOOMB, 1);
    EXPECT_EQ(Posted(), "BALLOON POPPED +30");
    for (int f = 0; f < 3; ++f) BalloonPass();
    EXPECT_EQ(XBURST, 77);
}

TEST_F(BalloonTest, TheBlockRunsInBalloonMissionsOnlyAndTurnsNblEveryFrame) {
    struct Case {
        uint8_t start, visu, pause, nbl, nblAfter;
        int r, g, b;
        float alpha;
    } cases[] = {
        {23, 1, 0, 3, 3, 1, 2, 3, 0.5f},         // not a balloon mission: nothing at all
        {24, 0, 0, 3, 4, 224, 224, 224, 0.75f},  // no balloon: set-up and the turn
        {26, 0, 1, 7, 0, 224, 224, 224, 0.75f},  // paused too; 7 turns to 0
        {25, 1, 0, 0, 1, 64, 64, 64, 0.325f},    // with the pointers' colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.start) << int(c.visu) << int(c.nbl));
        START = c.start;
        VISU = c.visu;
        PAUSE = c.pause;
        NBL = c.nbl;
        SetColor(1, 2, 3);
        SetAlpha(0.5f);
        SetTransform(5, 2, 2);
        FlyingAt(0, 3000, 0);
        DXB[0] = 0;
        BalloonBlock();
        EXPECT_EQ(NBL, c.nblAfter);
        EXPECT_NEAR(DXB[0], c.start > 23 ? 3000 : 0, 0.5);  // its turn taken, or none at all
        int r = 0, g = 0, b = 0;
        GetColor(r, g, b);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
        EXPECT_FLOAT_EQ(GetAlpha(), c.alpha);
        EXPECT_FLOAT_EQ(GetRotation(), c.start > 23 ? 0.0f : 5.0f);
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, c.start > 23 ? GG : 2.0f);
        if (c.start > 23) {
            EXPECT_FLOAT_EQ(GetLineWidth(), GG_2);
        }
    }
}

// --- Pointers and the view's edge ----------------------------------------------------------

TEST_F(BalloonTest, TheLineToAnOffViewPointLeavesTheViewWhereTheNearerEdgeCutsIt) {
    GWH = 960;
    GG = 0.5f;
    GG_4 = 2;
    YOM = 421.875f;
    struct Case {
        float xoff, yomoff, dx, dy;
        bool off;
        float share;
    } cases[] = {
        {0, 0, 1000, 0, true, 0.48f},             // level, beyond the right edge
        {0, 121.875f, -800, -400, true, 0.375f},  // beyond a corner: the top edge first
        {0, 121.875f, 0, -400, true, 0.375f},     // straight above: the top edge alone
        {0, 0, 0, 300, true, 0.703125f},          // straight below
        {720, 0, 1000, 0, true, 0.12f},           // sitting right of centre
        {720, 0, -1000, 0, true, 0.84f},          // and looking left
        {0, 0, 480, 0, false, 1},                 // on the edge: inside
        {0, 0, 480.01f, 0, true, 0.99998f},
        {0, 0, 0, 0, false, 1},  // at the plane: no bound on either axis
        {0, 0, 1e-30f, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xoff << " " << c.yomoff << " " << c.dx << " " << c.dy);
        XOFF = c.xoff;
        YOMOFF = c.yomoff;
        EXPECT_EQ(OffWorldView(c.dx, c.dy), c.off);
        const float k = ViewEdgeShare(c.dx, c.dy);
        EXPECT_FALSE(std::isnan(k));
        EXPECT_NEAR(k, c.share, 1e-5);
    }
}

TEST_F(BalloonTest, ThePointerPassLeavesRotationZeroScaleGGAndItsColour) {
    // Balloons 2 (in range), 3 (exactly half a mile) and 4 (popped) with their turn's values.
    FlyingAt(2, -1000, -1000);
    FlyingAt(3, 2640, 0);
    FlyingAt(4, 100, 0);
    BALON[4] = 0;
    for (int i : {2, 3, 4}) BalloonDrawing(i);
    SetRotation(33);
    SetScale(1, 1);
    BalloonPointers();
    EXPECT_FLOAT_EQ(GetRotation(), 0);
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, GG);
    EXPECT_FLOAT_EQ(sy, GG);
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 64);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.325f);
}

}  // namespace
