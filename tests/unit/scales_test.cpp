// Tests of the screen metrics and world scales.
#include "flight/scales.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/image.h"

namespace {

// Each test starts from default settings with a fresh 225 by 16 Skid image, so GainAdjust has a
// handle to set and the test can read it back; the image held before is kept in saved_ and put
// back afterwards.
class ScalesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsDefaults();
        saved_ = Skid;
        Skid = CreateImage(225, 16, 1, -1);
        ASSERT_NE(Skid, nullptr);
    }
    // Frees the test's image before restoring the saved pointer. Defaults are reapplied so that
    // the screen sizes and zoom step written by a test do not reach later tests.
    void TearDown() override {
        FreeImage(Skid);
        Skid = saved_;
        SettingsDefaults();
    }
    // Writes the screen size and zoom step, then runs ScreenSizes before GainAdjust, the order
    // every test here uses.
    static void Adjust(int gw, int gh, int ggi) {
        GW = gw;
        GH = gh;
        GGI = static_cast<uint8_t>(ggi);
        ScreenSizes();
        GainAdjust();
    }
    Image* saved_ = nullptr;
};

// Screen sizes and zoom steps against values worked out by hand from the formulas.
TEST_F(ScalesTest, GainAdjustTable) {
    struct Row {
        int gw, gh, ggi;
        float gg;
        int bricks, ghg;
        float xol, yob, yom, yot, kgh, bult, skidY;
    };
    // The row for step 3 has a gg of 0. For that row only the screen-derived values and the Skid
    // handle are checked, and GG, BRICKS, YOT and GG_bult are skipped.
    const Row rows[] = {
        {1920, 1080, 2, 0.16357225f, 373, 818, -720, 810, 421.875f, 26.498705f, 1.40625f, 0.1875f,
         -11.5f},
        {1920, 1080, 4, 0.42809415f, 143, 818, -720, 810, 421.875f, 69.35125f, 1.40625f, 0.2313261f,
         -11.0f},
        {1920, 1080, 9, 1.3193761f, 48, 818, -720, 810, 421.875f, 213.73894f, 1.40625f, 0.4061059f,
         -10.75f},
        {1024, 768, 4, 0.3044225f, 108, 582, -384, 576, 300, 35.069473f, 1.0f, 0.1950713f, -11.0f},
        {1366, 768, 4, 0.3044225f, 143, 582, -512.25f, 576, 300, 35.069473f, 1.0f, 0.1950713f,
         -11.0f},
        {1366, 768, 3, 0, 0, 582, -512.25f, 576, 300, 0, 1.0f, 0, -11.25f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.gw << "x" << r.gh << " step " << r.ggi);
        Adjust(r.gw, r.gh, r.ggi);
        EXPECT_EQ(GWH, r.gw / 2);
        EXPECT_EQ(GHG, r.ghg);
        EXPECT_FLOAT_EQ(XOL, r.xol);
        EXPECT_FLOAT_EQ(YOB, r.yob);
        EXPECT_FLOAT_EQ(YOM, r.yom);
        EXPECT_FLOAT_EQ(KGH, r.kgh);
        // The Skid handle's X stays at 154 for every size and step. Only its Y follows the zoom
        // step, from -11.5 at step 2 to -10.75 at step 9.
        EXPECT_EQ(ImageHandleX(Skid), 154.0f);
        EXPECT_EQ(ImageHandleY(Skid), r.skidY);
        if (r.gg == 0) continue;
        EXPECT_FLOAT_EQ(GG, r.gg);
        EXPECT_EQ(BRICKS, r.bricks);
        EXPECT_FLOAT_EQ(YOT, r.yot);
        EXPECT_FLOAT_EQ(GG_bult, r.bult);
    }
}

// PW0, PT0, PB0 and Xtail are set before Adjust because GG_rear and RBmax are expected to come
// from them together with GG.
TEST_F(ScalesTest, PremultipliedAndDesignSizes) {
    PW0 = 140;
    PT0 = 80;
    PB0 = 100;
    Xtail = -121.5f;
    Adjust(1920, 1080, 4);
    const float gg = GG;
    const struct {
        float value;
        double n;
    } sizes[] = {
        {GG_025, 0.25}, {GG_03125, 0.3125},
        {GG_18, 1.8},   {GG_44, 4.4},
        {GG_175, 17.5}, {GG_4200, 4200},
        {GG_220, 220},  {GG_125, 125},
        {GG_96, 96},    {GG_85, 85},
        {GG_40, 40},    {GG_32, 32},
        {GG_24, 24},    {GG_16, 16},
        {GG_12, 12},    {GG_10, 10},
        {GG_8, 8},      {GG_6, 6},
        {GG_4, 4},      {GG_3, 3},
        {GG_2, 2},      {GG_lasr, 0.2096312},
    };
    // Each premultiplied size must equal its factor times GG, for example GG_4 == 4 * GG, with
    // each factor taken in double before narrowing to float.
    for (const auto& s : sizes) EXPECT_FLOAT_EQ(s.value, static_cast<float>(s.n * gg)) << s.n;
    EXPECT_FLOAT_EQ(GG_flap, 1.4f * gg);
    EXPECT_FLOAT_EQ(GG_elev, 0.2f * gg);
    EXPECT_FLOAT_EQ(GG_rear, -26.387306f);
    EXPECT_FLOAT_EQ(RBmax, 17.3375f);
    // Same inputs, same values.
    const float before = GG_rear;
    // Running GainAdjust again on the same inputs must give exactly the same GG_rear, so repeated
    // calls do not build on earlier results.
    GainAdjust();
    EXPECT_EQ(GG_rear, before);
}

// With 1366 by 767, the halves and quarter truncate: GWH = 683, GWQ = 1366 / 4 = 341, GHH = 767 /
// 2 = 383. The multiples are exact: GW_2 = 2732, GW_4 = 5464.
TEST_F(ScalesTest, DerivedScreenSizes) {
    GW = 1366;
    GH = 767;
    ScreenSizes();
    EXPECT_EQ(GWH, 683);
    EXPECT_EQ(GWQ, 341);
    EXPECT_EQ(GHH, 383);
    EXPECT_EQ(GW_2, 2732);
    EXPECT_EQ(GW_4, 5464);
}

TEST_F(ScalesTest, GainAdjustWithoutSkidImage) {
    FreeImage(Skid);
    Skid = nullptr;
    Adjust(1024, 768, 4);  // a missing image is skipped
    EXPECT_EQ(BRICKS, 108);
    // A new image is made so that TearDown has one to free.
    Skid = CreateImage(225, 16, 1, -1);
}

// With a negative limit every input, including 0 and -5, yields 5.
TEST(LimitsTest, Clamp) {
    EXPECT_EQ(Limits(45, 50), 45);
    EXPECT_EQ(Limits(45, -50), -45);
    EXPECT_EQ(Limits(20, 7.5f), 7.5f);
    EXPECT_EQ(Limits(1, 0), 0);
    for (float x : {-1e9f, -5.0f, 0.0f, 3.0f, 1e9f}) EXPECT_EQ(Limits(-5, x), 5) << x;
}

}  // namespace
