// Touchdowns, coasts and tipped planes through the real frame loop, each table row in a process
// of its own: a touchdown from the air is felt from its first touch until the plane is on its
// wheels again, at any ground speed; no bounce rises higher than the touchdown's sink carries
// it; a plane tipped off its wheels crashes when its body meets the ground.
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
#include "flight/view/terrain_strip.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "tests/support/designs.h"
#include "tests/support/flight_plans.h"
#include "tests/support/flight_script.h"

namespace {

constexpr float kGravity = 32.174f;  // ft/s^2
// ft/s: a standing plane bobs slower than this; at rest it never moves faster up or down.
constexpr float kBob = 5;

// One design dropped onto where a start stands it (the home runway, or the grass slope of
// mission 16) at one zoom step and frame length.
struct DropRow {
    const char* name;
    Design design;
    int zoom, frameMs;
    bool gear = true;  // false: stowed, a belly landing
    int mission = 10;
    float lift = 2;  // ft above where the start stands it
};

class Touchdown : public ::testing::TestWithParam<DropRow> {};

// What a drop came to, from its release.
struct Outcome {
    int touches = 0;           // frames with a wheel, the underside or the body on the ground
    int underside = 0;         // frames with the underside on the ground before the rest
    int scraped = 0;           // of those, the ones that scraped
    float sink = 0;            // ft/s: the fastest after the first touch
    float touchSink = 0;       // ft/s as the first touch came
    float rise = 0;            // ft, highest above the first touch's height after it
    double undersideRise = 0;  // ft: the same of the underside line's lowest point
    float slack = 0;           // ft: the pixel the contact tests see and the underside's lift step
    double hang = 0;           // px: the most a wheel hung over the ground a frame after it met it
    bool restedMoving = false;
    bool crashed = false;
};

// ft the underside line's lowest pixel lies below the plane's centre at its attitude: the
// line's picture, placed, scaled and turned as the player's step puts it in its layer.
double UndersideBelow() {
    const Pixmap* line = ImagePixmap(Skid);
    const double hx = ImageHandleX(Skid), hy = ImageHandleY(Skid);
    const double kx = (0.8 + 0.002 * PB0 * 1.1) / 4, ky = UPDN[0] / 4.0;  // ft a pixel
    const double c = std::cos(RR[0] * kDegToRad), s = std::sin(RR[0] * kDegToRad);
    double lowest = -1e9;
    for (int y = 0; y < line->height; ++y)
        for (int x = 0; x < line->width; ++x)
            if (line->pixels[(static_cast<size_t>(y) * line->width + x) * 4 + 3] >= 128)
                lowest = std::max(lowest, (x + 0.5 - hx) * kx * s + (y + 0.5 - hy) * ky * c);
    return lowest;
}

// ft the underside line's lowest point lies above the runway.
double UndersideHeight() {
    return 0.25 * YT[TerrainCell(XX[0])] - (YY[0] + UndersideBelow());
}

// Lifted above where the start stands the plane (2 ft unless the row says), the sink, ground speed
// and attitude set before the first frame, and flown until two seconds after the first touch. Held
// steady, it comes down at the sink and attitude it was given until it first touches, and is flown
// four seconds on.
Outcome Drop(const DropRow& row, float sink, float speed, float pitch, bool steady = false) {
    Outcome out;
    FlightScript fly;
    CalmWind();
    EXPECT_TRUE(fly.OpenStart(row.mission, row.zoom, row.frameMs));
    WINDS = 0;  // calm, over the wind a mission draws
    if (!row.gear) {
        GEARS = 0;
        RG = RB = 0;
    }
    YY[0] -= row.lift;
    YYd[0] = sink;
    XXd[0] = speed;
    RR[0] += pitch;
    float touchY = 0;
    double touchUnderside = 0;
    bool rested = false;
    const float attitude = RR[0];
    WheelHang hang;
    for (int i = 0, left = (steady ? 4000 : 2000) / row.frameMs; i < 8000 / row.frameMs && left > 0;
         ++i) {
        if (steady && out.touches == 0) {
            YYd[0] = sink;
            RR[0] = attitude;
            RRd[0] = 0;
        }
        EXPECT_TRUE(fly.Frame());
        hang.Count();
        const bool touching = TouchSkid || TouchWheel || TouchTail || TouchBody;
        if (touching && out.touches++ == 0) {
            touchY = YY[0];
            touchUnderside = UndersideHeight();
            out.touchSink = YYd[0];
        }
        if (out.touches > 0) {
            --left;
            out.sink = std::max(out.sink, YYd[0]);
            out.rise = std::max(out.rise, touchY - YY[0]);
            if (steady)
                out.undersideRise = std::max(out.undersideRise, UndersideHeight() - touchUnderside);
        }
        rested = rested || RestingOnWheels();
        if (RestingOnWheels() && std::fabs(YYd[0]) >= kBob) out.restedMoving = true;
        if (!rested && TouchSkid != 0) {
            ++out.underside;
            out.scraped += ScrapedThisFrame() ? 1 : 0;
        }
        out.crashed = out.crashed || CRASH != 0;
    }
    out.slack = static_cast<float>(1 / GG_4 + 0.015 * row.frameMs);
    out.hang = hang.Most();
    fly.Close();
    return out;
}

// A table row's test name: the row's own.
std::string RowName(const ::testing::TestParamInfo<DropRow>& info) {
    return info.param.name;
}

// ft a sink of the first touch carries the plane up again: v^2 / 2g.
double Carried(const Outcome& out) {
    return out.touchSink * out.touchSink / (2 * kGravity);
}

}  // namespace

