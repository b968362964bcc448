// A plane on its wheels through the real frame loop, each table row in a process of its own:
// rolling on them, brake off and throttle closed, it scrapes nothing and rolls as far as with
// its underside line out of the collision layers; it is off them once it tips, leaves the
// ground or rolls off the deck's rear edge, and every touch then counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/rest_on_wheels.h"
#include "flight/view/tail_wheel.h"
#include "flight/view/terrain_strip.h"
#include "game/images.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "tests/support/designs.h"
#include "tests/support/flight_plans.h"
#include "tests/support/flight_script.h"

namespace {

// The designer's short biplane: the least body, the rest at 135, two wings.
constexpr Design kShortBody70Biplane{"Body70Biplane", 70, 135, 135, 135, 2};

// The underside line taken out of its collision layer for this flight: the plane's own
// picture of it left clear, so that nothing can meet it.
void TakeOutTheUndersideLine() {
    Pixmap* p = LockImage(Skid);
    std::fill(p->pixels.begin(), p->pixels.end(), uint8_t{0});
    UnlockImage(Skid);
}

struct RollRow {
    const char* name;
    Design design;
    int mission;  // 16: down the grass slope; 13: back along the deck
    int zoom, frameMs;
};

class Rolling : public ::testing::TestWithParam<RollRow> {};

// ft along the ground it rolls before the ground ahead of it changes: the slope's foot, the
// deck's curve down to the stern.
float Reach(int mission) {
    return mission == 16 ? 120.0f : 8.0f;
}

struct Roll {
    float rolled = 0;  // ft, when it first rolled Reach() or at the end
    int scraped = 0, struck = 0, crashed = 0, offWheels = 0, menu = 0;
};

// The brake let off, the throttle closed, no wind: the plane rolls on its wheels for up to
// six seconds, watched until it has rolled Reach() ft.
Roll RollOnItsWheels(const RollRow& row, bool underside) {
    UseDesign(row.design);
    // The plane and its twin without its underside line start from the same frame phases and
    // the same turn of the wheels, whose pictures' pixels the turn moves.
    FirstFlightsPhases();
    RM = 0;
    FlightScript fly;
    CalmWind();
    EXPECT_TRUE(fly.OpenThroughMenu(row.mission, row.zoom, row.frameMs));
    WINDS = 0;
    if (!underside) TakeOutTheUndersideLine();
    if (BRAKE != 0) fly.Press(KEY_B);
    const float startX = XX[0];
    Roll r;
    for (int i = 0; i < 6000 / row.frameMs; ++i) {
        EXPECT_TRUE(fly.Frame());
        r.rolled = Rolled(startX);
        if (r.rolled >= Reach(row.mission)) break;
        r.scraped += ScrapedThisFrame() ? 1 : 0;
        r.struck = ColProp;
        r.crashed += CRASH != 0 ? 1 : 0;
        r.offWheels += RestingOnWheels() ? 0 : 1;
        r.menu += MENUS;
    }
    fly.Close();
    UseDesign(kDefaultDesign);
    return r;
}

}  // namespace

