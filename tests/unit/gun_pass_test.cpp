// Rules of the gun pass without a display: the engagement decision, the aimed hits both
// ways, the tracer ring, the tracers' flight and window, the other aircraft's hits in the
// aircraft pass, the edge markers and the hit counters.
#include "flight/view/gun_pass.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/body_layer.h"
#include "flight/view/edge_marker.h"
#include "flight/view/hit_counter.h"
#include "flight/view/other_aircraft.h"
#include "flight/view/player_aircraft.h"
#include "flight/view/tracers.h"
#include "flight/view/view_edge.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"
#include "tests/support/solid_image.h"

namespace {

// The score message waiting to be shown.
std::string PostedMessage() {
    return ScoreMSG;
}

// DRR of a target at the direction (degrees, attitude convention) from the player's plane.
float BearingOf(float direction) {
    float drr = 180.0f - direction;
    while (drr > 180) drr -= 360;
    while (drr < -180) drr += 360;
    return drr;
}

class GunPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        ResetCollisions(0);
        START = 21;
        OPTS = 3;
        PLANS = 3;
        CRASH = PAUSE = MENUS = CNTRL = BUMP = 0;
        Cont6 = 4;
        Cont15 = 1;
        SCORE = 1000;
        ScoreMSG.clear();
        for (int p = 0; p < kAircraft; ++p) {
            RR[p] = RRd[p] = YYd[p] = 0;
            THROT[p] = 50;
            DDD[p] = 5000;  // out of range until a case places it
            DRR[p] = 90;
            HITS[p] = DOWN[p] = FIRE[p] = 0;
            Nbul[p] = 0;
            for (int k = 0; k < kBulletSlots; ++k)
                Xbul[p][k] = Ybul[p][k] = Xbuld[p][k] = Ybuld[p][k] = Rbul[p][k] = 0;
        }
        SeedRnd(11);
    }
    void TearDown() override {
        ResetCollisions(0);
        AirPlane = gamePlane_;
        for (Image* image : owned_) FreeImage(image);
    }
    Image* Solid(int w, int h, bool centred = false) {
        owned_.push_back(SolidTestImage(w, h, centred));
        return owned_.back();
    }
    // Aircraft p at the distance in the direction from the player's plane, with its attitude.
    static void Place(int p, float distance, float direction, float attitude) {
        DDD[p] = distance;
        DRR[p] = BearingOf(direction);
        RR[p] = attitude;
    }
    // Aircraft p right on the player's nose, 300 ft ahead.
    static void InSights(int p) { Place(p, 300, RR[0], RR[0]); }
    // Aircraft p 300 ft behind the player, its nose on the player's plane.
    static void OnTail(int p) { Place(p, 300, RR[0] + 180, RR[0]); }

    std::vector<Image*> owned_;
    Image* gamePlane_ = AirPlane;  // the cases put their own picture in its place
};

// --- The engagement decision -------------------------------------------------------------

