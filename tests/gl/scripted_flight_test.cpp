// Whole flights flown by the flight-script autopilot through the real frame loop: take-offs,
// landings, the carrier, a crash, a sea landing and a belly landing, with the score messages
// each one earns and the score it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/scoring/score_message.h"
#include "flight/state.h"
#include "flight/view/ground_contact.h"
#include "flight/view/terrain_strip.h"
#include "game/images.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "tests/support/flight_plans.h"
#include "tests/support/flight_script.h"
#include "tests/support/score_check.h"

namespace {

// True when nothing of the layers in mask lies within 256 px of the player's plane.
bool LayersEmptyAroundThePlane(uint32_t mask) {
    SetOrigin(0, 0);
    SetRotation(0);
    SetScale(16, 0.4f);  // the white column: 512 x 576 px
    return CollideImage(UnderG, static_cast<int>(XO[0]), static_cast<int>(YO[0]) - 288, 0, mask, 0)
        .empty();
}

// The state the scoring rules judge, kept from the judging (phase-5) frames: the frame on
// which text was posted and the judging frame before it.
class Judgement {
public:
    struct State {
        float height, airspeed, groundSpeed, gearLoad;
    };
    explicit Judgement(std::string text) : text_(std::move(text)) {}
    void Watch(FlightScript& fly) {
        fly.OnFrame([this](int phase) {
            if (posted_ || phase != 5) return;
            posted_ = WasPosted(text_);
            (posted_ ? at_ : before_) = {YHT[0], XAd[0] - XWd, XXd[0], FM};
        });
    }
    bool Posted() const { return posted_; }
    const State& At() const { return at_; }
    const State& Before() const { return before_; }

private:
    std::string text_;
    bool posted_ = false;
    State at_{}, before_{};
};

}  // namespace

TEST(ScriptedFlight, TakeOffFromTheHomeRunwayAndRaiseTheGear) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(1, 9, 33, 800, 450));
    EXPECT_EQ(UPDN[0], -1);  // mission 1 takes off towards -x
    Judgement takeOff("RUNWAY TAKEOFF +30");
    takeOff.Watch(fly);
    fly.Throttle(100);
    ASSERT_TRUE(fly.RunUntil([] { return XAd[0] > 95; }, 600)) << "no take-off run";
    EXPECT_LT(YHT[0], 20);  // still rolling on its wheels
    EXPECT_EQ(CRASH, 0);
    fly.HoldPitch(8);
    ASSERT_TRUE(fly.RunUntil([] { return YHT[0] > 30; }, 600)) << "no lift-off";
    EXPECT_GT(XX[0], 0) << "lifted off before the runway's end";
    fly.HoldClimb(20);
    ASSERT_TRUE(fly.RunUntil([] { return YHT[0] > 110; }, 600));
    EXPECT_FALSE(LayersEmptyAroundThePlane(1));      // the body is in its layer
    EXPECT_FALSE(LayersEmptyAroundThePlane(2 | 4));  // wheels still down
    fly.Press(KEY_G);
    ASSERT_TRUE(fly.RunUntil([] { return RG > -0.25f; }, 600)) << "the gear did not swing up";
    ASSERT_TRUE(fly.Frame());
    EXPECT_TRUE(LayersEmptyAroundThePlane(2 | 4));
    EXPECT_EQ(GEARS, 0);
    EXPECT_GT(YHT[0], 100);
    EXPECT_EQ(CRASH, 0);
    EXPECT_EQ(STALL[0], 0);
    // Scored on the first judging frame above 75 ft over land, and nothing else.
    ASSERT_TRUE(takeOff.Posted());
    EXPECT_GT(takeOff.At().height, 75);
    EXPECT_GT(std::fabs(takeOff.At().airspeed), 20);
    EXPECT_LE(takeOff.Before().height, 75);
    EXPECT_EQ(STOPT, 0);
    ExpectEveryMessageScored(fly);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"RUNWAY TAKEOFF +30"});
    EXPECT_EQ(SCORE, 30);
    fly.Close();
}

