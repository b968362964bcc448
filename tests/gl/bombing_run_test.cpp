// Bombing runs flown by the flight-script autopilot through the real frame loop: a bomb
// released low before a battleship bursts as it passes the ship, which sinks and scores
// once; the ship's fire hits the plane passing it, but not while the game is paused; a bomb
// released where no ship is in reach sinks nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "flight/view/battleship.h"
#include "flight/view/body_layer.h"
#include "flight/view/bomb.h"
#include "flight/view/opening.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "tests/support/flight_plans.h"
#include "tests/support/flight_script.h"
#include "tests/support/solid_image.h"

namespace {

constexpr float kShip2 = 105600;      // world x of the second battleship, ft
constexpr int kStartAtMile18 = 5006;  // mission 23's seed that starts at mile 18, 95,040 ft

std::string State() {
    char text[200];
    std::snprintf(text, sizeof text,
                  "x %.0f height %.1f speed %.1f pitch %.1f bombs %d boomb %d contB %d hits %d "
                  "crash %d down %d",
                  XX[0], YHT[0], XXd[0], FlightScript::Pitch(), BOMBS, BOOMB, ContB, HITS[0], CRASH,
                  DOWN[0]);
    return text;
}

// Flies on at the heights that height(x) asks until done() holds; the messages posted on
// the way are added to posted.
bool FlyUntil(FlightScript& fly, float (*height)(float), const std::function<bool()>& done,
              int maxFrames, std::string& posted) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        HoldHeight(fly, height(XX[0]));
        if (!fly.Frame()) return false;
        posted += FlightScript::TakePosted();
    }
    return done();
}

// True when nothing lies in the tracer layer over the world view.
bool TracerLayerEmpty() {
    static Image* band = SolidTestImage(1, 1);
    SetOrigin(0, 0);
    SetTransform(0, static_cast<float>(GW), static_cast<float>(GH));
    return CollideImage(band, 0, 0, 0, kTracerLayer, 0).empty();
}

// Releases the bomb: the key is read on the frames of phase 4.
bool Release(FlightScript& fly, std::string& posted) {
    return FlyUntil(
        fly, [](float) { return 55.0f; },
        [&fly] {
            if (BOMBS == 2) fly.Press(KEY_D);
            return BOMBS == 1;
        },
        8, posted);
}

}  // namespace

TEST(BombingRun, ALowReleaseBurstsAtTheShipWhichSinksAndScoresOnce) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(23, 9, 33, 800, 450, kStartAtMile18));
    ASSERT_EQ(XX[0], 95040);
    ASSERT_EQ(BOMBS, 2);
    PLANS = 0;  // the three others keep out of this run
    fly.Throttle(60);
    std::string posted;
    // Down to the bombing height, then the release 3,600 ft before the ship.
    ASSERT_TRUE(FlyUntil(
        fly, [](float) { return 55.0f; }, [] { return XX[0] > kShip2 - 3600; }, 2000, posted))
        << State();
    ASSERT_LT(YHT[0], 80) << State();
    ASSERT_TRUE(Release(fly, posted)) << State();

    // Up and over the ship while the bomb runs on under the sea; it bursts in the frame in
    // which its screen x passes the ship's.
    auto climbOut = [](float) { return 600.0f; };
    float xbm = XBM, xbs = XBS;
    ASSERT_TRUE(FlyUntil(
        fly, climbOut,
        [&] {
            if (BOOMB == 0) {
                xbm = XBM;
                xbs = XBS;
            }
            return BOOMB != 0;
        },
        2000, posted))
        << State();
    EXPECT_EQ(ShipBombed, 2);
    EXPECT_GT(XBM, XBS);
    EXPECT_LE(xbm, xbs);  // not yet past in the frame before
    EXPECT_EQ(ContB, 150);
    const int burstPhase = (Cont6 + 6) % 7;  // the burst frame's phase; the clock has moved on

    // The ship lists, sinks and scores after 51 counts on phase 5.
    const int burstFrame = fly.Frames();
    ASSERT_TRUE(FlyUntil(
        fly, climbOut, [] { return BOMBS == 0; }, 500, posted))
        << State();
    const int toPhase5 = burstPhase == 5 ? 7 : (5 - burstPhase + 7) % 7;
    EXPECT_EQ(fly.Frames() - burstFrame, 350 + toPhase5);
    EXPECT_EQ(BATTL[2], 0);
    EXPECT_EQ(BATTL[1], 1);
    EXPECT_EQ(BOOMB, 0);
    // Flying on, nothing more is sunk or posted.
    ASSERT_TRUE(FlyUntil(
                    fly, climbOut, [] { return false; }, 100, posted) ||
                true);
    EXPECT_EQ(posted, "BATTLESHIP SUNK +200");
    EXPECT_EQ(CRASH, 0) << State();
    EXPECT_EQ(DOWN[0], 0) << State();
    fly.Close();
}

TEST(BombingRun, TheShipsFireHitsUnlessPausedAndABombOutOfItsReachSinksNothing) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(23, 9, 33, 800, 450, kStartAtMile18));
    ASSERT_EQ(XX[0], 95040);
    PLANS = 0;
    fly.Throttle(60);
    std::string posted;
    // Over the ship high enough to clear its masts, then down behind it to the bombing
    // height, released once the ship lies 4,000 ft behind the view's left edge.
    auto profile = [](float x) { return x < kShip2 + 100 ? 300.0f : 55.0f; };

    // Over the ship, paused, the ship holds its fire; running again, its bursts hit.
    ASSERT_TRUE(FlyUntil(
        fly, profile, [] { return XX[0] > kShip2 - 300; }, 2000, posted))
        << State();
    fly.Press(KEY_P);
    ASSERT_TRUE(FlyUntil(
        fly, profile, [] { return PAUSE != 0; }, 8, posted));
    const int hits = HITS[0];
    for (int i = 0; i < 48; ++i) {
        ASSERT_TRUE(fly.Frame());
        EXPECT_TRUE(TracerLayerEmpty()) << "frame " << i;
    }
    EXPECT_EQ(HITS[0], hits);
    fly.Press(KEY_P);
    ASSERT_TRUE(FlyUntil(
        fly, profile, [] { return PAUSE == 0; }, 8, posted));
    ASSERT_TRUE(FlyUntil(
        fly, profile, [] { return XX[0] > kShip2 + 700; }, 200, posted));
    EXPECT_GT(HITS[0], hits) << State();

    ASSERT_TRUE(FlyUntil(
        fly, profile, [] { return XX[0] > kShip2 + 4300; }, 2000, posted))
        << State();
    ASSERT_LT(YHT[0], 80) << State();
    ASSERT_TRUE(Release(fly, posted)) << State();
    ASSERT_EQ(ShipFound, 0);

    bool burst = false;
    ASSERT_TRUE(FlyUntil(
        fly, [](float) { return 200.0f; },
        [&burst] {
            burst = burst || BOOMB != 0;
            return BOMBS == 0;
        },
        1500, posted))
        << State();
    EXPECT_FALSE(burst);
    EXPECT_EQ(BATTL[1] + BATTL[2], 2);
    EXPECT_EQ(posted.find("BATTLESHIP"), std::string::npos) << posted;
    EXPECT_EQ(CRASH, 0) << State();
    fly.Close();
}
