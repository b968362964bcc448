// Tests of the program's one exit.
#include <gtest/gtest.h>

#include "app/screens.h"
#include "game/screen.h"

// Finish stops the channels, closes what is open and ends the process with status 0, also
// when no game display is open.
TEST(FinishDeathTest, EndsTheProcessWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Finish(), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(RunScreens(Screen::Finish), ::testing::ExitedWithCode(0), "");
}
