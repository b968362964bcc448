// Tests of world generation and the sea fog.
#include "flight/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/sea_fog.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/random.h"

namespace {

double ATanD(double x) {
    return std::atan(x) * 57.29577951308232;
}

struct Terrain {
    std::vector<float> yt, rt;
    std::vector<uint8_t> ct, cb;
};

Terrain Snapshot() {
    Terrain t;
    t.yt.assign(YT, YT + kTerrainCells);
    t.rt.assign(RT, RT + kTerrainCells);
    t.ct.assign(CT, CT + kTerrainCells);
    t.cb.assign(&CB[0][0], &CB[0][0] + 3 * kTerrainCells);
    return t;
}

bool Same(const Terrain& a, const Terrain& b) {
    return a.yt == b.yt && a.rt == b.rt && a.ct == b.ct && a.cb == b.cb;
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsDefaults();
        CreateGameArrays();
        CreateMoreGameArrays();
    }
    void TearDown() override { SettingsDefaults(); }

    static void Map(int peak) {
        PEAK = static_cast<uint8_t>(peak);
        TerrainMap();
    }
};

// The highest cells, the last world cell and the shores, with the low and the high peaks.
TEST_F(WorldTest, TerrainWorkedHeights) {
    struct Row {
        int peak, cell;
        float yt, tol;
    };
    const Row rows[] = {
        {1, 2639, -4047.3f, 0.05f},   {1, 18579, -3882.8f, 0.05f},  {1, 21119, 2.7f, 0.05f},
        {3, 2639, -12093.4f, 0.05f},  {3, 18579, -11790.3f, 0.05f}, {3, 21119, 2.6f, 0.05f},
        {1, 5309, 218.6f, 0.05f},     {3, 5309, 672.1f, 0.05f},     {1, 15800, 200.007f, 0.001f},
        {3, 15800, 197.457f, 0.001f},
    };
    for (const Row& r : rows) {
        Map(r.peak);
        EXPECT_NEAR(YT[r.cell], r.yt, r.tol) << "PEAK " << r.peak << " cell " << r.cell;
    }
    Map(1);
    EXPECT_NEAR(RT[15800], 0.0126f, 0.0001f);
    Map(3);
    EXPECT_NEAR(RT[15800], -4.544f, 0.001f);
    // The highest ground really is the peak cell, and slopes stay in their bands.
    float lowest = 0, minSlope = 0, maxSlope = 0;
    for (int c = 0; c < kWorldCells; ++c) {
        lowest = std::min(lowest, YT[c]);
        minSlope = std::min(minSlope, RT[c]);
        maxSlope = std::max(maxSlope, RT[c]);
    }
    EXPECT_EQ(lowest, YT[2639]);
    EXPECT_GT(minSlope, -18.6f);
    EXPECT_LT(maxSlope, 19.7f);
}

TEST_F(WorldTest, TerrainRunwaySandAndFirstGrass) {
    Map(1);
    for (int c = 0; c <= 329; ++c) {
        ASSERT_EQ(YT[c], 0.0f) << c;
        ASSERT_EQ(RT[c], 0.0f) << c;
        ASSERT_EQ(CB[c][0], 80);
        ASSERT_EQ(CB[c][1], 80);
        ASSERT_EQ(CB[c][2], 20);
        const bool left = c >= 4 && c <= 12 && c % 2 == 0;
        const bool right = c >= 318 && c <= 326 && c % 2 == 0;
        ASSERT_EQ(CT[c], left ? 1 : right ? 2 : 0) << c;
    }
    // Cell 330's phase is 17,820 degrees, a half turn: only the constant term is left.
    EXPECT_FLOAT_EQ(YT[330], -0.125f);
    EXPECT_NEAR(RT[330], -0.2238f, 0.0001f);
    EXPECT_EQ(CT[330], 3);
    // First grass: 60 + 6 Sin 2 truncates to 60.
    EXPECT_EQ(CT[495], 4);
    EXPECT_EQ(CB[495][0], 20);
    EXPECT_EQ(CB[495][1], 60);
    EXPECT_EQ(CB[495][2], 20);
}

