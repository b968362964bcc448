// The long soak's heap check on made-up runs shaped like real ones (levels megabytes apart with
// sub-levels, a megabyte between the screen sizes, moves to other levels, outliers) and on
// recorded ones: from its least number of title screens on, with no leak or a single step of the
// heap of any size it passes, with a leak of 8 KB per visit or more, steady or in lumps that keep
// coming, it fails, whatever the levels.
#include "tests/support/heap_trend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

constexpr double kKB = 1024, kMB = 1024 * 1024;
constexpr int kSamples = 52;  // a 40,000-frame soak's title visits after the warm-up
constexpr int kLeast = static_cast<int>(kHeapTrendSamples);  // the fewest the soak judges

// Levels seen at the title screen in long soaks, MB, after flights at 800 x 450, and how often a
// run visits each: in a recorded run a few levels take most visits. One at 1024 x 768 leaves the
// heap about a megabyte higher. The run moves from the early levels to the late ones for good at
// some visit, or, given more moves, back and forth between them at that many visits.
constexpr double kEarlyLevels[] = {28.4, 33.0, 34.5, 52.5, 57.0};
constexpr double kLateLevels[] = {71.2, 77.1, 81.6, 95.0, 119.2};
constexpr double kLevelShares[] = {4, 3, 2, 1, 1};

HeapSample AfterFlight(int visit, double bytes) {
    const bool large = visit % 2 == 1;
    return {0, bytes + (large ? 1.1 * kMB : 0), large ? 1024 : 800, large ? 768 : 450};
}

// A run of the given number of title visits. As in a recorded run, a sample sits within 2 KB of
// one of its level's three sub-levels: the level itself (65 visits in 100), one 16-128 KB up (15)
// or one 384-640 KB up (20).
std::vector<HeapSample> MadeUpRun(uint32_t seed, int visits,
                                  const std::function<double(int)>& leaked, size_t moves = 1) {
    std::mt19937 rng(seed);
    std::discrete_distribution<size_t> level(std::begin(kLevelShares), std::end(kLevelShares));
    std::vector<int> movesAt{std::uniform_int_distribution<int>(5, visits - 5)(rng)};
    while (movesAt.size() < moves) {
        const int at = std::uniform_int_distribution<int>(1, visits - 1)(rng);
        if (std::find(movesAt.begin(), movesAt.end(), at) == movesAt.end()) movesAt.push_back(at);
    }
    std::uniform_real_distribution<double> near(16 * kKB, 128 * kKB), far(384 * kKB, 640 * kKB);
    double above[2][std::size(kEarlyLevels)][3];
    for (auto& levels : above)
        for (auto& l : levels) {
            l[0] = 0;
            l[1] = near(rng);
            l[2] = far(rng);
        }
    std::discrete_distribution<int> subLevel({65, 15, 20});
    std::uniform_real_distribution<double> jitter(-2 * kKB, 2 * kKB);
    std::bernoulli_distribution outlier(0.05);
    std::vector<HeapSample> samples;
    for (int i = 0; i < visits; ++i) {
        const bool late =
            std::count_if(movesAt.begin(), movesAt.end(), [i](int at) { return at <= i; }) % 2 == 1;
        const size_t l = level(rng);
        double bytes = (late ? kLateLevels[l] : kEarlyLevels[l]) * kMB +
                       above[late][l][subLevel(rng)] + jitter(rng) + leaked(i);
        if (outlier(rng)) bytes += 12 * kMB;  // something big not yet given back
        samples.push_back(AfterFlight(i, bytes));
    }
    return samples;
}

std::vector<HeapSample> MadeUpRun(uint32_t seed, const std::function<double(int)>& leaked) {
    return MadeUpRun(seed, kSamples, leaked);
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

// The seeds, of the first kSeeds, whose made-up run of the given number of title visits the soak
// fails: there are enough to judge, and the heap grows faster than the bound, steadily or in
// lumps.
constexpr uint32_t kSeeds = 200;

std::vector<uint32_t> FailedSeeds(int visits,
                                  const std::function<double(uint32_t seed, int visit)>& leaked,
                                  size_t moves = 1) {
    std::vector<uint32_t> failed;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const std::vector<HeapSample> run = MadeUpRun(
            seed, visits, [&](int i) { return leaked(seed, i); }, moves);
        if (run.size() >= kHeapTrendSamples && HeapGrows(MeasureHeapTrend(run)))
            failed.push_back(seed);
    }
    return failed;
}

