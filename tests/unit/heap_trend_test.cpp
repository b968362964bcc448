// The long soak's heap check on made-up runs shaped like real ones (levels megabytes apart, a
// megabyte between the screen sizes, a move to higher levels at some visit, outliers) and on a
// recorded one: with no leak it passes, with a leak of 16 KB per visit it fails, whatever the
// levels.
#include "tests/support/heap_trend.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

constexpr double kKB = 1024, kMB = 1024 * 1024;
constexpr int kSamples = 52;  // a 40,000-frame soak's title visits after the warm-up

// Levels seen at the title screen in long soaks, MB, after flights at 800 x 450; one at
// 1024 x 768 leaves the heap about a megabyte higher. The run moves from the early levels to
// the late ones for good at some visit.
constexpr double kEarlyLevels[] = {28.4, 33.0, 34.5, 52.5, 57.0};
constexpr double kLateLevels[] = {71.2, 77.1, 81.6, 95.0, 119.2};

HeapSample AfterFlight(int visit, double bytes) {
    const bool large = visit % 2 == 1;
    return {0, bytes + (large ? 1.1 * kMB : 0), large ? 1024 : 800, large ? 768 : 450};
}

std::vector<HeapSample> MadeUpRun(uint32_t seed, const std::function<double(int)>& leaked) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> early(0, std::size(kEarlyLevels) - 1);
    std::uniform_int_distribution<size_t> late(0, std::size(kLateLevels) - 1);
    const int shift = std::uniform_int_distribution<int>(5, kSamples - 5)(rng);
    std::uniform_real_distribution<double> jitter(-100 * kKB, 100 * kKB);
    std::bernoulli_distribution outlier(0.05);
    std::vector<HeapSample> samples;
    for (int i = 0; i < kSamples; ++i) {
        double bytes = (i < shift ? kEarlyLevels[early(rng)] : kLateLevels[late(rng)]) * kMB +
                       jitter(rng) + leaked(i);
        if (outlier(rng)) bytes += 12 * kMB;  // something big not yet given back
        samples.push_back(AfterFlight(i, bytes));
    }
    return samples;
}

TEST(HeapTrend, OnlyALeakGoesOverTheBoundWhateverTheLevels) {
    struct Case {
        const char* run;
        std::function<double(int)> leaked;
        bool leaks;
    };
    const Case cases[] = {
        {"steady", [](int) { return 0.0; }, false},
        {"a creep of 2.7 KB per visit that stops after 25 visits",
         [](int i) { return std::min(i, 25) * 2.7 * kKB; }, false},
        {"a creep of 3 KB per visit", [](int i) { return i * 3 * kKB; }, false},
        {"16 KB per visit", [](int i) { return i * 16 * kKB; }, true},
        {"1 MB on every fourth visit (one mission's)", [](int i) { return (i / 4) * kMB; }, true},
        {"a 256 x 256 picture per visit", [](int i) { return i * 256 * kKB; }, true},
    };
    for (const Case& c : cases) {
        double highest = -1e300, lowest = 1e300;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            const double slope = MeasureHeapTrend(MadeUpRun(seed, c.leaked)).slope;
            highest = std::max(highest, slope);
            lowest = std::min(lowest, slope);
        }
        if (c.leaks)
            EXPECT_GT(lowest, kHeapLeakBound) << c.run;
        else
            EXPECT_LT(highest, kHeapLeakBound) << c.run;
    }
}