TEST_F(GunPassTest, TheDecisionFollowsPhaseRangeAndAimOnBothSidesOfTheSeam) {
    using E = Engagement;
    struct Case {
        const char* what;
        uint8_t cont6, down0, downp;
        int p;
        float ddd, direction, rr0, rrp;
        E expect;
    } cases[] = {
        {"dead ahead", 4, 0, 0, 1, 300, 0, 0, 0, E::PlayerAims},
        {"not a firing frame", 3, 0, 0, 1, 300, 0, 0, 0, E::Idle},
        {"target down", 4, 0, 1, 1, 300, 0, 0, 0, E::Idle},
        {"player down", 4, 1, 0, 1, 300, 0, 0, 0, E::NoAim},
        {"the player's own turn", 4, 0, 0, 0, 300, 0, 0, 0, E::NoAim},
        {"player down, own turn", 4, 1, 0, 0, 300, 0, 0, 0, E::Idle},
        {"799 ft", 4, 0, 0, 1, 799, 0, 0, 0, E::PlayerAims},
        {"800 ft", 4, 0, 0, 1, 800, 0, 0, 0, E::NoAim},
        {"4 deg at 100 ft", 4, 0, 0, 1, 100, 4, 0, 90, E::PlayerAims},
        {"4.3 deg at 100 ft", 4, 0, 0, 1, 100, 4.3f, 0, 90, E::NoAim},
        {"1 deg at 429 ft: exactly 429", 4, 0, 0, 1, 429, 1, 0, 90, E::NoAim},
        {"42.9 deg at 10 ft less a bit", 4, 0, 0, 1, 10, 42.8f, 0, 90, E::PlayerAims},
        // Flying towards -x the cone is whole on both sides of the +-180 seam.
        {"-x at 180, target at -179", 4, 0, 0, 1, 100, -179, 180, 90, E::PlayerAims},
        {"-x at -180, target at -179", 4, 0, 0, 1, 100, -179, -180, 90, E::PlayerAims},
        {"-x at 180, target at 179", 4, 0, 0, 1, 100, 179, 180, 90, E::PlayerAims},
        {"-x at -180, target at 179", 4, 0, 0, 1, 100, 179, -180, 90, E::PlayerAims},
        {"-x at 250 past the seam", 4, 0, 0, 1, 300, -110, 250, 90, E::PlayerAims},
        // Straight behind at the player's height (DRR exactly 0) is not in the player's sights.
        {"straight behind, level", 4, 0, 0, 1, 300, 180, 0, 90, E::NoAim},
        {"straight behind, 2 ft", 4, 0, 0, 1, 2, 180, 0, 90, E::PlayerAims},
        // The other aircraft's aim: its nose on the line to the player.
        {"on the tail", 4, 0, 0, 2, 300, 180, 0, 0, E::EnemyAims},
        {"on the tail, 800 ft", 4, 0, 0, 2, 800, 180, 0, 0, E::NoAim},
        {"on the tail, player down", 4, 1, 0, 2, 300, 180, 0, 0, E::NoAim},
        {"aiming from the seam at 190", 4, 0, 0, 2, 300, 10, 0, 190, E::EnemyAims},
        {"aiming from the seam at -170", 4, 0, 0, 2, 300, 10, 0, -170, E::EnemyAims},
        {"aiming 4.3 deg off at 100 ft", 4, 0, 0, 2, 100, 180, 0, 4.3f, E::NoAim},
        // Head-on: the player's sights shadow the other aircraft's aim.
        {"head-on", 4, 0, 0, 3, 300, 0, 0, 180, E::PlayerAims},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cont6 = c.cont6;
        DOWN[c.p] = c.downp;
        DOWN[0] = c.down0;
        RR[0] = c.rr0;
        if (c.p != 0) Place(c.p, c.ddd, c.direction, c.rrp);
        EXPECT_EQ(Engage(c.p), c.expect);
        DOWN[c.p] = DOWN[0] = 0;
    }
}

TEST_F(GunPassTest, AimErrorsAreReducedToHalfATurn) {
    struct Case {
        float attitude, direction;
        double error;
    } cases[] = {{0, 0, 0},        {180, -179, -1},  {-180, 179, 1}, {270, -90, 0},
                 {-270, 180, -90}, {10, -170, -180}, {190, 10, 180}, {0, 180, -180}};
    for (const Case& c : cases) {
        const double e = AimError(c.attitude, c.direction);
        EXPECT_GE(e, -180.0) << c.attitude << " " << c.direction;
        EXPECT_LE(e, 180.0);
        EXPECT_NEAR(std::fabs(e), std::fabs(c.error), 1e-4) << c.attitude << " " << c.direction;
        if (std::fabs(c.error) < 180) {
            EXPECT_NEAR(e, c.error, 1e-4);
        }
    }
}

// --- The pass: gate, hits both ways, order of the aircraft -------------------------------

