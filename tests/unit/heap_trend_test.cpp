// The long soak's heap trend on made-up runs shaped like real ones: samples that jump at random
// between the levels the driver's caches settle at, with outliers. A run with no leak, or with
// a small creep, stays under the soak's bound; a leak of a picture per visit goes over it,
// whatever the jumps.
#include "tests/support/heap_trend.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

constexpr double kKB = 1024, kMB = 1024 * 1024;
constexpr double kBound = 128 * kKB;  // the soak's bound, bytes per title visit
constexpr int kSamples = 75;          // a 40,000-frame soak's title visits after the first minute

// Levels seen at the title screen in long soaks, MB. Here each sample takes one at random,
// which puts fewer pairs at one level than the real runs do, where the levels come round with
// the missions and screen sizes.
constexpr double kLevels[] = {50.1, 52.5, 64.5, 64.8, 65.1, 67.8, 68.8,
                              69.1, 69.3, 70.4, 71.1, 72.8, 74.5, 76.3};

std::vector<HeapSample> MadeUpRun(uint32_t seed, const std::function<double(int)>& leaked) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> level(0, std::size(kLevels) - 1);
    std::uniform_real_distribution<double> jitter(-2 * kKB, 2 * kKB);
    std::bernoulli_distribution outlier(0.05);
    std::vector<HeapSample> samples;
    for (int i = 0; i < kSamples; ++i) {
        double bytes = kLevels[level(rng)] * kMB + jitter(rng) + leaked(i);
        if (outlier(rng)) bytes += 12 * kMB;  // something big not yet given back
        samples.push_back({0, bytes, 800, 450});
    }
    return samples;
}

TEST(HeapTrend, OnlyALeakOfAPicturePerVisitGoesOverTheBound) {
    struct Case {
        const char* run;
        std::function<double(int)> leaked;
        bool leaks;
    };
    const Case cases[] = {
        {"steady", [](int) { return 0.0; }, false},
        {"a creep of 3 KB per visit", [](int i) { return i * 3 * kKB; }, false},
        {"a 256 x 256 picture per visit", [](int i) { return i * 256 * kKB; }, true},
        {"1 MB on every fourth visit (one mission's)", [](int i) { return (i / 4) * kMB; }, true},
    };
    for (const Case& c : cases) {
        double highest = -1e300, lowest = 1e300;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            const double slope = MeasureHeapTrend(MadeUpRun(seed, c.leaked), 8).slope;
            highest = std::max(highest, slope);
            lowest = std::min(lowest, slope);
        }
        if (c.leaks)
            EXPECT_GT(lowest, kBound) << c.run;
        else
            EXPECT_LT(highest, kBound) << c.run;
    }
}

TEST(HeapTrend, TheBaselineAndBlocksAreMediansThatOutliersDoNotMove) {
    std::vector<HeapSample> samples(20, {0, 50 * kMB, 800, 450});
    samples[1].bytes = 90 * kMB;
    samples[9].bytes = 10 * kMB;
    samples[19].bytes = 70 * kMB;
    const HeapTrend t = MeasureHeapTrend(samples, 8);
    EXPECT_EQ(t.baseline, 50 * kMB);
    EXPECT_EQ(t.blockMedians, (std::vector<double>{50 * kMB, 50 * kMB, 50 * kMB}));
    EXPECT_EQ(t.low, 10 * kMB);
    EXPECT_EQ(t.high, 90 * kMB);
    EXPECT_EQ(t.slope, 0);
}

}  // namespace
