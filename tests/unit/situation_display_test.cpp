// Tests of the situation display's base offset, target zoom and eased scale, without a display.
#include "flight/panel/situation_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/state.h"

namespace {

// The dot scales as the program starts, before any flight (read before main).
const float kStartDotBox = GD_S;
const float kStartFeetScale = GD_K;

class SituationDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        XX[0] = 0;
        YY[0] = 0;
        GD = 0.3125f;
        Cont6 = 0;
    }

    // Frames of the easing towards target from the current zoom, the phase advancing as the
    // frame clock advances it; stops once the zoom is within reach of the target or at stop.
    static int EaseFrames(float target, float stop = -1) {
        int frames = 0;
        while (std::fabs(target - GD) > 0.000001f && frames < 2000) {
            EaseZoom(target);
            Cont6 = Cont6 < 6 ? Cont6 + 1 : 0;
            ++frames;
            if (stop > 0 && GD >= stop) break;
        }
        return frames;
    }
};

TEST_F(SituationDisplayTest, TheBaseIsTheNearestOfRunwayAtollOrCarrierAndFlipsAtTheZoneBorders) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        float x;
        int32_t offset;
    } cases[] = {
        {0, 0},
        {20000.9f, 20000},     // truncated toward zero
        {42240, 42240},        // the border itself still belongs to the home runway
        {42240.004f, -42239},  // just past it: behind the atoll or carrier
        {84480, 0},            // over the atoll or the carrier
        {100000.5f, 15520},    //
        {126720, 42240},       // the far border belongs to the atoll or carrier
        {126720.01f, -42239},  // just past it: the home runway through the wrap
        {150000.7f, -18959},   // -18,959.3 truncated toward zero
        {168959, -1},          //
        {1e30f, kMax},         // a runaway value saturates instead of overflowing
        {-1e30f, -kMax - 1},   //
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        XX[0] = c.x;
        EXPECT_EQ(BaseOffset(), c.offset) << c.x;
    }
}

TEST_F(SituationDisplayTest, TheTargetZoomIsStrictlyInsideTwoAndFourMilesAndBelowTheirHeights) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t offset;
        float y;
        float target;
    } cases[] = {
        {0, 0, 2},          {10559, -7919, 2},  // just inside both bounds of the close zone
        {-10559, -100, 2},                      //
        {10560, -100, 1},                       // two miles out
        {-10560, -100, 1},                      //
        {0, -7920, 1},                          // a mile and a half up
        {21119, -15839, 1},                     // just inside both bounds of the middle zone
        {-21119, 0, 1},                         //
        {21120, 0, 0.5f},                       // four miles out
        {-21120, 0, 0.5f},                      //
        {0, -15840, 0.5f},                      // three miles up, even over the base
        {42240, 0, 0.5f},                       //
        {kMin, 0, 0.5f},                        // the extreme offsets have no magnitude to overflow
        {kMax, 0, 0.5f},                        //
        {0, 500, 2},                            // below sea level counts as low
    };
    for (const auto& c : cases) {
        YY[0] = c.y;
        EXPECT_EQ(TargetZoom(c.offset), c.target) << c.offset << " ft out, y " << c.y;
    }
}

TEST_F(SituationDisplayTest, AfterAStartTheZoomCreepsOnTwoPhasesOfSevenUntilPastAHalf) {
    // From the start's 0.3125 towards 2: 25 steps of 0.0075, taken on phases 0 and 3 only.
    int steps = 0;
    int frames = 0;
    while (GD <= 0.499f) {
        const float before = GD;
        const uint8_t phase = Cont6;
        EaseZoom(2);
        if (GD != before) {
            ++steps;
            EXPECT_TRUE(phase == 0 || phase == 3) << "moved on phase " << int(phase);
            EXPECT_NEAR(GD - before, 0.0075f, 1e-6f);
        }
        Cont6 = Cont6 < 6 ? Cont6 + 1 : 0;
        ASSERT_LT(++frames, 200);
    }
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(frames, 85);  // from phase 0: the 25th step on the 85th frame
    // Past it, every frame steps.
    const float before = GD;
    Cont6 = 1;
    EaseZoom(2);
    EXPECT_GT(GD, before);
}

TEST_F(SituationDisplayTest, TheZoomEasesBetweenItsTargetsInTheFramesAPlayerSees) {
    const struct {
        float from, to, stop;
        int frames;
    } cases[] = {
        {0.5f, 2, -1, 243},     // all the way in
        {0.5f, 2, 1.99f, 201},  // until the fine charts take over
        {2, 1, -1, 176},        // out to the middle zone
        {1, 0.5f, -1, 110},     // out to the whole region
    };
    for (const auto& c : cases) {
        GD = c.from;
        Cont6 = 1;
        EXPECT_EQ(EaseFrames(c.to, c.stop), c.frames) << c.from << " to " << c.to;
        EXPECT_GE(GD, 0.3125f);
        EXPECT_LE(GD, 2.0f);
    }
}

TEST_F(SituationDisplayTest, TheDotScalesFollowTheZoomOnlyWhileItMoves) {
    GD = 1.5f;
    for (int frame = 0; frame < 40; ++frame) {
        EaseZoom(2);
        EXPECT_NEAR(GD_S * GD, 5, 1e-5) << frame;  // a dot stays 5 panel units across
        EXPECT_NEAR(GD_K / GD, 0.00834, 1e-9) << frame;
    }
    // Settled within a millionth: left as they are.
    GD = 2;
    GD_S = 123;
    GD_K = 456;
    EaseZoom(2.0000005f);
    EXPECT_EQ(GD, 2);
    EXPECT_EQ(GD_S, 123);
    EXPECT_EQ(GD_K, 456);
    // Before any flight start the zoom is 0: the scales are not worked out from it.
    GD = 0;
    Cont6 = 1;
    EaseZoom(2);
    EXPECT_EQ(GD, 0);
    EXPECT_EQ(GD_S, 123);
    EXPECT_EQ(GD_K, 456);
    // Its first step lands on the lowest zoom.
    Cont6 = 0;
    EaseZoom(2);
    EXPECT_EQ(GD, 0.3125f);
    EXPECT_EQ(GD_S, 16);
}

TEST_F(SituationDisplayTest, TheDotScalesStartReadyForTheStartZoom) {
    EXPECT_FLOAT_EQ(kStartDotBox, 16);
    EXPECT_FLOAT_EQ(kStartFeetScale, 0.00834f * 0.3125f);
}

}  // namespace