// Sinking 11 to 23 ft/s onto the runway or the slope, at no ground speed, at a walking pace
// and faster, nose up and nose down: the plane is not at rest until it stands still again, so
// every touch of its underside before then scrapes; at rest it bobs slower than a landing
// sinks; and no bounce rises above the first touch higher than the touchdown's sink carries it
// (v^2 / 2g), give or take the pixel the contact tests see and the quarter foot a 60 Hz frame
// by which a scraping underside lifts the plane.
TEST_P(Touchdown, IsFeltUntilAtRestAndNeverBouncesAboveItsFall) {
    const DropRow& row = GetParam();
    UseDesign(row.design);
    int felt = 0;
    for (float sink : {0.0f, 10.0f, 20.0f})
        for (float speed : {0.0f, 3.0f, 9.0f, 15.0f})
            for (float pitch : {-8.0f, 5.0f}) {  // degrees, nose down positive
                SCOPED_TRACE("sink " + std::to_string(int(sink)) + " ft/s, speed " +
                             std::to_string(int(speed)) + " ft/s, attitude " +
                             std::to_string(int(pitch)));
                const Outcome out = Drop(row, sink, speed, pitch);
                ASSERT_GT(out.touches, 0) << "never met the runway";
                EXPECT_EQ(out.scraped, out.underside) << "a touch of the underside not felt";
                EXPECT_FALSE(out.restedMoving) << "at rest while moving up or down";
                EXPECT_LE(out.rise, out.sink * out.sink / (2 * kGravity) + out.slack)
                    << "bounced higher than a sink of " << out.sink << " ft/s carries it";
                felt += out.scraped > 0 ? 1 : 0;
                if (HasFailure()) return;
            }
    EXPECT_GT(felt, 0) << "no drop met the runway with its underside: the case is gone";
    UseDesign(kDefaultDesign);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, Touchdown,
    ::testing::Values(DropRow{"Body65Zoom2", kShortBiplane, 2, 16},
                      DropRow{"Body65Zoom9Slow", kShortBiplane, 9, 50},
                      DropRow{"DefaultZoom2Slow", kDefaultDesign, 2, 50},
                      DropRow{"DefaultZoom9", kDefaultDesign, 9, 16},
                      DropRow{"LargestZoom2", kLargest, 2, 16},
                      DropRow{"LargestZoom9Slow", kLargest, 9, 50},
                      // Belly landings: the underside alone takes the drop.
                      DropRow{"BellyDefaultZoom9Slow", kDefaultDesign, 9, 50, false},
                      DropRow{"BellyBody65Zoom2", kShortBiplane, 2, 16, false},
                      // The grass slope, where the largest design's body could meet the ground.
                      DropRow{"LargestSlopeZoom2Slow", kLargest, 2, 50, true, 16},
                      DropRow{"Body65SlopeZoom9", kShortBiplane, 9, 16, true, 16}),
    RowName);

