// Every mission flown by the flight-script autopilot through the real frame loop, picked in
// the mission menu as a player picks it, to its goal: the score messages it earns, in order,
// and the score they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "flight/controls.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scoring/score_message.h"
#include "flight/state.h"
#include "flight/view/balloons.h"
#include "flight/view/battleship.h"
#include "flight/view/opening.h"
#include "flight/world.h"
#include "game/settings.h"
#include "platform/input.h"
#include "tests/support/flight_plans.h"
#include "tests/support/flight_script.h"
#include "tests/support/score_check.h"

namespace {

// Take-off and climb until the take-off is scored (above 75 ft over land, 150 ft over the
// ocean zone).
void TakeOff(FlightScript& fly) {
    ASSERT_TRUE(TakeOffRun(fly)) << FlightState();
    fly.HoldClimb(20);
    ASSERT_TRUE(fly.RunUntil([] { return STOPT == 0 || CRASH != 0; }, 900)) << FlightState();
    fly.Throttle(70);
    fly.HoldClimb(0);
}

// After the touchdown, the roll-out to a stop, whole, short of the runway's far end (world x).
void StopOnTheRunway(FlightScript& fly, float end) {
    ASSERT_TRUE(RollOut(fly)) << FlightState();
    EXPECT_EQ(CRASH, 0) << FlightState();
    EXPECT_LT(XX[0], end) << "ran off the runway";
}

// Level at the throttle until the plane is past x (across the wrap for the home runway's
// approaches from the right).
bool Cruise(FlightScript& fly, float throttle, float untilX) {
    fly.Throttle(throttle);
    fly.HoldClimb(0);
    return fly.RunUntil(
        [untilX] { return (XX[0] > untilX && XX[0] < untilX + 20000) || CRASH != 0; }, 3000);
}

// The approach from the right to the home runway, down the glide path to a touchdown 500 ft
// past the threshold, and the roll-out.
void LandOnTheHomeRunway(FlightScript& fly) {
    ASSERT_TRUE(Cruise(fly, 70, kWorldLength - 4500)) << FlightState();
    fly.Throttle(50);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            FollowGlidePath(fly, 500);
            return TouchedDown();
        },
        3000))
        << "no touchdown: " << FlightState();
    StopOnTheRunway(fly, kRunwayEnd);
}

// The glide to a touchdown a distance past the atoll runway's threshold, 25 ft above the sea,
// at 65 % throttle or, given a speed (ft/s), with the throttle holding it; and the roll-out.
void GlideOntoTheAtoll(FlightScript& fly, float touchdown = 1000, float speed = 0) {
    const float runway = 84480;
    fly.Throttle(65);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            if (speed > 0) fly.Throttle(std::clamp(40 + 4 * (speed - XXd[0]), 0.0f, 100.0f));
            GlideTo(fly, runway + touchdown, 37, 300);
            return TouchedDown();
        },
        3000))
        << "no touchdown: " << FlightState();
    EXPECT_GT(XX[0], runway) << "short of the runway: " << FlightState();
    StopOnTheRunway(fly, runway + 2640);
}

// The approach to the atoll's runway: level to 5,000 ft short of it, then the glide.
void LandOnTheAtoll(FlightScript& fly) {
    ASSERT_TRUE(Cruise(fly, 70, 84480 - 5000)) << FlightState();
    GlideOntoTheAtoll(fly);
}

// From a stall or a dive: full throttle and the nose let fall until the plane flies, then
// pulled out to level flight.
void Recover(FlightScript& fly) {
    const float start = YHT[0];
    fly.Throttle(100);
    fly.HoldPitch(-20);
    ASSERT_TRUE(fly.RunUntil([] { return XAd[0] > 150 || CRASH != 0; }, 900)) << FlightState();
    fly.Throttle(60);
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil(
        [] { return (std::fabs(FlightScript::Climb()) < 5 && STALL[0] == 0) || CRASH != 0; }, 1500))
        << FlightState();
    EXPECT_EQ(CRASH, 0) << FlightState();
    EXPECT_GT(YHT[0], 0.25f * start) << "recovered too low";
}

