// Balloon missions flown by the flight-script autopilot through the real frame loop: balloons
// drifting onto the home runway and the carrier and bursting there, a balloon shot down after
// a take-off, and guns that pop nothing while the mission menu holds the flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/balloons.h"
#include "flight/view/opening.h"
#include "platform/input.h"
#include "tests/support/flight_script.h"

namespace {

// The last score message posted in the flight.
std::string Posted() {
    return FlightScript::LastPosted();
}

int BalloonsLeft() {
    return std::accumulate(std::begin(BALON), std::end(BALON), 0);
}

// Balloon i's x brought within half a world of the player's plane.
float NearX(int i) {
    float d = XBL[i] - XX[0];
    if (d > 84480) d -= kWorldLength;
    if (d < -84480) d += kWorldLength;
    return XX[0] + d;
}

std::string Balloon(int i) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "balloon %d state %d at x %.0f y %.0f, plane x %.0f y %.0f rr %.1f, pause %d "
                  "menus %d crash %d",
                  i, BALON[i], XBL[i], YBL[i], XX[0], YY[0], RR[0], PAUSE, MENUS, CRASH);
    return text;
}

// Opens the mission with the first seed from `seed` on whose start the wind blows the
// balloons towards the player's start at from `least` to `most` knots.
bool OpenInAWind(FlightScript& fly, int mission, int least, int most, int zoom, int frameMs,
                 int seed = 100) {
    for (int s = seed; s < seed + 200; ++s) {
        if (!fly.Open(mission, zoom, frameMs, 800, 450, s)) return false;
        if (WINDS >= least && WINDS <= most) return true;
        fly.Close();
    }
    return false;
}

}  // namespace

TEST(BalloonFlight, ABalloonDriftsOverABaseDivesAndBurstsThereWithItsPenalty) {
    struct Case {
        int mission;
        const char* message;
        float from, to;  // the base's window
    } cases[] = {
        {24, "RUNWAY BOMBED -120", 0, 2640},        // waiting on the home runway
        {25, "CARRIER BOMBED -120", 84480, 85400},  // waiting on the carrier's deck
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        FlightScript fly;
        ASSERT_TRUE(OpenInAWind(fly, c.mission, 8, 20, 6, 50));
        ASSERT_EQ(BalloonsLeft(), 8);
        fly.Throttle(0);
        ASSERT_TRUE(fly.Frame());  // the first step brings the plane into the world
        // The balloons start miles downwind; one is moved to 400 ft upwind of the base, 300
        // ft up, so that the flight need not wait minutes for the wind to bring it.
        const int b = 3;
        XBL[b] = c.to + 400;
        YBL[b] = HeightAboveSurface(TerrainCell(XBL[b]), 0) - 300;
        int burst = -1;
        const bool done = fly.RunUntil(
            [&] {
                for (int i = 0; i < kBalloons; ++i)
                    if (BALON[i] == 2) burst = i;
                return burst >= 0;
            },
            2000);
        ASSERT_TRUE(done) << "no balloon came down on the base; " << Balloon(b);
        EXPECT_EQ(burst, b);
        EXPECT_EQ(Posted(), c.message);
        EXPECT_EQ(BOOMB, 1);
        EXPECT_EQ(CRASH, 0);
        EXPECT_GT(XBL[b], c.from);
        EXPECT_LT(XBL[b], c.to);
        EXPECT_LT(YBLd[b], 30 + 2.25f + 0.01f);  // it came down at its greatest sinking speed
        EXPECT_GT(YBLd[b], 25);
        // From the next frame the explosion column stands at the balloon's screen x, and no
        // other balloon bursts.
        for (int f = 0; f < 40; ++f) ASSERT_TRUE(fly.Frame());
        EXPECT_EQ(XBURST, Int((static_cast<double>(XBL[b]) - XX[0]) * GG_4 + XO[0]));
        EXPECT_EQ(BalloonsLeft(), 9);  // the burst one counts 2: the mission is lost
        fly.Close();
    }
}

