// Rules of the battleship, its tracer fire and the bomb without a display: which ship is found
// and drawn, its rocking and sinking list, the fire's gate and aim in the tracer layer, the
// bomb's carriage and fall, and its burst, sinking and score.
#include "flight/view/battleship.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/body_layer.h"
#include "flight/view/bomb.h"
#include "flight/view/cell_contacts.h"
#include "flight/view/opening.h"
#include "flight/view/sea_course.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"
#include "tests/support/game_pictures.h"
#include "tests/support/solid_image.h"

namespace {

// The score message posted in the frame, taken from its slot.
std::string TakePostedMessage() {
    std::string message = ScoreMSG;
    ScoreMSG.clear();
    return message;
}

class ShipsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadGamePicturesOnce(); }

    void SetUp() override {
        ResetFlightOverOpenSea();
        FillTrigTables();
        ResetCollisions(0);
        GGI = 9;
        GainAdjust();
        START = 21;
        OPTS = 3;
        OCEAN = 1;
        CATPUL = 0;
        BATTL[1] = BATTL[2] = 1;
        BOMBS = BOOMB = 0;
        ContB = 0;
        ShipFound = ShipBombed = 0;
        XBURST = 0;
        PAUSE = MENUS = CRASH = 0;
        DOWN[0] = 0;
        PLANS = 0;
        TT = 0;
        dT = 0.033f;
        Cont6 = 0;
        Cont15 = 1;
        XO[0] = 960;
        YO[0] = 300;
        YOS = 600;
        YY[0] = -300;
        RR[0] = 0;
        UPDN[0] = 1;
        XXd[0] = 200;
        YYd[0] = 0;
        ScoreMSG.clear();
        SeedRnd(11);
    }
    void TearDown() override {
        ResetCollisions(0);
        if (probe_) FreeImage(probe_);
    }

    // The world view's per-frame start, then the sea-course gate with the view's left edge
    // at world x left: what the battleship stage finds and draws in that frame.
    static void ShipFrame(double left) {
        WorldViewOpening();
        XOS = static_cast<float>(left);
        SeaCourseGate();
    }

    // The bomb stage's part of a frame on phase Cont6, then the frame clock's phase steps.
    static void BombFrame(double left) {
        ShipFrame(left);
        Bomb();
        Cont6 = Cont6 < 6 ? Cont6 + 1 : 0;
        Cont15 = Cont15 < 15 ? Cont15 + 1 : 0;
    }

    // True when a strip 600 px long and 4 px across, running along direction degrees from
    // 200 px past the screen point (x, y) at a perpendicular offset (positive: turned 90
    // degrees counter-clockwise on the screen), meets the tracer layer.
    bool TracerAlong(double x, double y, double degrees, double offset) {
        if (!probe_) probe_ = SolidTestImage(600, 4);
        const double a = degrees * kDegToRad;
        const double c = std::cos(a), s = std::sin(a);
        // The strip's top-left corner; its rows run towards the clockwise side.
        const double px = x + 200 * c + (offset + 2) * s;
        const double py = y + 200 * s - (offset + 2) * c;
        SetOrigin(0, 0);
        SetTransform(static_cast<float>(degrees), 1, 1);
        return !CollideImage(probe_, Int(px), Int(py), 0, kTracerLayer, 0).empty();
    }

    Image* probe_ = nullptr;
};

// --- The ship found, placed and drawn ---------------------------------------------------

