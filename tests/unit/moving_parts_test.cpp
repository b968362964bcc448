// The player's moving parts in the world view, without a display: flap motion and motor,
// gear and tail-wheel swing, lost parts, the hook's angle and the cables' positions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/flaps.h"
#include "flight/view/main_gear.h"
#include "flight/view/opening.h"
#include "flight/view/tail_hook.h"
#include "flight/view/tail_wheel.h"
#include "game/arith.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "tests/support/flight_state.h"

namespace {

// Steps write the screen positions of the parts they place over this value, so a position still
// equal to kUnset after a step shows that the step did not place that part.
constexpr float kUnset = -12345;  // a screen position no step would write
// These limits let the drift cases check that the lost parts' offsets clamp at the ends of int32_t
// rather than wrap.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Each test starts from a reset flight over open sea at half zoom, facing right with the gear
// selected and fully down, flaps closed, hook stowed and both motor channels cued; TearDown resets
// audio and settings so nothing carries into the next test.
class MovingPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        // The zoom and facing are set after the reset, so each test relies on the values written
        // here whatever the reset left.
        HalfZoom();
        dT = 0.016f;
        FaceRight();
        XXd[0] = 0;
        RF[0] = 0;
        // No part lost and nothing selected but the gear, so each case turns on only the flags it
        // tests.
        FLAPS = NOFLAP = NOGEAR = ContD = TAILH = CABLE = 0;
        GEARS = 1;
        Xflp = Yflp = Xman = Yman = 0;
        // -93 is the gear's fully down angle and -RBmax the tail wheel's fully down angle; 5 is
        // the hook's stowed angle, as the hook cases use them.
        RG = -93;
        RB = -RBmax;
        YA = YB = RM = FC = 0;
        RH = 5;
        // Every position a step can write starts as the sentinel, so each test sees only what its
        // own calls wrote.
        XF = YF = XM = YM = XR = YR = XH = YH = kUnset;
        RFd = RGd = 0;
        // Motor channels holding a silent loop, paused at its start as start-up leaves them.
        loop_.loop = true;
        loop_.frames = 64;
        loop_.samples.assign(64, 0.0f);
        // The flap tests read ChanNine and the gear tests read ChanEight to tell whether that
        // part's motor runs.
        ChanEight = CueSound(&loop_);
        ChanNine = CueSound(&loop_);
    }
    // SettingsDefaults also restores values a test changes, such as PB0 and PW0, before the next
    // test.
    void TearDown() override {
        ResetAudioForTest();
        ChanEight = ChanNine = nullptr;
        SettingsDefaults();
    }

    // The worked examples' zoom: GG = 0.5 with the standard design.
    static void HalfZoom() {
        GG = 0.5f;
        GG_4 = 2;
        GG_6 = 3;
        GG_32 = 16;
        GG_85 = 42.5f;
        GG_175 = 8.75f;
        // GG_flap follows the span PW0: 0.5 at PW0 100 and 0.6 at 120, which is why a test
        // changing PW0 calls HalfZoom again.
        GG_flap = GG * PW0 / 100.0f;
        Xtail = -121.8f;
        // 0.5 * -121.8 / 2.05 * 1.04 gives about -30.896 px; the raised tail wheel sits at twice
        // that, -61.791 px, in the tail wheel cases.
        GG_rear = static_cast<float>(GG * Xtail / 2.05 * 1.04);
    }
    // The plane is placed at (640, 300) with heading rr in degrees and its cosine and sine cached;
    // updn is 1 upright and -1 inverted, and facing left is heading 180 with updn -1.
    static void Face(float rr, int updn) {
        XO[0] = 640;
        YO[0] = 300;
        RR[0] = rr;
        Cos_RR[0] = static_cast<float>(std::cos(rr * kDegToRad));
        Sin_RR[0] = static_cast<float>(std::sin(rr * kDegToRad));
        UPDN[0] = updn;
    }
    static void FaceRight() { Face(0, 1); }
    static void FaceLeft() { Face(180, -1); }

    // One pass of the three steps, with the pass's rates zeroed as the world view's opening does.
    static void Pass() {
        WorldViewOpening();
        Flaps();
        MainLandingGear();
        TailHook();
    }

    // A member, so the pointer handed to CueSound stays valid for the whole test.
    Sound loop_;
};

