// Tests of the frame clock: time step clamp, wrap, FPS, the menu at frame 33, phases.
#include "flight/frame_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "flight/state_flags.h"
#include "game/frame_count.h"
#include "platform/clock.h"

namespace {

class FrameClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTestClock(100000);
        Tlast = Tmsec = Tfps = 100000;
        CntFR = 0;
        FPS.clear();
        Count = 0;
        Cont6 = Cont15 = 0;
        TT = 0;
        MENUS = PAUSE = 0;
    }
    void TearDown() override {
        ReleaseTestClock();
        MENUS = PAUSE = 0;
        Count = 0;
    }
    // One frame taking ms milliseconds.
    static void Frame(int32_t ms) {
        AdvanceTestClock(ms);
        FrameClock();
    }
};

TEST_F(FrameClockTest, StepIsClampedTo2To50Ms) {
    const struct {
        int32_t ms;
        float dt;
    } rows[] = {{200, 0.05f}, {50, 0.05f}, {51, 0.05f}, {16, 0.016f},
                {2, 0.002f},  {1, 0.002f}, {0, 0.002f}, {-30, 0.002f}};
    for (const auto& r : rows) {
        Frame(r.ms);
        EXPECT_FLOAT_EQ(dT, r.dt) << r.ms;
    }
    EXPECT_FLOAT_EQ(TT, 0.05f + 0.05f + 0.05f + 0.016f + 4 * 0.002f);
}

TEST_F(FrameClockTest, ClockThatWraps) {
    SetTestClock(std::numeric_limits<int32_t>::max() - 5);
    FrameClock();
    SetTestClock(std::numeric_limits<int32_t>::min() + 10);  // 16 ms later
    FrameClock();
    EXPECT_FLOAT_EQ(dT, 0.016f);
    // A mission start sets Tmsec to the clock: the next step is measured from there.
    Tmsec = MilliSecs();
    Frame(20);
    EXPECT_FLOAT_EQ(dT, 0.02f);
}

TEST_F(FrameClockTest, PhasesCycleSevenAndSixteen) {
    Cont6 = 5;
    Cont15 = 14;
    const int want6[] = {6, 0, 1, 2, 3, 4, 5, 6, 0};
    const int want15[] = {15, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int k = 0; k < 9; ++k) {
        Frame(16);
        EXPECT_EQ(Cont6, want6[k]) << k;
        EXPECT_EQ(Cont15, want15[k]) << k;
    }
}

TEST_F(FrameClockTest, MenuOpensOnFrame33Only) {
    for (int k = 1; k <= 32; ++k) Frame(16);
    EXPECT_EQ(Count, 32);
    EXPECT_EQ(MENUS, 0);
    EXPECT_EQ(PAUSE, 0);
    Frame(16);
    EXPECT_EQ(Count, 33);
    EXPECT_EQ(MENUS, 1);
    EXPECT_EQ(PAUSE, 1);
    MENUS = PAUSE = 0;
    Frame(16);
    EXPECT_EQ(MENUS, 0);
    // Coming back from a flight keeps Count going: 33 is never met again.
    Count = 100;
    Frame(16);
    EXPECT_EQ(MENUS, 0);
    // The counter wraps rather than overflowing.
    Count = std::numeric_limits<int32_t>::max();
    Frame(16);
    EXPECT_EQ(Count, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(MENUS, 0);
}

TEST_F(FrameClockTest, FramesPerSecondFigure) {
    // The first frame after start-up renews at once and shows 0.
    Tfps = 0;
    Tmsec = 0;
    SetTestClock(5000);
    FrameClock();
    EXPECT_EQ(FPS, "0");
    EXPECT_EQ(CntFR, 0);
    // 59 counted frames show as 60; 58 stay 58; 60 stay 60.
    for (int counted : {59, 58, 60}) {
        const std::string before = FPS;
        for (int k = 0; k < counted; ++k) Frame(16);
        EXPECT_EQ(FPS, before);  // not renewed within the second
        AdvanceTestClock(1000);
        FrameClock();
        EXPECT_EQ(FPS, std::to_string(counted == 59 ? 60 : counted)) << counted;
        EXPECT_EQ(CntFR, 0);
    }
}

}  // namespace