// The nearest of the others ahead of the player, still flying; 0 when none is.
int NearestEnemy() {
    int best = 0;
    for (int p = 1; p <= PLANS && p < kAircraft; ++p)
        if (DOWN[p] == 0 && (best == 0 || DDD[p] < DDD[best])) best = p;
    return best;
}

// Closes on the nearest of the others with the guns firing until it is down.
void ShootDown(FlightScript& fly) {
    const int p = NearestEnemy();
    ASSERT_GT(p, 0);
    fly.Throttle(100);
    fly.AimAt(p);
    FlightScript::HoldFire(true);
    const bool down =
        fly.RunUntil([p] { return DOWN[p] != 0 || DOWN[0] != 0 || CRASH != 0; }, 2000);
    FlightScript::HoldFire(false);
    ASSERT_TRUE(down) << FlightState() << " enemy " << p << " hits " << int(HITS[p]);
    EXPECT_EQ(DOWN[p], 1) << FlightState();
    fly.Throttle(60);
    fly.HoldClimb(0);
}

// Level flight, slowly, until the others behind have shot the player down.
void ShotDown(FlightScript& fly) {
    fly.Throttle(40);
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil([] { return DOWN[0] != 0 || CRASH != 0; }, 4000)) << FlightState();
    EXPECT_EQ(DOWN[0], 1);
    EXPECT_GE(HITS[0], 25);
}

// Down to 50 ft over the sea before the first battleship and the bomb released there.
void BombTheShip(FlightScript& fly) {
    const float ship = 63360;
    fly.Throttle(50);
    // The key is read on the frames of phase 4, and releases only below 80 ft.
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            fly.HoldClimb(std::clamp(0.4f * (50 - YHT[0]), -45.0f, 25.0f));
            if (YHT[0] < 75 && BOMBS == 2) fly.Press(KEY_D);
            return BOMBS == 1 || XX[0] > ship - 500 || CRASH != 0;
        },
        2000))
        << FlightState();
    ASSERT_EQ(BOMBS, 1) << "not released before the ship: " << FlightState();
    EXPECT_LT(YHT[0], 80);
    EXPECT_EQ(MPG[0], MPG0) << "the bomb's weight stays aboard";
    fly.Throttle(70);
    HoldHeight(fly, 300);
}

// The nearer of the two others that lead the player at the start, ft ahead of it.
float LeadersAhead() {
    return std::min(XX[1], XX[2]) - XX[0];
}

// The first battleship bombed and sunk with the company in play. The throttle keeps the two
// that lead 800 ft ahead all the way (a player who passes them meets one on the climb out);
// the third stays behind. Down to 50 ft, the bomb released in level flight 3,000 ft before
// the ship, and up to 400 ft, well over its masts, until the burst has sunk it.
void SinkTheShipInCompany(FlightScript& fly) {
    const float ship = 63360;
    fly.OnFrame([&fly](int) {
        fly.Throttle(std::clamp(60 + 0.2f * (LeadersAhead() - 800), 0.0f, 100.0f));
    });
    // The key is pressed just before a frame of phase 4, which reads it, and releases only
    // below 80 ft.
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            fly.HoldClimb(std::clamp(50 - YHT[0], -80.0f, 25.0f));
            if (Cont6 == 4 && YHT[0] < 75 && std::fabs(FlightScript::Climb()) < 3 &&
                XX[0] > ship - 3000 && BOMBS == 2)
                fly.Press(KEY_D);
            return BOMBS == 1 || XX[0] > ship - 1500 || CRASH != 0;
        },
        2000))
        << FlightState();
    ASSERT_EQ(BOMBS, 1) << "not released before the ship: " << FlightState();
    EXPECT_LT(YHT[0], 80);
    EXPECT_LT(std::fabs(FlightScript::Climb()), 5) << "not level";
    EXPECT_EQ(ShipFound, 1) << "the ship out of reach";
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            fly.HoldClimb(std::clamp(0.4f * (400 - YHT[0]), -25.0f, 40.0f));
            return BOMBS == 0 || CRASH != 0;
        },
        1500))
        << FlightState();
    EXPECT_EQ(BATTL[1], 0);
    EXPECT_EQ(CRASH, 0) << FlightState();
    EXPECT_EQ(PLANS, 3);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(DOWN[p], 0) << "aircraft " << p;
}