// --- Flaps -------------------------------------------------------------------------------

TEST_F(MovingPartsTest, TheFlapMovesAtItsRateAndTheMotorRunsOnlyAboveATenthOfADegree) {
    struct Case {
        const char* what;
        int flaps;
        float rf;
        int noflap, contd;
        // Far from the setting the rate is 4 deg/s; close in it is 15 times the gap, e.g. 15 *
        // 0.005 = 0.075, under the 0.1 at which the motor starts.
        float rfd;  // this frame's rate
        int flapsAfter;
        bool motor;
    } cases[] = {
        {"opening from 0", 10, 0, 0, 0, 4, 10, true},
        {"closing from 10", 0, 10, 0, 0, -4, 0, true},
        {"within a thousandth: at rest", 10, 9.9995f, 0, 0, 0, 10, false},
        {"closing in below a tenth per second", 10, 9.995f, 0, 0, 15 * (10 - 9.995f), 10, false},
        {"closing in above it", 10, 9.9f, 0, 0, 15 * (10 - 9.9f), 10, true},
        {"lost, timer 32: still working", 20, 10, 1, 32, 4, 20, true},
        {"lost, timer 33: taken out", 20, 10, 1, 33, 0, 0, false},
        {"another part lost, timer 40", 20, 10, 0, 40, 4, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FLAPS = static_cast<uint8_t>(c.flaps);
        RF[0] = c.rf;
        NOFLAP = static_cast<uint8_t>(c.noflap);
        ContD = static_cast<uint8_t>(c.contd);
        // Zeroed before each call as the world view's opening does, so RFd holds only this call's
        // rate.
        RFd = 0;
        Flaps();
        EXPECT_NEAR(RFd, c.rfd, 1e-4);
        // A flap taken out has its angle reset to 0; otherwise the angle moves by rate times dT,
        // e.g. opening from 0 gives 4 * 0.016 = 0.064.
        const float rfAfter = c.flapsAfter == 0 && c.noflap != 0 ? 0 : c.rf + c.rfd * dT;
        EXPECT_NEAR(RF[0], rfAfter, 1e-5);
        EXPECT_EQ(FLAPS, c.flapsAfter);
        EXPECT_EQ(ChannelPlaying(ChanNine), c.motor);
    }
}

TEST_F(MovingPartsTest, TheFlapIsDrawnOnceOverAQuarterDegreeAndSettlesWithoutOvershoot) {
    // At 4 deg/s one frame of 0.05 s moves 0.2 degrees.
    dT = 0.05f;  // the longest frame
    FLAPS = 30;
    Flaps();  // 0.2 degrees: not yet drawn
    EXPECT_FLOAT_EQ(RF[0], 0.2f);
    EXPECT_EQ(XF, kUnset);
    Flaps();
    EXPECT_NE(XF, kUnset);
    float time = 0.1f;
    // At dT 0.05 each close-in frame leaves a quarter of the gap, since 1 - 15 * 0.05 = 0.25; from
    // 4/15 degree five frames, 0.25 s, bring it under 0.001, never past the setting.
    while (std::fabs(FLAPS - RF[0]) > 0.001f && time < 20) {
        RFd = 0;
        Flaps();
        ASSERT_LE(RF[0], 30.0f);
        time += dT;
    }
    // 4 deg/s for most of the way, then a 1/15 s time constant for the last quarter degree.
    EXPECT_NEAR(time, (30 - 4 / 15.0f) / 4 + 0.25f, 0.06f);
    RFd = 0;
    Flaps();
    EXPECT_EQ(RFd, 0);
    EXPECT_FALSE(ChannelPlaying(ChanNine));
    // Paused frames move it all the same: the step does not look at PAUSE.
    PAUSE = 1;
    FLAPS = 20;
    RFd = 0;
    Flaps();
    EXPECT_LT(RF[0], 30.0f);
    EXPECT_TRUE(ChannelPlaying(ChanNine));
}

TEST_F(MovingPartsTest, TheFlapHingeHangsUnderTheWingOnTheUnderside) {
    struct Case {
        const char* what;
        int wings;
        float rr;
        int updn;
        // dy is 8.75 (GG_175) times -sin of RR - 60 * UPDN: 7.5777 = 8.75 * sin 60 level, and the
        // climbing case uses -37 - 60 = -97; monoplanes sit a further 4.375 px aft, mirrored
        // facing left.
        float dx, dy;  // hinge from the plane's screen position, px at GG 0.5
    } cases[] = {
        {"monoplane facing right", 1, 0, 1, -4.375f, 7.5777f},
        {"monoplane facing left", 1, 180, -1, 4.375f, 7.5777f},
        {"biplane facing right", 2, 0, 1, 0, 7.5777f},
        {"biplane climbing", 2, -37, 1, 0, static_cast<float>(-8.75 * std::sin(-97 * kDegToRad))},
    };
    FLAPS = 20;
    RF[0] = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WINGS = static_cast<uint8_t>(c.wings);
        Face(c.rr, c.updn);
        Flaps();
        EXPECT_NEAR(XF - XO[0], c.dx, 1e-3);
        EXPECT_NEAR(YF - YO[0], c.dy, 1e-3);
        EXPECT_FLOAT_EQ(RRmod, c.rr - 60.0f * c.updn);
    }
}