// Once to the late levels for good, there and back, and back and forth five times.
TEST(HeapTrend, CleanRunsPassFromTheFewestTitleScreensJudged) {
    for (size_t moves : {1, 2, 5}) {
        const std::vector<uint32_t> failed = FailedSeeds(
            kLeast, [](uint32_t, int) { return 0.0; }, moves);
        EXPECT_TRUE(failed.empty())
            << kLeast << " visits, " << moves << " moves, seeds " << testing::PrintToString(failed);
    }
}

// A step up or down for good, at a visit that varies with the seed: a move of every level to
// others, whether it crosses a sub-level, a level or many.
TEST(HeapTrend, ASingleStepOfTheHeapWeighsNothingWhateverItsSize) {
    for (double kb : {24.0, 96.0, 200.0, 384.0, 640.0, 900.0, 3072.0, 40960.0, -640.0}) {
        const std::vector<uint32_t> failed = FailedSeeds(kLeast, [kb](uint32_t seed, int i) {
            const int at = 1 + static_cast<int>(seed * 7 % (kLeast - 1));
            return i >= at ? kb * kKB : 0.0;
        });
        EXPECT_TRUE(failed.empty())
            << "a step of " << kb << " KB, seeds " << testing::PrintToString(failed);
    }
}

// A replay log of title screens at the levels a recorded clean run visits: 78,957-78,985 KB, then
// from the twentieth visit on 79,601-79,917 KB, after flights at each screen size in turn. Its
// trend passes at any length, and so does the whole judgement from the fewest title screens judged.
TEST(HeapTrend, AReplayThatStepsBetweenRecordedLevelsPasses) {
    const double before[] = {78957, 78958, 78984, 78985}, after[] = {79601, 79846, 79917};
    for (int visits : {40, kSamples, kLeast}) {
        std::vector<HeapSample> log;
        for (int i = 0; i < visits; ++i) {
            const double kb = i < 19 ? before[i % 4] : after[i % 3];
            log.push_back({0, kb * kKB, i % 2 ? 1024 : 800, i % 2 ? 768 : 450});
        }
        const HeapTrend t = MeasureHeapTrend(log);
        EXPECT_LT(t.slope, kHeapLeakBound)
            << visits << " visits: " << t.slope / kKB << " KB per visit";
        if (visits >= kLeast) {
            EXPECT_FALSE(HeapGrows(t))
                << visits << " visits: " << t.lumpSlope / kKB << " KB per visit in lumps";
        }
    }
}

TEST(HeapTrend, LeaksOf8KBPerVisitOrMoreFailSteadyOrInLumps) {
    struct Case {
        const char* leak;
        std::function<double(uint32_t, int)> leaked;
    };
    const Case cases[] = {
        {"8 KB per visit", [](uint32_t, int i) { return i * 8 * kKB; }},
        {"16 KB per visit", [](uint32_t, int i) { return i * 16 * kKB; }},
        {"64 KB on every fourth visit",
         [](uint32_t seed, int i) { return static_cast<int>((i + seed) / 4) * 64 * kKB; }},
        {"64 KB on every eighth visit",
         [](uint32_t seed, int i) { return static_cast<int>((i + seed) / 8) * 64 * kKB; }},
        {"96 KB on every twelfth visit",
         [](uint32_t seed, int i) { return static_cast<int>((i + seed) / 12) * 96 * kKB; }},
        {"128 KB on every eighth visit",
         [](uint32_t seed, int i) { return static_cast<int>((i + seed) / 8) * 128 * kKB; }},
        {"256 KB on every tenth visit",
         [](uint32_t seed, int i) { return static_cast<int>((i + seed) / 10) * 256 * kKB; }},
        {"1 MB on every twelfth visit",
         [](uint32_t seed, int i) { return static_cast<int>((i + seed) / 12) * kMB; }},
        {"4 MB on every twelfth visit",
         [](uint32_t seed, int i) { return static_cast<int>((i + seed) / 12) * 4 * kMB; }},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> failed = FailedSeeds(kLeast, c.leaked);
        EXPECT_EQ(failed.size(), kSeeds) << c.leak << ": of " << kSeeds << " runs of " << kLeast
                                         << " visits, " << kSeeds - failed.size() << " pass";
    }
}