TEST_F(GunPassTest, NothingHitsFiresOrMovesWhileTheGateIsShut) {
    struct Case {
        const char* what;
        uint8_t opts, crash, pause, menus;
        bool runs;
    } cases[] = {
        {"running", 3, 0, 0, 0, true},          {"atoll course", 1, 0, 0, 0, false},
        {"crashed", 3, 1, 0, 0, false},         {"paused", 3, 0, 1, 0, false},
        {"mission menu up", 3, 0, 1, 1, false}, {"menu up, unpaused", 3, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        OPTS = c.opts;
        CRASH = c.crash;
        PAUSE = c.pause;
        MENUS = c.menus;
        FIRE[0] = 1;
        InSights(1);
        OnTail(2);
        Xbuld[3][2] = 40;  // a tracer of aircraft 3 in flight
        GunPass();
        EXPECT_EQ(HITS[1], c.runs ? 1 : 0);
        EXPECT_EQ(HITS[0], c.runs ? 1 : 0);
        EXPECT_EQ(SCORE, c.runs ? 1000 + 5 - 5 - 1 : 1000);
        EXPECT_EQ(Nbul[0], c.runs ? 1 : 0);
        EXPECT_EQ(Nbul[2], c.runs ? 1 : 0);
        EXPECT_EQ(Xbul[3][2], c.runs ? 40 : 0);
    }
}

TEST_F(GunPassTest, TheEnemyIsKickedNowAndThenAndGoesDownOnItsTwentyFifthHit) {
    // Kicks come with the counts that leave 3, 4 or 5 on division by 6; the count stops at 255.
    struct Case {
        uint8_t before, after;
        bool kick, down;
    } cases[] = {{0, 1, false, false},  {2, 3, true, false},    {5, 6, false, false},
                 {22, 23, true, false}, {23, 24, false, false}, {24, 25, false, true},
                 {26, 27, true, true},  {254, 255, true, true}, {255, 255, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.before));
        SetUp();
        FIRE[0] = 1;
        InSights(1);
        HITS[1] = c.before;
        ScoreMSG = "TAKEOFF +30";
        GunPass();
        EXPECT_EQ(HITS[1], c.after);
        EXPECT_FLOAT_EQ(RRd[1], c.kick ? -32.0f : 0.0f);
        EXPECT_FLOAT_EQ(YYd[1], c.kick ? -6.0f : 0.0f);
        EXPECT_EQ(DOWN[1], c.down ? 1 : 0);
        EXPECT_FLOAT_EQ(THROT[1], c.down ? 0.0f : 50.0f);
        EXPECT_EQ(PostedMessage(), c.down ? "ENEMY DOWN +80" : "TAKEOFF +30");
        EXPECT_LE(std::fabs(RR[1]), 4.0f);  // jolted, also on the hit that downs it
        EXPECT_EQ(SCORE, 1000 + 5 - 1);
    }
    // Down, it is no longer hit, nor does it fire.
    HITS[1] = 25;
    FIRE[0] = 1;
    GunPass();
    EXPECT_EQ(HITS[1], 25);
    EXPECT_EQ(Nbul[1], 0);
}

TEST_F(GunPassTest, InTheSightsWithoutFiringNobodyIsHitAndTheTargetHoldsItsFire) {
    InSights(1);
    RR[1] = 180;  // head-on: it aims at the player too
    GunPass();
    EXPECT_EQ(HITS[0], 0);
    EXPECT_EQ(HITS[1], 0);
    EXPECT_EQ(Nbul[1], 0);
    EXPECT_EQ(SCORE, 1000);

    FIRE[0] = 1;
    GunPass();
    EXPECT_EQ(HITS[1], 1);
    EXPECT_EQ(HITS[0], 0);
    EXPECT_EQ(Nbul[1], 0);
    EXPECT_EQ(FIRE[0], 1);  // the trigger is not used up by the pass
}

