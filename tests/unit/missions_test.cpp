// Aircraft parameters from the design, and the start of every mission from a fixed seed.
#include "flight/missions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "flight/controls.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/main_gear.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/input.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"

namespace {

constexpr int32_t kSeed = 123457;

// Seeds spread over the generator's range (small seeds all start with small draws).
int32_t SpreadSeed(int i) {
    return static_cast<int32_t>((1 + static_cast<int64_t>(i) * 2654435761LL) % 2147483647);
}

// Worked design values for the player's plane (five significant figures).
TEST(VariablesTest, PlayerDesigns) {
    struct Row {
        int size, wings, pb;
        float dp, cd, dg, cr, aw, lr, mpg, jpg;
    };
    const Row rows[] = {
        {100, 1, 110, 25, 1.17f, 11.47f, 880, 236, 22, 5060, 156300},
        {100, 2, 110, 25, 1.755f, 15.771f, 880, 354, 22, 5464.8f, 159426},
        {70, 1, 77, 17.5f, 0.5733f, 8.54515f, 301.84f, 115.64f, 15.4f, 3252.4f, 102447},
        {70, 2, 77, 17.5f, 0.85995f, 10.653f, 301.84f, 173.46f, 15.4f, 3412.6f, 103505},
        {140, 1, 154, 35, 2.2932f, 16.976f, 2414.7f, 462.56f, 30.8f, 9441.0f, 296817},
        {140, 2, 154, 35, 3.4398f, 25.406f, 2414.7f, 693.84f, 30.8f, 10511, 307433},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.size << " %, wings " << r.wings);
        PW0 = PT0 = PB0 = PE0 = static_cast<uint8_t>(r.size);
        WINGS = static_cast<uint8_t>(r.wings);
        PB = 0;
        Variables();
        const auto near = [](float got, float want) {
            EXPECT_NEAR(got, want, std::fabs(want) * 5e-5 + 1e-4) << "want " << want;
        };
        // The working percentages end on the last aircraft's, the standard design.
        EXPECT_EQ(PB, 100);
        near(DP[0], r.dp);
        near(CD[0], r.cd);
        near(DG[0], r.dg);
        near(CR[0], r.cr);
        near(AW[0], r.aw);
        near(LR[0], r.lr);
        near(MPG[0], r.mpg);
        near(JPG[0], r.jpg);
        const float s = r.size / 100.0f;
        near(AF[0], 24 * s * s);
        near(AE[0], 32 * s * s);
        near(AT[0], 80 * s * s);
        EXPECT_EQ(MPG0, MPG[0]);
        EXPECT_EQ(JPG0, JPG[0]);
        EXPECT_FLOAT_EQ(RHOH[0], 0.001188f);
        EXPECT_EQ(LM[0], 4);
        // The others fly the standard design with the 1.125 factor, whatever was designed.
        for (int i = 1; i < 4; ++i) {
            EXPECT_FLOAT_EQ(DP[i], 25);
            EXPECT_FLOAT_EQ(CD[i], 1.17f);
            EXPECT_FLOAT_EQ(DG[i], 11.47f);
            EXPECT_FLOAT_EQ(CR[i], 800);
            EXPECT_FLOAT_EQ(AW[i], 236);
            EXPECT_FLOAT_EQ(AT[i], 80);
            EXPECT_FLOAT_EQ(LR[i], 20);
            EXPECT_FLOAT_EQ(MPG[i], 5000);
            EXPECT_FLOAT_EQ(JPG[i], 150000);
            EXPECT_NEAR(MPI[i], 0.0072391f, 1e-7);
            EXPECT_NEAR(JPI[i], 0.000241305f, 1e-9);
        }
        EXPECT_FLOAT_EQ(CL, 0.15f);
        EXPECT_EQ(MBM, 2000);
        EXPECT_EQ(JBM, 40000);
    }
    SettingsDefaults();
}

// The body length is truncated after the 10 % stretch.
TEST(VariablesTest, BodyLengthTruncates) {
    SettingsDefaults();
    for (auto [body, lr] : {std::pair{75, 16.4f}, {65, 14.2f}, {100, 22.0f}}) {
        PB0 = static_cast<uint8_t>(body);
        Variables();
        EXPECT_FLOAT_EQ(LR[0], lr) << body;
    }
    SettingsDefaults();
}

// A fixture with a flat open sea everywhere, a 1920 x 1080 screen and the standard design.
class StartingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        ScorX = 0;
        Count = 500;
    }
    void TearDown() override { SettingsDefaults(); }

    // Starts the mission from the fixed seed, in its own group.
    static void Start(int mission, int32_t seed = kSeed) {
        START = static_cast<uint8_t>(mission);
        OPTS = static_cast<uint8_t>(std::ceil(mission / 10.0));
        if (OPTS == 0) OPTS = 1;
        SeedRnd(seed);
        Starting();
    }
};