// The glide to the deck past its first cable at the throttle, gear and hook down, the stop on
// a cable, and the brakes set there (the deck slopes down to the stern).
void LandOnTheDeck(FlightScript& fly, float throttle) {
    fly.Throttle(throttle);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            GlideTo(fly, 84580, 66, 200);
            return TouchedDown() || XX[0] > 85400;
        },
        3000))
        << "no touchdown: " << FlightState();
    fly.Throttle(0);
    fly.ReleaseElevator();
    ASSERT_TRUE(fly.RunUntil([] { return std::fabs(XXd[0]) < 1 || CRASH != 0; }, 600))
        << FlightState();
    EXPECT_EQ(CRASH, 0) << FlightState();
    EXPECT_GE(CABLE, 1) << FlightState();
    if (BRAKE == 0) fly.Press(KEY_B);
}

// The approach to the carrier as the mission starts it, hook down, level to 5,000 ft short of
// the deck and down onto it.
void LandOnTheCarrier(FlightScript& fly) {
    PLANS = 0;  // no company: it shoots and collides on the approach, this row is the deck
    ASSERT_TRUE(Cruise(fly, 70, 84480 - 5000)) << FlightState();
    ASSERT_EQ(CRASH, 0) << FlightState();
    EXPECT_TRUE(GEARS != 0 && TAILH != 0);
    LandOnTheDeck(fly, 60);
}

// The fight already won before the approach (the first battleship sunk, two of the others shot
// down and out of play): gear and hook down, with the torpedo still aboard, and the landing on
// the deck; the landing completes the mission.
void WonThenLandOnTheCarrier(FlightScript& fly) {
    BATTL[1] = 0;
    DOWN[1] = DOWN[2] = 1;
    PLANS = 0;
    fly.Throttle(55);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            HoldHeight(fly, 200);
            if (fly.Frames() % 10 == 0) {
                if (GEARS == 0)
                    fly.Press(KEY_G);
                else if (TAILH == 0)
                    fly.Press(KEY_H);
            }
            return XX[0] > 84480 - 5000 || CRASH != 0;
        },
        3000))
        << FlightState();
    ASSERT_EQ(CRASH, 0) << FlightState();
    EXPECT_TRUE(GEARS != 0 && TAILH != 0);
    LandOnTheDeck(fly, 50);
}

// Without the engine: the glide held at 160 ft/s, gear up until 2,500 ft short of the aim
// point 1,200 ft past the home runway's threshold; within 5,000 ft of it the flaps come out
// while above a 1-in-6.3 line down to 20 ft over the runway and in again below it or slower
// than 115 ft/s, and the last 1,500 ft follow the glide path.
void GlideToTheHomeRunway(FlightScript& fly) {
    const float runway = -0.25f * YT[TerrainCell(1000.0f)];  // its height above the sea
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            const float left = (XX[0] > 84480 ? kWorldLength - XX[0] : -XX[0]) + 1200;
            const float high = -YY[0] - runway - 20 - left / 6.3f;
            if (fly.Frames() % 10 == 0) {
                if (GEARS == 0 && left < 2500)
                    fly.Press(KEY_G);
                else if (FLAPS < 30 && high > 30 && XXd[0] > 130 && left < 5000)
                    fly.Press(KEY_F);
                else if (FLAPS > 0 && (high < -30 || XXd[0] < 115))
                    fly.Press(KEY_R);
            }
            if (left > 1500)
                fly.HoldPitch(std::clamp(0.3f * (XXd[0] - 160), -20.0f, 10.0f));
            else
                FollowGlidePath(fly, 1000);
            return TouchedDown();
        },
        3000))
        << "no touchdown: " << FlightState();
    EXPECT_LT(XX[0], kRunwayEnd) << "short of the runway: " << FlightState();
    StopOnTheRunway(fly, kRunwayEnd);
}