TEST_F(GunPassTest, OneBurstHitsEveryAircraftInTheSights) {
    FIRE[0] = 1;
    InSights(1);
    Place(2, 600, 0.5f, 90);  // 5.2 ft off the line at 600 ft
    Place(3, 600, 1.0f, 90);  // 10.5 ft off: missed
    HITS[1] = HITS[2] = 24;
    GunPass();
    EXPECT_EQ(HITS[1], 25);
    EXPECT_EQ(HITS[2], 25);
    EXPECT_EQ(HITS[3], 0);
    EXPECT_EQ(DOWN[1] + DOWN[2], 2);
    EXPECT_EQ(SCORE, 1000 + 10 - 1);
    EXPECT_EQ(PostedMessage(), "ENEMY DOWN +80");
    EXPECT_EQ(Nbul[0], 1);  // one tracer for the one burst
}

TEST_F(GunPassTest, AnEnemyOnTheTailHitsThePlayerAndThe25thHitShootsItDown) {
    struct Case {
        uint8_t before;
        int aiming;  // aircraft 1.. on the tail
        uint8_t after;
        bool down;
    } cases[] = {
        {0, 1, 1, false},  {23, 1, 24, false},
        {24, 1, 25, true}, {23, 2, 25, true},  // two aiming: the second downs the player
        {24, 3, 25, true},                     // the first downs it; the others hold their fire
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.before) << " " << c.aiming);
        SetUp();
        HITS[0] = c.before;
        ScoreMSG = "LOOP +40";
        for (int p = 1; p <= c.aiming; ++p) OnTail(p);
        GunPass();
        EXPECT_EQ(HITS[0], c.after);
        EXPECT_EQ(DOWN[0], c.down ? 1 : 0);
        EXPECT_FLOAT_EQ(THROT[0], c.down ? 0.0f : 50.0f);
        EXPECT_EQ(PostedMessage(), c.down ? "SHOT DOWN -80" : "LOOP +40");
        const int hits = c.after - c.before;
        EXPECT_EQ(SCORE, 1000 - 5 * hits);
        EXPECT_LE(std::fabs(RR[0]), 2.0f * hits);
        EXPECT_EQ(RR[0], std::trunc(RR[0]));
        // Each aircraft that hit fired one tracer and let go of its trigger.
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(Nbul[p], p <= hits ? 1 : 0) << p;
            EXPECT_EQ(FIRE[p], 0) << p;
        }
        EXPECT_EQ(Nbul[0], 0);  // the player's trigger was not pulled
    }
}

TEST_F(GunPassTest, HitsOnThePlayerCountInEveryMissionButTheTracerOnlyBeforeBalloons) {
    for (uint8_t start : {12, 21, 24}) {
        SetUp();
        START = start;
        OnTail(1);
        GunPass();
        EXPECT_EQ(HITS[0], 1) << int(start);
        HITS[0] = 0;
        TracerHitOnPlayer();
        EXPECT_EQ(HITS[0], start < 24 ? 1 : 0) << int(start);
    }
    HITS[0] = 255;  // never past 255, whatever counts it
    START = 21;
    TracerHitOnPlayer();
    EXPECT_EQ(HITS[0], 255);
}

// --- The tracer ring ---------------------------------------------------------------------