TEST_F(ShipsTest, TheShipOnTheViewsSideIsFoundWithinReachAndDrawnInsideItsWindow) {
    GG_4 = 2;  // the window's edges fall on whole feet: -GW_2 = -3,840 px, GW_4 = 7,680 px
    struct Case {
        const char* what;
        double left;  // world x of the view's left edge, ft
        int afloat1, afloat2;
        float xbs;
        int found;
        bool drawn;
    } cases[] = {
        {"ship 1 ahead", 63360 - 1000, 1, 1, 2000, 1, true},
        {"ship 1 behind the left edge", 63360 + 1000, 1, 1, -2000, 1, true},
        {"ship 2 ahead", 105600 - 500, 1, 1, 1000, 2, true},
        {"the carrier's left edge takes ship 2, out of reach", 84480, 1, 1, kNoShip, 0, false},
        {"4,000 ft is out of reach", 63360 - 4000, 1, 1, kNoShip, 0, false},
        {"3,999 ft is in reach, beyond the window", 63360 - 3999, 1, 1, 7998, 1, false},
        {"exactly four widths right: found, not drawn", 63360 - 3840, 1, 1, 7680, 1, false},
        {"exactly two widths left: found, not drawn", 63360 + 1920, 1, 1, -3840, 1, false},
        {"just inside the left edge of the window", 63360 + 1919, 1, 1, -3838, 1, true},
        {"a sunk ship on the screen; the other is not looked at", 63360 - 500, 0, 1, kNoShip, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BATTL[1] = static_cast<uint8_t>(c.afloat1);
        BATTL[2] = static_cast<uint8_t>(c.afloat2);
        SetRotation(0);
        ShipFrame(c.left);
        EXPECT_FLOAT_EQ(XBS, c.xbs);
        EXPECT_EQ(ShipFound, c.found);
        EXPECT_EQ(RBS, c.drawn ? 3.0f : 0.0f);  // the tilt at TT = 0, set only when drawn
    }

    // No carrier-course branch (the atoll course, or outside the ocean zone): nothing found.
    for (int course : {1, 3}) {
        OPTS = static_cast<uint8_t>(course);
        OCEAN = course == 1 ? 1 : 0;
        ShipFrame(63360 - 1000);
        EXPECT_EQ(XBS, 0.0f) << course;
        EXPECT_EQ(ShipFound, 0) << course;
        EXPECT_EQ(RBS, 0.0f) << course;
    }
}

TEST_F(ShipsTest, TheShipRocksWithTheClockAndListsOnlyWhileABombSinksIt) {
    const double left = 63360 - 800;  // ship 1 on the screen
    struct Case {
        const char* what;
        float tt;
        int bombs, boomb, contB, bombed;
        double tilt;
        int drop;
    } cases[] = {
        {"at rest", 0, 0, 0, 0, 0, 3, 0},
        {"half a roll later", 2.69f, 0, 0, 0, 0, -3, 0},  // 67 * TT = 180.2
        {"whole degrees from the table", 0.99f, 0, 0, 0, 0, 3 * std::cos(66 * kDegToRad), 0},
        {"past a whole turn", 6, 0, 0, 0, 0, 3 * std::cos(42 * kDegToRad), 0},
        {"the burst's own frame", 0, 1, 1, 150, 1, 3, 0},
        {"sinking", 0, 1, 1, 170, 1, 33, 20},
        {"deepest", 0, 1, 1, 200, 1, 78, 50},
        {"a bomb falling that has not burst", 0, 1, 0, 180, 0, 3, 0},
        {"a balloon's burst over a base", 0, 0, 1, 0, 0, 3, 0},
        {"a balloon's burst in a flight started while a ship sank", 0, 0, 1, 0, 1, 3, 0},
        {"a burst at the other ship", 0, 1, 1, 190, 2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TT = c.tt;
        BOMBS = static_cast<uint8_t>(c.bombs);
        BOOMB = static_cast<uint8_t>(c.boomb);
        ContB = c.contB;
        ShipBombed = static_cast<uint8_t>(c.bombed);
        ShipFrame(left);
        EXPECT_NEAR(RBS, c.tilt, 1e-5);
        EXPECT_FLOAT_EQ(GetRotation(), RBS);
        EXPECT_EQ(HullDrop(), c.drop);  // the hull test places the ship as it was drawn
    }
}

// --- The anti-aircraft fire -------------------------------------------------------------

TEST_F(ShipsTest, TheShipFiresOnPhaseZeroOnlyWhileThePlayerIsLowInTheFightAndTheGameRuns) {
    const double left = 63360 - 800;
    struct Case {
        const char* what;
        int cont15, down, crash, boomb, pause;
        float yy;
        bool fires;
    } cases[] = {
        {"low, in the fight", 0, 0, 0, 0, 0, -300, true},
        {"just under 1,000 ft", 0, 0, 0, 0, 0, -999.9f, true},
        {"at 1,000 ft", 0, 0, 0, 0, 0, -1000, false},
        {"another phase", 1, 0, 0, 0, 0, -300, false},
        {"shot down", 0, 1, 0, 0, 0, -300, false},
        {"crashed", 0, 0, 1, 0, 0, -300, false},
        {"an explosion running", 0, 0, 0, 1, 0, -300, false},
        {"paused", 0, 0, 0, 0, 1, -300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetCollisions(0);
        Cont15 = static_cast<uint8_t>(c.cont15);
        DOWN[0] = static_cast<uint8_t>(c.down);
        CRASH = static_cast<uint8_t>(c.crash);
        BOOMB = static_cast<uint8_t>(c.boomb);
        PAUSE = static_cast<uint8_t>(c.pause);
        YY[0] = c.yy;
        const int32_t seed = RndSeed();
        ShipFrame(left);
        EXPECT_EQ(RBS, 3.0f);  // drawn in every case
        const double aim = GetRotation();
        EXPECT_EQ(RndSeed() != seed, c.fires);  // one draw for the jitter per burst
        EXPECT_EQ(TracerAlong(XBS, YOS - GG_220, aim, 24 * GG), c.fires);
    }
}

TEST_F(ShipsTest, TheBurstIsAimedFromTheAimPointWithinADegreeAndLiesOnItsLeftSide) {
    Cont15 = 0;
    const double left = 63360 - 800;  // the ship at screen x 800 ft * GG_4
    struct Case {
        const char* what;
        double dx;     // the player's screen x from the ship, ft
        double above;  // the player's height above the aim point, 27.5 ft over the sea, ft
        double bearing;
    } cases[] = {
        {"right, level with the aim point", 100, 0, 0},
        {"right and above", 100, 100, -45},
        {"straight above", 0, 300, -90},
        {"left and above", -100, 100, -135},
        {"left, level", -100, 0, 180},
        {"right, 10 ft up: below the aim point", 17.5, -17.5, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int shot = 0; shot < 6; ++shot) {
            ResetCollisions(0);
            XO[0] = static_cast<float>(800 * GG_4 + c.dx * GG_4);
            YY[0] = static_cast<float>(-27.5 - c.above);
            ShipFrame(left);
            const double aim = GetRotation();
            double off = std::remainder(aim - c.bearing, 360.0);
            EXPECT_LE(std::fabs(off), 1 + 1e-3);
            EXPECT_NEAR(off, std::round(off), 1e-3);  // whole degrees of jitter
            // The streaks run 20 to 28 GG off the aim line, on its counter-clockwise side.
            const double gunX = XBS, gunY = YOS - GG_220;
            EXPECT_TRUE(TracerAlong(gunX, gunY, aim, 24 * GG));
            EXPECT_FALSE(TracerAlong(gunX, gunY, aim, -24 * GG));
            EXPECT_FALSE(TracerAlong(gunX, gunY, aim + 180, 24 * GG));
        }
    }
}

// --- The bomb carried and falling -------------------------------------------------------

TEST_F(ShipsTest, ACarriedBombHangsUnderTheBodyAndMovesWithThePlane) {
    GG = 0.5f;
    GG_03125 = 0.3125f * GG;
    BOMBS = 2;
    struct Case {
        const char* what;
        float rr;
        int updn;
        float dx, dy;
    } cases[] = {
        {"level towards +x", 0, 1, 0, 14},
        {"level towards -x", 180, -1, 0, 14},
        {"inverted towards +x", 0, -1, 0, -14},
        {"nose straight down", 90, 1, -14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RR[0] = c.rr;
        UPDN[0] = c.updn;
        XXd[0] = 150;
        YYd[0] = -12;
        Bomb();
        EXPECT_NEAR(XBM - XO[0], c.dx, 1e-4);
        EXPECT_NEAR(YBM - YO[0], c.dy, 1e-4);
        EXPECT_EQ(RBM, c.rr);
        EXPECT_EQ(XBMd, 150);
        EXPECT_EQ(YBMd, -12);
        // Drawn at its own place, turn, scale, grey and alpha.
        float x, y, sx, sy;
        GetOrigin(x, y);
        GetScale(sx, sy);
        int r, g, b;
        GetColor(r, g, b);
        EXPECT_EQ(x, XBM);
        EXPECT_EQ(y, YBM);
        EXPECT_EQ(GetRotation(), RBM);
        EXPECT_FLOAT_EQ(sx, 0.5625f * 0.5f);
        EXPECT_FLOAT_EQ(sy, 0.15625f);
        EXPECT_EQ(r + g + b, 3 * 128);
        EXPECT_FLOAT_EQ(GetAlpha(), 0.875f);
    }

    // No bomb: nothing moves and the drawing state stays as it was.
    BOMBS = 0;
    SetOrigin(5, 6);
    SetTransform(12, 2, 3);
    SetAlpha(0.25f);
    const float xbm = XBM;
    Bomb();
    float x, y, sx, sy;
    GetOrigin(x, y);
    GetScale(sx, sy);
    EXPECT_EQ(XBM, xbm);
    EXPECT_EQ(x + y + sx + sy, 5 + 6 + 2 + 3);
    EXPECT_EQ(GetRotation(), 12);
    EXPECT_EQ(GetAlpha(), 0.25f);
}

TEST_F(ShipsTest, AFallingBombSlowsFallsAndPointsAlongItsVelocity) {
    OCEAN = 0;  // no ship about: only the fall
    GG_4 = 2;
    BOMBS = 1;
    struct Case {
        const char* what;
        float xbmd, ybmd, xxd;
        float xbmdAfter, ybmdAfter, moveX, moveY, rbm;
    } cases[] = {
        {"level with the plane", 100, 0, 100, 99.9f, 3, -0.01f, 0.3f, 1.7201f},
        {"still slow: the plane's attitude", 10, 2, 0, 9.99f, 5, 0.999f, 0.5f, 7},
        {"no x speed, falling", 0, 19, 0, 0, 22, 0, 2.2f, 90},
        {"towards -x", -200, 40, -200, -199.8f, 43, 0.02f, 4.3f, 167.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dT = 0.05f;
        RR[0] = 7;
        XXd[0] = c.xxd;
        YYd[0] = 0;
        XBM = 500;
        YBM = 200;
        XBMd = c.xbmd;
        YBMd = c.ybmd;
        Bomb();
        EXPECT_NEAR(XBMd, c.xbmdAfter, 1e-4);
        EXPECT_NEAR(YBMd, c.ybmdAfter, 1e-4);
        EXPECT_NEAR(XBM - 500, c.moveX, 1e-3);
        EXPECT_NEAR(YBM - 200, c.moveY, 1e-3);
        EXPECT_NEAR(RBM, c.rbm, 1e-2);
        EXPECT_EQ(BOMBS, 1);
    }
}

// --- The burst, the sinking and its score -----------------------------------------------

TEST_F(ShipsTest, ABombBurstsOnlyAsItPassesAShipFoundInThatFrame) {
    const double left = 63360 - 800;
    struct Case {
        const char* what;
        int ocean, afloat;
        double from;  // the bomb's screen x from the ship's, px
        float xbmd;
        int boomb, pause;
        bool bursts;
    } cases[] = {
        {"past the ship towards +x", 1, 1, 1, 200, 0, 0, true},
        {"past the ship towards -x", 1, 1, -1, -200, 0, 0, true},
        {"not yet past", 1, 1, -1, 200, 0, 0, false},
        {"exactly at the ship", 1, 1, 0, 200, 0, 0, false},
        {"no x speed", 1, 1, 5, 0, 0, 0, false},
        {"no ship in reach, towards -x", 1, 0, -1, -200, 0, 0, false},
        {"no battleship stage, towards +x", 0, 1, 1, 200, 0, 0, false},
        {"a balloon's explosion running", 1, 1, 1, 200, 1, 0, false},
        {"paused", 1, 1, 1, 200, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OCEAN = static_cast<uint8_t>(c.ocean);
        BATTL[1] = static_cast<uint8_t>(c.afloat);
        BOMBS = 1;
        BOOMB = static_cast<uint8_t>(c.boomb);
        PAUSE = static_cast<uint8_t>(c.pause);
        ContB = 3;
        ShipBombed = 0;
        dT = 0.002f;  // the bomb barely moves in the frame
        XBMd = c.xbmd;
        XXd[0] = c.xbmd - 0.02f * c.xbmd * dT;  // the bomb keeps its place on the screen
        YBMd = YYd[0] = 0;
        XBM = static_cast<float>(800 * GG_4 + c.from);
        ShipFrame(left);
        Bomb();
        EXPECT_EQ(ShipBombed, c.bursts ? 1 : 0);
        EXPECT_EQ(ContB, c.bursts ? 150 : 3);
        EXPECT_EQ(BOOMB, c.bursts || c.boomb ? 1 : 0);
        if (c.bursts) {
            EXPECT_EQ(XBURST, Int(XBS));  // the explosion column stands on the ship
        }
    }
}

TEST_F(ShipsTest, TheShipBombedSinksAfterTheTimerAndScoresOnce) {
    // A burst on phase 4 (a release frame) sinks 351 frames later, one on phase 5 357 later.
    for (int phase : {4, 5}) {
        SCOPED_TRACE(phase);
        SetUp();
        double left = 63360 - 800;
        BOMBS = 1;
        XXd[0] = XBMd = 200;
        YBMd = YYd[0] = 0;
        XBM = static_cast<float>(800 * GG_4 + 1);
        Cont6 = static_cast<uint8_t>(phase);
        BombFrame(left);
        ASSERT_EQ(ShipBombed, 1);
        int frames = 0, posted = 0;
        while (BOMBS == 1 && frames < 2000) {
            // The view moves on past the carrier's left edge, then out of the ocean zone: the
            // column stays on the ship bombed, and that ship sinks.
            left += 64;
            OCEAN = left < 84600 ? 1 : 0;
            BombFrame(left);
            ++frames;
            if (BOMBS == 1) {
                EXPECT_EQ(XBURST, Int((63360 - left) * GG_4)) << frames;
                EXPECT_EQ(BOOMB, 1);
            }
            if (TakePostedMessage() == "BATTLESHIP SUNK +200") ++posted;
        }
        EXPECT_EQ(frames, phase == 4 ? 351 : 357);
        EXPECT_EQ(posted, 1);
        EXPECT_EQ(BATTL[1], 0);
        EXPECT_EQ(BATTL[2], 1);
        EXPECT_EQ(BOOMB, 0);
        EXPECT_EQ(ContB, 201);
        // A fall after the sinking, as a release without a carried bomb would start it, sinks
        // and scores nothing more.
        BOMBS = 1;
        for (int i = 0; i < 20 && BOMBS == 1; ++i) BombFrame(63360 - 800);
        EXPECT_EQ(BOMBS, 0);
        EXPECT_EQ(TakePostedMessage(), "");
        EXPECT_EQ(BATTL[1] + BATTL[2], 1);
    }
}

TEST_F(ShipsTest, AFallThatNeverBurstEndsWithoutSinkingOrScore) {
    BOMBS = 1;
    XXd[0] = XBMd = 200;
    YBMd = YYd[0] = 0;
    XBM = 0;  // far behind the ship, moving away from it more slowly than the view
    int frames = 0;
    std::string posted;
    while (BOMBS == 1 && frames < 3000) {
        BombFrame(63360 + 5000);  // ship 1 out of reach behind the view
        posted += TakePostedMessage();
        ++frames;
    }
    EXPECT_EQ(frames, 1406);  // the 201st phase-5 frame, counted from phase 0
    EXPECT_EQ(posted, "");
    EXPECT_EQ(BATTL[1] + BATTL[2], 2);
    EXPECT_EQ(BOOMB, 0);
}

TEST_F(ShipsTest, APauseHoldsTheTimerAndTheSinkingAndACrashLowersThePlane) {
    BOMBS = 1;
    BOOMB = 1;
    ShipBombed = 1;
    ContB = 200;
    Cont6 = 5;
    XBMd = 200;
    PAUSE = 1;
    for (int i = 0; i < 30; ++i) {
        Cont6 = 5;
        BombFrame(63360 - 800);
    }
    EXPECT_EQ(ContB, 200);
    EXPECT_EQ(BATTL[1], 1);
    EXPECT_EQ(TakePostedMessage(), "");
    // Crashed (which pauses): the player's plane is drawn a foot lower while the explosion
    // runs.
    CRASH = 1;
    YO[0] = 300;
    ShipFrame(63360 - 800);
    YO[0] = 300;
    Bomb();
    EXPECT_FLOAT_EQ(YO[0], 300 + GG_4);
    // Running again, the sinking ends on the next count.
    PAUSE = CRASH = 0;
    Cont6 = 5;
    BombFrame(63360 - 800);
    EXPECT_EQ(BATTL[1], 0);
    EXPECT_EQ(TakePostedMessage(), "BATTLESHIP SUNK +200");
}

}  // namespace
