// The computer pilots, the world wrap, the ocean flag and the opening of the world view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/battleship.h"
#include "flight/view/opening.h"
#include "game/settings.h"
#include "platform/draw.h"

namespace dyntest {
// Each fixture clears the shared flight-model globals with ResetFlightModel before every test,
// writes the per-aircraft arrays with index 0 as the player's plane, calls ComputerPilot,
// Dynamics, WrapFar, WorldViewOpening or one whole Frame, and reads the same globals back. All
// state is global, so each table case rewrites every input it depends on before its call. The
// opening fixture saves the screen-size globals when it is built and restores them on teardown, so
// later tests see the values they started with.
void ResetFlightModel();
void Frame();
}  // namespace dyntest

namespace {

class DynamicsPilotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dyntest::ResetFlightModel();
        PLANS = 1;
        XX[0] = 40000;
        YY[0] = -1000;
        YHT[0] = 1000;
        XX[1] = 20000;  // far behind the player: cruise
        YY[1] = -400;
        XXd[0] = XXd[1] = 250;
        THROT[1] = 60;
        REC[1] = 2.5f;
    }
};

TEST_F(DynamicsPilotTest, CruiseThrottleFromPitchAndHeightsPerAircraft) {
    const struct {
        float rr, throttle;
    } cases[] = {{0, 50}, {-8, 60}, {-24, 80}, {-40, 80}, {8, 40}, {20, 40}};
    for (const auto& c : cases) {
        RR[1] = c.rr;
        // Starting each case from 99 shows that cruise sets the throttle outright rather than
        // stepping from the old value.
        THROT[1] = 99;
        ComputerPilot(1);
        EXPECT_FLOAT_EQ(THROT[1], c.throttle) << c.rr;
    }
    // Each aircraft gets its own cruise height: 200, 225 and 250 for aircraft 1 to 3.
    for (int i = 1; i <= 3; ++i) {
        XX[i] = 20000;
        YY[i] = -400;
        ComputerPilot(i);
        EXPECT_EQ(YHTS[i], 175 + 25 * i);
    }
    // Above the target it noses down, held to -5; the pitch terms at -45 and 10 are strict.
    const struct {
        float yy, rr, rec, rec_after;
    } rec_cases[] = {{-400, 0, 2.5f, -5},  {-190, 0, 0, 5},  {-190, -45, 0, 5},
                     {-190, -45.5f, 0, 1}, {-190, 10, 0, 5}, {-190, 10.5f, 0, 6},
                     {-210, 0, 8, -3.5f},  {-300, 0, 0, -5}};
    for (const auto& c : rec_cases) {
        YY[1] = c.yy;
        RR[1] = c.rr;
        REC[1] = c.rec;
        ComputerPilot(1);
        EXPECT_NEAR(REC[1], c.rec_after, 1e-5f) << c.yy << " " << c.rr;
    }
}

TEST_F(DynamicsPilotTest, ChaseThrottleClosesToTwoHundredFeet) {
    const struct {
        float ahead, speed_gap, rr, throttle;
    } cases[] = {
        {200, 0, 0, 60},   {199, 0, 0, 59},      {201, 0, 0, 61},    {1564, 50, 0, 61},
        {1563, 50, 0, 66}, {1000, -30, 0, 58},   {3000, 0, -2, 61},  {3000, 0, -10, 73.5f},
        {3000, 0, 10, 61}, {3000, 500, -60, 99}, {100, -500, 0, 20},
    };
    for (const auto& c : cases) {
        XX[1] = XX[0] - c.ahead;
        XXd[1] = XXd[0] - c.speed_gap;
        RR[1] = c.rr;
        THROT[1] = 60;
        ComputerPilot(1);
        EXPECT_NEAR(THROT[1], c.throttle, 1e-4f) << c.ahead << " " << c.speed_gap << " " << c.rr;
    }
}

TEST_F(DynamicsPilotTest, ChaseOrCruise) {
    const struct {
        float ahead;
        uint8_t player_down;
        bool chase;
    } cases[] = {
        {15639, 0, true}, {15640, 0, false}, {0, 0, false}, {-300, 0, false}, {500, 1, false}};
    for (const auto& c : cases) {
        XX[1] = XX[0] - c.ahead;
        DOWN[0] = c.player_down;
        RR[1] = 0;
        THROT[1] = 70;
        ComputerPilot(1);
        // Cruise sets 50 level; chase moves 70 by one step.
        EXPECT_EQ(THROT[1] != 50.0f, c.chase) << c.ahead << " " << int(c.player_down);
    }
}

