// The player's wheel and ground forces, and the wind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/random.h"

namespace dyntest {
void ResetFlightModel();
}

namespace {

// The contact forces are smoothed once a frame of a 60 Hz display, as often as its time holds
// in a longer frame.
constexpr float kDisplayFrame = 0.016f;

class DynamicsWheelTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    static void Reset() {
        dyntest::ResetFlightModel();
        dT = kDisplayFrame;
    }
};

TEST_F(DynamicsWheelTest, NoContactAtZeroDepthAndTheForcesDieAway) {
    FM = 2200;
    FR = 800;
    YA = YB = 0;
    YAd = YBd = -20;
    WheelForces();
    EXPECT_FLOAT_EQ(FM, 1000);
    EXPECT_FLOAT_EQ(FR, 400);
    WheelForces();
    EXPECT_FLOAT_EQ(FM, 1000 / 2.2f);
    EXPECT_FLOAT_EQ(FR, 200);
}

// A held depth: the main force settles at raw / 1.2, the tail wheel's at raw.
TEST_F(DynamicsWheelTest, SpringsDampersAndSmoothing) {
    YA = -0.1f;
    YB = -0.05f;
    YAd = YBd = 0;
    XAd[0] = 100;
    const double stiff = 1 + 0.075 * 10;
    const double main_raw = stiff * 0.3 * 5060 * 0.1;
    const double tail_raw = stiff * 500 * 0.05;
    for (int n = 0; n < 100; ++n) WheelForces();
    EXPECT_NEAR(FM, main_raw / 1.2, 0.05);
    EXPECT_NEAR(FR, tail_raw, 0.01);

    // The dampers: a sinking plane presses harder; the pitch rate acts at both ends, -2 at
    // the main contact and +5 at the tail.
    FM = FR = 0;
    YYd[0] = 2;
    RRd[0] = -0.1f;
    WheelForces();
    EXPECT_NEAR(FM, stiff * (0.3 * 5060 * 0.1 - 0.06 * 5060 * (-2 + 0.2)) / 2.2, 0.05);
    EXPECT_NEAR(FR, stiff * (500 * 0.05 - 100 * (-2 - 0.5)) / 2, 0.01);
    UPDN[0] = -1;  // inverted, the pitch terms turn over
    FM = FR = 0;
    WheelForces();
    EXPECT_NEAR(FM, stiff * (0.3 * 5060 * 0.1 - 0.06 * 5060 * (-2 - 0.2)) / 2.2, 0.05);
    EXPECT_NEAR(FR, stiff * (500 * 0.05 - 100 * (-2 + 0.5)) / 2, 0.01);

    // A frame shorter than the display's smooths once; a longer one as often as its time holds,
    // so that three 60 Hz frames and one of 50 ms leave the forces alike.
    UPDN[0] = 1;
    for (float frame : {0.002f, kDisplayFrame}) {
        dT = frame;
        FM = FR = 0;
        WheelForces();
        EXPECT_NEAR(FM, stiff * (0.3 * 5060 * 0.1 - 0.06 * 5060 * (-2 + 0.2)) / 2.2, 0.05);
    }
    // A 50 ms frame holds three of a 60 Hz display's: from nothing, the force comes as far as
    // three steps take it, (1 - 1 / 2.2^3) of the way for the main contact, (1 - 1 / 2^3) for
    // the tail wheel.
    dT = 0.05f;
    FM = FR = 0;
    WheelForces();
    const double mainRaw = stiff * (0.3 * 5060 * 0.1 - 0.06 * 5060 * (-2 + 0.2));
    const double tailRaw = stiff * (500 * 0.05 - 100 * (-2 - 0.5));
    EXPECT_NEAR(FM, (1 - std::pow(2.2, -3)) * mainRaw / 1.2, 0.05);
    EXPECT_NEAR(FR, (1 - std::pow(2.0, -3)) * tailRaw, 0.01);
    dT = kDisplayFrame;

    // A contact that pulls away gives no negative force.
    YYd[0] = -30;
    RRd[0] = 0;
    FM = FR = 0;
    WheelForces();
    EXPECT_EQ(FM, 0.0f);
    EXPECT_EQ(FR, 0.0f);
}

