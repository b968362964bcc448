// The heap's trend over a long run, from samples taken at like moments (the title screen after
// each visit to a flight). The heap there sits at levels megabytes apart, where the driver's
// caches settle, and a level's samples hold within a few KB of one of its sub-levels, tens or
// hundreds of KB apart. The run can leave them for others at any visit, and a flight at the
// larger screen leaves the heap about a megabyte above one at the smaller. A leak moves every
// level up. So only samples after flights at one screen size are compared, and a pair of them is
// at one level when they lie within kHeapLevelGap of each other once the growth between them is
// taken off: a step of the heap to other levels then puts no pair at one level, whatever its
// size, and a step within the gap weighs at most the gap over the visits between. The trend is
// the median slope of the pairs at one level. The growth taken off is none, unless some rate puts
// more pairs at one level than none does, and twice as many of those at least kHeapRateMinVisits
// apart: a leak, which carries a level out of the gap between all but near visits. Nearer pairs
// stay within it under a slow leak as under none, so they are left out of that count.
//
// A leak in lumps (a block kept on some visits only) fits no rate: every pair across a lump
// leaves its level, and the pairs left at one level lie between two lumps and show no growth. So
// the lumps are taken off too: a pair at most kHeapLumpVisits apart is at one level in lumps of a
// size when its growth lies within the gap of a whole number of them, at most one a visit, and its
// slope is that many lumps over its visits. Each rise of kHeapLumpMin or more that kHeapLumpSeen
// such pairs share is tried as the lump; the trend in lumps is the steepest median slope of the
// pairs at one level in lumps of one size. A step of the heap, of any size, lies between a
// minority of these near pairs, whose slopes the median passes over, while a leak that keeps
// lumps every few visits lies between most of them, a whole number of lumps apart. Moves between
// other levels put pairs at one level only by chance, as many rising as falling.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

// The soak's judgement: the heap at the title screens after the first seven and a half minutes
// of flight (about 25 visits) must not grow by more than kHeapLeakBound bytes per visit to a
// flight, steadily or in lumps; until then the caches fill and the heap grows by up to 60 KB per
// visit. Runs of 40,000 frames with no leak measure under 1 KB per visit, and a leak adds its own
// rate to that; 4 KB sits halfway to the smallest leak the check must catch, 8 KB per visit. A
// recorded run's samples hold within 3 KB of their sub-level. Fewer than kHeapTrendSamples title
// screens after the warm-up (a run of about 64,000 frames) are too few to judge: with 50, the
// trend in lumps fails up to one in fifteen made-up runs shaped like real ones with a single step,
// and without it leaks in lumps of 128 KB to 1 MB pass in up to nine runs in ten. From 100 on,
// none of thousands fails with no leak, a single step or moves back and forth between levels, and
// none passes with a leak of 8 KB per visit or more, steady or in lumps of 64 KB to 4 MB kept on
// every twelfth visit or more often (at random, on one visit in eight with never 24 in a row
// without one).
inline constexpr double kHeapWarmUpMs = 450000;
inline constexpr double kHeapLeakBound = 4 * 1024;
inline constexpr double kHeapLevelGap = 16 * 1024;
inline constexpr size_t kHeapTrendSamples = 100;
inline constexpr size_t kHeapRateMinVisits = 4;
inline constexpr size_t kHeapLumpVisits = 24;
inline constexpr double kHeapLumpMin = 64 * 1024;  // smaller lumps stay near a steady rate
inline constexpr size_t kHeapLumpSeen = 3;

// The heap at a title screen, the flight time flown before it and the screen size of the last
// flight.
struct HeapSample {
    double flightMs = 0;
    double bytes = 0;
    int w = 0, h = 0;
};

struct HeapLevel {
    int w = 0, h = 0;          // the screen size of the flights before its samples
    double low = 0, high = 0;  // bytes
    size_t samples = 0;
};

struct HeapTrend {
    std::vector<HeapLevel> levels;  // by screen size, then lowest first
    size_t compared = 0;            // pairs of samples after flights at one screen size
    size_t pairs = 0;               // those at one level
    double rate = 0;                // the growth per visit taken off
    double slope = 0;               // bytes per visit: the median of their slopes
    double lump = 0;                // bytes: the lump with the steepest trend, 0 if none
    size_t lumpPairs = 0;           // near pairs at one level in lumps of it
    double lumpSlope = 0;           // bytes per visit: the median of their slopes
};

// Whether the heap grows faster than the bound, steadily or in lumps.
inline bool HeapGrows(const HeapTrend& t) {
    return t.slope > kHeapLeakBound || t.lumpSlope > kHeapLeakBound;
}

// The median of v, which it reorders.
inline double MedianInPlace(std::vector<double>& v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    if (v.size() % 2 == 1) return *mid;
    return (*std::max_element(v.begin(), mid) + *mid) / 2;
}

inline double MedianOf(std::vector<double> v) {
    return MedianInPlace(v);
}