TEST(ScriptedFlight, ApproachAndLandOnTheHomeRunwayAndStop) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(2, 9, 33, 800, 450));  // the approach with flaps and gear out
    Judgement landing("RUNWAY LANDING +40");
    landing.Watch(fly);
    fly.Throttle(70);
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil([] { return XX[0] > kWorldLength - 4500; }, 3000));
    fly.Throttle(50);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            FollowGlidePath(fly, 500);
            return YA < 0 || TouchWheel != 0;
        },
        3000))
        << "no touchdown";
    const float touchdown = XX[0] > 84480 ? XX[0] - kWorldLength : XX[0];
    EXPECT_GT(touchdown, 0) << "short of the runway";
    EXPECT_LT(touchdown, 1600) << "long on the runway";
    fly.Throttle(0);
    fly.Press(KEY_B);
    fly.ReleaseElevator();
    ASSERT_TRUE(fly.RunUntil([] { return std::fabs(XXd[0]) < 1; }, 1500)) << "did not stop";
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(fly.Frame());  // and stays at rest
    EXPECT_EQ(CRASH, 0);
    EXPECT_GT(XX[0], 0);
    EXPECT_LT(XX[0], kRunwayEnd) << "ran off the runway";
    EXPECT_LT(std::fabs(XXd[0]), 2);
    EXPECT_LT(YA, 0.127f);  // resting on its wheels
    EXPECT_EQ(UPDN[0], 1);
    EXPECT_LT(std::fabs(FlightScript::Pitch()), 15);
    // Scored once the plane has nearly stopped on its main wheels, not at the touchdown.
    ASSERT_TRUE(landing.Posted());
    EXPECT_LT(std::fabs(landing.At().groundSpeed), 4);
    EXPECT_GT(landing.At().gearLoad, 10);
    EXPECT_FALSE(std::fabs(landing.Before().groundSpeed) < 4 && landing.Before().gearLoad > 10);
    EXPECT_EQ(STOPT, 1);
    ExpectEveryMessageScored(fly);
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ(ShownMessages().back(), "RUNWAY LANDING +40");
    fly.Close();
}

TEST(ScriptedFlight, CatapultLaunchFromTheCarrierDeck) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(15, 9, 33, 800, 450));
    ASSERT_EQ(CATPUL, 1);
    Judgement takeOff("CARRIER TAKEOFF +40");
    takeOff.Watch(fly);
    fly.Throttle(100);
    ASSERT_TRUE(fly.RunUntil([] { return THROT[0] >= 98; }, 300));
    const float held = XX[0];
    EXPECT_NEAR(held, 85060, 5) << "the catapult holds the plane until full throttle";
    fly.HoldPitch(6);
    ASSERT_TRUE(fly.RunUntil([] { return CATPUL == 0; }, 300)) << "the catapult never let go";
    EXPECT_GT(XX[0], 85300);
    EXPECT_GT(XXd[0], 60) << "launched too slowly";
    fly.HoldClimb(10);
    ASSERT_TRUE(fly.RunUntil([] { return XX[0] > 86500; }, 600));
    EXPECT_EQ(CRASH, 0);
    EXPECT_GT(YHT[0], 20) << "fell into the sea past the bow";
    EXPECT_EQ(CATPUL, 0);
    // The deck's take-off is scored only above 150 ft, the ocean zone's height.
    EXPECT_FALSE(takeOff.Posted());
    fly.HoldClimb(15);
    ASSERT_TRUE(fly.RunUntil([&] { return takeOff.Posted() || CRASH != 0; }, 1500))
        << FlightState();
    EXPECT_GT(takeOff.At().height, 150);
    EXPECT_LE(takeOff.Before().height, 150);
    ExpectEveryMessageScored(fly);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"CARRIER TAKEOFF +40"});
    fly.Close();
}

