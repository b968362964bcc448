// A plane standing on its wheels after a start at rest, through the real frame loop: neither
// zoom steps in the middle of the rest nor the lowest zoom step make it scrape, with the wind
// on or off, and the mission menu stays closed; dropped onto the runway, it feels the hard
// landing whatever its ground speed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

// At the lowest zoom step the wheels, pressed in by whole pixels, let a standing plane sink
// until its underside line meets the ground: on the home runway with the bombs aboard and the
// wind rocking it, on the catapult right after the start, on the deck when the start drops
// the plane onto it, and nose down on the grass slope. A plane at rest on its wheels is
// neither scraping nor striking its propeller, and the menu stays closed.
TEST(StandingPlane, AtRestOnItsWheelsItIsNotScraping) {
    struct Case {
        const char* name;
        int mission;
        int32_t winds;
        bool brake;
        int frameMs;
        double seconds;
    };
    const Case cases[] = {
        {"home runway, bombs aboard, wind, brake off", 21, 20, false, 16, 1.5},
        {"carrier's catapult", 15, 0, true, 16, 1.5},
        {"carrier's deck, long frames", 13, 0, true, 33, 1.5},
        {"grass slope, long frames", 16, 0, true, 33, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightScript fly;
        WIND = 1;
        WINDS = 0;
        XWd = YWd = 0;  // calm, whatever an earlier flight left
        ASSERT_TRUE(fly.OpenThroughMenu(c.mission, 2, c.frameMs));
        WINDS = c.winds;  // over the mission row's own draw
        if ((BRAKE != 0) != c.brake) fly.Press(KEY_B);
        int touched = 0;
        RunFor(fly, c.seconds, c.frameMs, [&] {
            touched += TouchSkid;
            EXPECT_EQ(int(SCRAPE), 0) << FlightState();
            EXPECT_EQ(CRASH, 0);
            EXPECT_EQ(int(ColProp), 0) << "propeller strikes at rest";
            EXPECT_EQ(MENUS, 0);
        });
        EXPECT_GT(touched, 0) << "the underside never met the ground: the case is gone";
        EXPECT_EQ(BRAKE != 0, c.brake);
        EXPECT_EQ(GEARS, 1);
        EXPECT_LT(std::fabs(XXd[0]), 1) << "not at rest";
        fly.Close();
    }
    WINDS = 0;
}

// A START without a row of its own stands at the start of the home runway as the missions
// from there stand, whole and at rest.
TEST(StandingPlane, TheDefaultRowStandsOnTheHomeRunway) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(10, 4, 16));
    RunFor(fly, 1.5, 16, [] {
        EXPECT_EQ(CRASH, 0) << FlightState();
        EXPECT_EQ(int(SCRAPE), 0);
    });
    EXPECT_NEAR(YHT[0], 12, 1.5) << FlightState();
    EXPECT_LT(std::fabs(XXd[0]), 1) << "not at rest";
    fly.Close();
}

// Dropped with its gear down onto the home runway from 20 or 60 ft, nose up or nose down, the
// plane lands hard: the underside strikes the runway while it sinks fast. That is a scrape
// whatever the ground speed, also at a walking pace or none, where the plane is nearly stopped
// along the ground but not at rest; nose down, the propeller strikes the runway too. Nose down
// from 20 ft at zoom step 4 the gear alone takes the drop.
TEST(StandingPlane, AHardLandingIsFeltAtAnyGroundSpeed) {
    struct Drop {
        int zoom;
        float feet;
        float attitude;  // degrees, nose down positive: -20 nose up, 5 nose down
        bool belly;      // the underside meets the runway
    };
    const Drop drops[] = {
        {2, 20, -20, true}, {2, 20, 5, true},  {2, 60, -20, true}, {2, 60, 5, true},
        {4, 20, -20, true}, {4, 20, 5, false}, {4, 60, -20, true}, {4, 60, 5, true},
    };
    for (float speed : {0.0f, 3.0f, 8.0f}) {
        int strikes = 0;  // over the nose-down drops at this ground speed
        for (const Drop& d : drops) {
            SCOPED_TRACE("zoom step " + std::to_string(d.zoom) + ", " +
                         std::to_string(int(d.feet)) + " ft, attitude " +
                         std::to_string(int(d.attitude)) + ", " + std::to_string(int(speed)) +
                         " ft/s");
            FlightScript fly;
            WIND = 1;
            WINDS = 0;
            XWd = YWd = 0;
            ASSERT_TRUE(fly.Open(10, d.zoom, 16));
            // Released above where the start stands, before its first frame.
            YY[0] -= d.feet;
            XXd[0] = speed;
            RR[0] = d.attitude;
            int touched = 0, scraped = 0;
            float sink = 0;
            // Until half a second after the first touch: the strikes come in the first frames.
            for (int i = 0, left = 30; i < 3.5 * 1000 / 16 && left > 0; ++i) {
                ASSERT_TRUE(fly.Frame());
                if (TouchSkid != 0 && touched++ == 0) sink = YYd[0];
                if (touched > 0) --left;
                scraped += SCRAPE == 30 ? 1 : 0;  // set on this frame, then counted down
            }
            if (d.attitude > 0) strikes += ColProp;
            EXPECT_EQ(touched > 0, d.belly) << "underside touches: " << touched;
            EXPECT_EQ(scraped > 0, d.belly)
                << "a hard landing not felt, sinking at " << sink << " ft/s";
            fly.Close();
        }
        EXPECT_GT(strikes, 0) << "nose down at " << speed << " ft/s, the propeller never struck";
    }
}
