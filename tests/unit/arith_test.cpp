// Tests of the shared arithmetic: the saturating Int, Sgn, Limits and the wrapping counters.
#include "game/arith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(Arith, IntTruncatesTowardZeroAndSaturates) {
    struct Case {
        double v;
        int32_t want;
    } cases[] = {
        {0.0, 0},
        {2.999, 2},
        {-2.999, -2},
        {-0.5, 0},
        {1e10, kMax},
        {-1e10, kMin},
        {2147483647.9, kMax},
        {-2147483648.9, kMin},
        {INFINITY, kMax},
        {-INFINITY, kMin},
        {NAN, 0},
        {-NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Int(c.v), c.want);
    }
}

TEST(Arith, SgnKeepsTheArgumentsType) {
    static_assert(Sgn(-7) == -1 && Sgn(0) == 0 && Sgn(9) == 1);
    static_assert(Sgn(-0.25f) == -1.0f && Sgn(0.0) == 0.0 && Sgn(1e-30) == 1.0);
    EXPECT_EQ(Sgn(std::nanf("")), 0.0f);  // NaN has no sign to give
}

TEST(Arith, LimitsHoldsToTheBand) {
    EXPECT_EQ(Limits(3, 5), 3);
    EXPECT_EQ(Limits(3, -5), -3);
    EXPECT_EQ(Limits(3, 1.5f), 1.5f);
    EXPECT_EQ(Limits(-2, 0), 2);  // a negative band gives -a
}

TEST(Arith, CountersWrapInsteadOfOverflowing) {
    EXPECT_EQ(WrapIncrement(kMax), kMin);
    EXPECT_EQ(WrapIncrement(-1), 0);
    EXPECT_EQ(WrapDiff(kMin + 5, kMax - 4), 10);  // across the wrap
    EXPECT_EQ(WrapDiff(3, 10), -7);
}

}  // namespace