// The levels and the trend of samples taken one visit apart.
inline HeapTrend MeasureHeapTrend(const std::vector<HeapSample>& samples,
                                  double levelGap = kHeapLevelGap) {
    // Each pair of samples after flights at one screen size allows the growth rates that bring
    // the later one within a level of the earlier one.
    struct Pair {
        double low, high, slope;
        size_t visits;
    };
    std::vector<Pair> pairs;
    pairs.reserve(samples.size() * samples.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        for (size_t j = i + 1; j < samples.size(); ++j) {
            if (samples[i].w != samples[j].w || samples[i].h != samples[j].h) continue;
            const double visits = static_cast<double>(j - i);
            const double grown = samples[j].bytes - samples[i].bytes;
            pairs.push_back(
                {(grown - levelGap) / visits, (grown + levelGap) / visits, grown / visits, j - i});
        }
    // The rate that most pairs at least kHeapRateMinVisits apart allow: a sweep over the ends of
    // their ranges, a range's start before another's end at the same rate.
    std::vector<std::pair<double, int>> ends;
    ends.reserve(2 * pairs.size());
    for (const Pair& p : pairs) {
        if (p.visits < kHeapRateMinVisits) continue;
        ends.push_back({p.low, -1});
        ends.push_back({p.high, +1});
    }
    std::sort(ends.begin(), ends.end());
    HeapTrend t;
    t.compared = pairs.size();
    size_t open = 0, most = 0;
    for (size_t k = 0; k < ends.size(); ++k) {
        if (ends[k].second > 0) {
            --open;
        } else if (++open > most) {
            most = open;
            t.rate = (ends[k].first + ends[k + 1].first) / 2;
        }
    }
    // No growth, unless that rate puts twice as many of those pairs at one level as none does,
    // and more pairs of all: a leak.
    const auto atOneLevel = [&](double rate, size_t minVisits) {
        return static_cast<size_t>(std::count_if(pairs.begin(), pairs.end(), [&](const Pair& p) {
            return p.visits >= minVisits && p.low <= rate && rate <= p.high;
        }));
    };
    if (most < 2 * atOneLevel(0, kHeapRateMinVisits) || atOneLevel(t.rate, 1) <= atOneLevel(0, 1))
        t.rate = 0;
    std::vector<double> slopes;
    slopes.reserve(pairs.size());
    for (const Pair& p : pairs)
        if (p.low <= t.rate && t.rate <= p.high) slopes.push_back(p.slope);
    t.pairs = slopes.size();
    t.slope = MedianOf(std::move(slopes));

    // The lumps: the growth of the near pairs once that rate is taken off, and the rises of
    // kHeapLumpMin or more among them. kHeapLumpSeen or more rises within the gap of the lowest
    // of them are tried as one lump, the middle one.
    std::vector<std::pair<double, double>> near;  // growth, visits
    std::vector<double> rises, lumpSlopes;
    near.reserve(pairs.size());
    rises.reserve(pairs.size());
    lumpSlopes.reserve(pairs.size());
    for (const Pair& p : pairs) {
        if (p.visits > kHeapLumpVisits) continue;
        const double visits = static_cast<double>(p.visits);
        near.push_back({(p.slope - t.rate) * visits, visits});
        if (near.back().first >= kHeapLumpMin) rises.push_back(near.back().first);
    }
    std::sort(rises.begin(), rises.end());
    for (size_t first = 0; first < rises.size();) {
        size_t end = first;
        while (end < rises.size() && rises[end] - rises[first] <= levelGap) ++end;
        if (end - first < kHeapLumpSeen) {
            ++first;
            continue;
        }
        const double lump = rises[first + (end - first) / 2];
        first = end;
        lumpSlopes.clear();
        for (const auto& [grown, visits] : near) {
            const double lumps = std::round(grown / lump);
            if (std::abs(lumps) <= visits && std::abs(grown - lumps * lump) <= levelGap)
                lumpSlopes.push_back(lumps * lump / visits);
        }
        const double slope = MedianInPlace(lumpSlopes);
        if (slope > t.lumpSlope) {
            t.lump = lump;
            t.lumpPairs = lumpSlopes.size();
            t.lumpSlope = slope;
        }
    }

    // The levels, once that rate is taken off the samples.
    std::map<std::pair<int, int>, std::vector<std::pair<double, size_t>>> bySize;
    for (size_t i = 0; i < samples.size(); ++i)
        bySize[{samples[i].w, samples[i].h}].push_back(
            {samples[i].bytes - t.rate * static_cast<double>(i), i});
    for (auto& [size, level] : bySize) {
        std::sort(level.begin(), level.end());
        for (size_t first = 0; first < level.size();) {
            HeapLevel l{size.first, size.second, samples[level[first].second].bytes,
                        samples[level[first].second].bytes, 0};
            size_t end = first;
            do {
                const double bytes = samples[level[end].second].bytes;
                l.low = std::min(l.low, bytes);
                l.high = std::max(l.high, bytes);
                ++l.samples;
                ++end;
            } while (end < level.size() && level[end].first - level[end - 1].first <= levelGap);
            t.levels.push_back(l);
            first = end;
        }
    }
    return t;
}

// The heap at the title screens after the warm-up, in the order they came.
inline std::vector<HeapSample> AfterWarmUp(const std::vector<HeapSample>& samples) {
    std::vector<HeapSample> later;
    for (const HeapSample& h : samples)
        if (h.flightMs > kHeapWarmUpMs) later.push_back(h);
    return later;
}