// The heap at the title screens of a soak of 40,000 frames with seed 11 and no leak: seconds of
// flight before each and KB; the first after a flight at 800 x 450, then each screen size in
// turn. It leaves the levels near 55 MB for those between 72 and 99 MB at the thirteenth.
struct Recorded {
    int flightS, kb;
};
constexpr Recorded kRecorded[] = {
    {16, 53342},   {31, 54548},   {49, 28824},   {67, 54614},   {85, 53794},   {101, 59562},
    {120, 33980},  {138, 59633},  {156, 33793},  {173, 59640},  {190, 35276},  {205, 54937},
    {223, 78705},  {243, 79601},  {260, 78659},  {277, 79846},  {295, 79021},  {311, 79917},
    {328, 78671},  {346, 73896},  {364, 97664},  {382, 98495},  {401, 97313},  {417, 80067},
    {436, 58873},  {457, 84653},  {475, 60352},  {493, 84653},  {511, 83469},  {529, 84654},
    {545, 83470},  {562, 73978},  {580, 97481},  {597, 80138},  {616, 83535},  {634, 73979},
    {653, 72795},  {672, 98573},  {689, 79979},  {706, 84721},  {723, 83536},  {742, 63265},
    {760, 83537},  {780, 73981},  {797, 98414},  {813, 74046},  {831, 78957},  {848, 74430},
    {864, 97839},  {882, 99088},  {901, 97839},  {918, 73984},  {937, 97391},  {954, 98577},
    {971, 78958},  {989, 73984},  {1008, 97392}, {1025, 98578}, {1044, 97393}, {1063, 73985},
    {1079, 97393}, {1097, 98579}, {1116, 97394}, {1133, 98579}, {1147, 97394}, {1166, 98645},
    {1184, 97417}, {1201, 98603}, {1218, 78984}, {1235, 84815}, {1252, 83565}, {1269, 84815},
    {1286, 78985}, {1304, 84816}, {1324, 83566}, {1341, 74523}, {1357, 97867}, {1365, 80171}};

TEST(HeapTrend, ARecordedRunPassesAndFailsWith16KBPerVisitMore) {
    for (int leakedKB : {0, 16}) {
        std::vector<HeapSample> samples;
        for (size_t i = 0; i < std::size(kRecorded); ++i) {
            HeapSample h = AfterFlight(static_cast<int>(i), 0);
            h.flightMs = kRecorded[i].flightS * 1000.0;
            h.bytes = (kRecorded[i].kb + leakedKB * static_cast<double>(i)) * kKB;
            samples.push_back(h);
        }
        const double slope = MeasureHeapTrend(AfterWarmUp(samples)).slope;
        if (leakedKB == 0)
            EXPECT_LT(slope, kHeapLeakBound) << slope / kKB << " KB per visit";
        else
            EXPECT_GT(slope, kHeapLeakBound) << slope / kKB << " KB per visit";
    }
}

// Levels are found per screen size once the growth is taken off; a sample far from all others
// is a level of its own and pairs with none.
TEST(HeapTrend, LevelsAreFoundPerScreenSizeOnceTheGrowthIsTakenOff) {
    const double levels[] = {50, 50, 50, 70, 70, 50, 70, 90, 70, 70};
    for (double leakedKB : {0.0, 16.0, 300.0}) {
        std::vector<HeapSample> samples;
        for (int i = 0; i < static_cast<int>(std::size(levels)); ++i)
            samples.push_back(AfterFlight(i, levels[i] * kMB + leakedKB * kKB * i));
        const HeapTrend t = MeasureHeapTrend(samples);
        ASSERT_EQ(t.levels.size(), 5u) << leakedKB;
        const std::pair<int, size_t> found[] = {
            {800, 2}, {800, 3}, {1024, 2}, {1024, 2}, {1024, 1}};
        for (size_t k = 0; k < std::size(found); ++k) {
            EXPECT_EQ(t.levels[k].w, found[k].first) << leakedKB << " level " << k;
            EXPECT_EQ(t.levels[k].samples, found[k].second) << leakedKB << " level " << k;
        }
        EXPECT_EQ(t.compared, 20u);
        EXPECT_EQ(t.pairs, 3u + 1 + 1 + 1);
        EXPECT_NEAR(t.slope, leakedKB * kKB, 1) << leakedKB;
    }
}

}  // namespace