TEST_F(DynamicsPilotTest, ChaseHeightTarget) {
    XX[1] = XX[0] - 3000;
    const struct {
        float player_height;
        int32_t target;
    } cases[] = {{90, 120}, {250, 250}, {250.9f, 250}, {-30, 120}, {1e12f, 2147483647}};
    for (const auto& c : cases) {
        YHT[0] = c.player_height;
        ComputerPilot(1);
        EXPECT_EQ(YHTS[1], c.target) << c.player_height;
    }
    // The command follows the height error, held to -15..30.
    YHT[0] = 400;
    YY[1] = -380;
    REC[1] = 8;
    ComputerPilot(1);
    // Height error is 400 - 380 = 20, so 0.1875 * 8 + 0.25 * 20 = 6.5.
    EXPECT_FLOAT_EQ(REC[1], 0.1875f * 8 + 0.25f * 20);
    YY[1] = -1500;
    ComputerPilot(1);
    // Here 0.1875 * 6.5 + 0.25 * (400 - 1500) is far below the floor, so it is held at -15.
    EXPECT_FLOAT_EQ(REC[1], -15);
}

TEST_F(DynamicsPilotTest, HeightOverGroundAndSea) {
    // TerrainCell turns the x coordinate into the index used for YT and RT.
    const int k = TerrainCell(20000);
    YT[k] = -400;  // ground 100 ft above the sea
    YY[1] = -400;
    ComputerPilot(1);
    EXPECT_FLOAT_EQ(YHT[1], 300);
    YT[k] = 300;  // the sea floor: the height counts from the sea surface
    ComputerPilot(1);
    EXPECT_FLOAT_EQ(YHT[1], 400);
}

TEST_F(DynamicsPilotTest, TerrainAvoidanceAndCarrierPullUp) {
    const struct {
        float xx, yht, yyd, rr, rt, added;
    } cases[] = {
        {20000, 10, 0, 0, 0, 0.325f * 160},
        {20000, 10, 0, 5, 5, 0.325f * 160},
        {20000, 100, 20, 10, 0, 0.325f * 70 + 0.325f * 20 + 10},
        {20000, 170, 0, 0, 0, 0},
        {20000, 0, 0, 0, 0, 0},
        {20000, -5, 0, 0, 0, 0},
        {82000, 100, 0, 0, 0, 0.325f * 70 + 125},
        {82000, 300, 0, 0, 0, 0},
        {80000, 250, 0, 0, 0, 0},
        {84000, 250, 0, 0, 0, 0},
        {83999, 250, 0, 0, 0, 31.25f},
    };
    for (const auto& c : cases) {
        XX[0] = c.xx + 30000;
        XX[1] = c.xx;
        YY[1] = -c.yht;
        YYd[1] = 0;
        RR[1] = c.rr;
        RT[TerrainCell(c.xx)] = c.rt;
        // This repeats the cruise command with REC 0, so subtracting it leaves only the
        // corrections.
        const float plain =
            std::max(-5.0f, std::min(25.0f, 0.5f * (200 - c.yht) + (c.rr > 10 ? 1.0f : 0.0f)));
        YYd[1] = c.yyd;
        REC[1] = 0;
        ComputerPilot(1);
        // Cruise gives its own command first; the corrections add to it.
        EXPECT_NEAR(REC[1] - plain, c.added, 1e-3f) << c.xx << " " << c.yht;
    }
}

TEST_F(DynamicsPilotTest, PilotsActOnPhaseZeroForAircraftInPlayAndNotDown) {
    JPI[1] = 0;  // the attitude, and so the cruise throttle, stays level
    // Cont6 = 1 in the fixture: nothing changes.
    Dynamics();
    EXPECT_EQ(THROT[1], 60.0f);
    EXPECT_EQ(YHTS[1], 0);
    // Only phase 0 runs the pilots. A downed aircraft, and then PLANS 0, each leave the throttle
    // at 60.
    Cont6 = 0;
    DOWN[1] = 1;
    Dynamics();
    EXPECT_EQ(THROT[1], 60.0f);
    DOWN[1] = 0;
    PLANS = 0;
    Dynamics();
    EXPECT_EQ(THROT[1], 60.0f);
    EXPECT_EQ(YHTS[0], 0);  // the player's plane is never piloted
    PLANS = 1;
    // With PLANS 1 and level pitch, cruise sets throttle 50 and height target 200.
    Dynamics();
    EXPECT_EQ(THROT[1], 50.0f);
    EXPECT_EQ(YHTS[1], 200);
}

