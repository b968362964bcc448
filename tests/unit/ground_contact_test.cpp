// Tests of the ground contact handed to the flight model, the crash handling and the
// particle effects' rings and countdowns, without a display.
#include "flight/view/ground_contact.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/overlay/crash_plane.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/cell_contacts.h"
#include "flight/view/effects.h"
#include "flight/view/tail_hook.h"
#include "flight/view/terrain_strip.h"
#include "game/settings.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"

namespace {

class GroundContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        dT = 0.02f;
        TouchBody = TouchSkid = TouchWheel = TouchTail = TouchHook = 0;
        TouchBodyW = TouchWheelW = 0;
        JMIN = JMAX = JL = 100;
        XWDG = 0;
        CRASH = PAUSE = 0;
        OCEAN = 0;
        CABLE = TAILH = CATPUL = 0;
        SPLASH = SCRAPE = 0;
        YA = YB = 0;
        YAd = YBd = 20;
        RH = 5;
        XX[0] = 50000;
        YY[0] = -100;
        XXd[0] = 120;
        YYd[0] = 0;
        UPDN[0] = 1;
        THROT[0] = 50;
        RHOH[0] = 0.001188f;
        DOWN[0] = 0;
        BUMP = 0;
        ScoreMSG.clear();
    }
};

TEST_F(GroundContactTest, TheWheelsPressInWhileTheyTouchAndRiseToTheirStop) {
    struct Case {
        uint8_t skid, scrape, main, tail;
        float yad0, ybd0;
        float sink;  // ft/s
        float yad, ybd;
        float ya, yb;  // ft after the frame of 20 ms, from 0
    } cases[] = {
        {0, 0, 1, 0, 20, 20, 0, -20, 20, -0.4f, 0.127f},
        {0, 0, 0, 1, 20, 20, 0, 20, -20, 0.127f, -0.4f},
        {0, 0, 0, 0, -20, -20, 0, 20, 20, 0.127f, 0.127f},
        // Scraping: the underside presses the main contact in by what the plane came down in
        // the frame, the tail wheel keeps its rate, and untested it presses no further.
        {1, 31, 0, 0, 20, -20, 0, -20, -20, 0, 0},
        {1, 31, 0, 0, 20, -20, 10, -20, -20, -0.2f, 0},
        {1, 31, 0, 0, 20, -20, 30, -20, -20, -0.4f, 0},
        {1, 31, 1, 1, 20, 20, 0, -20, 20, 0, 0.127f},
        // On its wheels, an underside that meets the ground they stand on without a scrape
        // leaves the wheels that touched to carry the plane; with none touching it presses.
        {1, 0, 1, 1, 20, 20, 0, -20, -20, -0.4f, -0.4f},
        {1, 0, 0, 0, 20, -20, 30, -20, -20, -0.4f, 0},
    };
    for (const Case& c : cases) {
        ResetReach();
        SCRAPE = c.scrape;
        TouchSkid = c.skid;
        TouchWheel = c.main;
        TouchTail = c.tail;
        YAd = c.yad0;
        YBd = c.ybd0;
        YYd[0] = c.sink;
        YA = YB = 0;
        GroundContact();
        EXPECT_EQ(YAd, c.yad);
        EXPECT_EQ(YBd, c.ybd);
        EXPECT_FLOAT_EQ(YA, c.ya);
        EXPECT_FLOAT_EQ(YB, c.yb);
    }
    // A free wheel rests at its stop, a held one goes on down.
    ResetReach();
    YYd[0] = 0;
    YA = 0.12f;
    TouchWheel = 0;
    TouchSkid = 0;
    GroundContact();
    EXPECT_FLOAT_EQ(YA, 0.127f);
    TouchWheel = 1;
    for (int i = 0; i < 10; ++i) GroundContact();
    EXPECT_LT(YA, -3.0f);
}

