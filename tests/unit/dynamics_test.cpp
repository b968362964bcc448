// The flight-model step: propeller, density, thrust, ground terms, integration rules and how
// the aeroplane flies over many steps.
#include "flight/dynamics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/random.h"

namespace dyntest {

// The parameters that the default design (every size 100 %, one wing) gives: the player's
// body counts 110 %, and its weight and inertia carry no factor 1.125.
void DefaultDesign() {
    CL = 0.15f;
    for (int i = 0; i < kAircraft; ++i) {
        RHOH[i] = 0.001188f;
        DP[i] = 25;
        CD[i] = 1.17f;
        DG[i] = 11.47f;
        AW[i] = 236;
        AF[i] = 24;
        AE[i] = 32;
        AT[i] = 80;
        LM[i] = 4;
        CR[i] = 800;
        LR[i] = 20;
        MPG[i] = 5000;
        JPG[i] = 150000;
        MPI[i] = 32.174f / MPG[i] * 1.125f;
        JPI[i] = 32.174f / JPG[i] * 1.125f;
    }
    CR[0] = 880;
    LR[0] = 22;
    MPG[0] = 5060;
    JPG[0] = 156300;
    MPI[0] = 32.174f / MPG[0];
    JPI[0] = 32.174f / JPG[0];
    MPG0 = MPG[0];
    JPG0 = JPG[0];
}

// Every value the step reads, at rest over a calm sea: no ground contact, no wind, the
// player alone, upright, on a frame without a pilot run or wind update.
void ResetFlightModel() {
    DefaultDesign();
    for (int i = 0; i < kAircraft; ++i) {
        XX[i] = YY[i] = XXd[i] = YYd[i] = RR[i] = RRd[i] = XAd[i] = RA[i] = 0;
        YHT[i] = 1000;
        REC[i] = RE[i] = RF[i] = THROT[i] = RP[i] = RPd[i] = 0;
        DXX[i] = DYY[i] = DRR[i] = DDD[i] = 0;
        STALL[i] = DOWN[i] = HITS[i] = 0;
        UPDN[i] = 1;
        YHTS[i] = 0;
    }
    PLANS = 0;
    std::fill(std::begin(YT), std::end(YT), 300.0f);
    std::fill(std::begin(RT), std::end(RT), 0.0f);
    YA = YB = 0.127f;
    YAd = YBd = 20;
    FM = FR = FB = FC = RMd = RM = 0;
    JL = 0;
    SCRAPE = 0;
    CntTU = 0;
    RRA = 0;
    BRAKE = GEARS = FLAPS = TURBO = 0;
    NOELEV = NOPROP = NOENGN = 0;
    WIND = 1;
    WINDS = 0;
    XWd = YWd = 0;
    START = 1;
    CntFR = 0;
    Cont6 = 1;
    Cont15 = 0;
    dT = 0.02f;
    OCEAN = 0;
}

// One frame as the loop runs it: the step, then the player's height as the world view
// measures it over the sea.
void Frame() {
    Dynamics();
    JL = TerrainCell(XX[0]);
    YHT[0] = HeightAboveSurface(JL, YY[0]);
}

}  // namespace dyntest

namespace {

using dyntest::Frame;

class DynamicsTest : public ::testing::Test {
protected:
    void SetUp() override { dyntest::ResetFlightModel(); }

    // The player in level flight towards +x at height h and airspeed v.
    static void Airborne(float h, float v) {
        XX[0] = 30000;
        YY[0] = -h;
        YHT[0] = h;
        XXd[0] = XAd[0] = v;
    }