// Over many frames a cruising aircraft settles near its height, and a chasing one closes on
// the player's plane.
TEST_F(DynamicsPilotTest, CruiseAndChaseOverManyFrames) {
    PLANS = 2;
    XX[1] = XX[0] + 20000;  // ahead of the player: it cruises
    YY[1] = -800;
    XX[2] = XX[0] - 3000;  // behind: it chases
    YY[2] = -600;
    XXd[2] = XAd[2] = XAd[1] = 250;
    THROT[2] = 60;
    REC[2] = 2.5f;
    // The loop steps Cont6 round 0..6 itself, so the pilots act on every seventh frame. The ASSERT
    // stops the test at the first frame that goes non-finite.
    for (int n = 0; n < 6000; ++n) {  // two minutes
        // The player's plane flies straight and level at 250 ft/s.
        YY[0] = -1000;
        XXd[0] = XAd[0] = 250;
        YYd[0] = RR[0] = RRd[0] = RA[0] = 0;
        dyntest::Frame();
        Cont6 = static_cast<uint8_t>((Cont6 + 1) % 7);
        ASSERT_TRUE(std::isfinite(YY[1]) && std::isfinite(YY[2]));
    }
    // The bounds are loose: the cruiser ends within 50 ft of its 200 ft target, and the chaser
    // within 150 ft of 200 ft back.
    EXPECT_NEAR(-YY[1], 200, 50);
    EXPECT_NEAR(DXX[2], -200, 150);
    EXPECT_NEAR(DYY[2], 0, 150);
}

class DynamicsWrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        dyntest::ResetFlightModel();
        for (int i = 0; i < kAircraft; ++i) MPI[i] = JPI[i] = 0;  // nothing moves by itself
    }
};

TEST_F(DynamicsWrapTest, PlayerWrapMovesEveryAircraftInPlay) {
    const struct {
        float x0;
        uint8_t plans;
        float shift;
    } cases[] = {
        {0, 3, 0}, {168960, 3, 0}, {-0.5f, 3, 168960}, {168961, 2, -168960}, {-0.5f, 0, 168960}};
    for (const auto& c : cases) {
        XX[0] = c.x0;
        for (int i = 1; i < kAircraft; ++i) XX[i] = c.x0 + 1000.0f * i;
        PLANS = c.plans;
        Dynamics();
        EXPECT_FLOAT_EQ(XX[0], c.x0 + c.shift) << c.x0;
        for (int i = 1; i < kAircraft; ++i)
            EXPECT_FLOAT_EQ(XX[i], c.x0 + 1000.0f * i + (i <= c.plans ? c.shift : 0))
                << c.x0 << " aircraft " << i;
    }
    EXPECT_LT(XX[0], 168960.0f);
}

TEST_F(DynamicsWrapTest, OceanFlagAtItsBounds) {
    const struct {
        float x;
        uint8_t ocean;
    } cases[] = {{42240, 0},  {42241, 1}, {84480, 1}, {126719, 1},
                 {126720, 0}, {1000, 0},  {-100, 0}};
    for (const auto& c : cases) {
        XX[0] = c.x;
        Dynamics();
        EXPECT_EQ(OCEAN, c.ocean) << c.x;
    }
}

TEST_F(DynamicsWrapTest, FarAircraftMoveTowardsThePlayer) {
    const struct {
        float offset, after;
    } cases[] = {{84480, 84480},  {-84480, -84480}, {84481, -84479},
                 {-84481, 84479}, {100000, -68960}, {200, 200}};
    for (const auto& c : cases) {
        XX[0] = 50000;
        XX[1] = 50000 + c.offset;
        WrapFar(1);
        EXPECT_FLOAT_EQ(XX[1] - XX[0], c.after) << c.offset;
    }
}