TEST_F(GunPassTest, ShotsTakeTheRingsSlotsInTurnWithTheirStepAndRotation) {
    GG = 0.5f;
    dT = 0.05f;
    // A step of 330 px along the attitude, truncated after half a pixel of spread at most.
    auto step = [](int base, int r) {
        return base > 0 ? base - (r < 0) : base + (base < 0) * (r > 0);
    };
    struct Case {
        int p;
        float cosr, sinr, rr;
        int stepX, stepY, slot;
        uint8_t fireAfter;
        int scoreAfter;
    } cases[] = {
        {0, 1, 0, 0, 330, 0, 1, 1, 999},     {0, -1, 0, -12.7f, -330, 0, 2, 1, 998},
        {0, 0, 1, 90, 0, 330, 3, 1, 997},    {0, 0.6f, -0.8f, -53, 198, -264, 0, 1, 996},
        {0, 1, 0, 0, 330, 0, 1, 1, 995},  // the fifth shot overwrites the first
        {2, -1, 0, 180, -330, 0, 1, 0, 995},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.slot);
        // The two draws the shot will make, in its order.
        SeedRnd(100 + c.slot);
        const int rx = Rand(-100, 100), ry = Rand(-100, 100);
        SeedRnd(100 + c.slot);
        Xbul[c.p][c.slot] = 777;  // the oldest tracer, overwritten
        FIRE[c.p] = 1;
        Cos_RR[c.p] = c.cosr;
        Sin_RR[c.p] = c.sinr;
        RR[c.p] = c.rr;
        FireTracer(c.p);
        EXPECT_EQ(Nbul[c.p], c.slot);
        EXPECT_EQ(Xbul[c.p][c.slot], 0);
        EXPECT_EQ(Ybul[c.p][c.slot], 0);
        EXPECT_EQ(Xbuld[c.p][c.slot], step(c.stepX, rx)) << rx;
        EXPECT_EQ(Ybuld[c.p][c.slot], step(c.stepY, ry)) << ry;
        EXPECT_EQ(Rbul[c.p][c.slot], int(c.rr));
        EXPECT_EQ(FIRE[c.p], c.fireAfter);
        EXPECT_EQ(SCORE, c.scoreAfter);
    }
    EXPECT_EQ(Rbul[0][2], -12);

    // The ends and the middle of the spread.
    for (int r : {-100, -1, 0, 1, 100}) {
        for (float cosr : {1.0f, -1.0f}) {
            int seed = 1;
            for (;; ++seed) {  // a seed whose first draw is r
                SeedRnd(seed);
                if (Rand(-100, 100) == r) break;
            }
            SeedRnd(seed);
            FIRE[1] = 1;
            Cos_RR[1] = cosr;
            Sin_RR[1] = 0;
            FireTracer(1);
            EXPECT_EQ(Xbuld[1][Nbul[1]], step(cosr > 0 ? 330 : -330, r)) << r << " " << cosr;
            EXPECT_EQ(Ybuld[1][Nbul[1]], 0);
        }
    }

    // No trigger, no shot.
    FireTracer(3);
    EXPECT_EQ(Nbul[3], 0);
}