// Without flaps: the throttle holds 125 ft/s down the glide path to a touchdown 300 ft past
// the home runway's threshold, flared from 80 ft to a sink of 2 ft/s; the nose is held up
// through the touchdown and the brakes wait until the plane is below 90 ft/s.
void LandWithoutFlaps(FlightScript& fly) {
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            fly.Throttle(std::clamp(40 + 4 * (125 - XXd[0]), 0.0f, 100.0f));
            if (YHT[0] > 80)
                FollowGlidePath(fly, 300);
            else
                fly.HoldClimb(-std::max(2.0f, 0.12f * (YHT[0] - 12)));
            return TouchedDown();
        },
        3000))
        << "no touchdown: " << FlightState();
    EXPECT_LT(XX[0], kRunwayEnd) << "short of the runway: " << FlightState();
    fly.Throttle(0);
    fly.HoldPitch(6);
    ASSERT_TRUE(fly.RunUntil([] { return XXd[0] < 90 || CRASH != 0; }, 900)) << FlightState();
    StopOnTheRunway(fly, kRunwayEnd);
}

// The stall recovered a mile short of the atoll; gear down and full flaps, and the steep glide
// at 125 ft/s to a touchdown 300 ft past the runway's threshold.
void RecoverThenLandOnTheAtoll(FlightScript& fly) {
    Recover(fly);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            if (fly.Frames() % 10 == 0) {
                if (GEARS == 0)
                    fly.Press(KEY_G);
                else if (FLAPS < 30)
                    fly.Press(KEY_F);
            }
            return (GEARS != 0 && FLAPS == 30) || CRASH != 0;
        },
        100))
        << FlightState();
    GlideOntoTheAtoll(fly, 300, 125);
}

// The dive recovered high, then the long way down with the throttle closed and the nose 65
// degrees down, pulled out 1,500 ft above the ground over the last mile before the home
// runway; slowed to 220 ft/s, the glide onto it at a fifth of the throttle.
void RecoverThenGlideHome(FlightScript& fly) {
    Recover(fly);
    fly.Throttle(0);
    fly.HoldPitch(-65);
    ASSERT_TRUE(fly.RunUntil([] { return YHT[0] < 1500 || CRASH != 0; }, 3000)) << FlightState();
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil([] { return XAd[0] < 220 || CRASH != 0; }, 600)) << FlightState();
    fly.Throttle(20);
    GlideToTheHomeRunway(fly);
}

// Balloon i's offset from the player's plane along x, ft, the shorter way round the world.
float BalloonDX(int i) {
    return std::remainder(XBL[i] - XX[0], kWorldLength);
}

// The nearest flying balloon at least `least` ft ahead of the player's plane; -1 when none is.
int NearestBalloonAhead(float least) {
    int best = -1;
    for (int i = 0; i < kBalloons; ++i)
        if (BALON[i] == 1 && BalloonDX(i) > least && (best < 0 || BalloonDX(i) < BalloonDX(best)))
            best = i;
    return best;
}

// The nose on balloon b with the guns firing within 900 ft of it until it pops: popped by a
// bullet, not by the plane flying into it.
void ShootTheBalloon(FlightScript& fly, int b) {
    const auto distance = [b] { return std::hypot(BalloonDX(b), YBL[b] - YY[0]); };
    fly.AimAlong(
        [b] { return static_cast<float>(std::atan2(YY[0] - YBL[b], BalloonDX(b)) * kRadToDeg); });
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            FlightScript::HoldFire(distance() < 900);
            return BALON[b] != 1 || BalloonDX(b) < 0 || CRASH != 0;
        },
        2000))
        << FlightState();
    FlightScript::HoldFire(false);
    ASSERT_EQ(BALON[b], 0) << "flew past it: " << FlightState();
    EXPECT_GE(DDB[b], kBalloonContact) << "popped by flying into it, not by the guns";
}

// The nearest balloon at least `least` ft ahead shot down at the throttle.
void ShootTheBalloonAhead(FlightScript& fly, float least, float throttle) {
    const int b = NearestBalloonAhead(least);
    ASSERT_GE(b, 0);
    fly.Throttle(throttle);
    ASSERT_NO_FATAL_FAILURE(ShootTheBalloon(fly, b));
}