class DynamicsOpeningTest : public ::testing::Test {
protected:
    // These are copied when the fixture is built, before SetUp overwrites them.
    int32_t gw = GW, gh = GH;
    float gg4 = GG_4;
    void TearDown() override {
        GW = gw;
        GH = gh;
        GG_4 = gg4;
    }
    void SetUp() override {
        dyntest::ResetFlightModel();
        GW = 1920;
        GH = 1080;
        GG_4 = 0.5f;
        PLANS = 3;
        XO[0] = 960;
        YO[0] = 400;
        NEAR = 0;
        // Every other aircraft starts off screen and 9000 away, so none counts as near unless a
        // test moves it.
        for (int i = 1; i < kAircraft; ++i) {
            XO[i] = YO[i] = -8000;
            DXX[i] = 9000;
            DYY[i] = 0;
            DDD[i] = 9000;
            XX[i] = 9000;
        }
    }
};

TEST_F(DynamicsOpeningTest, DrawingStateAndWorkingStorage) {
    DXB[3] = 5;
    DRB[7] = 1;
    XBS = 7;
    ShipFound = 2;
    RGd = 2;
    SetAlpha(0.3f);
    // Each GH gives its own viewport band across the full 1920 width.
    const struct { int gh, band; } cases[] = {{1080, 843}, {768, 600}, {1050, 820}};
    for (const auto& c : cases) {
        GH = c.gh;
        WorldViewOpening();
        int x, y, w, h;
        GetViewport(x, y, w, h);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(w, 1920);
        EXPECT_EQ(h, c.band);
    }
    // From 0.3 the opening leaves the alpha at 0.95, and it zeroes the listed working storage and
    // ShipFound.
    EXPECT_FLOAT_EQ(GetAlpha(), 0.95f);
    EXPECT_EQ(DXB[3] + DRB[7] + XBS + RGd, 0.0f);
    EXPECT_EQ(ShipFound, 0);
}

TEST_F(DynamicsOpeningTest, OtherAircraftPlacedFromThePlayersLastScreenPosition) {
    DXX[2] = 300;
    DYY[2] = -400;
    DOWN[2] = 1;
    PLANS = 2;
    WorldViewOpening();
    // Positions are XO[0], YO[0] plus the offsets scaled by GG_4 0.5: 960 + 9000 * 0.5, 960 + 300
    // * 0.5 and 400 - 400 * 0.5.
    EXPECT_FLOAT_EQ(XO[1], 960 + 4500);
    EXPECT_FLOAT_EQ(XO[2], 960 + 150);
    EXPECT_FLOAT_EQ(YO[2], 400 - 200);
    EXPECT_EQ(XO[3], -8000.0f);  // not in play
    EXPECT_EQ(NEAR, 0);          // the near one is down

    // With PLANS 0 no aircraft is placed.
    PLANS = 0;
    XO[1] = -8000;
    WorldViewOpening();
    EXPECT_EQ(XO[1], -8000.0f);
}

TEST_F(DynamicsOpeningTest, NearLatch) {
    const struct {
        float dx, dy, ddd;
        uint8_t near;
    } cases[] = {{5280, 0, 5280, 0},     {5279, 0, 5279, 1},    {0, 2640, 2640, 0},
                 {0, -2639, 2639, 1},    {4000, 2000, 5280, 0}, {4000, 1999, 5279, 1},
                 {-3000, -1000, 3162, 1}};
    for (const auto& c : cases) {
        NEAR = 0;
        DXX[3] = c.dx;
        DYY[3] = c.dy;
        DDD[3] = c.ddd;
        WorldViewOpening();
        EXPECT_EQ(NEAR, c.near) << c.dx << " " << c.dy;
    }
    // The opening never clears the latch.
    DXX[3] = DDD[3] = 9000;
    WorldViewOpening();
    EXPECT_EQ(NEAR, 1);
}

TEST_F(DynamicsOpeningTest, RelativeWrapOnPhaseFiveOnly) {
    XX[0] = 1000;
    // Offsets of ±90000 exceed half the 168960 width and wrap by it, while 500 does not. Phase 4
    // leaves all of them alone.
    XX[1] = 1000 + 90000;
    XX[2] = 1000 - 90000;
    DOWN[2] = 1;  // downed aircraft wrap too
    XX[3] = 1000 + 500;
    Cont15 = 4;
    WorldViewOpening();
    EXPECT_FLOAT_EQ(XX[1], 91000);
    Cont15 = 5;
    WorldViewOpening();
    EXPECT_FLOAT_EQ(XX[1], 91000 - 168960);
    EXPECT_FLOAT_EQ(XX[2], 1000 - 90000 + 168960);
    EXPECT_FLOAT_EQ(XX[3], 1500);
    EXPECT_EQ(DXX[1], 9000.0f);  // the offsets wait for the next flight-model step
}

}  // namespace