// The lost flap and the lost main wheel drift by the same rule: against the plane's motion
// across, up then down by -2 + ContD / 8 per frame, truncated toward zero, and saturating.
struct Drift {
    int32_t x, y;
    int contd;
    float xxd;
    int32_t xAfter, yAfter;
};
const Drift kDrifts[] = {
    {0, 0, 1, 50, -1, -1},  // -1.875 truncates to -1
    {0, 0, 0, -50, 1, -2},  // the start of missions 3 and 4: up by exactly 2
    {0, -5, 12, 0, 0, -5},  // -5.5 -> -5; no horizontal motion
    {0, -5, 20, 0, 0, -4},  // -4.5 -> -4
    {0, 3, 20, 0, 0, 3},    // 3.5 -> 3
    {0, 10, 1, 0, 0, 8},    // 8.125 -> 8
    {0, 10, 24, 0, 0, 11},
    {0, 10, 16, 0, 0, 10},  // hangs
    {0, 0, 255, 0, 0, 29},  // -2 + 255 / 8 = 29.875
    {kMin, kMax - 10, 255, 50, kMin, kMax},
    {kMax, kMin, 0, -50, kMax, kMin},
};

TEST_F(MovingPartsTest, ALostFlapDriftsAwayAndItsOffsetsSaturate) {
    // The flap is lost for every case; each case is a single Flaps call from its own offsets.
    NOFLAP = 1;
    for (const Drift& d : kDrifts) {
        SCOPED_TRACE(::testing::Message() << d.x << ", " << d.y << " timer " << d.contd);
        Xflp = d.x;
        Yflp = d.y;
        ContD = static_cast<uint8_t>(d.contd);
        XXd[0] = d.xxd;
        Flaps();
        EXPECT_EQ(Xflp, d.xAfter);
        EXPECT_EQ(Yflp, d.yAfter);
    }
    // Drawn while lost even at rest, from the hinge.
    EXPECT_NE(XF, kUnset);
}

// --- Main landing gear ---------------------------------------------------------------