// A wheel moves no further in a frame than it went into the ground, or could come down before
// it meets the ground again: the strip's reach in pixels, at 4 GG pixels a foot.
TEST_F(GroundContactTest, AWheelMovesNoFurtherThanTheGroundItMeets) {
    GG_4 = 4;  // 4 px a foot: a pixel is a quarter foot, a 20 ms frame's step 0.4 ft
    struct Case {
        const char* what;
        uint8_t main;
        int32_t reach;  // px
        float ya0, ya;
    } cases[] = {
        {"in by a pixel", 1, 1, 0, -0.25f},
        {"in by 3 pixels, more than a frame's step", 1, 3, 0, -0.4f},
        {"clear by a pixel", 0, 1, -1, -0.75f},
        {"clear of anything within the step", 0, kFarReach, -1, -0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetReach();
        TouchWheel = c.main;
        TouchTail = c.main;
        ReachWheel = ReachTail = c.reach;
        YA = YB = c.ya0;
        GroundContact();
        EXPECT_FLOAT_EQ(YA, c.ya);
        EXPECT_FLOAT_EQ(YB, c.ya);
    }
}

TEST_F(GroundContactTest, ABodyStrikeOrSinkingBelow40FtCrashesOnEveryFrame) {
    struct Case {
        uint8_t body;
        float yy;
        uint8_t crash;
    } cases[] = {{0, 40, 0}, {0, 40.1f, 1}, {1, -500, 1}};
    for (const Case& c : cases) {
        CRASH = PAUSE = 0;
        TouchBody = c.body;
        YY[0] = c.yy;
        GroundContact();
        EXPECT_EQ(CRASH, c.crash) << c.yy;
        EXPECT_EQ(PAUSE, c.crash);
    }
    CRASH = 2;  // already crashed: raised again for the rest of the frame
    TouchBody = 1;
    GroundContact();
    EXPECT_EQ(CRASH, 3);
}

TEST_F(GroundContactTest, TheHorizontalForceComesFromWaterCatapultOrCable) {
    XX[0] = 85100;
    YY[0] = -10;
    YHT[0] = 1000;
    GG_10 = 4;  // make the cable's pixel term simple
    XH = 50;
    XC[2] = 40;
    struct Case {
        const char* name;
        uint8_t ocean, bodyW, wheelW, catpul, cable, tailh;
        float throt;
        float fc;
    } cases[] = {
        {"nothing", 1, 0, 0, 0, 0, 0, 50, 0},
        {"cable held, hook down", 1, 0, 0, 0, 2, 1, 50, 4 * 10 + 120 * 120.0f},
        {"cable held, hook up: no force", 1, 0, 0, 0, 2, 0, 50, 0},
        {"catapult holding", 1, 0, 0, 1, 0, 0, 97.9f, 1000 * 40.0f + 200 * 120.0f},
        {"catapult launching", 1, 0, 0, 1, 0, 0, 98, -2 * MPG0},
        {"body in the water", 1, 1, 0, 1, 0, 0, 98, 400 * 120.0f},
        {"wheel in the water wins", 1, 1, 1, 0, 0, 0, 50, 50 * 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OCEAN = c.ocean;
        TouchBodyW = c.bodyW;
        TouchWheelW = c.wheelW;
        CATPUL = c.catpul;
        CABLE = c.cable;
        TAILH = c.tailh;
        THROT[0] = c.throt;
        GroundContact();
        EXPECT_NEAR(FC, c.fc, std::fabs(c.fc) * 1e-5 + 1e-3);
    }
    EXPECT_EQ(SPLASH, 63);  // set by the body in the water
    EXPECT_FLOAT_EQ(RHOH[0], 0.02377f);
    TouchBodyW = TouchWheelW = 0;
    GroundContact();
    EXPECT_FLOAT_EQ(RHOH[0], 0.0011885f);
}

TEST_F(GroundContactTest, ACableIsCaughtOnlyByALoweredHookAndLetGoBehindIt) {
    XX[0] = 84700;
    YY[0] = -2;  // rolling low over the deck: 2 ft above the surface
    XH = 100;
    XC[1] = 60;
    XC[2] = 98;  // within 6 ft at the screen's scale
    XC[3] = 102;
    XC[4] = 200;
    TAILH = 0;
    GroundContact();
    EXPECT_EQ(CABLE, 0);  // the hook is up
    TAILH = 1;
    GroundContact();
    EXPECT_EQ(CABLE, 2);  // the first within reach
    EXPECT_GT(FC, 0);     // pulls back towards -x
    XH = 90;              // the hook back on the approach side of the cable
    GroundContact();
    EXPECT_EQ(CABLE, 0);
    EXPECT_EQ(FC, 0);
    CABLE = 9;  // never an index outside the four cables
    GroundContact();
    EXPECT_EQ(CABLE, 9);
}

TEST_F(GroundContactTest, TheFirstCrashFramePostsItsMessageAndTheWreckSlows) {
    struct Case {
        uint8_t down, bump;
        const char* msg;
    } cases[] = {{0, 0, "PLANE CRASH -80"}, {1, 1, "COLLISION   0"}, {1, 0, "SHOT DOWN -80"}};
    for (const Case& c : cases) {
        DOWN[0] = c.down;
        BUMP = c.bump;
        ScoreMSG = "SHOT DOWN -80";
        CRASH = 1;
        XXd[0] = 150;
        YYd[0] = -0.2f;
        CrashPlane();
        EXPECT_EQ(ScoreMSG, c.msg);
        EXPECT_EQ(CRASH, 2);
        EXPECT_FLOAT_EQ(XXd[0], 150 - 30 * dT);
        EXPECT_FLOAT_EQ(YYd[0], -0.2f + 30 * dT);  // small: it changes sign, no clamp
    }
    // Later frames post nothing and only slow the wreck.
    ScoreMSG.clear();
    CRASH = 3;
    XXd[0] = 0;
    YYd[0] = 0;
    XWd = 3;
    YWd = 4;
    CrashPlane();
    EXPECT_TRUE(ScoreMSG.empty());
    EXPECT_EQ(CRASH, 2);
    EXPECT_EQ(XXd[0], 0);
    EXPECT_FLOAT_EQ(XAd[0], 5);
    XWd = YWd = 0;
}

TEST_F(GroundContactTest, SparksCountDownAndTearOffFlapsSetWithTheGearUp) {
    struct Case {
        uint8_t gears, flaps;
        bool torn;
    } cases[] = {{1, 20, false}, {0, 0, false}, {0, 10, true}};
    for (const Case& c : cases) {
        GEARS = c.gears;
        FLAPS = c.flaps;
        NOFLAP = 0;
        ContD = 0;
        SCRAPE = 31;
        const uint8_t slot = NSP;
        DrawScrape();
        EXPECT_EQ(SCRAPE, 30);
        EXPECT_EQ(NSP, (slot + 1) % 128);
        EXPECT_EQ(NOFLAP, c.torn ? 1 : 0);
        EXPECT_EQ(FLAPS, c.torn ? 0 : c.flaps);
        EXPECT_EQ(ScoreMSG == "FLAPS GONE -20", c.torn);
        ScoreMSG.clear();
    }
    SCRAPE = 1;
    DrawScrape();
    EXPECT_EQ(SCRAPE, 0);
    SPLASH = 63;
    DrawSplash();
    EXPECT_EQ(SPLASH, 62);
}

TEST_F(GroundContactTest, ASparkIsLaunchedBackwardsAndUpFromTheRingIndex) {
    NSP = 5;
    XAd[0] = 100;
    XXd[0] = 100;
    SeedRnd(3);
    const int r1 = Rand(-200, 200);
    const int x0 = Rand(-8, 8);
    const int r2 = Rand(-200, 200);
    SeedRnd(3);
    SCRAPE = 31;
    DrawScrape();
    const double v = std::sqrt(100.0) * GG;
    EXPECT_NEAR(XSPd[5], (-500 * v + r1) * dT, 1e-2);
    EXPECT_NEAR(YSPd[5], (-500 * v + r2) * dT, 1e-2);
    EXPECT_NEAR(XSP[5], x0 + (XSPd[5] - v) * dT, 1e-3);
    EXPECT_EQ(NSP, 6);
}

TEST_F(GroundContactTest, SmokeRingsAdvancePerCallAndTheOilLiftNeverDividesByZero) {
    for (int e = 0; e < kSmokeEmitters; ++e) NSM[e] = 63;
    XXd[0] = 0;
    EngineOil();
    EXPECT_EQ(NSM[0], 0);  // wraps
    const int launched = 63;
    // Launched at rest, then kicked and lifted by 2 GG: finite.
    EXPECT_TRUE(std::isfinite(YSMd[launched][0]));
    EXPECT_LE(YSMd[launched][0], 2 * 2 * GG_2 * dT - 2 * GG + 1e-3f);
    DrawSmoke(0);  // emitter 0 is shared: a second call in the frame advances it again
    EXPECT_EQ(NSM[0], 1);
    Explosion(400000);
    EXPECT_EQ(NSM[4], 0);
    DrawSmoke(7);  // not an aircraft: nothing happens
}

TEST_F(GroundContactTest, TheEffectsStepCallsEachEffectItsTurn) {
    SCRAPE = 3;
    SPLASH = 5;
    CRASH = 2;
    DOWN[0] = 1;
    PLANS = 2;
    DOWN[2] = 1;
    for (int e = 0; e < kSmokeEmitters; ++e) NSM[e] = 0;
    BOOMB = 0;
    WorldViewEffects();
    EXPECT_EQ(SCRAPE, 2);
    EXPECT_EQ(SPLASH, 4);
    EXPECT_EQ(NSM[0], 2);  // crashed and down: two calls
    EXPECT_EQ(NSM[1], 0);
    EXPECT_EQ(NSM[2], 1);
    EXPECT_EQ(NSM[4], 0);
    PLANS = 0;
    DOWN[2] = 0;
}

}  // namespace