    static bool Finite() {
        for (int i = 0; i < kAircraft; ++i)
            for (float v : {XX[i], YY[i], XXd[i], YYd[i], RR[i], RRd[i], XAd[i], RA[i], RP[i],
                            RPd[i], RE[i], DXX[i], DYY[i], DRR[i], DDD[i], THROT[i], REC[i]})
                if (!std::isfinite(v)) return false;
        for (float v : {FM, FR, FB, RM, RMd, XWd, YWd, RRA})
            if (!std::isfinite(v)) return false;
        return true;
    }
};

TEST_F(DynamicsTest, PropellerSettlesWhereFrictionMeetsThrottle) {
    const struct {
        float throttle, rpd;
    } cases[] = {{100, 120.0f}, {50, 84.6f}, {20, 52.9f}, {0, 0.0f}};
    for (const auto& c : cases) {
        RPd[0] = 60;
        THROT[0] = c.throttle;
        for (int n = 0; n < 2000; ++n) Dynamics();
        EXPECT_NEAR(RPd[0], c.rpd, 0.05f) << "throttle " << c.throttle;
    }
}

TEST_F(DynamicsTest, PropellerClimbsAtTwentyPerSecondThenEases) {
    THROT[0] = 100;
    for (int n = 0; n < 100; ++n) Dynamics();  // 2 s
    EXPECT_NEAR(RPd[0], 40.0f, 1e-3f);
    for (int n = 0; n < 150; ++n) Dynamics();  // 5 s
    EXPECT_NEAR(RPd[0], 100.0f, 1e-3f);
    for (int n = 0; n < 50; ++n) Dynamics();  // past 113.8 the rate falls below 20
    EXPECT_GT(RPd[0], 113.8f);
    EXPECT_LT(RPd[0], 120.0f);
    const float rp = RP[0];
    Dynamics();
    EXPECT_NEAR(RP[0] - rp, RPd[0] * 0.02f, 1e-3f);  // the phase turns with the new speed

    // Throttle closed: down by at most 20 per second, and never backwards.
    THROT[0] = 0;
    float last = RPd[0];
    for (int n = 0; n < 1000; ++n) {
        Dynamics();
        EXPECT_GE(RPd[0], last - 20 * 0.02f - 1e-4f);
        last = RPd[0];
    }
    EXPECT_EQ(RPd[0], 0.0f);
    Dynamics();
    EXPECT_EQ(RPd[0], 0.0f);
}

TEST_F(DynamicsTest, DensityRatioAndThrust) {
    const struct {
        float yy, sigma;
    } cases[] = {{0, 1}, {250, 1}, {-10000, 0.7915f}, {-1000, 0.97915f}};
    for (const auto& c : cases) {
        YY[0] = c.yy;
        THROT[0] = 80;
        Dynamics();
        EXPECT_NEAR(SIGMA[0], c.sigma, 1e-5f) << c.yy;
        EXPECT_NEAR(THRUST[0], 25 * c.sigma * 80, 1e-2f) << c.yy;
    }

    // At no airspeed only the thrust acts; the turbo adds half to the player's alone.
    dyntest::ResetFlightModel();
    PLANS = 1;
    THROT[0] = THROT[1] = 60;
    TURBO = 1;
    XX[1] = 100;
    Dynamics();
    EXPECT_FLOAT_EQ(THRUST[0], 25 * 60 * 1.5f);
    EXPECT_FLOAT_EQ(THRUST[1], 25 * 60);
    for (int i : {0, 1}) {
        EXPECT_EQ(LIFTW[i], 0.0f);
        EXPECT_EQ(LIFTT[i], 0.0f);
        EXPECT_EQ(DRAG[i], 0.0f);
    }
}

// The cable, the catapult and the water act on the player's plane alone: along -x, half
// their size downwards, and as a moment twice their size.
TEST_F(DynamicsTest, CableAndCatapultForces) {
    const float mpi = MPI[0], jpi = JPI[0];
    for (float fc : {1500.0f, -3000.0f}) {
        dyntest::ResetFlightModel();
        PLANS = 1;
        XX[1] = 500;
        FC = fc;
        Dynamics();
        EXPECT_NEAR(XXdd[0], -mpi * fc, 1e-3f) << fc;
        EXPECT_NEAR(YYdd[0], mpi * (5060 + 0.5f * std::fabs(fc)), 1e-3f) << fc;
        EXPECT_NEAR(RRdd[0], jpi * 2 * fc, 1e-4f) << fc;
        // The other aircraft feel none of it, nor any wheel force.
        EXPECT_EQ(XXdd[1], 0.0f);
        EXPECT_FLOAT_EQ(YYdd[1], 32.174f * 1.125f);
        EXPECT_EQ(RRdd[1], 0.0f);
    }
    // A wheel force on a slope pushes along the slope's normal.
    dyntest::ResetFlightModel();
    RT[0] = 10;
    FM = 1000;
    FR = 0;
    YA = 0.127f;  // the smoothing takes FM to 1000 / 2.2 in this step of a 60 Hz display
    dT = 0.016f;
    Dynamics();
    const double n = 1000 / 2.2;
    EXPECT_NEAR(XXdd[0], mpi * n * std::sin(10 * M_PI / 180), 1e-3);
    EXPECT_NEAR(YYdd[0], mpi * (5060 - n * std::cos(10 * M_PI / 180)), 1e-3);
    EXPECT_NEAR(RRdd[0], jpi * (-4 * n), 1e-4);
}

TEST_F(DynamicsTest, StandstillRule) {
    const struct {
        float yht, xxd;
        bool stops;
    } cases[] = {{3, 0.05f, true}, {3, -0.05f, true}, {4, 0.05f, false},
                 {3, 0.2f, false}, {-2, 0.09f, true}, {3, -0.1f, false}};
    for (const auto& c : cases) {
        dyntest::ResetFlightModel();
        MPI[0] = 0;  // no acceleration: the update leaves the velocity as set
        XX[0] = 1000;
        YHT[0] = c.yht;
        XXd[0] = c.xxd;
        YYd[0] = 0.05f;
        Dynamics();
        if (c.stops) {
            EXPECT_EQ(XXd[0], 0.0f) << c.yht << " " << c.xxd;
            EXPECT_EQ(XX[0], 1000.0f);
        } else {
            EXPECT_EQ(XXd[0], c.xxd) << c.yht << " " << c.xxd;
        }
        EXPECT_EQ(YYd[0], 0.05f);
    }
}

// The attitude follows the flight path across its jump at -x, and stays within +-270.
TEST_F(DynamicsTest, AttitudeUnwrap) {
    const struct {
        float ra_before, path, speed, rr, rr_after;
    } cases[] = {
        {179, -179, 200, 175, -185}, {-179, 179, 200, -175, 185},   {179, -179, 3, 175, 175},
        {10, 10, 200, 270, 270},     {10, 10, 200, 270.5f, -89.5f}, {10, 10, 200, -271, 89},
    };
    for (const auto& c : cases) {
        dyntest::ResetFlightModel();
        MPI[0] = JPI[0] = 0;
        XX[0] = 1000;
        RA[0] = c.ra_before;
        RR[0] = c.rr;
        XXd[0] = static_cast<float>(c.speed * std::cos(c.path * M_PI / 180));
        YYd[0] = static_cast<float>(c.speed * std::sin(c.path * M_PI / 180));
        Dynamics();
        EXPECT_NEAR(RA[0], c.path, 1e-3f);
        EXPECT_NEAR(RR[0], c.rr_after, 1e-3f) << c.ra_before << " -> " << c.path;
    }
}

// Before the first frame has been measured the step moves nothing, but still works out the
// airspeed and path from the velocities a start set.
TEST_F(DynamicsTest, ZeroTimeStepMovesNothing) {
    dT = 0;
    PLANS = 1;
    Airborne(1000, 0);
    XXd[0] = 150;
    YYd[0] = 20;
    RR[0] = 5;
    RRd[0] = 3;
    THROT[0] = 100;
    XX[1] = 29000;
    XAd[1] = 200;
    XXd[1] = -200;  // towards -x, a little downwards: a path of 179.857
    YYd[1] = 0.5f;
    RR[1] = -175;
    RA[1] = -179;  // as the start left it, on the other side of the jump
    Dynamics();
    EXPECT_EQ(XX[0], 30000.0f);
    EXPECT_EQ(YY[0], -1000.0f);
    EXPECT_EQ(RR[0], 5.0f);
    EXPECT_EQ(RPd[0], 0.0f);
    EXPECT_FLOAT_EQ(XAd[0], std::hypot(150.0f, 20.0f));
    EXPECT_NEAR(RA[0], std::atan2(20.0, 150.0) * 180 / M_PI, 1e-4);
    EXPECT_FLOAT_EQ(DXX[1], -1000);
    EXPECT_NEAR(RA[1], 179.857f, 1e-3f);
    EXPECT_FLOAT_EQ(RR[1], 185);  // the attitude still follows the path across the jump
}

TEST_F(DynamicsTest, PositionRelativeToThePlayer) {
    const struct {
        float dx, dy, ddd, drr;
    } cases[] = {
        {300, -400, 500, -126.8699f}, {300, 0, 300, 180}, {-300, 0, 300, 0}, {0, 400, 400, 90}};
    for (const auto& c : cases) {
        dyntest::ResetFlightModel();
        PLANS = 1;
        MPI[0] = MPI[1] = JPI[0] = JPI[1] = 0;
        XX[0] = 5000;
        YY[0] = -1000;
        XX[1] = 5000 + c.dx;
        YY[1] = -1000 + c.dy;
        Dynamics();
        EXPECT_FLOAT_EQ(DXX[1], c.dx);
        EXPECT_FLOAT_EQ(DYY[1], c.dy);
        EXPECT_NEAR(DDD[1], c.ddd, 1e-3f);
        EXPECT_NEAR(DRR[1], c.drr, 1e-3f);
    }
}

TEST_F(DynamicsTest, RotationCountFollowsThePlayersPitchInThePilotsSense) {
    for (int updn : {1, -1}) {
        dyntest::ResetFlightModel();
        JPI[0] = 0;
        UPDN[0] = updn;
        RRd[0] = -90;
        RRA = 10;
        Dynamics();
        EXPECT_NEAR(RRA, 10 - 1.8f * updn, 1e-4f);
        EXPECT_NEAR(RR[0], -1.8f, 1e-4f);
    }
}

TEST_F(DynamicsTest, AircraftOutOfPlayAreLeftAlone) {
    for (int i = 1; i < kAircraft; ++i) {
        XX[i] = 1000.0f * i;
        YY[i] = -300;
        XXd[i] = XAd[i] = 250;
        THROT[i] = 70;
        DXX[i] = DYY[i] = DRR[i] = DDD[i] = 7;
    }
    Cont6 = 0;
    Airborne(1000, 250);
    Dynamics();
    for (int i = 1; i < kAircraft; ++i) {
        EXPECT_EQ(XX[i], 1000.0f * i);
        EXPECT_EQ(YY[i], -300.0f);
        EXPECT_EQ(XAd[i], 250.0f);
        EXPECT_EQ(THROT[i], 70.0f);
        EXPECT_EQ(RE[i], 0.0f);
        EXPECT_EQ(DXX[i] + DYY[i] + DRR[i] + DDD[i], 28.0f);
    }
}

// Angles of attack in normal and reverse flow, with the 90.1-degree threshold.
TEST_F(DynamicsTest, AnglesOfAttack) {
    const struct {
        float d, aoa;
        bool reverse;
    } cases[] = {{90, 60, false},   {95, 60, true},    {170, 10, true},
                 {-170, -10, true}, {-30, -30, false}, {90.2f, 60, true}};
    for (const auto& c : cases) {
        dyntest::ResetFlightModel();
        PLANS = 1;
        XX[1] = 100;
        REC[1] = -4;  // an elevator of +4 on the other aircraft
        RR[1] = c.d;
        Dynamics();
        EXPECT_NEAR(AOA[1], c.aoa, 1e-4f) << c.d;
        EXPECT_NEAR(AOAT[1], c.reverse ? c.aoa - 4 : 4 - c.aoa, 1e-4f) << c.d;
        EXPECT_EQ(UPDN[1], 1);
    }
}

TEST_F(DynamicsTest, StallBoundaries) {
    const struct {
        float yht, xad, aoa;
        uint8_t stall;
    } cases[] = {{20, 100, 30, 0},     {20.01f, 100, 30, 1}, {100, 8, 30, 0},
                 {100, 8.01f, 30, 1},  {100, 100, 18, 0},    {100, 100, -18.01f, 1},
                 {100, 100, 18.01f, 1}};
    for (const auto& c : cases) {
        dyntest::ResetFlightModel();
        YHT[0] = c.yht;
        XAd[0] = c.xad;
        XXd[0] = c.xad;
        RR[0] = c.aoa;  // flight path along +x
        Dynamics();
        EXPECT_EQ(STALL[0], c.stall) << c.yht << " " << c.xad << " " << c.aoa;
    }
}

TEST_F(DynamicsTest, FlapsGearAndStalledFlow) {
    auto drag = [](float rf, uint8_t gears, float aoa, float rec = 0) {
        dyntest::ResetFlightModel();
        REC[0] = rec;
        XXd[0] = XAd[0] = 200;
        RR[0] = aoa;
        RF[0] = rf;
        GEARS = gears;
        Dynamics();
        return std::array<float, 3>{DRAG[0], LIFTW[0], LIFTT[0]};
    };
    const float clean = drag(0, 0, 5)[0];
    EXPECT_NEAR(drag(30, 0, 5)[0] / clean, 3.1f, 1e-5f);
    EXPECT_NEAR(drag(0, 1, 5)[0] / clean, 1.1f, 1e-5f);
    // In stalled flow flaps, gear and elevator change nothing.
    const auto stalled = drag(0, 0, 30);
    EXPECT_EQ(STALL[0], 1);
    EXPECT_EQ(drag(30, 1, 30), stalled);
    EXPECT_EQ(drag(0, 0, 30, 20), stalled);
    EXPECT_NE(drag(0, 0, 5, 20)[2], drag(0, 0, 5)[2]);  // unstalled, it does
}

TEST_F(DynamicsTest, DamageToElevatorAndEngine) {
    for (int updn : {1, -1}) {
        dyntest::ResetFlightModel();
        NOELEV = 1;
        UPDN[0] = updn;
        REC[0] = 30;
        RRd[0] = 40;
        Dynamics();
        EXPECT_EQ(RE[0], -5.0f * updn);
        EXPECT_EQ(REC[0], -5.0f * updn);
    }
    for (uint8_t* flag : {&NOENGN, &NOPROP}) {
        dyntest::ResetFlightModel();
        *flag = 1;
        TURBO = 1;
        THROT[0] = 100;
        Dynamics();
        EXPECT_EQ(THROT[0], 0.0f);
        EXPECT_EQ(THRUST[0], 0.0f);
    }
}

TEST_F(DynamicsTest, FlutterAboveFiveHundredNinety) {
    SeedRnd(1234);
    XXd[0] = XAd[0] = 590;
    YY[0] = -5000;
    Dynamics();
    EXPECT_EQ(RE[0], 0.0f);
    int changed = 0;
    float last = 0;
    for (int n = 0; n < 20; ++n) {
        dyntest::ResetFlightModel();
        XXd[0] = XAd[0] = 600;
        YY[0] = -5000;
        Dynamics();
        EXPECT_LE(std::fabs(RE[0]), 40.0f);
        EXPECT_EQ(RE[0], std::round(RE[0]));
        changed += RE[0] != last;
        last = RE[0];
    }
    EXPECT_GT(changed, 10);
}

// Under the surface the ground effect takes the height as 0 and stays finite.
TEST_F(DynamicsTest, GroundEffectBelowTheSurface) {
    auto lift = [](float yht) {
        dyntest::ResetFlightModel();
        YHT[0] = yht;
        XXd[0] = XAd[0] = 200;
        RR[0] = -3;
        Dynamics();
        return LIFTW[0];
    };
    const float surface = lift(0);
    EXPECT_NEAR(surface / lift(1e9f), 1.1f, 1e-5f);
    EXPECT_NEAR(lift(20) / lift(1e9f), 1 + 1 / 30.0f, 1e-5f);
    for (float yht : {-10.0f, -9.999f, -25.0f, -40.0f}) {
        EXPECT_EQ(lift(yht), surface) << yht;
        EXPECT_TRUE(std::isfinite(XXd[0]) && std::isfinite(YYd[0]) && std::isfinite(RRd[0]));
    }
}

// Trimmed at the elevator's neutral: with the nose on the path the lift of the wing's
// setting angle carries the weight, and thrust meets drag.
TEST_F(DynamicsTest, LevelFlightHoldsWithTrim) {
    const double sigma = 1 - 2.085e-5 * 3000;
    const double ground = 1 + 1 / 3010.0;
    const double v = std::sqrt(5060 / (0.15 * 236 * 1.5 * 0.001188 * sigma * ground));
    Airborne(3000, static_cast<float>(v));
    THROT[0] = static_cast<float>(11.47 * 0.001188 * v * v / 25);
    RPd[0] = 100;
    float low = 0, high = -1e9f;
    for (int n = 0; n < 3000; ++n) {  // a minute
        Frame();
        low = std::min(low, YY[0] + 3000);
        high = std::max(high, YY[0] + 3000);
    }
    EXPECT_GT(low, -5.0f);
    EXPECT_LT(high, 5.0f);
    EXPECT_NEAR(XAd[0], v, 1.0);
    EXPECT_NEAR(RR[0], 0.0f, 0.2f);
    EXPECT_EQ(STALL[0], 0);

    // Disturbed, it settles back towards the trimmed pitch.
    RRd[0] = -20;
    for (int n = 0; n < 6000; ++n) Frame();
    EXPECT_NEAR(RR[0] - RA[0], 0.0f, 0.5f);
    EXPECT_TRUE(Finite());
}

TEST_F(DynamicsTest, SlowPullStallsAndLoweringTheNoseRecovers) {
    Airborne(4000, 280);
    THROT[0] = 20;
    int stalled_at = -1;
    for (int n = 0; n < 4000 && stalled_at < 0; ++n) {
        REC[0] = std::max(-45.0f, REC[0] - 0.02f);  // a slow pull, a degree a second
        Frame();
        if (STALL[0]) stalled_at = n;
    }
    ASSERT_GE(stalled_at, 0) << "no stall";
    EXPECT_LT(XAd[0], 200.0f);
    EXPECT_LT(AOA[0], -18.0f);  // nose above the path

    // Nose down and throttle up: the wing flies again and the speed comes back.
    REC[0] = 15;
    THROT[0] = 100;
    int flying = 0;
    for (int n = 0; n < 1500; ++n) {
        Frame();
        flying = STALL[0] ? 0 : flying + 1;
    }
    EXPECT_GT(flying, 500);
    EXPECT_GT(XAd[0], 180.0f);
    EXPECT_GT(YHT[0], 20.0f);
}

TEST_F(DynamicsTest, GlideWithTheEngineOutDescends) {
    Airborne(3000, 250);
    NOENGN = 1;
    THROT[0] = 80;
    REC[0] = -2;
    for (int n = 0; n < 1500; ++n) Frame();  // settle into the glide
    const float y = YY[0];
    for (int n = 0; n < 1500; ++n) {
        Frame();
        ASSERT_EQ(STALL[0], 0);
    }
    EXPECT_EQ(THROT[0], 0.0f);
    EXPECT_GT(YY[0] - y, 200.0f);  // down more than 200 ft in 30 s
    EXPECT_GT(RA[0], 0.0f);        // the path points below the horizon
    EXPECT_GT(XAd[0], 100.0f);
    EXPECT_LT(XAd[0], 400.0f);
}

TEST_F(DynamicsTest, LongRunWithRandomControlsStaysFinite) {
    SeedRnd(99);
    PLANS = 3;
    Airborne(2000, 250);
    for (int i = 1; i < kAircraft; ++i) {
        XX[i] = XX[0] - 2000.0f * i;
        YY[i] = -500;
        XXd[i] = XAd[i] = 250;
        THROT[i] = 60;
        REC[i] = 2.5f;
    }
    WINDS = 40;
    START = 24;
    int stalled = 0, on_wheels = 0, under = 0;
    for (int n = 0; n < 60000; ++n) {
        if (n % 20 == 0) {
            REC[0] = static_cast<float>(Rand(-45, 45));
            THROT[0] = static_cast<float>(Rand(0, 100));
            GEARS = static_cast<uint8_t>(Rand(0, 1));
            TURBO = static_cast<uint8_t>(Rand(0, 1));
            RF[0] = static_cast<float>(Rand(0, 30));
            UPDN[0] = Rand(0, 1) ? 1 : -1;
            dT = static_cast<float>(Rand(2, 50)) * 0.001f;
        }
        Frame();
        // The world view's contact depth, with the wheels 5 ft under the plane's centre.
        YAd = YY[0] > -5 ? -20.0f : 20.0f;
        YA = std::min(0.127f, YA + YAd * dT);
        Cont6 = static_cast<uint8_t>((Cont6 + 1) % 7);
        CntFR = (CntFR + 1) % 60;
        ASSERT_TRUE(Finite()) << "step " << n;
        ASSERT_GE(XX[0], 0.0f);
        ASSERT_LE(XX[0], kWorldLength);
        ASSERT_LE(std::fabs(RR[0]), 270.0f);
        stalled += STALL[0];
        on_wheels += FM > 10;
        under += YHT[0] < -10;
    }
    // The run has been through stalls, ground contact and heights under the surface.
    EXPECT_GT(stalled, 0);
    EXPECT_GT(on_wheels, 0);
    EXPECT_GT(under, 0);
}

}  // namespace