TEST_F(MovingPartsTest, TheGearSwingsTowardsTheGearReallyAvailable) {
    struct Case {
        const char* what;
        int gears, nogear;
        float rg, rgd;
        // RGd positive lowers the gear, since RG falls by RGd * dT: 15 deg/s each way in normal
        // use, 120 deg/s swinging up when lost.
        bool shown, motor;
    } cases[] = {
        {"stowed", 0, 0, -0.25f, 0, false, false},
        {"retracting, just short of stowed", 0, 0, -0.26f, -15, true, true},
        {"extending from up", 1, 0, 0, 15, true, true},
        {"extending, nearly down", 1, 0, -92.99f, 15, true, true},
        {"down", 1, 0, -93, 0, true, false},
        {"down past the stop", 1, 0, -93.5f, 0, true, false},
        {"lost, swinging up", 0, 1, -93, -120, true, true},
        {"lost, at rest", 0, 1, 0, 0, true, false},
        // A gear lost while still selected swings up as lost and then stops.
        {"lost though selected, swinging up", 1, 1, -93, -120, true, true},
        {"lost though selected, at rest", 1, 1, 0.5f, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GEARS = static_cast<uint8_t>(c.gears);
        NOGEAR = static_cast<uint8_t>(c.nogear);
        RG = c.rg;
        // RB is set to a value the tail wheel step would change, so a changed RB shows that the
        // tail wheel step ran.
        RB = -5;
        XM = XR = kUnset;
        RGd = 0;
        MainLandingGear();
        EXPECT_FLOAT_EQ(RGd, c.rgd);
        EXPECT_FLOAT_EQ(RG, c.rg - c.rgd * dT);
        EXPECT_EQ(XM != kUnset, c.shown);
        EXPECT_EQ(XR != kUnset, c.shown);  // the tail wheel shares the gate
        EXPECT_EQ(RB != -5, c.shown);
        EXPECT_EQ(ChannelPlaying(ChanEight), c.motor);
    }
}

TEST_F(MovingPartsTest, SwingsEndWhereTheyShouldAndALostGearComesToRest) {
    struct Case {
        const char* what;
        int gears, nogear;
        // Rest bounds allow one frame's overshoot past the stop: 15 * 0.05 = 0.75 at -93, and 120
        // * 0.05 = 6 when a lost gear reaches 0.
        float from, dt, seconds, restLo, restHi;  // rest within [restLo, restHi]
    } cases[] = {
        {"extending", 1, 0, 0, 0.016f, 93 / 15.0f, -93.75f, -93},
        {"extending, longest frames", 1, 0, 0, 0.05f, 93 / 15.0f, -93.75f, -93},
        {"retracting", 0, 0, -93, 0.016f, 92.75f / 15, -0.25f, 0.499f},
        {"lost", 0, 1, -93, 0.016f, 93 / 120.0f, 0, 5.999f},
        {"lost though selected", 1, 1, -93, 0.05f, 93 / 120.0f, 0, 5.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GEARS = static_cast<uint8_t>(c.gears);
        NOGEAR = static_cast<uint8_t>(c.nogear);
        RG = c.from;
        dT = c.dt;
        float time = 0;
        // Nonzero so the loop makes its first pass.
        RGd = 1;
        while (RGd != 0 && time < 60) {
            RGd = 0;
            MainLandingGear();
            // Only frames that moved the gear count, so the final frame that found it at rest adds
            // no time.
            if (RGd != 0) time += dT;
        }
        EXPECT_NEAR(time, c.seconds, c.dt + 1e-3);
        EXPECT_GE(RG, c.restLo);
        EXPECT_LE(RG, c.restHi);
        EXPECT_FALSE(ChannelPlaying(ChanEight));
        const float rest = RG;
        // A hundred more passes check that a resting gear never creeps.
        for (int i = 0; i < 100; ++i) {
            RGd = 0;
            MainLandingGear();
        }
        EXPECT_EQ(RG, rest);
        // The gear stays drawn when selected or lost; a normal stowed gear is hidden.
        EXPECT_EQ(GearShown(), c.nogear != 0 || c.gears != 0);
    }
}

TEST_F(MovingPartsTest, TheHubHangsOnTheLegFromAPivotAheadOfTheCentre) {
    struct Case {
        const char* what;
        bool left;
        int gears, nogear;
        float rg, ya;
        float dx, dy;  // hub from (640, 300) with the wheel neither pressed in nor free
    } cases[] = {
        {"down, facing right", false, 1, 0, -93, 0, 19.3243f, 18.8533f},
        {"lost at rest, facing right", false, 0, 1, 0, 0, -3.0014f, 2.3331f},
        {"pressed in 3 ft", false, 1, 0, -93, -3, 19.3243f, 18.8533f},
        {"free of the ground", false, 1, 0, -93, 0.127f, 19.3243f, 18.8533f},
        {"down, facing left", true, 1, 0, -93, 0, -14.6646f, 19.0975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Facing left does not simply negate the right-facing offset (19.3243 against -14.6646),
        // so both facings are checked.
        if (c.left) {
            FaceLeft();
        } else {
            FaceRight();
        }
        GEARS = static_cast<uint8_t>(c.gears);
        NOGEAR = static_cast<uint8_t>(c.nogear);
        RG = c.rg;
        YA = c.ya;
        MainLandingGear();
        EXPECT_NEAR(XM - 640, c.dx, 2e-3);
        // The depth is a length in the world: 4 GG pixels a foot, 2 at this zoom.
        EXPECT_NEAR(YM - 300, c.dy + 2 * c.ya, 2e-3);
    }
}

TEST_F(MovingPartsTest, ALostWheelDriftsByTheSameRuleAndItsLegStaysUp) {
    NOGEAR = 1;
    GEARS = 0;
    // The leg starts at rest at 0, so the final check shows that drifting never swings it.
    RG = 0;
    for (const Drift& d : kDrifts) {
        SCOPED_TRACE(::testing::Message() << d.x << ", " << d.y << " timer " << d.contd);
        Xman = d.x;
        Yman = d.y;
        ContD = static_cast<uint8_t>(d.contd);
        XXd[0] = d.xxd;
        MainLandingGear();
        EXPECT_EQ(Xman, d.xAfter);
        EXPECT_EQ(Yman, d.yAfter);
    }
    EXPECT_EQ(RG, 0);
}

TEST_F(MovingPartsTest, TheWheelTurnStaysExactHoweverFarItRolled) {
    struct Case {
        float rm;
        int updn;
        double turn;
    } cases[] = {
        {0, 1, 0}, {22.5f, 1, 0}, {10, 1, 160}, {10, -1, -160}, {1e7f, 1, 160}, {3e38f, 1, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rm);
        RM = c.rm;
        UPDN[0] = c.updn;
        const double t = WheelSpin();
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_LT(std::fabs(t), 360.0);
        // At 3e38 only finiteness and the bound are checked.
        if (c.turn < 360) {  // 999: too far to say, only bounded
            EXPECT_NEAR(t, c.turn, 1e-6);
        }
    }
}

// --- Tail wheel ------------------------------------------------------------------------

TEST_F(MovingPartsTest, TheTailWheelSwingsAtThreeDegreesAndStopsExactlyAtItsEnds) {
    struct Case {
        const char* what;
        int gears, nogear;
        float from, after;
    } cases[] = {
        {"lowering", 1, 0, 0, -0.048f},
        {"lowering onto the stop", 1, 0, -RBmax + 0.01f, -RBmax},
        {"raising", 0, 0, -RBmax, -RBmax + 0.048f},
        {"raising onto the stop", 0, 0, -0.01f, 0},
        {"gear lost", 0, 1, -5, -4.952f},
        {"gear lost though selected", 1, 1, -5, -4.952f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GEARS = static_cast<uint8_t>(c.gears);
        NOGEAR = static_cast<uint8_t>(c.nogear);
        RB = c.from;
        TailWheel();
        EXPECT_NEAR(RB, c.after, 1e-5);
    }
    // Down from up in RBmax / 3 seconds, then held exactly.
    GEARS = 1;
    NOGEAR = 0;
    RB = 0;
    int frames = 0;
    while (RB > -RBmax && frames < 10000) {
        TailWheel();
        ++frames;
    }
    // The count is RBmax / 3 seconds in frames, rounded up by the last short step.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(RBmax / 3 / dT)));
    for (int i = 0; i < 50; ++i) TailWheel();
    EXPECT_EQ(RB, -RBmax);
}

TEST_F(MovingPartsTest, AShortBodyLeavesTheTailWheelPartWayUpWhenTheGearStows) {
    struct Case {
        int pb0;
        float rest, tolerance;
    } cases[] = {{70, -4.27f, 0.03f}, {90, -0.6f, 0.05f}, {95, 0, 0}, {140, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pb0);
        PB0 = static_cast<uint8_t>(c.pb0);
        // GainAdjust recomputes the scales from the new PB0; HalfZoom then restores the worked
        // zoom values.
        GainAdjust();
        HalfZoom();
        GEARS = 0;
        RG = -93;
        RB = -RBmax;
        // Retracts until the main gear hides; the tail wheel moves only while it is shown, so it
        // stops wherever it had reached.
        for (int i = 0; i < 1000 && GearShown(); ++i) MainLandingGear();
        EXPECT_NEAR(RB, c.rest, c.tolerance);
        const float rest = RB;
        for (int i = 0; i < 50; ++i) MainLandingGear();  // stowed: the tail wheel waits
        EXPECT_EQ(RB, rest);
        GEARS = 1;
        MainLandingGear();
        // Selected down again, the tail wheel resumes from its rest at 0.048 a frame, held at
        // -RBmax.
        EXPECT_NEAR(RB, std::max(-RBmax, rest - 0.048f), 1e-5);
    }
}

TEST_F(MovingPartsTest, TheTailWheelHangsTwiceTheRearArmBehindOnTheUnderside) {
    struct Case {
        const char* what;
        float rr;
        int updn;
        bool down;
        float yb;
        float dx, dy;  // wheel centre from (640, 300) with the wheel neither pressed in nor free
    } cases[] = {
        {"down, upright", 0, 1, true, 0, -60.3875f, 9.2069f},
        {"up, upright", 0, 1, false, 0.127f, -61.7912f, 0},
        {"pressed in", 0, 1, true, -2, -60.3875f, 9.2069f},
        {"down, inverted", 0, -1, true, 0, -60.3875f, -9.2069f},
        {"down, facing left", 180, -1, true, 0, 60.3875f, 9.2069f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Face(c.rr, c.updn);
        GEARS = c.down ? 1 : 0;
        RB = c.down ? -RBmax : 0;
        YB = c.yb;
        TailWheel();
        EXPECT_NEAR(XR - 640, c.dx, 2e-3);
        // YB is a length in the world, GG_4 = 2 px a foot at this zoom; inverted flips dy and
        // facing left flips dx.
        EXPECT_NEAR(YR - 300, c.dy + GG_4 * c.yb, 2e-3);
    }
}

// --- Tail hook and cables --------------------------------------------------------------

TEST_F(MovingPartsTest, TheHookMovesBetweenItsLimitsOnlyWhileDownOrOnItsWayUp) {
    struct Case {
        const char* what;
        int tailh, gears;
        float rh;
        // The step runs only below the 4.5-degree gate or while selected down; when it runs it
        // writes XH and the cable positions.
        bool runs;
        float after;
    } cases[] = {
        {"stowed", 0, 1, 5, false, 5},
        {"stowed at the gate", 0, 1, 4.5f, false, 4.5f},
        {"just under the gate", 0, 1, 4.49f, true, 5},
        {"pushed up by the deck, stowed", 0, 0, 7, false, 7},
        {"selected down from above 5", 1, 0, 7, true, 5},
        {"lowering", 1, 0, 5, true, 5 - 0.64f},
        {"gear up: stops at -10", 1, 0, -9.9f, true, -10},
        {"gear down: stops at -60", 1, 1, -59.9f, true, -60},
        {"gear raised with the hook low", 1, 0, -60, true, -10},
        {"gear raised while rising", 0, 0, -60, true, -10},
        {"rising", 0, 1, -30, true, -30 + 0.64f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TAILH = static_cast<uint8_t>(c.tailh);
        GEARS = static_cast<uint8_t>(c.gears);
        RH = c.rh;
        XH = XC[1] = kUnset;
        TailHook();
        EXPECT_NEAR(RH, c.after, 1e-5);
        EXPECT_EQ(XH != kUnset, c.runs);
        EXPECT_EQ(XC[1] != kUnset, c.runs);
    }
    // Lowered from stowed in 0.375 s with the gear up and 1.625 s with it down.
    for (int gears : {0, 1}) {
        TAILH = 1;
        GEARS = static_cast<uint8_t>(gears);
        RH = 5;
        // At 40 deg/s, 5 to -10 takes 15 / 40 = 0.375 s and 5 to -60 takes 65 / 40 = 1.625 s.
        const float low = gears != 0 ? -60 : -10;
        float time = 0;
        while (RH > low && time < 10) {
            TailHook();
            time += dT;
        }
        EXPECT_NEAR(time, gears != 0 ? 1.625f : 0.375f, dT);
    }
    // Raised, the step runs up to the frame that brings it to 4.5 or more, then rests.
    TAILH = 0;
    int frames = 0;
    // Starting before one below RH forces the first pass; the loop ends on the first pass that
    // leaves RH unchanged.
    for (float before = RH - 1; RH != before && frames < 1000; ++frames) {
        before = RH;
        TailHook();
    }
    --frames;  // the last pass found the gate closed
    EXPECT_GE(RH, 4.5f);
    EXPECT_LE(RH, 5.0f);
    EXPECT_NEAR(frames * dT, 65 / 40.0f, dT);
}

TEST_F(MovingPartsTest, TheHookTipHangsBehindTheTailAndMirrorsFacingLeft) {
    struct Case {
        const char* what;
        int tailh, gears;
        float rh;  // as it stands after the step
        float dx, dy;
    } cases[] = {
        {"stowing, 5 degrees", 0, 1, 5, -52.199f, 4.108f},
        {"down, gear up", 1, 0, -10, -50.252f, 10.681f},
        {"down, gear down", 1, 1, -60, -33.500f, 25.244f},
    };
    for (bool left : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (left ? ", facing left" : ""));
            if (left) {
                FaceLeft();
            } else {
                FaceRight();
            }
            TAILH = static_cast<uint8_t>(c.tailh);
            GEARS = static_cast<uint8_t>(c.gears);
            // A raised hook starts at 4.49 so the step runs and clamps it to 5; a lowered one
            // starts at its limit and stays there.
            RH = c.tailh != 0 ? c.rh : 4.49f;
            TailHook();
            ASSERT_FLOAT_EQ(RH, c.rh);
            // Facing left mirrors only the horizontal offset.
            EXPECT_NEAR(XH - 640, left ? -c.dx : c.dx, 2e-3);
            EXPECT_NEAR(YH - 300, c.dy, 2e-3);
        }
    }
}

TEST_F(MovingPartsTest, TheCablesLie100FtApartAndAnyCableNumberIsSafe) {
    TAILH = 1;
    // With this offset the cables land at 104, 304, 504 and 704: 200 px apart, 100 ft at 2 px a
    // foot, with XC[0] left at 0.
    XOS = 84552 - 52;
    TailHook();
    EXPECT_FLOAT_EQ(XC[0], 0);
    EXPECT_FLOAT_EQ(XC[1], 104);
    EXPECT_FLOAT_EQ(XC[2], 304);
    EXPECT_FLOAT_EQ(XC[3], 504);
    EXPECT_FLOAT_EQ(XC[4], 704);
    // A held cable is drawn from XC: a number outside 1-4 is never looked up.
    FC = -2000;
    // Cable numbers 5 and 255 are passed as well; XC[4] still reading 704 afterwards shows the
    // step left it as it was.
    for (int cable : {1, 4, 5, 255}) {
        CABLE = static_cast<uint8_t>(cable);
        TailHook();
    }
    EXPECT_FLOAT_EQ(XC[4], 704);
}

// --- The frame's order ------------------------------------------------------------------

TEST_F(MovingPartsTest, TheStepsShareTheScratchAngleAndTheHookDrawsAtTheGearsScale) {
    // PW0 is set before HalfZoom because GG_flap is derived from it, giving a flap scale of 0.6.
    PW0 = 120;
    HalfZoom();
    TAILH = 1;
    RH = -10;
    GEARS = 0;
    RG = 0;
    // With RH -10 and upright, the angle is 0 + (-10 - 14) * 1 = -24.
    Pass();  // gear stowed: the hook inherits the flap's scale
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 0.6f);
    EXPECT_FLOAT_EQ(RRmod, RR[0] + (RH - 14) * UPDN[0]);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.875f);
    GEARS = 1;
    // With the gear shown, the hook draws at the gear's scale of 0.5 in both axes.
    Pass();
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 0.5f);
    EXPECT_FLOAT_EQ(sy, 0.5f);
}

}  // namespace
