// Tests of the game state: start values, the cell rule and heights.
#include "flight/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "game/settings.h"

namespace {

// The rows show a world of 21,120 cells of 8 ft, 168,960 ft round, with x wrapping in both
// directions. For example, 169,000 is 40 ft into the next lap, which is cell 5, and 171,550 is
// 2,590 ft in, which truncates to cell 323.
TEST(TerrainCellTest, CellRule) {
    const struct {
        double x;
        int cell;
    } rows[] = {
        {0.0, 0},
        {7.9, 0},
        {8.0, 1},
        {168959.9, 21119},
        {168960.0, 0},
        {169000.0, 5},
        {171550.0, 323},
        {-0.5, 0},  // Int(-0.5) is 0
        {-1.5, 21119},
        {-8.0, 21119},
        {-9.0, 21118},
        {-84480.0, 10560},
        {-1351679.0, 0},
        // Below -1,351,680 ft the remainder would turn negative; it still wraps.
        {-1351681.0, 21119},
        {-1e7, 17200},  // -1e7 + 60 worlds = 137,600
        {1e12, 12800},  // 1e12 - 5,918,560 worlds = 102,400
    };
    // Streaming x into each failure names the row that broke.
    for (const auto& r : rows) EXPECT_EQ(TerrainCell(r.x), r.cell) << r.x;
    // An x from a float aircraft position behaves the same.
    EXPECT_EQ(TerrainCell(static_cast<float>(85060.0f)), 10632);
}

// Values that no whole number of laps brings into range, and NaN, must still land in [0,
// kWorldCells).
TEST(TerrainCellTest, AnyXGivesACellInTheWorld) {
    const double xs[] = {std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::max(),
                         -std::numeric_limits<double>::max(),
                         std::numeric_limits<float>::max(),
                         -3e9,
                         3e9};
    for (double x : xs) {
        const int c = TerrainCell(x);
        EXPECT_GE(c, 0) << x;
        EXPECT_LT(c, kWorldCells) << x;
    }
    // NaN and +infinity land on cell 0 in particular, not merely on some cell in range.
    EXPECT_EQ(TerrainCell(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TerrainCell(std::numeric_limits<double>::infinity()), 0);
}

// The rows fit a height of min(YT/4, 0) - y, with YT in quarter-feet and y negative upwards. Cell
// 12 gives -100 - (-150) = 50, while cells 10 and 11, lying under the surface, measure from 0
// instead.
TEST(TerrainCellTest, HeightAboveSurface) {
    // Clearing the arrays first keeps terrain from earlier tests out of the three cells read.
    CreateGameArrays();
    YT[10] = 300.0f;   // sea floor: the surface counts
    YT[11] = 120.0f;   // beach under the surface: still the surface
    YT[12] = -400.0f;  // ground 100 ft above the sea
    EXPECT_EQ(HeightAboveSurface(10, -50.0f), 50.0f);
    EXPECT_EQ(HeightAboveSurface(11, 5.0f), -5.0f);  // under water
    EXPECT_EQ(HeightAboveSurface(12, -150.0f), 50.0f);
    // Clearing again leaves no planted heights behind for later tests.
    CreateGameArrays();
}

template <class T, size_t N>
bool AllZero(const T (&a)[N]) {
    T zero[N] = {};
    return std::memcmp(a, zero, sizeof a) == 0;
}

// Sizes where a wrong length would hide, and every array zero after creation even when it
// held values before.
TEST(GameArraysTest, SizesAndZeroStart) {
    // Sizes are checked at compile time, so a wrong bound breaks the build rather than a run, and
    // the element sizes pin the 4-byte and 1-byte widths.
    static_assert(std::size(XO) == 5 && std::size(YO) == 5);
    static_assert(std::size(YT) == 21220 && std::size(CB) == 21220 && std::size(CB[0]) == 3);
    static_assert(std::size(XSM) == 64 && std::size(XSM[0]) == 5);
    static_assert(std::size(Xbul) == 4 && std::size(Xbul[0]) == 4);
    static_assert(std::size(XSP) == 128 && std::size(NSM) == 5 && std::size(XC) == 5);
    static_assert(std::size(CloudA) == 24 && std::size(XBL) == 8 && std::size(BALON) == 8);
    static_assert(std::size(BATTL) == 3 && std::size(UPDN) == 4 && std::size(YHTS) == 4);
    static_assert(sizeof(YHTS[0]) == 4 && sizeof(Xbul[0][0]) == 4 && sizeof(UPDN[0]) == 4);
    static_assert(sizeof(CT[0]) == 1 && sizeof(NSP) == 1 && sizeof(Nbul[0]) == 1);

    // Filling with 0x7f bytes makes every element non-zero, so a creation step that skips an array
    // shows up as a failed AllZero.
    std::memset(XX, 0x7f, sizeof XX);
    std::memset(YT, 0x7f, sizeof YT);
    std::memset(XSM, 0x7f, sizeof XSM);
    std::memset(Xbuld, 0x7f, sizeof Xbuld);
    std::memset(YHTS, 0x7f, sizeof YHTS);
    std::memset(Ybul, 0x7f, sizeof Ybul);
    std::memset(CB, 0x7f, sizeof CB);
    std::memset(UPDN, 0x7f, sizeof UPDN);
    std::memset(BALON, 0x7f, sizeof BALON);
    // NSP is a single value, so it is set by hand rather than filled.
    NSP = 9;
    CreateGameArrays();
    EXPECT_TRUE(AllZero(XX));
    EXPECT_TRUE(AllZero(YT));
    EXPECT_TRUE(AllZero(XSM));
    EXPECT_TRUE(AllZero(Xbuld));
    EXPECT_TRUE(AllZero(YHTS));
    EXPECT_EQ(NSP, 0);
    // Ybul, CB, UPDN and BALON are checked only after this second step, which must zero them.
    CreateMoreGameArrays();
    EXPECT_TRUE(AllZero(Ybul));
    EXPECT_TRUE(AllZero(CB));
    EXPECT_TRUE(AllZero(UPDN));  // 0, not +1, until the first flight
    EXPECT_TRUE(AllZero(BALON));
    EXPECT_TRUE(AllZero(COLB));
}

// GW, PEAK, Kmouse, COLB[1] and Xtail are each set away from their defaults first, so a row passes
// only if SettingsDefaults writes it.
TEST(SettingsTest, LoadTimeValues) {
    GW = 1366;
    PEAK = 3;
    Kmouse = 8;
    COLB[1] = 200;
    Xtail = -100;
    SettingsDefaults();
    // Values are copied into int64_t so fields of any integer width share one row type and one
    // comparison.
    const struct {
        const char* name;
        int64_t value, want;
    } rows[] = {
        {"GW", GW, 0},           {"GH", GH, 0},         {"Gdepth", Gdepth, 32},
        {"START", START, 1},     {"PEAK", PEAK, 1},     {"WAVE", WAVE, 1},
        {"WIND", WIND, 1},       {"SCRON", SCRON, 1},   {"VISU", VISU, 1},
        {"GGI", GGI, 4},         {"WINDS", WINDS, 0},   {"Kkeyrp", Kkeyrp, 4},
        {"Kmouse", Kmouse, 4},   {"Kscrol", Kscrol, 4}, {"WINGS", WINGS, 1},
        {"PW0", PW0, 100},       {"PT0", PT0, 100},     {"PB0", PB0, 100},
        {"PE0", PE0, 100},       {"COLB", COLB[1], 0},  {"SCORE", SCORE, 0},
        {"SCOROLD", SCOROLD, 0}, {"SKIL", SKIL, 0},     {"QUITS", QUITS, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(r.value, r.want) << r.name;
    // Xtail is a float and is compared exactly with -121.5.
    EXPECT_EQ(Xtail, -121.5f);
}

}  // namespace