TEST_F(GunPassTest, TracersFlyOnEveryFrameOfThePassAndStopFarBeyondTheScreen) {
    // Phase 1: no shots, but every aircraft's tracers move, the downed one's too.
    Cont6 = 1;
    DOWN[2] = 1;
    for (int p = 0; p < kAircraft; ++p) {
        Xbuld[p][3] = 10 * (p + 1);
        Ybuld[p][3] = -3;
    }
    GunPass();
    GunPass();
    for (int p = 0; p < kAircraft; ++p) {
        EXPECT_EQ(Xbul[p][3], 20 * (p + 1)) << p;
        EXPECT_EQ(Ybul[p][3], -6) << p;
    }
    // Beyond PLANS nothing moves; the pass never runs past the fourth aircraft.
    PLANS = 1;
    GunPass();
    EXPECT_EQ(Xbul[1][3], 60);
    EXPECT_EQ(Xbul[2][3], 60);
    PLANS = 200;
    GunPass();
    EXPECT_EQ(Xbul[3][3], 120);

    struct Case {
        int32_t x, y, dx, dy, x2, y2;
    } cases[] = {
        {kTracerFar - 1001, 1000, 1600, 0, kTracerFar + 599, 1000},   // moves one last time
        {kTracerFar - 1000, 1000, 1600, 0, kTracerFar - 1000, 1000},  // stays
        {0, -kTracerFar, 0, -1600, 0, -kTracerFar},
        {INT_MAX - 5, 0, 1600, 0, INT_MAX - 5, 0},  // never overflows
        {INT_MIN, INT_MIN, -1600, -1600, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        Xbul[0][1] = c.x;
        Ybul[0][1] = c.y;
        Xbuld[0][1] = c.dx;
        Ybuld[0][1] = c.dy;
        AdvanceTracer(0, 1);
        EXPECT_EQ(Xbul[0][1], c.x2) << c.x;
        EXPECT_EQ(Ybul[0][1], c.y2) << c.x;
        EXPECT_FALSE(TracerInWindow(Xbul[0][1], Ybul[0][1]));
    }
}

TEST_F(GunPassTest, TracersAreDrawnInsideADiamondBetweenItsBoundsOnly) {
    GG_24 = 12;
    GG_4200 = 2100;
    struct Case {
        int32_t x, y;
        bool drawn;
    } cases[] = {{0, 0, false},     {12, 0, false},  {0, -13, true},      {2099, 0, true},
                 {-2100, 0, false}, {30, -40, true}, {1200, 1200, false}, {-1000, 1099, true},
                 {6, 6, false},     {7, -6, true}};
    for (const Case& c : cases) EXPECT_EQ(TracerInWindow(c.x, c.y), c.drawn) << c.x << " " << c.y;

    // The pass leaves the last aircraft's origin, the tracer scale, white and slot 3's rotation.
    PLANS = 2;
    Cont6 = 0;
    Rbul[2][3] = -37;
    GunPass();
    float ox = 0, oy = 0, sx = 0, sy = 0;
    GetOrigin(ox, oy);
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(ox, XO[2]);
    EXPECT_FLOAT_EQ(oy, YO[2]);
    EXPECT_FLOAT_EQ(sx, GG_bult);
    EXPECT_FLOAT_EQ(sy, GG_bult);
    EXPECT_FLOAT_EQ(GetRotation(), -37.0f);
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);
}

// --- The other aircraft's hits in the aircraft pass --------------------------------------