struct PlayerRow {
    int mission;
    float x, y, xd, yd, rr, re, throt;
    int flaps, gears, stopt, brake, catpul, tailh, bombs, updn;
    float rg;
};

// The player's start in every mission over the open sea, monoplane, low peaks, with the
// wind and the mile drawn from the fixed seed where the row uses them. x = -1 marks a mile.
TEST_F(StartingTest, PlayerStartOfEveryMission) {
    const PlayerRow rows[] = {
        {0, 169000, -12, 0.002f, 0, -10, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, -93},
        {1, 171550, -12, -0.001f, 0, -170, 0, 0, 0, 1, 1, 1, 0, 0, 0, -1, -93},
        {2, 158400, -300, 200, 8, 5, -14.8f, 75, 20, 1, 0, 0, 0, 0, 0, 1, 0},
        {3, 158400, -820, 230, 12, 3, -7.5f, 20, 0, 1, 0, 0, 0, 0, 0, 1, 0},
        {4, 158400, -820, 215, 12, 2, -5, 60, 20, 0, 0, 0, 0, 0, 0, 1, 0},
        {5, 158400, -2100, 215, 12, 2, -10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {6, 84520, -37, 0.001f, 0, -10, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, -93},
        {7, 73920, -620, 215, 12, 3, -15, 75, 20, 1, 0, 0, 0, 0, 0, 1, 0},
        {8, -1, -2925, 0, 0, -90, 0, 75, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {9, -1, -30000, 404, 380, 30, 0, 20, 10, 0, 0, 0, 0, 0, 0, 1, 0},
        {10, 169000, -12, 0.002f, 0, -10, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, -93},
        {11, 169000, -12, 0.001f, 0, -10, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, -93},
        {12, 158400, -300, 200, 8, 5, -14.8f, 75, 20, 1, 0, 0, 0, 0, 0, 1, 0},
        {13, 84520, -73, 0.001f, 0, -14, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, -93},
        {14, 73920, -640, 200, 0, 5, -15.1f, 79, 20, 1, 0, 0, 0, 1, 0, 1, 0},
        {15, 85060, -74, 0.001f, 0, -9, -7.5f, 0, 0, 1, 1, 1, 1, 0, 0, 1, -93},
        {16, 40727.68f, 63, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, -93},
        {17, -1, -500, 270, 10, -2, -2.5f, 50, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {18, -1, -30000, 404, 0, -2, -3, 70, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {19, 0, -20000, -280, 0, -176, -5, 60, 0, 0, 0, 0, 0, 0, 0, -1, 0},
        {20, 169000, -12, 0.002f, 0, -10, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, -93},
        {21, 169000, -12, 0.001f, 0, -10, 0, 0, 0, 1, 1, 1, 0, 0, 2, 1, -93},
        {22, 85060, -74, 0.001f, 0, -9, -7.5f, 0, 0, 1, 1, 1, 1, 0, 2, 1, -93},
        {23, -1, -500, 270, 10, -2, -2.5f, 50, 0, 0, 0, 0, 0, 0, 2, 1, 0},
        {24, 169000, -12, 0.001f, 0, -10, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, -93},
        {25, 84530, -73, 0.001f, 0, -9, -7.5f, 0, 0, 1, 1, 1, 0, 0, 0, 1, -93},
        {26, -1, 0, 270, 10, -2, -2.5f, 50, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    };
    for (const PlayerRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << "mission " << r.mission);
        Start(r.mission);
        if (r.x >= 0) {
            EXPECT_FLOAT_EQ(XX[0], r.x);
        } else {
            const float mile = XX[0] / 5280;
            EXPECT_EQ(mile, std::trunc(mile));
            EXPECT_GE(mile, 1);
            EXPECT_LE(mile, 31);
        }
        if (r.mission != 26) {
            EXPECT_NEAR(YY[0], r.y, 1e-3);
        }
        EXPECT_FLOAT_EQ(XXd[0], r.xd);
        EXPECT_FLOAT_EQ(YYd[0], r.yd);
        EXPECT_FLOAT_EQ(RR[0], r.rr);
        EXPECT_NEAR(RE[0], r.re, 1e-5);
        EXPECT_FLOAT_EQ(REC[0], RE[0]);
        EXPECT_FLOAT_EQ(RET, RE[0]);
        EXPECT_FLOAT_EQ(THROT[0], r.throt);
        EXPECT_EQ(FLAPS, r.flaps);
        EXPECT_EQ(GEARS, r.gears);
        EXPECT_EQ(STOPT, r.stopt);
        EXPECT_EQ(BRAKE, r.brake);
        EXPECT_EQ(CATPUL, r.catpul);
        EXPECT_EQ(TAILH, r.tailh);
        EXPECT_EQ(BOMBS, r.bombs);
        EXPECT_EQ(UPDN[0], r.updn);
        EXPECT_EQ(RANG, r.updn < 0 ? -180 : 0);
        EXPECT_FLOAT_EQ(RG, r.rg);
        EXPECT_FLOAT_EQ(XAd[0], std::fabs(XXd[0]));
        EXPECT_FLOAT_EQ(RRA, RR[0]);
        EXPECT_EQ(OPkey, OPTS);
        EXPECT_EQ(STkey, START);
        for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(REC[i], 2.5f);
        // The bomb is added to the unladen plane; the inverses lack the others' 1.125.
        const float mpg = MPG0 + (r.bombs ? MBM : 0);
        EXPECT_FLOAT_EQ(MPG[0], mpg);
        EXPECT_FLOAT_EQ(MPI[0], 32.174f / mpg);
        EXPECT_FLOAT_EQ(JPI[0], 32.174f / (JPG0 + (r.bombs ? JBM : 0)));
        const int balloons = r.mission > 23 ? 1 : 0;
        for (int b = 0; b < kBalloons; ++b) EXPECT_EQ(BALON[b], balloons);
    }
}

// Screen start values, and the values a row sets or leaves as the last flight left them; the
// wheels' forces start from nothing but a row's preset.
TEST_F(StartingTest, ViewAndCarriedValues) {
    enum Yo { kGround, kTop, kDeck12, kDeck61, kDeck63 };
    struct Row {
        int mission;
        Yo yo;
        bool lowView;  // YOV starts at its lowest eased value instead of the top
        float fm, rpd, ra;
    };
    constexpr float kKept = -1;
    const Row rows[] = {
        {1, kGround, false, 0, kKept, 0},     {3, kTop, false, 0, kKept, 0},
        {5, kTop, false, 0, 120, 0},          {6, kDeck12, false, 0, kKept, 0},
        {8, kTop, true, -2000, 120, 0},       {9, kTop, true, 0, kKept, -30},
        {11, kGround, false, 0, kKept, 0},    {12, kTop, false, 0, kKept, 0},
        {13, kDeck61, false, 1000, kKept, 0}, {14, kGround, false, 0, kKept, 0},
        {15, kDeck63, false, 1000, kKept, 0}, {17, kGround, true, 0, kKept, 0},
        {18, kGround, true, 0, kKept, -2},    {19, kGround, true, 0, kKept, -174},
        {22, kGround, false, 1000, kKept, 0}, {23, kGround, true, 0, kKept, 0},
        {25, kGround, false, 1000, kKept, 0}, {26, kGround, true, 0, kKept, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "mission " << r.mission);
        FM = FR = FB = 77;
        RPd[0] = 33;
        Start(r.mission);
        const float yo[] = {YOB, YOT, -12 * GG, -61 * GG, -63 * GG};
        EXPECT_FLOAT_EQ(YO[0], yo[r.yo]);
        EXPECT_FLOAT_EQ(YOV, r.lowView ? YOM : YOT);
        EXPECT_FLOAT_EQ(XO[0], r.mission == 18 ? GWH : XOL);
        EXPECT_FLOAT_EQ(FM, r.fm);
        EXPECT_FLOAT_EQ(FR, 0);
        EXPECT_FLOAT_EQ(FB, 0);
        EXPECT_FLOAT_EQ(RPd[0], r.rpd == kKept ? 33 : r.rpd);
        EXPECT_FLOAT_EQ(RA[0], r.ra);
        EXPECT_EQ(NOENGN, r.mission == 5 ? 1 : 0);
        EXPECT_EQ(NOFLAP, r.mission == 3 ? 1 : 0);
    }
}

// The flags of a flight in progress are reset by every start; a half roll under way ends.
TEST_F(StartingTest, ResetsTheFlight) {
    Start(9);
    CRASH = 2;
    TURBO = CNTRL = MENUS = NOELEV = NOPROP = SCRAPE = BOOMB = ROLL = 1;
    CntTU = 600;
    HITS[2] = 30;
    DOWN[0] = 1;
    RRd[1] = 40;
    XOFF = 300;
    RANG = 99;
    BALON[3] = 2;
    PAUSE = 1;
    SOUNDS = 1;
    Count = 777;
    XM = YM = 0;  // the main wheel's last place, as a stowed gear leaves it
    Start(11);
    EXPECT_FLOAT_EQ(XM, XO[0]);
    EXPECT_FLOAT_EQ(YM, YO[0]);
    EXPECT_EQ(CRASH, 0);
    EXPECT_EQ(TURBO + CNTRL + MENUS + NOELEV + NOPROP + SCRAPE + BOOMB + ROLL, 0);
    EXPECT_EQ(CntTU, 0);
    EXPECT_EQ(HITS[2], 0);
    EXPECT_EQ(DOWN[0], 0);
    EXPECT_EQ(RRd[1], 0);
    EXPECT_EQ(XOFF, 0);
    EXPECT_EQ(BALON[3], 0);
    EXPECT_EQ(Count - CntSP, 1000);
    EXPECT_EQ(Count - CntST, 0);
    EXPECT_EQ(Count - CntBU, 0);
    EXPECT_FLOAT_EQ(RB, -RBmax);
    EXPECT_FLOAT_EQ(RH, 5);
    EXPECT_FLOAT_EQ(GD, 0.3125f);
    EXPECT_FLOAT_EQ(XO[0], XOL);
    EXPECT_FLOAT_EQ(XO[2], -8000);
    EXPECT_EQ(YHTS[3], 275);
    for (int i = 0; i < 4; ++i) EXPECT_NE(UPDN[i], 0);
    // The caller's pause and sound requests are left alone.
    EXPECT_EQ(PAUSE, 1);
    EXPECT_EQ(SOUNDS, 1);
    EXPECT_EQ(BATTL[1] + BATTL[2], 2);
}

// The waiting score message survives only while another one scrolls in.
TEST_F(StartingTest, WaitingScoreMessage) {
    for (auto [scorx, kept] : {std::pair{1, true}, {40, true}, {0, false}, {-3, false}}) {
        ScoreMSG = "RUNWAY TAKEOFF +30";
        ScorX = scorx;
        Start(1);
        EXPECT_EQ(ScoreMSG.empty(), !kept) << scorx;
    }
}

// The draws a start makes, in their order, from the same seed.
class Replay {
public:
    explicit Replay(int32_t seed) { SeedRnd(seed); }
    int operator()(int a, int b) { return Rand(a, b); }
};

struct Other {
    float x, y, xd, yd, rr, re, throt;
};

// What the other aircraft of a mission should hold, worked from the replayed draws after the
// start's mile draw; returns the x of the player for the rows that draw it.
using Expect = std::function<void(Replay&, Other (&)[4], float& x0)>;

void Row17(Replay& d, Other (&o)[4], float& x0) {  // also the company of mission 23
    const float x = x0;
    const int x1 = d(200, 400), x3 = d(200, 400), v1 = d(-20, 30), v3 = d(-20, 30);
    const int y1 = d(20, 1), y2 = d(20, 1), r1 = d(1, 1), r2 = d(-2, 2), r3 = d(4, 1);
    const int t1 = d(-2, 2);
    o[1] = {x + x1, -280.0f + y1, 270.0f - v1, 15, r1 - 2.0f, -2.5f, 50.0f + t1};
    o[2] = {x + 300, -325.0f - y2, 270, 25, -2.0f + r2, -2.5f, 50};
    o[3] = {x - 3200 + x3, -300, 270.0f + v3, 35, -2.0f - r3, -2.5f, 50};
}

// The other aircraft and PLANS in the carrier-course missions, against a replay of the draws
// in the order of the rows; heights of missions 12 and 17 after the open-sea lift.
TEST_F(StartingTest, OtherAircraftFollowTheDrawOrder) {
    struct Case {
        int mission;
        Expect expect;
    };
    const Case cases[] = {
        {11,
         [](Replay& d, Other(&o)[4], float& x0) {
             const int x1 = d(-200, 200), x2 = d(-300, 300), x3 = d(-500, 500);
             const int v1 = d(-20, 30), v3 = d(-30, 40), t1 = d(-2, 2), t3 = d(-5, 5);
             o[1] = {x0 - 4000 + x1, -400, 270.0f - v1, 0, 0, -2.5f, 50.0f + t1};
             o[2] = {x0 - 8000 + x2, -1100, 270, 0, 0, -2.5f, 50};
             o[3] = {x0 - 12000 + x3, -1800, 270.0f - v3, 0, 0, -2.5f, 60.0f + t3};
         }},
        {12,
         [](Replay& d, Other(&o)[4], float& x0) {
             const int x1 = d(-200, 200), x2 = d(-400, 400), x3 = d(-600, 600);
             const int v1 = d(-20, 30), v3 = d(-20, 30), t1 = d(-2, 2), t3 = d(-5, 5);
             o[1] = {x0 - 4000 + x1, -900, 270.0f - v1, 0, 0, 7, 50.0f + t1};
             o[2] = {x0 - 8000 + x2, -1100, 270, 0, 0, 7, 50};
             o[3] = {x0 - 12000 + x3, -1600, 280.0f - v3, 0, 0, 7, 60.0f + t3};
         }},
        {13,
         [](Replay& d, Other(&o)[4], float& x0) {
             const int x1 = d(-200, 200), x3 = d(-300, 300), v1 = d(-20, 30), v3 = d(-50, 50);
             const int t1 = d(-2, 2), t3 = d(-5, 5);
             o[1] = {x0 - 3000 + x1, -300, 270.0f - v1, 0, -3, -2.5f, 50.0f + t1};
             o[2] = {x0 - 5000, -500, 270, 0, -4, -2.5f, 50};
             o[3] = {x0 - 9800 + x3, -700, 280.0f - v3, 0, -4, -2.5f, 60.0f + t3};
         }},
        {14,
         [](Replay& d, Other(&o)[4], float& x0) {
             const int x1 = d(-200, 200), x2 = d(-300, 300), x3 = d(-500, 500);
             const int v1 = d(-20, 30), v2 = d(-20, 30), v3 = d(-20, 30);
             o[1] = {x0 - 8000 + x1, -2195, 240.0f - v1, 0, -2, -1, 33};
             o[2] = {x0 - 10500 + x2, -2390, 260.0f - v2, 0, -3, -2, 33};
             o[3] = {x0 - 13000 + x3, -2785, 280.0f - v3, 0, -4, -3, 33};
         }},
        {15,
         [](Replay& d, Other(&o)[4], float& x0) {
             const int x1 = d(-400, 400), v1 = d(-10, 30), v2 = d(-30, 30), v3 = d(-30, 30);
             const int y1 = d(-20, 30), y2 = d(-20, 30), y3 = d(-20, 30);
             const int t1 = d(-3, 3), t2 = d(-6, 6), t3 = d(-6, 6);
             o[1] = {83600.0f + x1, -300.0f + y1, 270.0f - v1, 0, -1, -5, 50.0f + t1};
             o[2] = {x0 - 10000, -600.0f + y2, 300.0f - v2, 0, -1, -3, 60.0f + t2};
             o[3] = {x0 - 14000, -900.0f + y3, 300.0f - v3, 0, -1, -2, 65.0f + t3};
         }},
        {16,
         [](Replay& d, Other(&o)[4], float& x0) {
             const int x1 = d(-200, 200), x2 = d(-200, 200), x3 = d(-200, 200);
             const int v1 = d(-20, 30);
             o[1] = {x0 - 5000 + x1, -260, 250.0f - v1, 0, 2, 7, 50};
             o[2] = {x0 - 8000 + x2, -560, 33, 0, 0, 7, 50};
             o[3] = {x0 - 14000 + x3, -860, 33, 0, 1, 7, 50};
         }},
        {17,
         [](Replay& d, Other(&o)[4], float& x0) {
             int r;
             do r = d(31, 1);
             while (r == 12 || r == 20);
             x0 = 5280.0f * r;
             Row17(d, o, x0);
             for (int i = 1; i < 4; ++i) o[i].y -= 200;  // open-sea lift
         }},
        {18,
         [](Replay& d, Other(&o)[4], float& x0) {
             int dx[4], dy[4], dt[4];
             for (int i = 1; i < 4; ++i) dx[i] = d(300, 500);
             for (int i = 1; i < 4; ++i) dy[i] = d(200, 1);
             for (int i = 1; i < 4; ++i) dt[i] = d(5, 1);
             for (int i = 1; i < 4; ++i)
                 o[i] = {x0 - 2000.0f * i + dx[i],
                         -30000.0f - 1000 * i + dy[i],
                         i == 1 ? 408.0f : 404.0f,
                         20,
                         0,
                         0,
                         70.0f - dt[i]};
         }},
        {19,
         [](Replay& d, Other(&o)[4], float&) {
             const int x1 = d(-100, 100), x3 = d(-100, 100), v1 = d(-20, 30), v3 = d(-20, 30);
             const int r1 = d(3, 1), r2 = d(-1, 1), r3 = d(3, 1), t1 = d(-1, 1), t3 = d(-1, 1);
             o[1] = {-11740.0f + x1, -20200, 270.0f - v1, 0, -1.0f + r1, -3, 60.0f + t1};
             o[2] = {-11840, -20300, 270, 0, -1.0f + r2, -4, 60};
             o[3] = {-11940.0f + x3, -20400, 270.0f + v3, 0, -1.0f - r3, -5, 60.0f + t3};
         }},
        {21,
         [](Replay& d, Other(&o)[4], float& x0) {
             const int x1 = d(-200, 200), x2 = d(-300, 300), x3 = d(-500, 500);
             const int v1 = d(-20, 30), v3 = d(-30, 40), t1 = d(-2, 2), t3 = d(-5, 5);
             o[1] = {x0 - 2000 + x1, -300, 270.0f - v1, 0, 0, -2.5f, 50.0f + t1};
             o[2] = {x0 - 6000 + x2, -900, 270, 0, 0, -2.5f, 50};
             o[3] = {x0 - 10000 + x3, -1800, 270.0f - v3, 0, 0, -2.5f, 60.0f + t3};
         }},
        {22,
         [](Replay& d, Other(&o)[4], float& x0) {
             const int x1 = d(-400, 400), x2 = d(-200, 200), x3 = d(-200, 200);
             const int v1 = d(-10, 30), v3 = d(-30, 40), y1 = d(-20, 30);
             const int t1 = d(-3, 3), t2 = d(-5, 5), t3 = d(-5, 5);
             o[1] = {83600.0f + x1, -350.0f + y1, 270.0f - v1, 0, -1, -5, 50.0f + t1};
             o[2] = {x0 - 6500 + x2, -450, 270, 0, 0, -2.5f, 60.0f + t2};
             o[3] = {x0 - 11500 + x3, -550, 270.0f - v3, 0, 0, -2.5f, 70.0f + t3};
         }},
        {23,
         [](Replay& d, Other(&o)[4], float& x0) {
             int r;
             do r = d(31, 1);
             while (!(r > 3 && r < 20 && r != 12));
             x0 = 5280.0f * r;
             Row17(d, o, x0);
             for (int i = 1; i < 4; ++i) o[i].y -= 200;  // open-sea lift
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mission " << c.mission);
        // Values left in the entries that some rows keep.
        for (int i = 1; i < 4; ++i) {
            RE[i] = 7;
            THROT[i] = 33;
            XXd[i] = 33;
        }
        Start(c.mission);
        const int32_t generatorAfterStart = RndSeed();
        Replay d(kSeed);
        const int mile = d(31, 1);
        float x0 = c.mission == 18 ? 5280.0f * mile : XX[0];
        Other o[4] = {};
        c.expect(d, o, x0);
        EXPECT_FLOAT_EQ(XX[0], x0);
        const int wind = c.mission > 20 ? d(-40, 40) : WINDS;
        const int plans = c.mission < 20 ? d(2, 3) : 3;
        EXPECT_EQ(PLANS, plans);
        EXPECT_EQ(WINDS, wind);
        // Nothing else was drawn: the generator stands where the replay does.
        EXPECT_EQ(RndSeed(), generatorAfterStart);
        // Aircraft 3 is lifted over the sea only when it is in play.
        if ((c.mission == 12 || c.mission == 17) && plans == 2) o[3].y += 200;
        for (int i = 1; i < 4; ++i) {
            SCOPED_TRACE(::testing::Message() << "aircraft " << i);
            EXPECT_FLOAT_EQ(XX[i], o[i].x);
            EXPECT_FLOAT_EQ(YY[i], o[i].y);
            EXPECT_FLOAT_EQ(XXd[i], o[i].xd);
            EXPECT_FLOAT_EQ(XAd[i], o[i].xd);
            EXPECT_FLOAT_EQ(YYd[i], o[i].yd);
            EXPECT_FLOAT_EQ(RR[i], o[i].rr);
            EXPECT_FLOAT_EQ(RE[i], o[i].re);
            EXPECT_FLOAT_EQ(THROT[i], o[i].throt);
        }
    }
}

// The mile rules of the airborne starts, over many seeds.
TEST_F(StartingTest, MileDrawsAndTheirRejections) {
    bool saw12 = false, saw20 = false;
    for (int n = 0; n < 400; ++n) {
        const int32_t seed = SpreadSeed(n);
        Start(17, seed);
        const int m17 = static_cast<int>(XX[0] / 5280);
        EXPECT_TRUE(m17 >= 1 && m17 <= 31 && m17 != 12 && m17 != 20) << m17;
        Start(23, seed);
        const int m23 = static_cast<int>(XX[0] / 5280);
        EXPECT_TRUE(m23 >= 4 && m23 <= 19 && m23 != 12) << m23;
        Start(26, seed);
        const int m26 = static_cast<int>(XX[0] / 5280);
        EXPECT_TRUE(m26 >= 9 && m26 <= 19 && m26 != 12) << m26;
        EXPECT_GE(-YY[0], 5281 + 200);
        EXPECT_LE(-YY[0], 15840 + 200);
        Start(18, seed);
        const int m18 = static_cast<int>(XX[0] / 5280);
        saw12 |= m18 == 12;
        saw20 |= m18 == 20;
    }
    // Mission 18 takes the common draw unchanged, battleship miles included.
    EXPECT_TRUE(saw12);
    EXPECT_TRUE(saw20);
}

// Mission 17 always replaces the common mile with one of its own, even an acceptable one.
TEST_F(StartingTest, MissionSeventeenDrawsItsOwnMile) {
    int32_t seed = 0;
    for (int n = 0;; ++n) {  // a seed whose common mile would pass and whose next draw differs
        seed = SpreadSeed(n);
        SeedRnd(seed);
        const int first = Rand(31, 1), second = Rand(31, 1);
        if (first != 12 && first != 20 && second != 12 && second != 20 && first != second) break;
    }
    Start(17, seed);
    SeedRnd(seed);
    Rand(31, 1);
    EXPECT_FLOAT_EQ(XX[0], 5280.0f * Rand(31, 1));
}

// Wings and peaks in the approaches and the other rows that depend on the design.
TEST_F(StartingTest, WingsAndPeaks) {
    struct Row {
        int mission, wings, peak;
        float throt, re, yd;
        int flaps;
    };
    const Row rows[] = {
        {2, 1, 1, 75, -14.8f, 8, 20}, {2, 2, 3, 45, -4, 18, 10},      {2, 1, 2, 75, -14.8f, 8, 20},
        {12, 2, 1, 60, -4, 8, 10},    {12, 1, 3, 60, -14.8f, 18, 20}, {3, 2, 1, 25, -7.5f, 12, 0},
        {4, 2, 1, 65, -5, 12, 20},    {14, 2, 1, 56.7f, -5, 0, 10},   {18, 2, 1, 75, -3, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "mission " << r.mission << " wings " << r.wings << " peak " << r.peak);
        WINGS = static_cast<uint8_t>(r.wings);
        PEAK = static_cast<uint8_t>(r.peak);
        Start(r.mission);
        EXPECT_NEAR(THROT[0], r.throt, 1e-4);
        EXPECT_NEAR(RE[0], r.re, 1e-5);
        EXPECT_FLOAT_EQ(YYd[0], r.yd);
        EXPECT_EQ(FLAPS, r.flaps);
        if (r.mission == 2) {
            EXPECT_FLOAT_EQ(YY[0], -100.0f * r.peak - 200);  // open-sea lift
        }
    }
}

// Winds of the rows that draw one; other rows keep the wind they found.
TEST_F(StartingTest, Winds) {
    for (int mission : {6, 7, 21, 22, 23, 24, 25, 26}) {
        for (int n = 0; n < 60; ++n) {
            const int32_t seed = SpreadSeed(n);
            WINDS = 99;
            Start(mission, seed);
            const int limit = mission == 26 ? 50 : 40;
            EXPECT_LE(std::abs(WINDS), limit) << mission;
            if (mission > 23) {
                EXPECT_NE(WINDS, 0) << mission;  // a calm draw becomes 5
            }
        }
    }
    for (int mission : {1, 5, 9, 11, 19}) {
        WINDS = 37;
        Start(mission);
        EXPECT_EQ(WINDS, 37) << mission;
    }
}

// Repeated bombing starts never stack the bomb's weight; a balloon start unloads.
TEST_F(StartingTest, BombLoadDoesNotBuildUp) {
    Start(22);
    Start(21);
    EXPECT_FLOAT_EQ(MPG[0], MPG0 + MBM);
    EXPECT_FLOAT_EQ(JPG[0], JPG0 + JBM);
    Start(24);
    EXPECT_FLOAT_EQ(MPG[0], MPG0);
    EXPECT_EQ(BOMBS, 0);
    EXPECT_EQ(PLANS, 0);
}

// Balloons by mission and wind, against the rules' distances and a replay of their draws.
TEST_F(StartingTest, BalloonPlacement) {
    for (int mission : {24, 25, 26}) {
        for (int n = 0; n < 40; ++n) {
            const int32_t seed = SpreadSeed(n);
            SCOPED_TRACE(::testing::Message() << "mission " << mission << " seed " << seed);
            Start(mission, seed);
            ASSERT_NE(WINDS, 0);
            const float s = WINDS > 0 ? 1.0f : -1.0f;
            for (int i = 0; i < kBalloons; ++i) {
                if (mission == 24) {
                    const float d = s * (XBL[i] - XX[0]) - (7260 + 5280.0f * i);
                    EXPECT_LE(std::fabs(d), 2640);
                    if (i == 0) {
                        EXPECT_GE(d, 0);
                    }
                } else if (mission == 25) {
                    const float d = s * (XBL[i] - XX[0]) - (6600 + 1980.0f * i);
                    EXPECT_LE(std::fabs(d), 1320);
                } else {
                    const float ship = i < 4 ? 63360 : 105600;
                    const int k = i < 4 ? i : i - 4;
                    const bool far = (i < 4) == (WINDS > 0);
                    const float d = s * (ship - XBL[i]) - (far ? 9900.0f : 3300.0f) * k;
                    EXPECT_GE(d, 1);
                    EXPECT_LE(d, 5280);
                }
                // Over the open sea the balloon floats 50-800 ft up, up to 3,000 ft more in 26.
                const float up = -YBL[i];
                EXPECT_GE(up, 50);
                EXPECT_LE(up, mission == 26 ? 3800 : 800);
            }
        }
    }
    // Three draws per balloon, in order: x, spread, height.
    WINDS = 0;
    START = 24;
    OPTS = 3;
    SeedRnd(kSeed);
    Starting();
    Replay d(kSeed);
    d(31, 1);
    const int wind = d(-40, 40);
    const float s = wind >= 0 ? 1.0f : -1.0f;
    EXPECT_EQ(WINDS, wind == 0 ? 5 : wind);
    for (int i = 0; i < kBalloons; ++i) {
        const int x = i == 0 ? d(0, 2640) : d(-2640, 2640);
        const int spread = d(-375, 375);
        d(3000, 1);
        EXPECT_FLOAT_EQ(XBL[i], XX[0] + s * ((1.375f + i) * 5280 + x)) << i;
        EXPECT_FLOAT_EQ(YBL[i], 75.0f - 500 + spread) << i;
    }
}

// Terrain-following start heights over a hill and at the exact thresholds.
TEST_F(StartingTest, StartHeightsFollowTheGroundAhead) {
    struct Row {
        float yt, rt;  // every cell ahead of the player at mission 3's start
        float y, rr, yht;
    };
    const Row rows[] = {
        {300, 0, -820, 3, 0},          // open sea: lifted 200 ft
        {-1600, 2, -800, 3.5f, -400},  // a hill 400 ft up rising ahead
        {-1600, 6, -600, 4.5f, -400},  // falling away steeply: no second lift
        {-1200, 4, -620, 3, -300},     // exactly 300 ft and exactly 4 degrees: neither
    };
    const int c = TerrainCell(158400);
    for (const Row& r : rows) {
        for (int j = 0; j <= 42; ++j) {
            YT[c + j] = r.yt;
            RT[c + j] = r.rt;
        }
        Start(3);
        EXPECT_FLOAT_EQ(YY[0], r.y) << r.yt << " " << r.rt;
        EXPECT_FLOAT_EQ(RR[0], r.rr);
        EXPECT_FLOAT_EQ(YHT[0], r.yht);
    }
}

// Mission 8 hangs 3,000 ft above the ground of its mile; 16 sits on the grass slope.
TEST_F(StartingTest, GroundOfMissionsEightAndSixteen) {
    YT[10560] = -100;  // the first cell of the atoll runway
    int32_t seed = 0;
    for (int n = 0;; ++n) {
        seed = SpreadSeed(n);
        SeedRnd(seed);
        if (Rand(31, 1) == 16) break;
    }
    Start(8, seed);
    EXPECT_FLOAT_EQ(XX[0], 84480);
    EXPECT_FLOAT_EQ(YY[0], -3025);
    EXPECT_FLOAT_EQ(YHT[0], -25);
    EXPECT_FLOAT_EQ(FM, -2000);
    EXPECT_FLOAT_EQ(RPd[0], 120);
    EXPECT_FLOAT_EQ(YOV, YOM);

    YT[5090] = -40;
    RT[5090] = -6;
    Start(16);
    EXPECT_FLOAT_EQ(YY[0], -22);
    EXPECT_FLOAT_EQ(RR[0], -3);
    EXPECT_FLOAT_EQ(XX[1] - std::trunc(XX[1]), XX[0] - std::trunc(XX[0]));
}

// Groups: the atoll course flies alone; START 10 and 20 take the default row.
TEST_F(StartingTest, AircraftInPlayByGroup) {
    BATTL[1] = BATTL[2] = 0;
    Start(5);
    EXPECT_EQ(PLANS, 0);
    EXPECT_EQ(BATTL[1], 0);  // group 1 leaves the battleships as they were
    Start(20);
    EXPECT_EQ(OPTS, 2);
    EXPECT_GE(PLANS, 2);
    EXPECT_FLOAT_EQ(XX[0], 169000);
    Start(26);
    EXPECT_EQ(PLANS, 0);
    EXPECT_EQ(BATTL[1] + BATTL[2], 2);
}

}  // namespace