// Lumps kept at random visits, each visit with the given chance: the KB kept by each visit of a
// run, and the most visits in a row the run goes without one, from its start to its end.
struct RandomLumps {
    std::vector<double> kept;
    int quiet = 0;
};

RandomLumps KeptAtRandom(uint32_t seed, int visits, double kb, int oneIn) {
    std::mt19937 rng(seed * 7919 + 1);
    std::bernoulli_distribution lump(1.0 / oneIn);
    RandomLumps r{{0}, 0};
    int last = 0;
    for (int i = 1; i < visits; ++i) {
        r.kept.push_back(r.kept.back());
        if (!lump(rng)) continue;
        r.kept.back() += kb * kKB;
        r.quiet = std::max(r.quiet, i - last);
        last = i;
    }
    r.quiet = std::max(r.quiet, visits - last);
    return r;
}

// A leak in lumps at random visits fails while it keeps coming: every run with fewer than
// kHeapLumpVisits visits in a row without a lump. Most runs are such; in the others the heap sits
// at one level for so long that the lumps look like a few steps.
TEST(HeapTrend, LeaksInLumpsAtRandomVisitsFailWhileTheyKeepComing) {
    const struct {
        double kb;
        int oneIn;
    } cases[] = {{128, 8}, {1024, 4}};
    for (const auto& c : cases) {
        std::vector<uint32_t> passed;
        size_t kept = 0;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const RandomLumps lumps = KeptAtRandom(seed, kLeast, c.kb, c.oneIn);
            if (lumps.quiet >= static_cast<int>(kHeapLumpVisits)) continue;
            ++kept;
            const std::vector<HeapSample> run =
                MadeUpRun(seed, kLeast, [&](int i) { return lumps.kept[i]; });
            if (!HeapGrows(MeasureHeapTrend(run))) passed.push_back(seed);
        }
        EXPECT_GT(kept, kSeeds / 2) << c.kb << " KB on one visit in " << c.oneIn;
        EXPECT_TRUE(passed.empty()) << c.kb << " KB on one visit in " << c.oneIn << ": of " << kept
                                    << " runs, seeds " << testing::PrintToString(passed) << " pass";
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

// With no leak it passes; 8 KB per visit more, steady or as 1 MB on every twelfth visit, fails,
// and the lump is found.
TEST(HeapTrend, ARecordedRunPassesAndFailsWith8KBPerVisitMore) {
    const struct {
        const char* leak;
        std::function<double(int)> leaked;
        bool grows;
        double lump;
    } cases[] = {
        {"none", [](int) { return 0.0; }, false, 0},
        {"8 KB per visit", [](int i) { return i * 8 * kKB; }, true, 0},
        {"16 KB per visit", [](int i) { return i * 16 * kKB; }, true, 0},
        {"1 MB on every twelfth visit", [](int i) { return (i / 12) * kMB; }, true, kMB},
    };
    for (const auto& c : cases) {
        std::vector<HeapSample> samples;
        for (size_t i = 0; i < std::size(kRecorded); ++i) {
            HeapSample h = AfterFlight(static_cast<int>(i), 0);
            h.flightMs = kRecorded[i].flightS * 1000.0;
            h.bytes = kRecorded[i].kb * kKB + c.leaked(static_cast<int>(i));
            samples.push_back(h);
        }
        const HeapTrend t = MeasureHeapTrend(AfterWarmUp(samples));
        EXPECT_EQ(HeapGrows(t), c.grows)
            << c.leak << ": " << t.slope / kKB << " KB per visit, " << t.lumpSlope / kKB
            << " in lumps of " << t.lump / kKB << " KB";
        if (c.lump > 0) {
            EXPECT_NEAR(t.lump, c.lump, kHeapLevelGap) << c.leak;
        }
    }
}

// Levels are found per screen size once the growth is taken off; a sample far from all others
// is a level of its own and pairs with none. (It does not rise 20 MB in four visits as three
// other pairs do: in a run this short, four such rises would line up better than the leak.)
TEST(HeapTrend, LevelsAreFoundPerScreenSizeOnceTheGrowthIsTakenOff) {
    const double levels[] = {50, 50, 50, 70, 70, 50, 70, 97, 70, 70};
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
