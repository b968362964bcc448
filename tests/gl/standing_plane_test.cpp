// A plane standing on its wheels after a start at rest, through the real frame loop: neither
// zoom steps in the middle of the rest nor the lowest zoom step make it scrape, with the wind
// on or off, and the mission menu stays closed; every design stands clean at the extremes of
// zoom, screen size and frame length, and rolls back along the deck without scraping;
// dropped onto the runway, it feels the hard landing whatever its ground speed, and never
// bounces higher than it fell from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/rest_on_wheels.h"
#include "flight/view/terrain_strip.h"
#include "game/settings.h"
#include "platform/input.h"
#include "tests/support/designs.h"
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

// Nothing a plane on its wheels may come to: a scrape, a crash, a propeller strike, or the
// mission menu opened by itself.
void ExpectClean() {
    EXPECT_EQ(int(SCRAPE), 0) << FlightState();
    EXPECT_EQ(int(CRASH), 0) << FlightState();
    EXPECT_EQ(int(ColProp), 0) << "propeller strikes on the wheels";
    EXPECT_EQ(MENUS, 0) << "the menu opened by itself";
}

// How the wheels carry a plane at rest, over the frames after its settle: how often the main
// wheel touched, how often the underside line did, on how many the plane was at rest on its
// wheels, the mean height, and the most pixels a wheel hung over the ground a frame after it
// touched it.
struct Carry {
    int frames = 0, wheel = 0, underside = 0, rest = 0;
    double height = 0;
    WheelHang hang;
    void Count() {
        ++frames;
        wheel += TouchWheel;
        underside += TouchSkid;
        rest += RestingOnWheels() ? 1 : 0;
        height += YHT[0];
        hang.Count();
    }
    double Height() const { return frames > 0 ? height / frames : 0; }
};

// The height the current design stands at on the start of the mission, ft: at the highest
// zoom step, with frames of a 60 Hz display, after its settle.
double StandingHeight(int mission) {
    FlightScript fly;
    CalmWind();
    EXPECT_TRUE(fly.OpenStart(mission, 9, 16));
    WINDS = 0;
    Carry carry;
    for (int i = 0; i < 3000 / 16; ++i) {
        fly.Frame();
        if (i >= 2000 / 16) carry.Count();
    }
    fly.Close();
    return carry.Height();
}

// The wheels carry the plane: the main wheel touches the ground on a good share of the
// frames, the plane stands within a foot and a pixel of the design's standing height, it is at
// rest on its wheels throughout, and a wheel that touched the ground hangs no more than a pixel
// over it on the next frame beyond what the plane rose (it presses in no further than the
// ground it meets).
void ExpectCarried(const Carry& carry, double standing) {
    EXPECT_GT(carry.wheel, carry.frames / 5) << "the main wheel does not carry the plane";
    EXPECT_EQ(carry.rest, carry.frames) << "standing still, no longer at rest on its wheels";
    EXPECT_NEAR(carry.Height(), standing, 1 + 1 / GG_4) << "not standing on its wheels";
    EXPECT_LE(carry.hang.Most(), 1)
        << "a wheel hung " << carry.hang.Most() << " pixels over the ground";
}

// A table row's test name: the row's own.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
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