// The high balloon hunt: throttle closed and the nose on the nearest balloon ahead all the way
// down, the guns firing within 900 ft of it, and the pull-out once it has popped.
void DiveOnABalloon(FlightScript& fly) {
    ASSERT_NO_FATAL_FAILURE(ShootTheBalloonAhead(fly, 3000, 0));
    fly.Throttle(60);
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil([] { return FlightScript::Climb() > -5 || CRASH != 0; }, 600))
        << FlightState();
    EXPECT_EQ(CRASH, 0) << FlightState();
}

// After the take-off from the home runway, at full throttle, the nearest balloon ahead climbed
// to and shot down.
void TakeOffAndPopABalloon(FlightScript& fly) {
    ASSERT_NO_FATAL_FAILURE(TakeOff(fly));
    ASSERT_NO_FATAL_FAILURE(ShootTheBalloonAhead(fly, 500, 100));
    fly.Throttle(70);
    fly.HoldClimb(0);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(fly.Frame());
    EXPECT_EQ(CRASH, 0) << FlightState();
}

// Seven balloons already popped and the last one, brought by the wind past the home runway's
// end, 200 ft up: the take-off, the last balloon shot down, then the throttle closed and the
// plane put down on the ground beyond the runway; the landing completes the mission.
void PopTheLastBalloonAndLand(FlightScript& fly) {
    const int b = 0;
    for (int i = 1; i < kBalloons; ++i) BALON[i] = 0;
    XBL[b] = 3600;
    YBL[b] = HeightAboveSurface(TerrainCell(XBL[b]), 0) - 200;
    ASSERT_NO_FATAL_FAILURE(TakeOff(fly));
    fly.Throttle(100);
    ASSERT_NO_FATAL_FAILURE(ShootTheBalloon(fly, b));
    fly.Throttle(0);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            fly.HoldClimb(std::clamp(-0.4f * (YHT[0] - 5), -30.0f, -4.0f));
            return TouchedDown();
        },
        1200))
        << "no touchdown: " << FlightState();
    ASSERT_TRUE(RollOut(fly)) << FlightState();
    EXPECT_EQ(CRASH, 0) << FlightState();
}

// After the take-off from the deck, the plane flies on at 300 ft while a balloon comes down
// on the carrier behind it and bursts there. The wind needs about 80 s to bring a balloon from
// its start to the carrier; one starts over the deck's upwind end, 150 ft up, in its stead.
void TakeOffThenTheCarrierIsBombed(FlightScript& fly) {
    ASSERT_NO_FATAL_FAILURE(TakeOff(fly));
    const int b = 0;
    XBL[b] = XWd < 0 ? 84480 + 50 : 85400 - 50;
    YBL[b] = HeightAboveSurface(TerrainCell(XBL[b]), 0) - 150;
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            HoldHeight(fly, 300);
            return BOOMB != 0 || CRASH != 0;
        },
        900))
        << FlightState();
    EXPECT_EQ(BALON[b], 2) << "another balloon came down";
    EXPECT_TRUE(XBL[b] > 84480 && XBL[b] < 85400) << "burst off the deck at " << XBL[b];
    EXPECT_EQ(CRASH, 0) << FlightState();
}