TEST_F(GunPassTest, AnotherAircraftIsHitByTheTracerOrTheGunLineOnFiringFramesOnly) {
    AirPlane = Solid(280, 80, true);
    Image* mark = Solid(20, 20, true);
    struct Case {
        const char* what;
        bool tracer, gunLine;
        uint8_t fire, cont6, bump, pause, menus;
        bool hit;
    } cases[] = {
        {"in the tracer", true, false, 0, 4, 0, 0, 0, true},
        {"on the gun line, firing", false, true, 1, 4, 0, 0, 0, true},
        {"on the gun line, not firing", false, true, 0, 4, 0, 0, 0, false},
        {"in both: one hit", true, true, 1, 4, 0, 0, 0, true},
        {"not a firing frame", true, true, 1, 3, 0, 0, 0, false},
        {"after a collision", true, true, 1, 4, 1, 0, 0, false},
        {"paused", true, true, 1, 4, 0, 1, 0, false},
        {"menu up", true, true, 1, 4, 0, 0, 1, false},
        {"clear of both", false, false, 1, 4, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        AirPlane = owned_[0];
        SetTransform(0, 1, 1);
        SetOrigin(0, 0);
        if (c.tracer) CollideImage(mark, 620, 300, 0, 0, kTracerLayer);
        if (c.gunLine) CollideImage(mark, 580, 305, 0, 0, kGunLineLayer);
        FIRE[0] = c.fire;
        Cont6 = c.cont6;
        BUMP = c.bump;
        PAUSE = c.pause;
        MENUS = c.menus;
        XO[1] = 600;
        YO[1] = 300;
        YY[1] = -500;
        HITS[1] = 30;  // beyond 24: counted, but this hit never downs it
        SetOrigin(XO[1], YO[1]);
        SetRotation(0);
        OtherAircraft(1);
        EXPECT_EQ(HITS[1], c.hit ? 31 : 30);
        EXPECT_EQ(SCORE, c.hit ? 1005 : 1000);
        EXPECT_EQ(DOWN[1], 0);
        EXPECT_LE(std::fabs(RR[1]), 2.0f);
        if (!c.hit) {
            EXPECT_EQ(RR[1], 0.0f);
        }
    }
    // Outside its window it is neither drawn nor hit; at 255 the count stays.
    SetUp();
    AirPlane = owned_[0];
    SetTransform(0, 1, 1);
    SetOrigin(0, 0);
    CollideImage(mark, 620, 300, 0, 0, kTracerLayer);
    XO[1] = 600;
    YO[1] = 300;
    YY[1] = 100;
    SetOrigin(XO[1], YO[1]);
    OtherAircraft(1);
    EXPECT_EQ(HITS[1], 0);
    YY[1] = -500;
    HITS[1] = 255;
    OtherAircraft(1);
    EXPECT_EQ(HITS[1], 255);
    EXPECT_EQ(SCORE, 1005);
}

// --- Edge markers ------------------------------------------------------------------------

TEST_F(GunPassTest, AnEdgeMarkerSitsWhereThePointerLineLeavesTheView) {
    GG = 0.5f;
    GG_4 = 2;
    ASSERT_EQ(GWH, 960);
    ASSERT_FLOAT_EQ(YOM, 421.875f);
    struct Case {
        const char* what;
        float xoff, yomoff, dxx, dyy, k;
    } cases[] = {
        {"1,000 ft ahead, level", 0, 0, 1000, 0, 0.48f},
        {"up and behind, out through the top", 0, 121.875f, -800, -400, 0.375f},
        {"straight above", 0, 0, 0, -1000, 421.875f / 2000},
        {"straight below, player high", 0, 121.875f, 0, 1000, 543.75f / 2000},
        {"level behind, on the middle line", 0, 0, -2000, 0, 0.24f},
        {"ahead, player right of centre", 720, 0, 1000, 0, 0.12f},
        {"behind, player right of centre", 720, 0, -1000, 0, 0.84f},
        {"on the player", 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XOFF = c.xoff;
        YOMOFF = c.yomoff;
        EXPECT_NEAR(ViewEdgeShare(c.dxx, c.dyy), c.k, 1e-6);
        DXX[1] = c.dxx;
        DYY[1] = c.dyy;
        SetScale(7, 7);
        EdgeMarker(1);
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, GG);
        EXPECT_FLOAT_EQ(sy, GG);
    }
}

// --- Hit counters while paused -----------------------------------------------------------

TEST_F(GunPassTest, HitCountersShowOnlyWhilePausedWithNoMenuInCombat) {
    struct Case {
        uint8_t plans, pause, cntrl, menus;
        bool shown;
    } cases[] = {{3, 1, 0, 0, true},  {0, 1, 0, 0, false}, {3, 0, 0, 0, false},
                 {3, 1, 1, 0, false}, {3, 1, 0, 1, false}, {2, 1, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.plans) << int(c.pause) << int(c.cntrl) << int(c.menus));
        PLANS = c.plans;
        PAUSE = c.pause;
        CNTRL = c.cntrl;
        MENUS = c.menus;
        for (int i : {0, 2}) {
            SetRotation(33);
            SetScale(GG, -GG);
            SetColor(255, 255, 255);
            HitCounter(i);
            float sx = 0, sy = 0;
            GetScale(sx, sy);
            int r = 0, g = 0, b = 0;
            GetColor(r, g, b);
            EXPECT_FLOAT_EQ(GetRotation(), c.shown ? 0.0f : 33.0f);
            EXPECT_FLOAT_EQ(sy, c.shown ? GG : -GG);
            if (c.shown) {
                EXPECT_EQ(r, i == 0 ? 4 : 220);
                EXPECT_EQ(b, i == 0 ? 220 : 4);
                EXPECT_EQ(g, 4);
            } else {
                EXPECT_EQ(r + g + b, 3 * 255);
            }
        }
    }
}

}  // namespace
