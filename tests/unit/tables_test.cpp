// Tests of the start-up tables.
#include "game/tables.h"

#include <gtest/gtest.h>

TEST(Tables, WholeDegreeSineAndCosineAreTheDoubleResults) {
    FillTrigTables();
    EXPECT_EQ(SinT[90], 1.0);
    EXPECT_EQ(CosT[0], 1.0);
    EXPECT_EQ(CosT[180], -1.0);
    // Not rounded to zero: the double results of the degree functions.
    EXPECT_NE(CosT[90], 0.0);
    EXPECT_NEAR(CosT[90], 6.1e-17, 1e-17);
    EXPECT_NEAR(SinT[180], 1.2e-16, 1e-17);
    EXPECT_NEAR(SinT[359], -0.0174524, 1e-7);
}

TEST(Tables, PolygonsHoldTheirPoints) {
    CreatePolygonTables();
    const float needle[8] = {-58, 1, 0, 6, 0, -6, -58, -1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Needl[i], needle[i]);
    EXPECT_EQ(Flap[3], 5.25f);
    EXPECT_EQ(LandL[4], -22.0f);
    EXPECT_EQ(LandR[4], 66.0f);  // not the mirror of LandL's end point
}