TEST(BalloonFlight, TakeOffClimbToTheNearestBalloonAndShootItDown) {
    FlightScript fly;
    ASSERT_TRUE(OpenInAWind(fly, 24, 10, 40, 6, 33));  // the balloons lie ahead, beyond the runway
    fly.Throttle(100);
    ASSERT_TRUE(fly.RunUntil([] { return XAd[0] > 95; }, 900)) << "no take-off run";
    fly.HoldPitch(8);
    ASSERT_TRUE(fly.RunUntil([] { return YHT[0] > 40; }, 600)) << "no lift-off";
    // The nearest balloon ahead.
    int b = -1;
    for (int i = 0; i < kBalloons; ++i) {
        const float d = NearX(i) - XX[0];
        if (BALON[i] == 1 && d > 800 && (b < 0 || d < NearX(b) - XX[0])) b = i;
    }
    ASSERT_GE(b, 0);
    // Level off at its height, then close on it with the guns firing.
    fly.Throttle(70);
    float poppedAt = -1;
    const bool popped = fly.RunUntil(
        [&] {
            if (BALON[b] == 0) {
                poppedAt = DDB[b];  // the distance of the frame that popped it
                return true;
            }
            fly.HoldClimb(std::clamp(0.5f * (YY[0] - YBL[b]), -25.0f, 25.0f));
            InjectKey(KEY_SPACE, NearX(b) - XX[0] < 1200);
            return false;
        },
        3000);
    InjectKey(KEY_SPACE, false);
    ASSERT_TRUE(popped) << Balloon(b);
    EXPECT_EQ(CRASH, 0);
    EXPECT_GE(poppedAt, 50) << "popped by flying into it, not by the guns";
    EXPECT_EQ(Posted(), "BALLOON POPPED +30");
    EXPECT_EQ(BalloonsLeft(), 7);
    fly.Close();
}

TEST(BalloonFlight, GunsPopNothingWhileTheMissionMenuHoldsTheFlight) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(26, 6, 33, 800, 450));
    fly.Throttle(60);
    fly.HoldClimb(0);
    for (int f = 0; f < 30; ++f) ASSERT_TRUE(fly.Frame());
    fly.Throttle(-1);  // no arrow keys while the menu reads them
    fly.ReleaseElevator();
    fly.Press(KEY_O);
    ASSERT_TRUE(fly.RunUntil([] { return MENUS == 1; }, 10));
    ASSERT_EQ(PAUSE, 1);
    // A balloon 300 ft along the nose, the guns held down for many firing frames.
    const double r = RR[0] * kDegToRad;
    XBL[2] = static_cast<float>(XX[0] + 300 * std::cos(r));
    YBL[2] = static_cast<float>(YY[0] + 300 * std::sin(r));
    ScoreMSG.clear();
    FlightScript::ForgetPosted();
    InjectKey(KEY_SPACE, true);
    bool fired = false;
    for (int f = 0; f < 40; ++f) {
        ASSERT_TRUE(fly.Frame());
        fired = fired || FIRE[0] != 0;
    }
    EXPECT_TRUE(fired) << "Space fires also with the menu up";
    EXPECT_EQ(BALON[2], 1);
    EXPECT_EQ(Posted(), "");
    // The menu closed (which forgets the keys held), the next firing frame pops it.
    fly.Press(KEY_O);
    ASSERT_TRUE(fly.RunUntil([] { return MENUS == 0; }, 10));
    InjectKey(KEY_SPACE, true);
    ASSERT_TRUE(fly.RunUntil([] { return BALON[2] == 0; }, 8)) << Balloon(2);
    InjectKey(KEY_SPACE, false);
    EXPECT_EQ(PAUSE, 0);
    EXPECT_EQ(Posted(), "BALLOON POPPED +30");
    fly.Close();
}