TEST(ScriptedFlight, HookDownLandingOnTheCarrierCatchesACable) {
    for (bool hookDown : {true, false}) {
        SCOPED_TRACE(hookDown ? "hook down" : "hook up");
        FlightScript fly;
        ASSERT_TRUE(fly.Open(14, 9, 33, 800, 450));  // the approach, hook down
        PLANS = 0;  // no company: this flight is about the deck alone
        if (!hookDown) fly.Press(KEY_H);
        fly.Throttle(70);
        fly.HoldClimb(0);
        ASSERT_TRUE(fly.RunUntil([] { return XX[0] > 84480 - 5000 || CRASH != 0; }, 3000));
        ASSERT_EQ(CRASH, 0) << FlightState();
        fly.Throttle(60);
        uint8_t caught = 0;
        ASSERT_TRUE(fly.RunUntil(
            [&] {
                // Down to the deck, 58 ft above the sea, just past its first cable.
                GlideTo(fly, 84580, 66, 200);
                caught = std::max(caught, CABLE);
                return YA < 0 || TouchWheel != 0 || XX[0] > 85400 || CRASH != 0;
            },
            3000))
            << "no touchdown: " << FlightState();
        fly.Throttle(0);
        fly.ReleaseElevator();
        fly.RunUntil(
            [&] {
                caught = std::max(caught, CABLE);
                return std::fabs(XXd[0]) < 1 || CRASH != 0;
            },
            600);
        for (int i = 0; i < 7; ++i) fly.Frame();  // through the next judging frame
        if (hookDown) {
            EXPECT_TRUE(WasPosted("CARRIER LANDING +60"));
            EXPECT_GE(caught, 1) << FlightState();
            EXPECT_LE(caught, 4);
            EXPECT_EQ(CRASH, 0);
            EXPECT_LT(std::fabs(XXd[0]), 2) << "not stopped";
            EXPECT_LT(XX[0], 85344) << "off the deck's end";
        } else {
            EXPECT_EQ(caught, 0) << FlightState();
            EXPECT_TRUE(std::fabs(XXd[0]) > 2 || XX[0] > 85344 || CRASH != 0)
                << "stopped on the deck without a cable";
            EXPECT_FALSE(WasPosted("CARRIER LANDING +60"));
        }
        fly.Close();
    }
}

TEST(ScriptedFlight, FlyingIntoAHillsideCrashesAndTheWreckSlows) {
    for (int scoring : {1, 0}) {
        SCOPED_TRACE(scoring ? "scoring on" : "scoring off");
        FlightScript fly;
        ASSERT_TRUE(fly.Open(1, 9, 33, 800, 450));
        SCRON = static_cast<uint8_t>(scoring);
        int peak = 16100;  // the highest ground of the hills left of the home runway
        for (int j = 16100; j < 20900; ++j)
            if (YT[j] < YT[peak]) peak = j;
        ASSERT_LT(YT[peak], -200) << "no hill to fly into";
        // Level towards the peak, a little below its top, 1,500 ft short of it.
        PlacePlayer(8.0f * peak - 1500, 0.25f * YT[peak] + 30, 250, 0, 0, 0, 60);
        UPDN[0] = 1;
        GEARS = 0;
        RG = RB = 0;
        fly.HoldPitch(0);
        fly.Throttle(60);
        ASSERT_TRUE(fly.RunUntil([] { return CRASH != 0; }, 600))
            << "flew through: " << FlightState();
        EXPECT_EQ(PAUSE, 1);
        EXPECT_LT(XX[0], 8.0f * peak);
        ASSERT_TRUE(fly.Frame());
        EXPECT_EQ(CRASH, 2);
        // Posted at the end of the crash frame, taken for show on the next one.
        EXPECT_EQ(scoring ? ScoreTMP : ScoreMSG, "PLANE CRASH -80");
        EXPECT_TRUE(ChannelPlaying(ChanSeven)) << "no crash sound";
        const float speed = std::fabs(XXd[0]);
        for (int i = 0; i < 30; ++i) ASSERT_TRUE(fly.Frame());
        EXPECT_LT(std::fabs(XXd[0]), speed - 25) << "the wreck does not slow";
        // Once the wreck has nearly stopped and the message is scored, the menu opens by itself;
        // with scoring off the score stays 0 and the menu stays shut.
        fly.RunUntil([] { return MENUS != 0; }, 1000);
        EXPECT_EQ(MENUS, scoring);
        EXPECT_EQ(SCORE, scoring ? -80 : 0);
        if (scoring) {
            EXPECT_EQ(ShownMessages(), std::vector<std::string>{"PLANE CRASH -80"});
            EXPECT_TRUE(ScoreTMP.empty());
            EXPECT_LT(std::fabs(XXd[0]), 3.4f);
            EXPECT_EQ(PAUSE, 1);
        }
        fly.Close();
    }
}