// The head-on meeting: level until the others have passed, a half roll and a pull through
// (scored as a loop) to follow them towards +x, the chase at full throttle sinking with the
// nearest of them but never climbing, and the nose on it with the guns firing within 900 ft
// and the throttle closed there; after the kill a climb clears the wreck.
void MeetHeadOn(FlightScript& fly) {
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil(
        [] {
            for (int p = 1; p <= PLANS; ++p)
                if (DXX[p] < 300) return CRASH != 0;
            return true;
        },
        1500))
        << FlightState();
    fly.Press(KEY_U);
    ASSERT_TRUE(fly.RunUntil([] { return UPDN[0] > 0 || CRASH != 0; }, 200)) << FlightState();
    fly.HoldElevator(-45);
    ASSERT_TRUE(
        fly.RunUntil([] { return (XXd[0] > 0 && FlightScript::Pitch() > -30) || CRASH != 0; }, 600))
        << FlightState();
    const int p = NearestEnemy();
    ASSERT_GT(p, 0);
    fly.Throttle(100);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            fly.HoldClimb(std::clamp(-YYd[p] - 0.1f * DYY[p], -80.0f, 0.0f));
            return DDD[p] < 1200 || CRASH != 0;
        },
        2000))
        << FlightState();
    fly.AimAt(p);
    const bool down = fly.RunUntil(
        [&] {
            FlightScript::HoldFire(DDD[p] < 900);
            fly.Throttle(DDD[p] > 900 ? 90 : 0);
            return DOWN[p] != 0 || DOWN[0] != 0 || CRASH != 0;
        },
        1000);
    FlightScript::HoldFire(false);
    ASSERT_TRUE(down) << FlightState() << " enemy " << p << " hits " << int(HITS[p]);
    EXPECT_EQ(DOWN[p], 1) << FlightState();
    fly.HoldClimb(30);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(fly.Frame());
    EXPECT_EQ(CRASH, 0) << FlightState();
}

struct Mission {
    int mission;
    int seed;
    float startX;  // where the plane starts, ft; 0: on a whole mile of the start's draw
    void (*plan)(FlightScript&);
    std::vector<std::string> messages;  // shown, in order
    const char* variant = "";           // tells apart two rows of one mission
};

void PrintTo(const Mission& m, std::ostream* os) {
    *os << "mission " << m.mission;
}

std::string Name(const testing::TestParamInfo<Mission>& info) {
    return "Mission" + std::to_string(info.param.mission) + info.param.variant;
}

class MissionFlights : public testing::TestWithParam<Mission> {};

// Flies a row: the mission picked in the menu of a first flight, flown to its goal.
void FlyRow(const Mission& m) {
    // A row's messages depend on the frame phases (the damage roll and the propeller's
    // strikes come on one frame in seven), so a row flown again in the same process flies alike.
    FirstFlightsPhases();
    FlightScript fly;
    ASSERT_TRUE(fly.OpenThroughMenu(m.mission, 9, 33, 800, 450, m.seed));
    // The mission picked, on its course, at its start.
    EXPECT_EQ(OPTS, (m.mission + 9) / 10);
    EXPECT_EQ(YT[10600] == -100, m.mission < 10) << "the atoll runway on the atoll course only";
    if (m.startX > 0)
        EXPECT_NEAR(XX[0], m.startX, 20);
    else
        EXPECT_NEAR(std::remainder(XX[0], 5280.0f), 0, 20) << XX[0];
    m.plan(fly);
    ExpectEveryMessageScored(fly);
    EXPECT_EQ(ShownMessages(), m.messages);
    fly.Close();
}

}  // namespace

TEST_P(MissionFlights, ReachesItsGoalAndScoresItsMessages) {
    FlyRow(GetParam());
}

