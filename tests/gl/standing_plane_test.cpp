// A plane standing on its wheels after a start at rest, through the real frame loop: zoom
// steps in the middle of the rest, the wind on, do not make it scrape, and the mission menu
// stays closed.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/terrain_strip.h"
#include "game/settings.h"
#include "platform/input.h"
#include "tests/support/flight_plans.h"
#include "tests/support/flight_script.h"

namespace {

// Frames of the given length for about that many seconds, each checked by check(); stops at
// the first failure.
template <class Check>
void RunFor(FlightScript& fly, double seconds, int frameMs, Check check) {
    for (int i = 0; i < seconds * 1000 / frameMs && !::testing::Test::HasFailure(); ++i) {
        ASSERT_TRUE(fly.Frame());
        check();
    }
}

}  // namespace

// Mission 1 chosen in the menu, the wind on, Page Up pressed four times while the plane
// stands on the home runway: each press used to draw the plane one frame at the row of the
// old zoom step, sunk into the runway, and four such scrapes opened the menu.
TEST(StandingPlane, ZoomStepsDoNotSinkItIntoTheRunway) {
    for (int frameMs : {16, 33}) {
        SCOPED_TRACE(frameMs);
        FlightScript fly;
        WIND = 1;
        WINDS = 20;
        ASSERT_TRUE(fly.OpenThroughMenu(1, 2, frameMs));
        const auto standing = [] {
            EXPECT_LT(std::fabs(YO[0] - (YOS + GG_4 * YY[0])), 0.5f)
                << "the plane drawn off its place at zoom step " << int(GGI);
            EXPECT_EQ(TouchSkid, 0) << "zoom step " << int(GGI) << ": " << FlightState();
            EXPECT_EQ(int(SCRAPE), 0);
            EXPECT_EQ(MENUS, 0);
        };
        RunFor(fly, 0.5, frameMs, standing);
        for (int press = 0; press < 4; ++press) {
            fly.Press(KEY_PAGEUP);
            RunFor(fly, 0.5, frameMs, standing);
        }
        EXPECT_EQ(GGI, 6);
        RunFor(fly, 1, frameMs, standing);
        EXPECT_EQ(ContT, 0);
        EXPECT_LT(std::fabs(XXd[0]), 1) << "not standing";
        fly.Close();
        WINDS = 0;
    }
}