namespace {

class Rebound : public ::testing::TestWithParam<DropRow> {};

}  // namespace

// Belly and wheel touchdowns on the home runway, nose up 8 degrees, coming down at 8 and 14
// ft/s, at 3 and 15 ft/s along: at every frame step the plane rises no higher above its first
// touch than its sink carries it (v^2 / 2g), give or take the pixel the contact tests see. On
// its wheels, its centre; on its belly, its underside's lowest point: a plane sliding on its
// belly tips nose down about that point, which lifts its centre but not its underside. A long
// frame's whole lift, seen by the contact tests a frame late, lifted the underside feet above
// where it touched.
TEST_P(Rebound, RisesNoHigherThanItsSinkCarriesIt) {
    const DropRow& row = GetParam();
    UseDesign(row.design);
    for (float sink : {8.0f, 14.0f})
        for (float speed : {3.0f, 15.0f}) {
            SCOPED_TRACE("sink " + std::to_string(int(sink)) + " ft/s, speed " +
                         std::to_string(int(speed)) + " ft/s");
            const Outcome out = Drop(row, sink, speed, 2, true);  // nose up 8: the start is at 10
            ASSERT_GT(out.touches, 0) << "never met the runway";
            const double carried = Carried(out);
            EXPECT_LE(row.gear ? out.rise : out.undersideRise, carried + 1 / GG_4)
                << "rose higher than a sink of " << out.touchSink << " ft/s carries it";
        }
    UseDesign(kDefaultDesign);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, Rebound,
    ::testing::Values(DropRow{"BellyDefaultZoom4", kDefaultDesign, 4, 16, false},
                      DropRow{"BellyDefaultZoom4Slow", kDefaultDesign, 4, 50, false},
                      DropRow{"BellyDefaultZoom9", kDefaultDesign, 9, 16, false},
                      DropRow{"BellyDefaultZoom9Slow", kDefaultDesign, 9, 50, false},
                      DropRow{"BellyBody65Zoom4", kShortBiplane, 4, 16, false},
                      DropRow{"BellyBody65Zoom4Slow", kShortBiplane, 4, 50, false},
                      DropRow{"BellyBody65Zoom9", kShortBiplane, 9, 16, false},
                      DropRow{"BellyBody65Zoom9Slow", kShortBiplane, 9, 50, false},
                      DropRow{"WheelsDefaultZoom4", kDefaultDesign, 4, 16},
                      DropRow{"WheelsDefaultZoom4Slow", kDefaultDesign, 4, 50},
                      DropRow{"WheelsDefaultZoom9", kDefaultDesign, 9, 16},
                      DropRow{"WheelsDefaultZoom9Slow", kDefaultDesign, 9, 50},
                      DropRow{"WheelsBody65Zoom4", kShortBiplane, 4, 16},
                      DropRow{"WheelsBody65Zoom4Slow", kShortBiplane, 4, 50},
                      DropRow{"WheelsBody65Zoom9", kShortBiplane, 9, 16},
                      DropRow{"WheelsBody65Zoom9Slow", kShortBiplane, 9, 50}),
    RowName);

namespace {

class HighDrop : public ::testing::TestWithParam<DropRow> {};

}  // namespace