// A row flown again in the same process flies as the first time: a new flight starts with no
// ground forces of the last one (the landing of mission 4 carried them into its next start).
TEST(MissionRows, AFlownTwiceInOneProcessScoresAlike) {
    const Mission again{4,
                        5000,
                        158400,
                        LandOnTheHomeRunway,
                        {"FLAPS GONE -20", "RUNWAY LANDING +40", "PROP GONE -20"}};
    for (int run = 1; run <= 2 && !HasFailure(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        FlyRow(again);
    }
}

// A deck start picked from the menu after a flight on the runway, with Enter on each of the
// seven frame phases: the plane stands on the deck, clear of the barrier below it.
TEST(MissionMenu, ADeckStartPickedOnAnyFramePhaseStandsOnTheDeck) {
    for (int wait = 0; wait < 7; ++wait) {
        SCOPED_TRACE("Enter " + std::to_string(wait) + " frames after the keys");
        FlightScript fly;
        ASSERT_TRUE(fly.OpenThroughMenu(13, 9, 33, 800, 450, 5000, wait));
        for (int i = 0; i < 14; ++i) ASSERT_TRUE(fly.Frame());
        EXPECT_EQ(CRASH, 0) << FlightState();
        EXPECT_NEAR(XX[0], 84520, 5) << FlightState();
        fly.Close();
    }
}

// The goal of each row: take-off, landing, recovery from a stall or a dive and the landing
// after it (their seeds draw a start near a runway), a shoot-down either way, the bomb's
// release, a battleship sunk, a balloon popped after a take-off or in the high hunt, a base
// bombed by a balloon, a combat or a balloon mission completed by its landing.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , MissionFlights,
    testing::Values(
        Mission{1, 5000, 2590, TakeOff, {"RUNWAY TAKEOFF +30"}},
        Mission{2, 5000, 158400, LandOnTheHomeRunway, {"LOW STALL -30", "RUNWAY LANDING +40"}},
        Mission{3, 5000, 158400, LandWithoutFlaps, {"RUNWAY LANDING +40"}},
        Mission{4, 5000, 158400, LandOnTheHomeRunway, {"FLAPS GONE -20", "RUNWAY LANDING +40", "PROP GONE -20"}},
        Mission{5, 5000, 158400, GlideToTheHomeRunway, {"RUNWAY LANDING +40"}},
        Mission{6, 5000, 84520, TakeOff, {"RUNWAY TAKEOFF +30"}},
        Mission{7, 5000, 73920, LandOnTheAtoll, {"RUNWAY LANDING +40"}},
        Mission{8, 5003, 0, RecoverThenLandOnTheAtoll, {"FORWARD LOOP +30", "RUNWAY LANDING +40"}},
        Mission{9, 5029, 0, RecoverThenGlideHome, {"RUNWAY LANDING +40"}},
        Mission{11, 5000, 40, TakeOff, {"RUNWAY TAKEOFF +30"}},
        Mission{12, 5000, 158400, LandOnTheHomeRunway, {"LOW STALL -30", "RUNWAY LANDING +40"}},
        Mission{13, 5000, 84520, TakeOff, {"CARRIER TAKEOFF +40"}},
        Mission{14, 5000, 73920, LandOnTheCarrier, {"CARRIER LANDING +60"}},
        Mission{15, 5000, 85060, TakeOff, {"CARRIER TAKEOFF +40"}},
        Mission{16, 5000, 40728, TakeOff, {"ROUGH TAKEOFF +20"}},
        Mission{17, 5003, 0, ShootDown, {"ENEMY DOWN +80"}},
        Mission{18, 5000, 0, ShotDown, {"SHOT DOWN -80"}},
        Mission{19, 5000, 0, MeetHeadOn, {"FORWARD LOOP +30", "ENEMY DOWN +80"}},
        Mission{21, 5000, 40, TakeOff, {"RUNWAY TAKEOFF +30"}},
        Mission{22, 5000, 85060, TakeOff, {"CARRIER TAKEOFF +40", "COLLISION   0"}},
        Mission{23, 5000, 0, BombTheShip, {}},
        Mission{23, 5000, 0, SinkTheShipInCompany, {"BATTLESHIP SUNK +200"}, "ShipSunk"},
        Mission{23, 5001, 0, WonThenLandOnTheCarrier, {"CARRIER LANDING +60", "MISSION COMPLETE +120"}, "Completed"},
        Mission{24, 5000, 40, TakeOff, {"RUNWAY TAKEOFF +30"}},
        Mission{24, 5000, 40, TakeOffAndPopABalloon, {"RUNWAY TAKEOFF +30", "BALLOON POPPED +30"}, "BalloonPopped"},
        Mission{24, 5000, 40, PopTheLastBalloonAndLand, {"RUNWAY TAKEOFF +30", "BALLOON POPPED +30", "ROUGH LANDING +30", "MISSION COMPLETE +120"}, "Completed"},
        Mission{25, 5000, 84530, TakeOff, {"CARRIER TAKEOFF +40"}},
        Mission{25, 5000, 84530, TakeOffThenTheCarrierIsBombed, {"CARRIER TAKEOFF +40", "CARRIER BOMBED -120"}, "BaseBombed"},
        Mission{26, 5051, 0, DiveOnABalloon, {"BALLOON POPPED +30"}}),
    Name);
// clang-format on