TEST(ScriptedFlight, ALandingOnTheSeaSpraysThenSinks) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(11, 9, 33, 800, 450));
    PLANS = 0;
    PlacePlayer(60000, -12, 110, 2, 4, 0, 0);  // gliding onto the open sea, gear down
    UPDN[0] = 1;
    fly.HoldClimb(-2);
    int sprayed = 0;
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            if (SPLASH > 0) ++sprayed;  // set to 63 by the body in the water, then counted down
            return CRASH != 0;
        },
        1500))
        << "afloat: " << FlightState();
    EXPECT_GT(sprayed, 0) << "no spray before the crash";
    EXPECT_GT(YY[0], 25) << "crashed before sinking";
    EXPECT_TRUE(ShownMessages().empty())
        << "a sea landing is no landing: " << ShownMessages().front();
    ExpectEveryMessageScored(fly);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"PLANE CRASH -80"});
    fly.Close();
}

TEST(ScriptedFlight, ABellyLandingScrapesAndTearsOffTheFlaps) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(2, 9, 33, 800, 450));
    fly.Press(KEY_G);  // the gear swings up before the runway
    fly.Throttle(70);
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil([] { return XX[0] > kWorldLength - 4500; }, 3000));
    fly.Throttle(50);
    int scraped = 0;
    bool dirt = false;  // the landing's message clears it again
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            FollowGlidePath(fly, 500);
            dirt = dirt || DIRT != 0;
            if (SCRAPE == 30) ++scraped;  // set by the contact, counted down by the sparks
            return scraped > 0 && std::fabs(XXd[0]) < 1;
        },
        3000))
        << "never slid to a stop: " << FlightState();
    EXPECT_EQ(GEARS, 0);
    EXPECT_EQ(NOFLAP, 1);
    EXPECT_EQ(FLAPS, 0);
    EXPECT_EQ(!dirt, XX[0] < kRunwayEnd);
    // The flaps torn off, and the slide to rest on the underside's contact counts as a landing
    // on the surface it ended on. Then, damaged at rest, the flight is over: the menu opens.
    EXPECT_TRUE(WasPosted("FLAPS GONE -20"));
    fly.RunUntil([] { return MENUS != 0; }, 1500);
    EXPECT_EQ(MENUS, 1);
    EXPECT_TRUE(ScoreMSG.empty() && ScoreTMP.empty());
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ(ShownMessages().back(), dirt ? "ROUGH LANDING +30" : "RUNWAY LANDING +40");
    ExpectEveryMessageScored(fly);
    fly.Close();
}

TEST(ScriptedFlight, ApproachAndLandOnTheAtollRunway) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(7, 9, 33, 800, 450));  // the approach to the atoll, in a wind
    const float runway = 84480, runwayEnd = 84480 + 2640, height = 25;  // ft above the sea
    fly.Throttle(70);
    fly.HoldClimb(0);
    ASSERT_TRUE(fly.RunUntil([&] { return XX[0] > runway - 5000 || CRASH != 0; }, 3000));
    fly.Throttle(65);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            GlideTo(fly, runway + 1000, height + 12, 300);
            return YA < 0 || TouchWheel != 0 || CRASH != 0;
        },
        3000))
        << "no touchdown: " << FlightState();
    EXPECT_GT(XX[0], runway) << "short of the runway: " << FlightState() << " wind " << WINDS;
    fly.Throttle(0);
    fly.Press(KEY_B);
    fly.ReleaseElevator();
    ASSERT_TRUE(fly.RunUntil([] { return std::fabs(XXd[0]) < 1 || CRASH != 0; }, 1500));
    EXPECT_EQ(CRASH, 0) << FlightState();
    EXPECT_LT(XX[0], runwayEnd) << "ran off the runway";
    EXPECT_NEAR(YHT[0], 12, 6) << "not resting on its wheels";
    ExpectEveryMessageScored(fly);
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ(ShownMessages().back(), "RUNWAY LANDING +40") << "the atoll course counts as runway";
    fly.Close();
}