// Dropped from 12 ft onto the home runway, level, at no ground speed and at a walking pace, with
// 50 ms frames: it rises no higher above its first touch than its sink carries it, and a wheel
// that met the runway on one frame hangs over it on the next by no more than the pixel the
// contact tests see and the pixel its picture is rounded to, beyond what the plane rose. A long
// frame pressed a wheel that met the runway by a pixel a whole frame's travel in.
TEST_P(HighDrop, RisesWithinItsSinkAndItsWheelsPressNoFurtherThanTheGround) {
    const DropRow& row = GetParam();
    UseDesign(row.design);
    for (float speed : {0.0f, 3.0f}) {
        SCOPED_TRACE(std::to_string(int(speed)) + " ft/s along");
        const Outcome out = Drop(row, 0, speed, 0);
        ASSERT_GT(out.touches, 0) << "never met the runway";
        const double carried = Carried(out);
        std::printf("rose %.2f ft (carried %.2f), a wheel hung %.2f px\n", out.rise, carried,
                    out.hang);
        EXPECT_LE(out.rise, carried + 1 / GG_4)
            << "rose higher than a sink of " << out.touchSink << " ft/s carries it";
        EXPECT_LE(out.hang, 2) << "a wheel hung " << out.hang << " pixels over the runway";
    }
    UseDesign(kDefaultDesign);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, HighDrop,
    ::testing::Values(DropRow{"DefaultZoom4Slow", kDefaultDesign, 4, 50, true, 10, 12},
                      DropRow{"DefaultZoom9Slow", kDefaultDesign, 9, 50, true, 10, 12},
                      DropRow{"Body65Zoom4Slow", kShortBiplane, 4, 50, true, 10, 12},
                      DropRow{"Body65Zoom9Slow", kShortBiplane, 9, 50, true, 10, 12},
                      DropRow{"LargestZoom4Slow", kLargest, 4, 50, true, 10, 12},
                      DropRow{"LargestZoom9Slow", kLargest, 9, 50, true, 10, 12}),
    RowName);

// The default design lifted 20 ft above the home runway and dropped at 20 ft/s at zoom step 4,
// level and nose up 10 degrees: at no ground speed and at a walking pace, as at 8 ft/s, the
// hard landing scrapes, and every touch of the underside scrapes. (The wheels slow the sink
// well under a landing's before the underside meets the runway; that is still no rest.)
TEST(Touchdown, AHardLandingAtAWalkingPaceScrapes) {
    for (float pitch : {0.0f, -10.0f})  // degrees, nose down positive
        for (float speed : {0.0f, 3.0f, 8.0f}) {
            SCOPED_TRACE("attitude " + std::to_string(int(pitch)) + ", " +
                         std::to_string(int(speed)) + " ft/s");
            FlightScript fly;
            CalmWind();
            ASSERT_TRUE(fly.Open(10, 4, 16));
            YY[0] -= 20;
            YYd[0] = 20;
            XXd[0] = speed;
            RR[0] = pitch;
            int scraped = 0, excused = 0;
            for (int i = 0; i < 3000 / 16; ++i) {
                ASSERT_TRUE(fly.Frame());
                scraped += ScrapedThisFrame() ? 1 : 0;
                excused += UndersideExcused() ? 1 : 0;
            }
            EXPECT_GT(scraped, 0) << "the hard landing was not felt";
            EXPECT_EQ(excused, 0) << "touches of the underside not felt";
            fly.Close();
        }
}

// Standing still with its gear down but tipped 25 degrees onto its tail along the runway, the
// largest design is not at rest on its wheels (a plane standing on them is a few degrees off
// that, not 25): every touch counts. Its underside strikes the runway and scrapes; where its
// body meets the runway before the underside does, as with short frames at the highest zoom
// step, that is a crash.
TEST(Touchdown, TippedOntoItsTailEveryTouchCounts) {
    UseDesign(kLargest);
    struct Tip {
        int zoom, frameMs;
    };
    for (const Tip& t : {Tip{2, 50}, Tip{9, 16}, Tip{9, 50}}) {
        SCOPED_TRACE("zoom step " + std::to_string(t.zoom) + ", " + std::to_string(t.frameMs) +
                     " ms");
        FlightScript fly;
        CalmWind();
        ASSERT_TRUE(fly.Open(10, t.zoom, t.frameMs));
        RR[0] = RT[TerrainCell(XX[0])] - 25;  // nose up along the runway
        int underside = 0, scraped = 0;
        for (int i = 0; i < 1000 / t.frameMs && CRASH == 0; ++i) {
            ASSERT_TRUE(fly.Frame());
            EXPECT_FALSE(RestingOnWheels()) << "tipped, at rest";
            underside += TouchSkid;
            scraped += ScrapedThisFrame() ? 1 : 0;
        }
        EXPECT_EQ(scraped, underside) << "a touch of the underside not felt";
        if (t.frameMs == 16) {
            EXPECT_NE(int(CRASH), 0) << FlightState();
        }
        fly.Close();
    }
    UseDesign(kDefaultDesign);
}
