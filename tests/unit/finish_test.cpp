#include <gtest/gtest.h>

#include "flight/screens.h"

// Finish stops the channels, closes what is open and ends the process with status 0, also
// when no game display is open.
TEST(FinishDeathTest, EndsTheProcessWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Finish(), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(RunScreens(Screen::Finish), ::testing::ExitedWithCode(0), "");
}
