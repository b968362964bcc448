// The heap's trend over a long run, from samples taken at like moments (the title screen after
// each visit to a flight). The driver's caches settle at a few levels megabytes apart, and the
// heap jumps between them from one sample to the next; a leak moves every level up. So the
// level is a median, and the trend the median of the slopes between every two samples
// (Theil-Sen): two samples at one level give the leak's slope exactly, two at different
// levels as often a steep rise as a steep fall, and a few outliers cannot sway it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The soak's judgement: the heap at the title screens after the first minute of flight (the
// heap may grow while the caches fill) must not trend upward by more than kHeapLeakBound bytes
// per visit to a flight: half a 256 x 256 picture left behind on each visit. Runs with no leak
// measure within a few kilobytes of none, and made-up ones that jump between the levels at
// random stay under it (tests/unit/heap_trend_test.cpp).
inline constexpr double kHeapWarmUpMs = 60000;
inline constexpr double kHeapLeakBound = 128 * 1024;
// Fewer title screens after the warm-up are too few to tell a leak from the caches' jumps.
inline constexpr size_t kHeapTrendSamples = 12;
inline constexpr size_t kHeapTrendBlock = 8;

// The heap at a title screen, the flight time flown before it and the screen size of the last
// flight.
struct HeapSample {
    double flightMs = 0;
    double bytes = 0;
    int w = 0, h = 0;
};

struct HeapTrend {
    double baseline = 0;  // the steady level: the median of the first block of samples
    double slope = 0;     // bytes per sample
    double low = 0, high = 0;
    std::vector<double> blockMedians;
};

inline double MedianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    if (v.size() % 2 == 1) return *mid;
    return (*std::max_element(v.begin(), mid) + *mid) / 2;
}

// The trend of samples taken one step apart, with the medians of consecutive blocks of
// blockSize samples (the last block may be shorter).
inline HeapTrend MeasureHeapTrend(const std::vector<HeapSample>& taken,
                                  size_t blockSize = kHeapTrendBlock) {
    HeapTrend t;
    std::vector<double> samples;
    for (const HeapSample& h : taken) samples.push_back(h.bytes);
    if (samples.empty() || blockSize == 0) return t;
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    t.low = *low;
    t.high = *high;
    for (size_t i = 0; i < samples.size(); i += blockSize) {
        const size_t end = std::min(samples.size(), i + blockSize);
        t.blockMedians.push_back(MedianOf({samples.begin() + static_cast<std::ptrdiff_t>(i),
                                           samples.begin() + static_cast<std::ptrdiff_t>(end)}));
    }
    t.baseline = t.blockMedians.front();
    std::vector<double> slopes;
    slopes.reserve(samples.size() * (samples.size() - 1) / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        for (size_t j = i + 1; j < samples.size(); ++j)
            slopes.push_back((samples[j] - samples[i]) / static_cast<double>(j - i));
    t.slope = MedianOf(std::move(slopes));
    return t;
}

// The heap at the title screens after the warm-up, in the order they came.
inline std::vector<HeapSample> AfterWarmUp(const std::vector<HeapSample>& samples) {
    std::vector<HeapSample> later;
    for (const HeapSample& h : samples)
        if (h.flightMs > kHeapWarmUpMs) later.push_back(h);
    return later;
}