// Cell 1,000 on the first mountain's rise, against an independent double-precision run of
// the formulas with the single-precision stores.
TEST_F(WorldTest, TerrainCell1000) {
    Map(1);
    EXPECT_NEAR(YT[1000], -1154.9724f, 0.001f);
    EXPECT_NEAR(RT[1000], -3.43857f, 0.0001f);
    EXPECT_EQ(CT[1000], 4);
    EXPECT_EQ(CB[1000][0], 20);
    EXPECT_EQ(CB[1000][1], 54);
    EXPECT_EQ(CB[1000][2], 20);
    // The slope is that of the cell's own step.
    EXPECT_NEAR(RT[1000], ATanD((YT[1000] - YT[999]) / 32.0), 1e-4);
}

TEST_F(WorldTest, TerrainScaleBordersSeaAndSpares) {
    Map(3);
    // The first sea cell stands at the floor with no slope, whatever the shore left.
    EXPECT_EQ(YT[5310], 300.0f);
    EXPECT_EQ(RT[5310], 0.0f);
    EXPECT_EQ(CT[5310], 0);
    EXPECT_EQ(CB[5310][0], 0);
    for (int c = 5310; c <= 15799; ++c) ASSERT_EQ(YT[c], 300.0f) << c;
    for (int c = kWorldCells; c < kTerrainCells; ++c) {
        ASSERT_EQ(YT[c], 0.0f);
        ASSERT_EQ(RT[c], 0.0f);
        ASSERT_EQ(CT[c], 0);
        ASSERT_EQ(CB[c][0] | CB[c][1] | CB[c][2], 0);
    }
    // The extra 1.25 P of the first shore starts at cell 5,161.
    auto step = [](int c) { return YT[c] - YT[c - 1]; };
    const double s5160 = 1.25 * (2 * std::sin(61 * 43 * M_PI / 180) + 3);
    const double s5161 = 1.25 * (2 * std::sin(62 * 43 * M_PI / 180) + 3 + 3.75);
    EXPECT_NEAR(step(5160), s5160, 1e-3);
    EXPECT_NEAR(step(5161), s5161, 1e-3);
    // Cell 5,229 is scaled by 1.25 and cell 5,230 is not.
    EXPECT_NEAR(step(5229), 1.25 * (2 * std::sin(130 * 43 * M_PI / 180) + 3 + 3.75), 1e-3);
    EXPECT_NEAR(step(5230), 2 * std::sin(131 * 43 * M_PI / 180) + 3 + 3.75, 1e-3);
    // Cell 15,890 is not scaled and cell 15,891 is.
    EXPECT_NEAR(step(15890), 2 * std::sin(10791 * 43 * M_PI / 180) - 1.275 * 3 - 0.5, 1e-3);
    EXPECT_NEAR(step(15891), 1.25 * (2 * std::sin(10792 * 43 * M_PI / 180) - 1.275 * 3 - 0.5),
                1e-3);
}

TEST_F(WorldTest, TerrainIsDeterministicAndPeakOnlyShapesTheHills) {
    Map(1);
    const Terrain low = Snapshot();
    Map(1);
    EXPECT_TRUE(Same(low, Snapshot()));
    Map(3);
    const Terrain high = Snapshot();
    EXPECT_EQ(low.ct, high.ct);
    EXPECT_EQ(low.cb, high.cb);
    for (int c = 0; c <= 494; ++c) ASSERT_EQ(low.yt[c], high.yt[c]) << c;
    EXPECT_NE(low.yt[2639], high.yt[2639]);
}