// At the lowest zoom step a standing plane stands on its wheels as at the highest: on the home
// runway with the bombs aboard and the wind rocking it, on the catapult, on the deck and nose
// down on the grass slope. After its settle the main wheel carries it at the design's standing
// height, and nothing befalls it.
TEST(StandingPlane, AtTheLowestZoomStepItStandsOnItsWheels) {
    struct Case {
        const char* name;
        int mission;
        int32_t winds;
        bool brake;
        int frameMs;
        double seconds;
    };
    const Case cases[] = {
        {"home runway, bombs aboard, wind, brake off", 21, 20, false, 16, 3},
        {"carrier's catapult", 15, 0, true, 16, 3},
        {"carrier's deck, long frames", 13, 0, true, 33, 3},
        {"grass slope, long frames", 16, 0, true, 33, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double standing = StandingHeight(c.mission);
        FlightScript fly;
        CalmWind();
        ASSERT_TRUE(fly.OpenThroughMenu(c.mission, 2, c.frameMs));
        WINDS = c.winds;  // over the mission row's own draw
        if ((BRAKE != 0) != c.brake) fly.Press(KEY_B);
        Carry carry;
        const int settle = 2000 / c.frameMs;
        for (int i = 0; i < c.seconds * 1000 / c.frameMs && !HasFailure(); ++i) {
            ASSERT_TRUE(fly.Frame());
            if (i >= settle) carry.Count();
            ExpectClean();
        }
        ExpectCarried(carry, standing);
        EXPECT_EQ(BRAKE != 0, c.brake);
        EXPECT_EQ(GEARS, 1);
        EXPECT_LT(std::fabs(XXd[0]), 1) << "not at rest";
        fly.Close();
    }
    WINDS = 0;
}

// The shortest body's underside line lies on the ground's row while its wheels carry it: on
// them that is neither a scrape nor a propeller strike, standing braked on the runway or with
// the brake let off rolling down the grass slope.
TEST(StandingPlane, TheShortestBodyRestsOnItsWheelsWithItsUndersideOnTheGround) {
    UseDesign(kShortBiplane);
    for (bool brake : {true, false}) {
        SCOPED_TRACE(brake ? "brake on" : "brake off");
        FlightScript fly;
        CalmWind();
        if (brake) {
            ASSERT_TRUE(fly.Open(10, 9, 16));
        } else {
            ASSERT_TRUE(fly.OpenThroughMenu(16, 9, 16));
            WINDS = 0;
            fly.Press(KEY_B);
        }
        const float startX = XX[0];
        Carry carry;
        for (int i = 0; i < 8000 / 16 && Rolled(startX) < 100; ++i) {
            ASSERT_TRUE(fly.Frame());
            ExpectClean();
            if (HasFailure()) break;
            if (i >= 2000 / 16) carry.Count();
        }
        EXPECT_GT(carry.underside, 0) << "the underside never met the ground: the case is gone";
        EXPECT_EQ(carry.rest, carry.frames) << "off its wheels";
        if (brake) {
            EXPECT_GT(carry.wheel, carry.frames / 5) << "the main wheel does not carry the plane";
        } else {
            EXPECT_GT(Rolled(startX), 20) << "it did not roll";
        }
        fly.Close();
    }
    UseDesign(kDefaultDesign);
}

// Still and with its gear down but tipped onto its nose or its tail, the plane does not stand
// on its wheels: its body meeting the runway is a crash at every zoom step.
TEST(StandingPlane, TippedOntoItsNoseOrTailItCrashes) {
    for (int zoom : {2, 4, 9})
        for (float attitude : {40.0f, -40.0f}) {  // degrees, nose down positive
            SCOPED_TRACE("zoom step " + std::to_string(zoom) + ", attitude " +
                         std::to_string(int(attitude)));
            FlightScript fly;
            CalmWind();
            ASSERT_TRUE(fly.Open(10, zoom, 16));
            RR[0] = attitude;
            RunFor(fly, 0.5, 16, [] {});
            EXPECT_NE(int(CRASH), 0) << FlightState();
            EXPECT_EQ(GEARS, 1);
            fly.Close();
        }
}

// A START without a row of its own starts 12 ft up at the start of the home runway and stands
// there on its wheels as mission 1 stands, whole and at rest.
TEST(StandingPlane, TheDefaultRowStandsOnTheHomeRunway) {
    const double standing = StandingHeight(1);
    FlightScript fly;
    CalmWind();
    ASSERT_TRUE(fly.Open(10, 4, 16));
    EXPECT_FLOAT_EQ(YY[0], -12);
    Carry carry;
    RunFor(fly, 3, 16, [&] {
        EXPECT_EQ(CRASH, 0) << FlightState();
        EXPECT_EQ(int(SCRAPE), 0);
        if (fly.Frames() > 2000 / 16) carry.Count();
    });
    ExpectCarried(carry, standing);
    EXPECT_LT(std::fabs(XXd[0]), 1) << "not at rest";
    fly.Close();
}

// Dropped with its gear down onto the home runway from 20 or 60 ft, nose up or nose down, the
// plane lands hard: the underside strikes the runway while it sinks fast. That is a scrape
// whatever the ground speed, also at a walking pace or none, where the plane is nearly stopped
// along the ground but not at rest; nose down, the propeller strikes the runway too. Nose down
// from 20 ft the gear alone takes the drop, at the lowest zoom step as at the next.
TEST(StandingPlane, AHardLandingIsFeltAtAnyGroundSpeed) {
    struct Drop {
        int zoom;
        float feet;
        float attitude;  // degrees, nose down positive: -20 nose up, 5 nose down
        bool belly;      // the underside meets the runway
    };
    const Drop drops[] = {
        {2, 20, -20, true}, {2, 20, 5, false}, {2, 60, -20, true}, {2, 60, 5, true},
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
            CalmWind();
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
                scraped += ScrapedThisFrame() ? 1 : 0;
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

namespace {

// A start at rest flown by one design at one zoom step, screen size and frame length.
struct Stand {
    const char* name;
    Design design;
    int mission, zoom, frameMs, width, height;
    double seconds;
};

class StandingStart : public ::testing::TestWithParam<Stand> {};

}  // namespace

// Every design stands clean on a start at rest: its start drops it onto its wheels from one
// height for every design, a long frame must not make the spring throw it up again, and the
// mission menu stays closed. Each row runs in a process of its own, so that nothing an
// earlier flight left changes it.
TEST_P(StandingStart, StaysClean) {
    const Stand& s = GetParam();
    UseDesign(s.design);
    const double standing = StandingHeight(s.mission);
    FlightScript fly;
    CalmWind();
    ASSERT_TRUE(fly.OpenStart(s.mission, s.zoom, s.frameMs, s.width, s.height));
    WINDS = 0;  // calm, over the wind the deck and atoll missions draw
    if (BRAKE == 0) fly.Press(KEY_B);
    const float startX = XX[0];
    float sink = 0;
    Carry carry;
    RunFor(fly, s.seconds, s.frameMs, [&] {
        sink = std::max(sink, YYd[0]);
        ExpectClean();
        // After the settle: a long frame's start on the slope still comes down at 2 s.
        if (fly.Frames() * s.frameMs > 3000) carry.Count();
    });
    ExpectCarried(carry, standing);
    EXPECT_LT(Rolled(startX), 8) << "not standing where it started";
    EXPECT_EQ(GEARS, 1);
    std::printf("fastest sink %.1f ft/s, standing %.2f ft against %.2f\n", sink, carry.Height(),
                standing);
    fly.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Designs, StandingStart,
    ::testing::Values(
        // The short bodies drop onto the deck and the atoll runway faster than a landing
        // at rest may sink, at the lowest zoom steps and 60 to 20 frames a second.
        Stand{"Body65DeckZoom2", kShortBiplane, 13, 2, 16, 1280, 720, 4},
        Stand{"Body65DeckZoom3Slow", kShortBiplane, 13, 3, 50, 1280, 720, 8},
        Stand{"Body70AtollZoom2Slow", kSmallest, 6, 2, 50, 1280, 720, 8},
        Stand{"Body65StrikeDeckZoom2Slow", kShortBiplane, 25, 2, 50, 1280, 720, 8},
        // Pressed in by whole pixels a frame, the wheels of the smallest design carry it with
        // its body on the deck's pixel row at the lowest zoom step.
        Stand{"Body70StrikeDeckZoom2Slow", kSmallest, 25, 2, 50, 1280, 720, 8},
        // At the highest zoom steps a long frame let the spring throw a plane off the slope;
        // the largest design on it too.
        Stand{"Body65SlopeZoom9Slow", kShortBiplane, 16, 9, 50, 1280, 720, 8},
        Stand{"LargestSlopeZoom9Slow", kLargest, 16, 9, 50, 1280, 720, 8},
        // The largest design's wheels lift it higher above where the catapult starts it than
        // any other's: standing there, it has not left the ground.
        Stand{"LargestCatapultZoom9Slow", kLargest, 15, 9, 50, 1280, 720, 6},
        Stand{"LargestTorpedoCatapultZoom9Slow", kLargest, 22, 9, 50, 1280, 720, 6},
        // A long frame pressed a wheel that met the runway by a pixel a whole frame's travel
        // in, and it hung several pixels over it on the next.
        Stand{"DefaultRunwayZoom9Slow", kDefaultDesign, 10, 9, 50, 1920, 1080, 6},
        // The game's size follows the desktop's: the default design on the deck at zoom 2.
        Stand{"DefaultDeck1280x800Slow", kDefaultDesign, 13, 2, 50, 1280, 800, 8},
        Stand{"DefaultDeck1280x960", kDefaultDesign, 13, 2, 33, 1280, 960, 6},
        // The shortest frames; the short body's underside line lies on the ground's pixel
        // row as it stands, and at 0.25 ft a frame its lift floated the plane off its wheels.
        Stand{"Body70Runway1920x1080Fast", kSmallest, 1, 2, 2, 1920, 1080, 3},
        Stand{"Body65RunwayZoom2Fast", kShortBiplane, 1, 2, 2, 1280, 720, 4},
        Stand{"Body65SlopeZoom2Fast", kShortBiplane, 16, 2, 2, 1280, 720, 4}),
    RowName<Stand>);

// With the brake off, the throttle closed and no wind, a plane on the deck rolls back along
// the deck's slope towards the stern. Rolling on its wheels it scrapes nothing, however small
// the picture, before the deck curves down to the stern.
TEST(StandingPlane, RollsBackAlongTheDeckOnItsWheels) {
    struct Roll {
        Design design;
        int zoom, frameMs;
    };
    const Roll rolls[] = {{kDefaultDesign, 2, 50}, {kShortBiplane, 2, 33}, {kDefaultDesign, 9, 33}};
    for (const Roll& r : rolls) {
        SCOPED_TRACE(std::string(r.design.name) + " zoom " + std::to_string(r.zoom) + ", " +
                     std::to_string(r.frameMs) + " ms");
        UseDesign(r.design);
        FlightScript fly;
        CalmWind();
        ASSERT_TRUE(fly.OpenThroughMenu(13, r.zoom, r.frameMs));
        if (BRAKE != 0) fly.Press(KEY_B);
        const float startX = XX[0];
        for (int i = 0; i < 20000 / r.frameMs && XX[0] > startX - 8 && !HasFailure(); ++i) {
            ASSERT_TRUE(fly.Frame());
            ExpectClean();
            EXPECT_TRUE(RestingOnWheels()) << "off its wheels " << startX - XX[0] << " ft back";
        }
        EXPECT_LE(XX[0], startX - 8) << "it did not roll back";
        fly.Close();
    }
    UseDesign(kDefaultDesign);
}

namespace {
// Drops onto the home runway flown by one design at one frame length.
struct DropRow {
    const char* name;
    Design design;
    int frameMs;
};

class HardLanding : public ::testing::TestWithParam<DropRow> {};

}  // namespace

// Every design dropped with its gear down at a walking pace feels the hard landing at the
// lowest and highest zoom steps, and no frame length makes the wheels throw it higher than it
// fell from: a long frame used to keep pressing the wheel in after the rebound began.
TEST_P(HardLanding, IsFeltAndNeverBouncesHigherThanItFell) {
    const DropRow& row = GetParam();
    UseDesign(row.design);
    struct Drop {
        int zoom;
        float feet, attitude;  // attitude: degrees, nose down positive
    };
    const Drop drops[] = {{2, 20, -20}, {2, 60, 5}, {6, 60, 0},
                          {9, 20, 5},   {9, 60, 0}, {9, 60, -20}};
    for (const Drop& d : drops) {
        SCOPED_TRACE("zoom step " + std::to_string(d.zoom) + ", " + std::to_string(int(d.feet)) +
                     " ft, attitude " + std::to_string(int(d.attitude)));
        FlightScript fly;
        CalmWind();
        ASSERT_TRUE(fly.Open(10, d.zoom, row.frameMs));
        YY[0] -= d.feet;
        XXd[0] = 3;
        RR[0] = d.attitude;
        const float released = YY[0];
        int touched = 0, scraped = 0;
        float highest = 1e9f;  // after the first touch; y grows downwards
        for (int i = 0, left = 3000 / row.frameMs; i < 6000 / row.frameMs && left > 0; ++i) {
            ASSERT_TRUE(fly.Frame());
            if (TouchSkid != 0 || TouchWheel != 0) ++touched;
            if (touched > 0) {
                --left;
                highest = std::min(highest, YY[0]);
            }
            scraped += ScrapedThisFrame() ? 1 : 0;
        }
        ASSERT_GT(touched, 0) << "never met the runway";
        if (d.feet > 50) {
            EXPECT_GT(scraped, 0) << "a hard landing not felt";
        }
        EXPECT_GT(highest, released)
            << "bounced " << released - highest << " ft higher than it fell from";
        fly.Close();
    }
    UseDesign(kDefaultDesign);
}

INSTANTIATE_TEST_SUITE_P(Designs, HardLanding,
                         ::testing::Values(DropRow{"DefaultSlow", kDefaultDesign, 50},
                                           DropRow{"Body65", kShortBiplane, 16},
                                           DropRow{"Body65Slow", kShortBiplane, 50},
                                           DropRow{"LargestSlow", kLargest, 50},
                                           DropRow{"Body70", kSmallest, 33}),
                         RowName<DropRow>);
