// The list of usable full-screen modes.
#include "frontend/modes.h"

#include <gtest/gtest.h>

#include "game/settings.h"
#include "game/tables.h"

namespace {
std::vector<GraphicsMode> Modes(std::initializer_list<std::array<int, 3>> list) {
    std::vector<GraphicsMode> out;
    for (auto m : list) out.push_back({m[0], m[1], m[2], 60});
    return out;
}
}  // namespace

TEST(ModeList, FiltersDeduplicatesAndSortsWidestThenTallest) {
    SettingsDefaults();
    WID.assign(12, 0);
    HGT.assign(12, 0);
    DEP.assign(12, 0);
    ASSERT_TRUE(BuildModeList(1920, Modes({{1152, 870, 32},
                                           {1000, 800, 32},   // exactly 1,000: not listed
                                           {2000, 1200, 32},  // exactly 2,000: not listed
                                           {1280, 800, 16},   // too shallow
                                           {1280, 800, 24},
                                           {1280, 800, 32},  // same size again
                                           {1001, 700, 32},
                                           {1999, 1100, 32},
                                           {1280, 1024, 32}})));
    EXPECT_EQ(NUM, 4);
    const int w[] = {1999, 1280, 1280, 1152, 1001}, h[] = {1100, 1024, 800, 870, 700};
    for (int i = 0; i <= NUM; ++i) {
        EXPECT_EQ(WID[i], w[i]) << i;
        EXPECT_EQ(HGT[i], h[i]) << i;
    }
    EXPECT_EQ(DEP[2], 24);  // the first deep-enough entry of that size
    EXPECT_EQ(GW, 1999);
    EXPECT_EQ(GH, 1100);
    EXPECT_EQ(Gdepth, 32);
}

TEST(ModeList, SavedSizesAndTheMinimumWidth) {
    const auto modes = Modes({{1920, 1080, 24}, {1366, 768, 32}});
    struct Case {
        int desktop, gw, gh;
        bool ok;
        int outW, outH;
    } cases[] = {
        {999, 0, 0, false, 0, 0},
        {1000, 0, 0, true, 1920, 1080},
        {1920, 1366, 768, true, 1366, 768},  // a listed saved size stays
        {1920, 1440, 0, true, 1440, 1080},   // a size set on one side keeps it
        // A stored size that the display does not list stays: the game scales its buffer.
        {1920, 1440, 900, true, 1440, 900},
        {1920, 1001, 480, true, 1001, 480},
        {1920, 1999, 1999, true, 1999, 1999},
        // One that no listed mode could have counts as unset.
        {1920, 5000, 3000, true, 1920, 1080},
        {1920, 1000, 768, true, 1920, 1080},
        {1920, 2000, 1200, true, 1920, 1080},
        {1920, 1280, 479, true, 1920, 1080},
        {1920, 1600, 2000, true, 1920, 1080},
        {1920, -1440, 900, true, 1920, 1080},
        {1920, 5000, 0, true, 1920, 1080},
    };
    for (const Case& c : cases) {
        SettingsDefaults();
        GW = c.gw;
        GH = c.gh;
        EXPECT_EQ(BuildModeList(c.desktop, modes), c.ok) << c.desktop;
        if (!c.ok) continue;
        EXPECT_EQ(GW, c.outW) << c.gw << "x" << c.gh;
        EXPECT_EQ(GH, c.outH) << c.gw << "x" << c.gh;
        EXPECT_EQ(Gdepth, 24);
    }
    EXPECT_FALSE(BuildModeList(1920, Modes({{2048, 1536, 32}, {2560, 1440, 32}})));
    EXPECT_FALSE(BuildModeList(1920, Modes({{800, 600, 32}})));
    EXPECT_FALSE(BuildModeList(1920, {}));
    SettingsDefaults();
}