TEST_F(DynamicsWheelTest, Friction) {
    const struct {
        float xxd;
        uint8_t brake, scrape;
        float share;
    } cases[] = {{30, 0, 0, 0.02f},   {30, 1, 0, 0.32f},   {30, 1, 9, 0.82f},
                 {-30, 1, 0, -0.32f}, {-30, 1, 9, -0.82f}, {0, 1, 9, 0.0f}};
    for (const auto& c : cases) {
        Reset();
        FM = 2200;  // with no contact the new load is 1000
        XXd[0] = c.xxd;
        BRAKE = c.brake;
        SCRAPE = c.scrape;
        WheelForces();
        EXPECT_NEAR(FB, 1000 * c.share, 1e-3f) << c.xxd << " " << int(c.brake);
    }
    // A load of exactly 10 counts as none.
    Reset();
    FM = 22;
    XXd[0] = 30;
    WheelForces();
    ASSERT_EQ(FM, 10.0f);
    EXPECT_EQ(FB, 0.0f);
}

TEST_F(DynamicsWheelTest, MainWheelSpin) {
    dT = 0.02f;
    // Loaded: spins up at 200 ft/s^2, never faster than the ground speed.
    FM = 2200;
    XXd[0] = 5;
    RMd = 0;
    WheelForces();
    EXPECT_FLOAT_EQ(RMd, 4);
    EXPECT_FLOAT_EQ(RM, 0.08f);
    FM = 2200;
    WheelForces();
    EXPECT_FLOAT_EQ(RMd, 5);
    FM = 2200;
    XXd[0] = -3;  // rolling back: at once to the ground speed
    WheelForces();
    EXPECT_FLOAT_EQ(RMd, -3);

    // Unloaded: a backward spin stops at once; a free wheel slows by 50, braked by 100.
    FM = 0;
    WheelForces();
    EXPECT_EQ(RMd, 0.0f);
    RMd = 10;
    WheelForces();
    EXPECT_FLOAT_EQ(RMd, 9);
    BRAKE = 1;
    WheelForces();
    EXPECT_FLOAT_EQ(RMd, 7);
}

TEST_F(DynamicsWheelTest, TurboBudgetRefillsAtRestOnPhaseFive) {
    const struct {
        float fm;
        uint8_t phase;
        float xad;
        int32_t left;
    } cases[] = {{2200, 5, 0.5f, 0}, {2200, 4, 0.5f, 700}, {2200, 5, 1, 700}, {20, 5, 0.5f, 700}};
    for (const auto& c : cases) {
        dyntest::ResetFlightModel();
        CntTU = 700;
        FM = c.fm;
        Cont6 = c.phase;
        XAd[0] = c.xad;
        WheelForces();
        EXPECT_EQ(CntTU, c.left) << c.fm << " " << int(c.phase) << " " << c.xad;
    }
}

class DynamicsWindTest : public ::testing::Test {
protected:
    void SetUp() override {
        dyntest::ResetFlightModel();
        CntFR = 20;
    }
};