TEST_F(WorldTest, AtollCourse) {
    Map(1);
    AtollPatch(1);
    EXPECT_EQ(YT[10441], 300.0f);
    EXPECT_LT(YT[10442], 300.0f);
    EXPECT_GT(YT[10442], 290.0f);
    // Above the sea from cell 10,500 to 10,969.
    EXPECT_GE(YT[10499], 0.0f);
    EXPECT_LT(YT[10500], 0.0f);
    EXPECT_LT(YT[10969], 0.0f);
    EXPECT_GE(YT[10970], 0.0f);
    int above = 0;
    for (int c = 10420; c <= 11050; ++c) above += YT[c] < 0.0f;
    EXPECT_EQ(above, 470);
    // The climb restarts from 80 at cell 10,478.
    EXPECT_NEAR(YT[10478], 80.0 + 2 * std::sin(64.0 * 10478 * M_PI / 180) - 0.02 * 220, 1e-3);
    for (int c = 10560; c <= 10889; ++c) {
        ASSERT_EQ(YT[c], -100.0f) << c;
        ASSERT_EQ(RT[c], 0.0f) << c;
    }
    EXPECT_EQ(CT[10564], 1);
    EXPECT_EQ(CT[10572], 1);
    EXPECT_EQ(CT[10573], 0);
    EXPECT_EQ(CT[10877], 0);
    EXPECT_EQ(CT[10878], 2);
    EXPECT_EQ(CT[10886], 2);
    EXPECT_EQ(CT[10887], 0);
    EXPECT_EQ(CT[10442], 3);
    for (int c = 10442; c <= 11050; ++c) {
        ASSERT_EQ(CB[c][0], 80);
        ASSERT_EQ(CB[c][1], 80);
        ASSERT_EQ(CB[c][2], 20);
    }
    // The east shore ends a little over 200 quarter-feet under the surface.
    EXPECT_GT(YT[11050], 200.0f);
    EXPECT_LT(YT[11050], 230.0f);
    EXPECT_EQ(YT[11051], 300.0f);
}

TEST_F(WorldTest, CarrierCourse) {
    Map(1);
    AtollPatch(2);
    EXPECT_EQ(YT[10559], 300.0f);
    EXPECT_EQ(YT[10560], -232.0f);
    EXPECT_NEAR(RT[10560], ATanD(-10.0 / 32.0), 1e-4);
    // From 10,561 on, the deck rises towards -258 with every cell and never reaches it.
    EXPECT_NEAR(YT[10561], -237.0 - 0.081 * 26.0, 1e-3);
    for (int c = 10561; c <= 10668; ++c) {
        ASSERT_LT(YT[c], YT[c - 1]) << c;
        ASSERT_GT(YT[c], -258.0f) << c;
        ASSERT_EQ(CB[c][0] | CB[c][1] | CB[c][2], 0) << c;
    }
    // The bow, the deck's highest cell, is within a few thousandths of -258.
    EXPECT_NEAR(YT[10668], -257.99774f, 2e-5);
    EXPECT_EQ(YT[10669], 300.0f);
    EXPECT_EQ(RT[10669], 0.0f);
    const int lights1[] = {10563, 10565, 10567, 10569};
    const int lights2[] = {10659, 10661, 10663, 10665};
    for (int c : lights1) EXPECT_EQ(CT[c], 1) << c;
    for (int c : lights2) EXPECT_EQ(CT[c], 2) << c;
    EXPECT_EQ(CT[10560], 0);
    EXPECT_EQ(CT[10564], 0);
    EXPECT_EQ(CT[10666], 0);
    // Course 3 builds the same carrier.
    const Terrain two = Snapshot();
    AtollPatch(3);
    EXPECT_TRUE(Same(two, Snapshot()));
}

TEST_F(WorldTest, PatchSwitchesRewriteOnlyTheCourseRange) {
    Map(1);
    AtollPatch(1);
    const Terrain atoll = Snapshot();
    AtollPatch(2);
    const Terrain carrier = Snapshot();
    AtollPatch(1);
    EXPECT_TRUE(Same(atoll, Snapshot()));
    for (int c = 0; c < kTerrainCells; ++c) {
        if (c >= 10420 && c <= 11050) continue;
        ASSERT_EQ(atoll.yt[c], carrier.yt[c]) << c;
        ASSERT_EQ(atoll.rt[c], carrier.rt[c]) << c;
        ASSERT_EQ(atoll.ct[c], carrier.ct[c]) << c;
    }
    EXPECT_EQ(std::memcmp(atoll.cb.data(), carrier.cb.data(), 3 * 10420), 0);
}

