// Air fights flown by the flight-script autopilot through the real frame loop in mission 21:
// the player closes on an enemy and shoots it down flying towards +x, finishes one off in a
// head-on pass flying towards -x, and an enemy on the player's tail shoots the player down.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "tests/support/flight_script.h"

namespace {

// The fight in a line, for failure messages.
std::string Fight() {
    char text[200];
    std::snprintf(text, sizeof text,
                  "pitch %.1f sight %.1f range %.0f height %.0f enemy at %.0f | hits %d %d down "
                  "%d %d",
                  FlightScript::Pitch(), FlightScript::SightPitch(1), DDD[1], -YY[0], -YY[1],
                  HITS[0], HITS[1], DOWN[0], DOWN[1]);
    return text;
}

// Over the open sea between the home island and the first battleship, far from both ships:
// the player 200 ft up with the gear raised, facing +x (dir 1) or -x (dir -1) at the speed,
// aircraft 1 at the same height gap ft ahead and flying towards +x, the others miles away.
void FightOverTheSea(float dir, float speed, float gap) {
    const float x = 52000;
    PlacePlayer(x, -200, speed * dir, 0, dir > 0 ? 0 : 180, 0, 80);
    UPDN[0] = dir > 0 ? 1 : -1;
    RANG = dir > 0 ? 0 : -180;
    GEARS = 0;
    RG = RB = 0;
    STOPT = BRAKE = CATPUL = 0;
    YOV = YOM;
    PlaceOther(1, x + gap * dir, -200, 200, 0, -2.5f, 50);
    PlaceOther(2, x + 40000, -900, 270, 0, -2.5f, 50);
    PlaceOther(3, x + 45000, -1800, 270, 0, -2.5f, 50);
    // One step of the flight model works out where each stands from the player.
    Dynamics();
}

// Mission 21 draws a wind of its own; later flights in the same run get the wind they had.
class ScriptedFight : public ::testing::Test {
protected:
    void SetUp() override { winds_ = WINDS; }
    void TearDown() override { WINDS = winds_; }

private:
    decltype(WINDS) winds_ = 0;
};

}  // namespace

TEST_F(ScriptedFight, ThePlayerClosesOnAnEnemyFlyingTowardsPlusXAndShootsItDown) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(21, 4, 16, 800, 450));
    const int score = SCORE;
    FightOverTheSea(1, 260, 900);
    fly.Throttle(100);
    fly.AimAt(1);
    FlightScript::HoldFire(true);
    ASSERT_TRUE(fly.RunUntil([] { return DOWN[1] != 0 || DDD[1] < 60; }, 1200)) << Fight();
    FlightScript::HoldFire(false);
    EXPECT_EQ(DOWN[1], 1) << Fight();
    EXPECT_EQ(FlightScript::LastPosted(), "ENEMY DOWN +80");
    EXPECT_GE(HITS[1], 25);
    EXPECT_FLOAT_EQ(THROT[1], 0);
    EXPECT_EQ(DOWN[0], 0);
    EXPECT_EQ(HITS[0], 0);  // in the player's sights it never fired back
    // +5 a hit given, -1 a shot: the hits outnumber a seventh of the frames fired.
    EXPECT_GT(SCORE, score);
    // Down, it takes no more aimed hits and fires no more.
    const uint8_t hits = HITS[1];
    for (int i = 0; i < 14; ++i) ASSERT_TRUE(fly.Frame());
    EXPECT_EQ(DOWN[1], 1);
    EXPECT_LE(HITS[1], hits + 2);  // at most the gun line's, on two firing frames
    fly.Close();
}

TEST_F(ScriptedFight, FlyingTowardsMinusXThePlayerFinishesAnEnemyHeadOn) {
    // The computer pilots fly towards +x only, so facing -x the player meets them head-on,
    // and the hits that knock an enemy's nose up soon throw it out of the sights: this one
    // was hit 23 times in an earlier pass. It comes in a little above the nose while the
    // player's attitude lies just past 180 degrees, across the seam from the line to it.
    FlightScript fly;
    ASSERT_TRUE(fly.Open(21, 4, 16, 800, 450));
    FightOverTheSea(-1, 200, 5000);
    HITS[1] = 23;
    REC[0] = -20;  // trimmed for level flight facing -x
    fly.Throttle(50);
    fly.AimAt(1);  // takes up the trim
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil([] { return DDD[1] < 1500; }, 600)) << Fight();
    fly.AimAt(1);
    ASSERT_TRUE(fly.RunUntil([] { return DDD[1] < 1000; }, 100)) << Fight();
    FlightScript::HoldFire(true);
    int acrossTheSeam = 0;
    uint8_t hits = HITS[1];
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            if (HITS[1] != hits && RR[0] > 180 && DRR[1] < 0) ++acrossTheSeam;
            hits = HITS[1];
            return DOWN[1] != 0 || DDD[1] < 60;
        },
        300))
        << Fight();
    FlightScript::HoldFire(false);
    EXPECT_EQ(DOWN[1], 1) << Fight();
    EXPECT_EQ(FlightScript::LastPosted(), "ENEMY DOWN +80");
    EXPECT_EQ(UPDN[0], -1);
    EXPECT_GT(acrossTheSeam, 0);
    // Aiming at each other, the player's sights shadow the enemy's fire.
    EXPECT_EQ(HITS[0], 0);
    fly.Close();
}

TEST_F(ScriptedFight, AnEnemyOnThePlayersTailShootsItDown) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(21, 4, 16, 800, 450));
    FightOverTheSea(1, 260, -600);  // aircraft 1 behind, chasing
    fly.Throttle(80);
    fly.HoldClimb(0);
    int phases = 0, lastHits = 0;
    for (int i = 0; i < 3000 && DOWN[0] == 0; ++i) {
        ASSERT_TRUE(fly.Frame());
        // At most one hit a firing frame from the one enemy near.
        if (HITS[0] != lastHits) {
            ASSERT_EQ(HITS[0], lastHits + 1) << Fight();
            ++phases;
        }
        lastHits = HITS[0];
        if (HITS[0] == 24) {
            EXPECT_EQ(DOWN[0], 0);
            EXPECT_NE(FlightScript::LastPosted(), "SHOT DOWN -80");
        }
    }
    EXPECT_EQ(DOWN[0], 1) << Fight();
    EXPECT_EQ(HITS[0], 25);
    EXPECT_EQ(phases, 25);
    EXPECT_EQ(FlightScript::LastPosted(), "SHOT DOWN -80");
    EXPECT_FLOAT_EQ(THROT[0], 0);
    // Down, the player takes no more hits.
    for (int i = 0; i < 70; ++i) ASSERT_TRUE(fly.Frame());
    EXPECT_EQ(HITS[0], 25);
    fly.Close();
}