// Down mission 16's grass slope and back along the deck towards the stern, on its wheels:
// no scrape, strike, crash or menu, and as far as the same plane rolls whose underside line
// cannot meet the ground at all.
TEST_P(Rolling, ScrapesNothingAndRollsAsFarAsWithoutItsUnderside) {
    const RollRow& row = GetParam();
    const Roll on = RollOnItsWheels(row, true);
    const Roll without = RollOnItsWheels(row, false);
    std::printf("rolled %.1f ft, without its underside %.1f ft\n", on.rolled, without.rolled);
    EXPECT_EQ(on.scraped, 0);
    EXPECT_EQ(on.struck, 0);
    EXPECT_EQ(on.crashed, 0);
    EXPECT_EQ(on.offWheels, 0) << "frames off its wheels while rolling on them";
    EXPECT_EQ(on.menu, 0) << "the menu opened by itself";
    EXPECT_GT(on.rolled, 3) << "it did not roll";
    // Where the wheels alone do not carry it (a short body at the lowest zoom step on the
    // slope's ridges sits back on its tail when its underside line cannot meet the ground),
    // there is nothing to hold it against.
    if (without.offWheels == 0) {
        EXPECT_NEAR(on.rolled, without.rolled, 0.1 * without.rolled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, Rolling,
    ::testing::Values(RollRow{"SlopeBody70BiplaneZoom2", kShortBody70Biplane, 16, 2, 16},
                      RollRow{"SlopeBody70BiplaneZoom4Slow", kShortBody70Biplane, 16, 4, 50},
                      RollRow{"SlopeBody70BiplaneZoom9", kShortBody70Biplane, 16, 9, 16},
                      RollRow{"SlopeBody65Zoom4", kShortBiplane, 16, 4, 16},
                      RollRow{"SlopeBody65Zoom9Slow", kShortBiplane, 16, 9, 50},
                      RollRow{"SlopeLargestZoom9", kLargest, 16, 9, 16},
                      RollRow{"SlopeLargestZoom4", kLargest, 16, 4, 16},
                      RollRow{"DeckBody70BiplaneZoom2Slow", kShortBody70Biplane, 13, 2, 50},
                      RollRow{"DeckBody70BiplaneZoom4", kShortBody70Biplane, 13, 4, 16},
                      RollRow{"DeckBody70BiplaneZoom9Slow", kShortBody70Biplane, 13, 9, 50},
                      RollRow{"DeckBody65Zoom2", kShortBiplane, 13, 2, 16},
                      RollRow{"DeckBody65Zoom9Slow", kShortBiplane, 13, 9, 50},
                      // The largest design's tail wheel stands at the deck's rear edge.
                      RollRow{"DeckDefaultZoom9", kDefaultDesign, 13, 9, 16},
                      RollRow{"DeckDefaultZoom4Slow", kDefaultDesign, 13, 4, 50},
                      // At zoom 2 the largest design's underside line meets the slope between
                      // its wheels on a few frames; it pressed the main contact in their place.
                      RollRow{"SlopeLargestZoom2Slow", kLargest, 16, 2, 50}),
    [](const ::testing::TestParamInfo<RollRow>& info) { return std::string(info.param.name); });

namespace {

struct TaxiRow {
    const char* name;
    int zoom, frameMs;
};

class Taxi : public ::testing::TestWithParam<TaxiRow> {};

}  // namespace

// The short biplane taxis along the home runway of mission 1 at a quarter throttle, the brake
// let off: on its wheels, it scrapes nothing, strikes nothing and the menu stays closed.
TEST_P(Taxi, AtAQuarterThrottleScrapesNothing) {
    const TaxiRow& row = GetParam();
    UseDesign(kShortBody70Biplane);
    FlightScript fly;
    CalmWind();
    ASSERT_TRUE(fly.OpenThroughMenu(1, row.zoom, row.frameMs));
    WINDS = 0;
    if (BRAKE != 0) fly.Press(KEY_B);
    fly.Throttle(25);
    const float startX = XX[0];
    int scraped = 0, offWheels = 0;
    for (int i = 0; i < 6000 / row.frameMs; ++i) {
        ASSERT_TRUE(fly.Frame());
        scraped += ScrapedThisFrame() ? 1 : 0;
        offWheels += RestingOnWheels() ? 0 : 1;
        EXPECT_EQ(int(ColProp), 0);
        EXPECT_EQ(int(CRASH), 0);
        EXPECT_EQ(MENUS, 0);
        if (HasFailure()) break;
    }
    EXPECT_EQ(scraped, 0);
    EXPECT_EQ(offWheels, 0);
    EXPECT_GT(Rolled(startX), 20) << "it did not taxi";
    fly.Close();
    UseDesign(kDefaultDesign);
}

INSTANTIATE_TEST_SUITE_P(Designs, Taxi,
                         ::testing::Values(TaxiRow{"Zoom2", 2, 16}, TaxiRow{"Zoom2Slow", 2, 50},
                                           TaxiRow{"Zoom9", 9, 16}, TaxiRow{"Zoom9Slow", 9, 50}),
                         [](const ::testing::TestParamInfo<TaxiRow>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// Frames until the plane is off its wheels, at most `frames`; -1 when it stays on them.
// check() is called after every frame.
template <class Check>
int FramesToLeave(FlightScript& fly, int frames, Check check) {
    for (int i = 0; i < frames; ++i) {
        EXPECT_TRUE(fly.Frame());
        check();
        if (!RestingOnWheels()) return i;
    }
    return -1;
}

// The default row opened with the current design at a zoom step, 60 frames a second, no
// wind, and flown two seconds: the plane stands on its wheels on the home runway.
void StandOnTheRunway(FlightScript& fly, int zoom) {
    CalmWind();
    ASSERT_TRUE(fly.Open(10, zoom, 16));
    for (int i = 0; i < 2000 / 16; ++i) ASSERT_TRUE(fly.Frame());
    ASSERT_TRUE(RestingOnWheels());
}

}  // namespace

// The ways off the wheels, each judged before the frame's contact tests: after a landing, a
// plane tipped 25 degrees onto its tail is off them on that very frame and its body meeting the
// runway crashes; a slow turn towards its tail is off them within the wheels' pixels of its
// standing attitude; a plane lifted 20 ft is off them at once, and its touchdown scrapes.
TEST(OnItsWheels, TippedAfterALandingItIsOffThemAtOnce) {
    UseDesign(kLargest);
    FlightScript fly;
    CalmWind();
    ASSERT_TRUE(fly.Open(10, 9, 16));
    YY[0] -= 2;
    YYd[0] = 5;
    for (int i = 0; i < 4000 / 16; ++i) ASSERT_TRUE(fly.Frame());
    ASSERT_TRUE(RestingOnWheels()) << "not on its wheels 4 s after the landing";
    RR[0] = RT[TerrainCell(XX[0])] - 25;
    int excused = 0;
    EXPECT_EQ(FramesToLeave(fly, 60, [&] { excused += UndersideExcused() ? 1 : 0; }), 0);
    for (int i = 0; i < 60 && CRASH == 0; ++i) {
        ASSERT_TRUE(fly.Frame());
        EXPECT_FALSE(RestingOnWheels()) << "on its wheels again, tipped";
        excused += UndersideExcused() ? 1 : 0;
    }
    EXPECT_EQ(excused, 0);
    EXPECT_NE(int(CRASH), 0) << FlightState();
    fly.Close();
    UseDesign(kDefaultDesign);
}

TEST(OnItsWheels, ASlowTurnOntoItsTailTakesItOffThem) {
    UseDesign(kLargest);
    FlightScript fly;
    ASSERT_NO_FATAL_FAILURE(StandOnTheRunway(fly, 9));
    const float standing = RR[0];
    int excused = 0;
    const int left = FramesToLeave(fly, 3000 / 16, [&] {
        RR[0] = std::max(standing - 30, RR[0] - 10 * 0.016f);  // 10 degrees a second, tail down
        RRd[0] = -10;
        excused += !RestingOnWheels() && UndersideExcused() ? 1 : 0;
    });
    ASSERT_GE(left, 0) << "still on its wheels, tipped " << standing - RR[0] << " degrees";
    EXPECT_LT(standing - RR[0], 12) << "off its wheels only " << standing - RR[0] << " degrees off";
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(fly.Frame());
        excused += RestingOnWheels() ? 0 : (UndersideExcused() ? 1 : 0);
    }
    EXPECT_EQ(excused, 0);
    fly.Close();
    UseDesign(kDefaultDesign);
}

TEST(OnItsWheels, LiftedItIsOffThemAndItsTouchdownScrapes) {
    UseDesign(kShortBiplane);
    FlightScript fly;
    ASSERT_NO_FATAL_FAILURE(StandOnTheRunway(fly, 2));
    YY[0] -= 20;
    YYd[0] = 20;
    int excused = 0, scraped = 0;
    EXPECT_EQ(FramesToLeave(fly, 10, [] {}), 0);
    for (int i = 0; i < 2000 / 16; ++i) {
        ASSERT_TRUE(fly.Frame());
        excused += UndersideExcused() ? 1 : 0;
        scraped += ScrapedThisFrame() ? 1 : 0;
    }
    EXPECT_EQ(excused, 0);
    EXPECT_GT(scraped, 0) << "the touchdown at 32 ft/s not felt";
    fly.Close();
    UseDesign(kDefaultDesign);
}

// Pushed back at 3 ft/s towards the deck's rear edge, the plane is off its wheels as its tail
// wheel leaves the deck: its underside meeting the edge scrapes.
TEST(OnItsWheels, RolledOffTheDeckItIsOffThem) {
    for (int zoom : {2, 9}) {
        SCOPED_TRACE("zoom step " + std::to_string(zoom));
        FlightScript fly;
        CalmWind();
        ASSERT_TRUE(fly.OpenThroughMenu(13, zoom, 16));
        WINDS = 0;
        if (BRAKE != 0) fly.Press(KEY_B);
        ASSERT_TRUE(fly.Frame());
        ASSERT_TRUE(RestingOnWheels());
        XXd[0] = -3;
        int excused = 0, underside = 0;
        bool off = false;
        for (int i = 0; i < 12000 / 16 && CRASH == 0; ++i) {
            ASSERT_TRUE(fly.Frame());
            off = off || !RestingOnWheels();
            // The deck's last cell ends at x 84,476 ft: the tail wheel past it.
            if (XX[0] + (XR - XO[0]) / GG_4 < 84476) {
                underside += TouchSkid;
                excused += UndersideExcused() ? 1 : 0;
            }
        }
        EXPECT_TRUE(off);
        EXPECT_GT(underside, 0) << "the underside never met the edge: the case is gone";
        EXPECT_EQ(excused, 0) << "underside touches excused as it rolled off the deck";
        fly.Close();
    }
}
