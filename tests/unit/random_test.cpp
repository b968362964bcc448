// Tests of the random generator: seeding, draws and ranges.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/clock.h"

TEST(Random, SeedsThatWouldStickGiveTheDefaultState) {
    for (int32_t seed : {0, -1, 2147483647, static_cast<int32_t>(-2147483647 - 1)}) {
        SeedRnd(seed);
        EXPECT_EQ(RndSeed(), 4660) << seed;
    }
    SeedRnd(-5);  // a negative clock value seeds with its low 31 bits
    EXPECT_EQ(RndSeed(), 2147483643);
}

TEST(Random, StepsFollowTheMultiplier) {
    // One draw is two steps: from 1 the states are 48271 and 48271^2 mod (2^31 - 1).
    SeedRnd(1);
    Rand(1, 1);
    EXPECT_EQ(RndSeed(), static_cast<int32_t>((48271LL * 48271LL) % 2147483647LL));
    // Near the top of the range the product needs 64 bits.
    SeedRnd(2147483646);
    Rand(1, 1);
    const int64_t s1 = (2147483646LL * 48271LL) % 2147483647LL;
    EXPECT_EQ(RndSeed(), static_cast<int32_t>((s1 * 48271LL) % 2147483647LL));
}

TEST(Random, KnownSequenceOfDiceAfterSeedOne) {
    SeedRnd(1);
    const int expected[] = {1, 3, 6, 1, 1, 3, 2, 3, 4, 6};
    for (int e : expected) EXPECT_EQ(Rand(1, 6), e);
}

TEST(Random, BoundsInEitherOrderGiveTheSameDraws) {
    SeedRnd(12345);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Rand(9, 1);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 9u);

    for (int i = 0; i < 50; ++i) {
        SeedRnd(777 + i);
        const int forward = Rand(1, 9);
        SeedRnd(777 + i);
        EXPECT_EQ(Rand(9, 1), forward);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Rand(5, 5), 5);
}

TEST(Random, RealDrawsStayInTheirRange) {
    SeedRnd(99);
    for (int i = 0; i < 1000; ++i) {
        const double u = RndDouble();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const double r = Rnd(3.0, -2.0);
        ASSERT_GE(r, -2.0);
        ASSERT_LT(r, 3.0);
    }
}

TEST(Clock, TestClockFreezesAndDelayMovesIt) {
    SetTestClock(2147483000);
    EXPECT_EQ(MilliSecs(), 2147483000);
    Delay(1000);  // wraps past the top of a signed 32-bit value
    const int32_t after = MilliSecs();
    EXPECT_LT(after, 0);
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(after) - 2147483000u), 1000);
    ReleaseTestClock();
    const int32_t a = MilliSecs();
    Delay(5);
    EXPECT_GE(static_cast<int32_t>(static_cast<uint32_t>(MilliSecs()) - static_cast<uint32_t>(a)),
              5);
}