TEST_F(DynamicsWindTest, OnceASecondUnderEachSetting) {
    const struct {
        uint8_t wind, start;
        int32_t before, after;
    } cases[] = {
        {2, 1, 10, 40}, {2, 1, -25, -55},  {2, 1, 31, 31}, {2, 1, 0, 0},  {2, 11, 75, 60},
        {1, 1, 40, 30}, {1, 12, -45, -30}, {1, 1, 0, 0},   {0, 1, 25, 0}, {1, 1, 18, 18},
    };
    for (const auto& c : cases) {
        dyntest::ResetFlightModel();
        CntFR = 20;
        WIND = c.wind;
        START = c.start;
        WINDS = c.before;
        YWd = 3;
        Wind();
        EXPECT_EQ(WINDS, c.after) << int(c.wind) << " " << int(c.start) << " " << c.before;
        if (c.after == 0) {
            EXPECT_EQ(YWd, 3.0f);  // a calm keeps the last gust
        }
    }
    // Only the 21st frame of a second brings an update.
    for (int32_t frame : {0, 19, 21}) {
        WIND = 2;
        WINDS = 10;
        CntFR = frame;
        Wind();
        EXPECT_EQ(WINDS, 10);
    }
}

TEST_F(DynamicsWindTest, RandomStepsInTheirMissions) {
    SeedRnd(5);
    // Missions 24-26 with the low setting: a light wind grows by a knot a second plus the
    // random step, then only the random step moves it, within 30 knots.
    START = 25;
    WINDS = 5;
    for (int s = 0; s < 200; ++s) {
        const int32_t before = WINDS;
        Wind();
        if (std::abs(before) < 19) {
            EXPECT_GE(WINDS - before, 0);
            EXPECT_LE(WINDS - before, 2);
        } else {
            EXPECT_LE(std::abs(WINDS - before), 2);
        }
        EXPECT_LE(std::abs(WINDS), 30);
    }
    // Missions 6, 7 and 21 on: a step of -1, 0 or 1 that can raise a wind from calm.
    int raised = 0;
    for (uint8_t start : {6, 7, 21}) {
        for (int s = 0; s < 30; ++s) {
            START = start;
            WINDS = 0;
            Wind();
            EXPECT_LE(std::abs(WINDS), 1);
            raised += WINDS != 0;
        }
    }
    EXPECT_GT(raised, 20);
    // Elsewhere a calm draws nothing from the generator.
    START = 3;
    WINDS = 0;
    const int32_t seed = RndSeed();
    Wind();
    EXPECT_EQ(RndSeed(), seed);
}

TEST_F(DynamicsWindTest, GustFollowsTheSlopeUnderThePlayer) {
    SeedRnd(8);
    WINDS = 20;
    XWd = 10;
    for (int s = 0; s < 30; ++s) {
        Wind();
        const float jitter = YWd;
        EXPECT_TRUE(jitter == 0.0f || jitter == 0.125f || jitter == -0.125f) << jitter;
        XWd = 10;
    }
    RT[700] = 30;
    JL = 700;
    Wind();
    EXPECT_NEAR(YWd, 10 * std::tan(30 * M_PI / 180), 0.126);
}

TEST_F(DynamicsWindTest, HorizontalTermLags) {
    CntFR = 0;
    WINDS = 10;
    dT = 0.05f;
    Wind();
    EXPECT_NEAR(XWd, 0.1f * 16.8781f, 1e-4f);  // a tenth of the gap in a 50 ms step
    for (int n = 0; n < 500; ++n) Wind();
    EXPECT_NEAR(XWd, 16.8781f, 0.1f);
    const float rest = XWd;
    Wind();
    EXPECT_EQ(XWd, rest);  // within 0.1 ft/s it no longer moves
    WINDS = 0;
    for (int n = 0; n < 500; ++n) Wind();
    EXPECT_NEAR(XWd, 0, 0.1f);
}

// A plane at rest in a wind reads the wind as airspeed after a step.
TEST_F(DynamicsWindTest, AirspeedThroughMovingAir) {
    CntFR = 0;
    WINDS = 12;
    XWd = 1.68781f * 12;  // settled: the lag leaves it
    YWd = 0.125f;
    MPI[0] = JPI[0] = 0;
    Dynamics();
    EXPECT_NEAR(XAd[0], std::hypot(XWd, 0.125), 1e-4);
    EXPECT_NEAR(RA[0], std::atan2(0.125, XWd) * 180 / M_PI, 1e-4);
}

}  // namespace