TEST_F(WorldTest, CloudParamsDrawsWithinRangesAndReseedsFromTheClock) {
    SetTestClock(123456);
    CloudParams();
    std::vector<float> first(CloudA, CloudA + kClouds);
    for (int i = 0; i < kClouds; ++i) {
        const bool far = i < 16;
        EXPECT_GE(CloudA[i], far ? 0.5f : 0.875f);
        EXPECT_LT(CloudA[i], 0.999f);
        EXPECT_GE(CloudW[i], 0.5f);
        EXPECT_LT(CloudW[i], far ? 2.0f : 2.5f);
        EXPECT_GE(CloudH[i], 0.75f * CloudW[i]);
        EXPECT_LE(CloudH[i], 1.75f * CloudW[i]);
        for (float v : {XCL[i], YCL[i], XFO[i]}) EXPECT_EQ(v, std::trunc(v));
        EXPECT_LE(std::fabs(XCL[i]), 7500.0f);
        EXPECT_LE(std::fabs(YCL[i]), 4000.0f);
        EXPECT_LE(std::fabs(XFO[i]), 7500.0f);
    }
    // The same clock reading gives the same sky; another gives another.
    Rand(1, 100);
    CloudParams();
    EXPECT_EQ(first, std::vector<float>(CloudA, CloudA + kClouds));
    AdvanceTestClock(17);
    CloudParams();
    EXPECT_NE(first, std::vector<float>(CloudA, CloudA + kClouds));
    ReleaseTestClock();
}

class SeaFogTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GW = 1920;
        GH = 1080;
        ScreenSizes();
        GainAdjust();
        for (int i = 0; i < kClouds; ++i) {
            CloudA[i] = 0.8f;
            CloudW[i] = 1.0f;
            CloudH[i] = 1.0f;
            XFO[i] = 100.0f * i;
        }
        START = 6;
        XOS = 85806.0f;
        XXd[0] = 200.0f;
        XWd = 10.0f;
        dT = 0.02f;
        PAUSE = 0;
    }
    void TearDown() override {
        XOS = XWd = 0;
        XXd[0] = 0;
        PAUSE = 0;
        WorldTest::TearDown();
    }
};

TEST_F(SeaFogTest, OnlyInFogMissionsNearTheCourse) {
    struct Row {
        int start;
        float xos;
        bool moves;
    };
    const Row rows[] = {{1, 85806, false},  {5, 85806, false},  {8, 85806, false},
                        {19, 85806, false}, {20, 85806, false}, {6, 85806, true},
                        {7, 80000, true},   {21, 95805, true},  {26, 76000, true},
                        {6, 95806, false},  {6, 75806, false},  {24, 0, false}};
    for (const Row& r : rows) {
        START = static_cast<uint8_t>(r.start);
        XOS = r.xos;
        XFO[3] = 300.0f;
        XFO[12] = 1200.0f;
        SeaFog();
        EXPECT_EQ(XFO[3] != 300.0f, r.moves) << r.start << " at " << r.xos;
        EXPECT_EQ(XFO[12], 1200.0f);  // banks 12-23 are never used
    }
}

TEST_F(SeaFogTest, DriftJumpAndPause) {
    XFO[0] = 7500.0f;  // at the limit: drifts
    XFO[1] = 7500.5f;  // beyond: jumps to the side the plane heads for
    XFO[2] = -9000.0f;
    SeaFog();
    EXPECT_FLOAT_EQ(XFO[0], 7500.0f - 4 * 210 * 0.02f);
    EXPECT_FLOAT_EQ(XFO[1], 22500.5f);
    EXPECT_FLOAT_EQ(XFO[2], 6000.0f);
    // Still air relative to the plane: a bank beyond the limit stays.
    XXd[0] = -10.0f;
    XFO[1] = -8000.0f;
    SeaFog();
    EXPECT_EQ(XFO[1], -8000.0f);
    // Paused: nothing moves.
    XXd[0] = 300.0f;
    PAUSE = 1;
    XFO[0] = 10.0f;
    SeaFog();
    EXPECT_EQ(XFO[0], 10.0f);
}

TEST_F(SeaFogTest, AlphaFadesWithDistanceAndCombatMissions) {
    const struct {
        int start;
        float xos, alpha;
    } rows[] = {{6, 85806, 0.5f * 0.8f * 0.875f},
                {21, 85806, 0.5f * 0.8f * 0.625f},
                {7, 85806 - 5000, 0.5f * 0.8f * 0.375f},
                {7, 85806 + 8750, 0.0f},
                {22, 85806 + 6250, 0.0f},
                {22, 85806 - 9000, 0.0f}};
    for (const auto& r : rows) {
        START = static_cast<uint8_t>(r.start);
        XOS = r.xos;
        SeaFog();
        EXPECT_NEAR(GetAlpha(), r.alpha, 1e-6) << r.start << " at " << r.xos;
    }
}

}  // namespace