TEST(ScriptedFlight, CircuitFromTheHomeRunway) {
    FlightScript fly;
    ASSERT_TRUE(fly.Open(1, 9, 33, 800, 450));
    auto holdHeight = [&](float height) {
        fly.HoldClimb(std::clamp(0.5f * (height - YHT[0]), -25.0f, 25.0f));
    };
    // Take off towards -x and raise the gear.
    fly.Throttle(100);
    ASSERT_TRUE(fly.RunUntil([] { return XAd[0] > 95; }, 600));
    fly.HoldPitch(8);
    ASSERT_TRUE(fly.RunUntil([] { return YHT[0] > 30; }, 600));
    fly.HoldClimb(20);
    ASSERT_TRUE(fly.RunUntil([] { return YHT[0] > 110; }, 600));
    fly.Press(KEY_G);
    fly.Throttle(70);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            holdHeight(350);
            return (XX[0] > 84480 && XX[0] < 150000) || CRASH != 0;
        },
        3000))
        << FlightState();
    ASSERT_EQ(CRASH, 0) << FlightState();
    // Circle back: a half loop, then a half roll upright, heading +x.
    fly.Throttle(100);
    fly.HoldElevator(-25);
    ASSERT_TRUE(
        fly.RunUntil([] { return XXd[0] > 0 && std::fabs(FlightScript::Pitch()) > 160; }, 600))
        << FlightState();
    fly.Press(KEY_U);
    fly.HoldElevator(0);
    ASSERT_TRUE(fly.RunUntil([] { return UPDN[0] == 1 && ROLL == 0; }, 300)) << FlightState();
    // Down to the circuit height, then the gear, the flaps and the approach.
    fly.Throttle(0);
    fly.HoldClimb(-40);
    ASSERT_TRUE(fly.RunUntil([] { return YHT[0] < 450 || CRASH != 0; }, 3000)) << FlightState();
    fly.Throttle(70);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            holdHeight(360);
            // Gear down and two steps of flaps, one key at a time as a pilot would.
            if (fly.Frames() % 10 == 0) {
                if (GEARS == 0)
                    fly.Press(KEY_G);
                else if (FLAPS < 20)
                    fly.Press(KEY_F);
            }
            return XX[0] > kWorldLength - 4500 || CRASH != 0;
        },
        3000))
        << FlightState();
    ASSERT_EQ(CRASH, 0) << FlightState();
    EXPECT_EQ(GEARS, 1);
    fly.Throttle(50);
    ASSERT_TRUE(fly.RunUntil(
        [&] {
            FollowGlidePath(fly, 500);
            return YA < 0 || TouchWheel != 0 || CRASH != 0;
        },
        3000))
        << "no touchdown: " << FlightState();
    fly.Throttle(0);
    fly.Press(KEY_B);
    fly.ReleaseElevator();
    ASSERT_TRUE(fly.RunUntil([] { return std::fabs(XXd[0]) < 1 || CRASH != 0; }, 1500));
    EXPECT_EQ(CRASH, 0) << FlightState();
    EXPECT_GT(XX[0], 0) << FlightState();
    EXPECT_LT(XX[0], kRunwayEnd) << "ran off the runway: " << FlightState();
    EXPECT_LT(YA, 0.127f);  // on its wheels
    // The half loop and half roll make a forward loop: the roll turns the reference round.
    ExpectEveryMessageScored(fly);
    const std::vector<std::string> shown = ShownMessages();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "RUNWAY TAKEOFF +30");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "FORWARD LOOP +30"), shown.end());
    EXPECT_EQ(shown.back(), "RUNWAY LANDING +40");
    fly.Close();
}
