// Rules of the world view's aircraft pass without a display: pointer lines and windows, the
// half roll and the attitude sign, the tracer hits on the body, the propeller and the lost
// propeller, the engine sounds and the tail planes.
#include "flight/view/aircraft_pass.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "app/startup.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/body_layer.h"
#include "flight/view/engine_sounds.h"
#include "flight/view/other_aircraft.h"
#include "flight/view/player_aircraft.h"
#include "flight/view/propeller.h"
#include "flight/view/tail_planes.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"
#include "tests/support/solid_image.h"

namespace {

class AircraftPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        ResetCollisions(0);
        PLANS = 0;
        RANG = 0;
        ROLL = 0;
        CRASH = PAUSE = 0;
        VISU = 1;
        XOFF = YOMOFF = 0;
        XO[0] = 960;
        YO[0] = 400;
        Cont6 = 1;
        Cont15 = 1;
        ScoreMSG.clear();
        SCORE = 0;
        SeedRnd(7);
    }
    void TearDown() override {
        ResetCollisions(0);
        NavPlane = nullptr;
        for (Image* image : owned_) FreeImage(image);
    }
    // A solid test image, freed after the test.
    Image* Solid(int w, int h, bool centred = false) {
        owned_.push_back(SolidTestImage(w, h, centred));
        return owned_.back();
    }
    // Runs the player's turn as the pass does: placed, drawn, the body entered.
    static void PlayerTurn() {
        SetOrigin(XO[0], YO[0]);
        SetAlpha(0.875f);
        SetRotation(RR[0]);
        PlayerAircraft();
        PlayerBodyLayer();
    }

    std::vector<Image*> owned_;
};

// --- Pointer lines and the other aircraft's window -------------------------------------

TEST_F(AircraftPassTest, OffTheViewOnlyBeyondItsBorderAndOnlyWithinAMileWithALine) {
    // The border counts as inside; the vertical test is made when the horizontal one fails.
    struct Case {
        float xoff, yomoff, dxx, dyy;
        bool outside;
    } cases[] = {
        {960, 0, 0, 0, false},       {960.5f, 0, 0, 0, true}, {-960.5f, 0, 0, 0, true},
        {0, -421.875f, 0, 0, false}, {0, -422, 0, 0, true},   {0, 422, 0, 0, true},
        {0, 0, 1000, 0, true},   // 1,000 ft right: beyond the edge at every zoom step
        {0, 0, 0, -200, false},  // 200 ft up: inside at zoom 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xoff << " " << c.yomoff << " " << c.dxx);
        XOFF = c.xoff;
        YOMOFF = c.yomoff;
        DXX[1] = c.dxx;
        DYY[1] = c.dyy;
        EXPECT_EQ(OutsideWorldView(1), c.outside);
    }

    struct Line {
        uint8_t visu, down;
        float ddd;
        bool outside;
        float alpha;
    } lines[] = {
        {0, 0, 100, true, 0.5f},      // no aids: nothing set, nothing drawn
        {1, 0, 5280, true, 0.375f},   // a mile: no line and no marker
        {1, 1, 100, true, 0.375f},    // down: none
        {1, 0, 5279, true, 0.375f},   // a line and the marker
        {1, 0, 5279, false, 0.375f},  // a line, no marker
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(testing::Message() << int(l.visu) << int(l.down) << " " << l.ddd);
        SetAlpha(0.5f);
        SetRotation(7);
        VISU = l.visu;
        DOWN[1] = l.down;
        DDD[1] = l.ddd;
        DRR[1] = -126.87f;
        XOFF = l.outside ? 2000.0f : 0.0f;
        const bool drawn = VISU == 1 && l.ddd < 5280 && l.down == 0;
        EXPECT_EQ(PointerLine(1), drawn && l.outside);
        EXPECT_FLOAT_EQ(GetAlpha(), l.alpha);
        EXPECT_FLOAT_EQ(GetRotation(), drawn ? 306.87f : 7.0f);
    }
}

TEST_F(AircraftPassTest, AnotherAircraftIsInItsWindowOnlyStrictlyInsideItsBounds) {
    struct Case {
        float yy, xo;
        bool in;
    } cases[] = {
        {99.9f, 500, true}, {100, 500, false}, {-5000, 500, true}, {0, -240, false},
        {0, -239.9f, true}, {0, 3360, false},  {0, 3359.9f, true}, {0, 1e9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yy << " " << c.xo);
        YY[2] = c.yy;
        XO[2] = c.xo;
        EXPECT_EQ(OtherAircraftInWindow(2), c.in);
        SetScale(3, 3);
        OtherAircraft(2);
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, GG);
        EXPECT_FLOAT_EQ(sy, GG);
    }
}

TEST_F(AircraftPassTest, ThePassEndsOnTheLastAircraftsStabiliserAndNeverPassesTheFourth) {
    struct Case {
        uint8_t plans;
        int r, g, b;
        float scale;
    } cases[] = {
        {0, -1, -1, -1, 0},  // the player's tail colour and scale
        {3, 192, 16, 16, 0},
        {9, 192, 16, 16, 0},  // out of range: aircraft 3 is the last
    };
    COLW[0] = 10;
    COLW[1] = 20;
    COLW[2] = 30;
    for (int i = 0; i < kAircraft; ++i) RR[i] = 10.0f * i;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.plans));
        PLANS = c.plans;
        AircraftPass();
        const bool alone = c.plans == 0;
        const float s = alone ? GG_elev : GG_025;
        int r = 0, g = 0, b = 0;
        GetColor(r, g, b);
        EXPECT_EQ(r, alone ? 10 : c.r);
        EXPECT_EQ(g, alone ? 20 : c.g);
        EXPECT_EQ(b, alone ? 30 : c.b);
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, 1.275f * s);
        EXPECT_FLOAT_EQ(sy, s);
        EXPECT_FLOAT_EQ(GetRotation(), alone ? 0.0f : 30.0f);
        EXPECT_FLOAT_EQ(GetAlpha(), 0.875f);
        EXPECT_FLOAT_EQ(GetLineWidth(), GG_025);
    }
}

// --- The half roll and the attitude sign ------------------------------------------------

TEST_F(AircraftPassTest, AHalfRollTakesNineteenRollingFramesAndFlipsTheSignHalfWay) {
    // The sign turns at the first angle past the quarter turn; the quarter turns themselves
    // come out of double precision positive at -90 and 90, negative at 270.
    struct Case {
        int32_t from;
        int sign, turnsAt;
    } cases[] = {{0, 1, 99}, {-180, -1, -90}, {180, -1, 279}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        RANG = c.from;
        ROLL = 1;
        for (int k = 1; k <= 20; ++k) {
            PlayerAircraft();
            const int32_t a = c.from + 9 * k;
            ASSERT_EQ(RANG, a);
            ASSERT_EQ(ROLL, k < 20 ? 1 : 0) << k;
            ASSERT_EQ(UPDN[0], a < c.turnsAt ? c.sign : -c.sign) << a;
        }
        PlayerAircraft();  // level again: nothing moves
        EXPECT_EQ(RANG, c.from + 180);
        EXPECT_EQ(ROLL, 0);
    }
}

TEST_F(AircraftPassTest, ACrashFreezesARollAndDropsARequestWhileLevel) {
    RANG = 0;
    ROLL = 1;
    for (int k = 0; k < 5; ++k) PlayerAircraft();
    CRASH = 1;
    for (int k = 0; k < 3; ++k) PlayerAircraft();
    EXPECT_EQ(RANG, 45);
    EXPECT_EQ(ROLL, 1);
    EXPECT_EQ(UPDN[0], 1);

    RANG = 180;
    ROLL = 1;
    PlayerAircraft();
    EXPECT_EQ(RANG, 180);
    EXPECT_EQ(ROLL, 0);
    EXPECT_EQ(UPDN[0], -1);

    // A roll goes on while paused: the world view runs every frame.
    CRASH = 0;
    PAUSE = 1;
    RANG = 0;
    ROLL = 1;
    PlayerAircraft();
    EXPECT_EQ(RANG, 9);
}

TEST_F(AircraftPassTest, TheBranchHandsOnThePicturesScaleAndTint) {
    // Level: white at (GG, UPDN GG). Rolling: the top view's grey and Sin(RANG) GG.
    struct Case {
        int32_t rangAfter;
        int grey;
        int updn;
    } cases[] = {{0, 255, 1},    {180, 255, -1}, {9, 254, 1},   {90, 204, 1},
                 {171, 153, -1}, {189, 153, -1}, {351, 254, 1}, {-171, 153, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rangAfter);
        const bool level = c.rangAfter % 180 == 0;
        RANG = level ? c.rangAfter : c.rangAfter - 9;
        ROLL = level ? 0 : 1;
        PlayerAircraft();
        ASSERT_EQ(RANG, c.rangAfter);
        EXPECT_EQ(UPDN[0], c.updn);
        int r = 0, g = 0, b = 0;
        GetColor(r, g, b);
        EXPECT_EQ(r, c.grey);
        EXPECT_EQ(b, c.grey);
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, GG);
        const double expect = level ? c.updn * GG : std::sin(c.rangAfter * kDegToRad) * GG;
        EXPECT_NEAR(sy, expect, 1e-6);
    }
    // The top view is mirrored on the way back from inverted.
    RANG = 180;
    ROLL = 1;
    for (int k = 0; k < 19; ++k) {
        PlayerAircraft();
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        ASSERT_LT(sy, 0) << RANG;
    }
}

// --- The body and the battleship's tracer -----------------------------------------------

TEST_F(AircraftPassTest, TheTracerHitsTheBodyOnItsFiringFramesWhileThePlayerFights) {
    NavPlane = Solid(512, 124, true);
    Image* tracer = Solid(40, 40, true);
    struct Case {
        uint8_t cont15, down, pause, start, hitsBefore;
        bool onBody;
        uint8_t hitsAfter;
        bool hit, shotDown;
    } cases[] = {
        {0, 0, 0, 11, 0, true, 1, true, false},
        {0, 0, 0, 11, 0, false, 0, false, false},  // the burst misses
        {5, 0, 0, 11, 0, true, 0, false, false},   // not a firing frame
        {0, 1, 0, 11, 0, true, 0, false, false},   // already down
        {0, 0, 1, 11, 0, true, 0, false, false},   // paused: nothing hits the player
        {0, 0, 0, 24, 3, true, 3, true, false},    // balloons: pops and costs, not counted
        {0, 0, 0, 21, 24, true, 25, true, true},   // the 25th hit shoots the player down
        {0, 0, 0, 24, 25, true, 25, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.cont15) << int(c.down) << int(c.pause) << " "
                                        << int(c.start) << " " << int(c.hitsBefore));
        ResetCollisions(0);
        SetTransform(0, 1, 1);
        SetOrigin(0, 0);
        CollideImage(tracer, c.onBody ? 1000 : 1400, 400, 0, 0, kTracerLayer);
        Cont15 = c.cont15;
        DOWN[0] = c.down;
        PAUSE = c.pause;
        START = c.start;
        HITS[0] = c.hitsBefore;
        THROT[0] = 50;
        SCORE = 100;
        ScoreMSG = "WAITING +5";
        RR[0] = 0;
        RANG = 0;
        PlayerTurn();
        EXPECT_EQ(HITS[0], c.hitsAfter);
        EXPECT_EQ(SCORE, c.hit ? 95 : 100);
        EXPECT_EQ(DOWN[0], c.shotDown ? 1 : c.down);
        EXPECT_EQ(ScoreMSG, c.shotDown ? "SHOT DOWN -80" : "WAITING +5");
        EXPECT_FLOAT_EQ(THROT[0], c.shotDown ? 0.0f : 50.0f);
        EXPECT_LE(std::fabs(RR[0]), 4.0f);
        EXPECT_EQ(RR[0], std::trunc(RR[0]));
        if (!c.hit) {
            EXPECT_EQ(RR[0], 0.0f);
        }
        // The body stands in its layer on every frame.
        SetTransform(0, 1, 1);
        SetOrigin(0, 0);
        EXPECT_FALSE(CollideImage(tracer, 960, 400, 0, kBodyLayer, 0).empty());
    }
}

TEST_F(AircraftPassTest, InAHalfRollTheBodyIsAsThinAsTheTopViewDrawnLast) {
    NavPlane = Solid(512, 124, true);
    Image* probe = Solid(1, 1);
    auto rowsInBody = [&] {
        SetTransform(0, 1, 1);
        SetOrigin(0, 0);
        int rows = 0;
        for (int y = 300; y < 500; ++y)
            rows += !CollideImage(probe, 960, y, 0, kBodyLayer, 0).empty();
        return rows;
    };
    PlayerTurn();
    const int level = rowsInBody();
    EXPECT_NEAR(level, 124 * GG, 1.5);
    ResetCollisions(0);
    RANG = 0;
    ROLL = 1;
    PlayerTurn();  // RANG 9
    EXPECT_NEAR(rowsInBody(), 124 * GG * std::sin(9 * kDegToRad), 1.5);
}

// --- Propeller and the lost propeller --------------------------------------------------

TEST_F(AircraftPassTest, ThePropellerFrameFollowsThePhaseAndItsAlphaTheSpeed) {
    struct Case {
        float rp;
        int frame;
    } cases[] = {{0, 0}, {0.49f, 0}, {0.5f, 1}, {7.49f, 7}, {7.5f, 0}, {12.5f, 5}, {1000000.5f, 1}};
    for (const Case& c : cases) {
        RP[1] = c.rp;
        EXPECT_EQ(PropellerFrame(1), c.frame) << c.rp;
    }
    RP[1] = 3e9f;  // beyond any whole count: still a frame of the strip
    EXPECT_GE(PropellerFrame(1), 0);
    EXPECT_LE(PropellerFrame(1), 7);

    for (float rpd : {0.0f, 120.0f}) {
        RPd[2] = rpd;
        RR[2] = 33;
        Propeller(2);
        EXPECT_FLOAT_EQ(GetAlpha(), 0.875f - 0.00125f * rpd);
        EXPECT_FLOAT_EQ(GetRotation(), 33.0f);
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, 0.325f * GG);
        EXPECT_FLOAT_EQ(sy, 0.325f * GG);
    }
}

TEST_F(AircraftPassTest, TheLostPropellerRisesHoldsAndFallsAndIsScoredOncePerLoss) {
    NOPROP = 1;
    XXd[0] = 0;
    XWd = 0;
    // The damage roll's timer: 1 for seven frames, then one more every seventh frame.
    struct Mark {
        int frames;
        int32_t ypro;
    } marks[] = {{56, -56}, {112, -56}, {168, 0}, {176, 8}};
    int posts = 0, done = 0;
    for (const Mark& m : marks) {
        for (; done < m.frames; ++done) {
            ContD = static_cast<uint8_t>(1 + done / 7);
            Propeller(0);
            if (!ScoreMSG.empty()) ++posts;
            ScoreMSG.clear();  // taken for display
        }
        EXPECT_EQ(Ypro, m.ypro) << m.frames;
        EXPECT_EQ(Xpro, 0);  // standing in calm air: no drift
    }
    EXPECT_EQ(posts, 1);
    EXPECT_FLOAT_EQ(GetRotation(), RR[0] - 5.0f * ContD);

    // The other aircraft keep their propellers on the nose.
    Propeller(1);
    EXPECT_EQ(Ypro, 8);
    EXPECT_TRUE(ScoreMSG.empty());

    // A start gives the propeller back; the next loss scores again, once.
    NOPROP = 0;
    Xpro = Ypro = 0;
    Propeller(0);
    NOPROP = 1;
    ContD = 1;  // a loss by ground strikes: the timer held at 1
    XXd[0] = 200;
    posts = 0;
    for (int k = 1; k <= 40; ++k) {
        Propeller(0);
        if (!ScoreMSG.empty()) ++posts;
        ScoreMSG.clear();
    }
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(Ypro, -40);
    EXPECT_EQ(Xpro, -120);  // 3 px a frame behind at 200 ft/s
    XXd[0] = -200;          // flying left it falls behind to the right: 2.925 px, cut towards 0
    Propeller(0);
    EXPECT_EQ(Xpro, -117);
}

TEST_F(AircraftPassTest, TheLostPropellersOffsetsSaturate) {
    NOPROP = 1;
    PropGonePosted = 1;
    ContD = 1;
    Xpro = INT_MAX - 1;
    Ypro = INT_MIN + 1;
    XXd[0] = -1e6f;
    for (int k = 0; k < 3; ++k) Propeller(0);
    EXPECT_EQ(Xpro, INT_MAX);
    EXPECT_EQ(Ypro, INT_MIN);
    ContD = 255;
    Ypro = INT_MAX - 5;
    Propeller(0);
    EXPECT_EQ(Ypro, INT_MAX);
}

// --- Engine sounds -----------------------------------------------------------------------

TEST_F(AircraftPassTest, EngineVolumeRateAndPanFollowTheFlight) {
    struct Player {
        float yyd;
        uint8_t turbo;
        float volume;
    } players[] = {{0, 0, 0.125f},    {0, 1, 0.25f},     {-500, 0, 0.1875f},
                   {500, 0, 0.0625f}, {1000, 0, 0.0f},   {1500, 0, 0.0f},
                   {2000, 1, 0.0f},   {1000, 1, 0.125f}, {-2000, 1, 0.5f}};  // no upper clamp
    for (const Player& p : players) {
        YYd[0] = p.yyd;
        TURBO = p.turbo;
        EXPECT_NEAR(PlayerEngineVolume(), p.volume, 1e-6) << p.yyd << " " << int(p.turbo);
    }
    struct Other {
        float dxx, volume, pan;
    } others[] = {
        {0, 0.125f, 0}, {500, 0.0625f, 0.5f}, {-500, 0.0625f, -0.5f}, {999, 0.000125f, 0.999f}};
    for (const Other& o : others) {
        EXPECT_NEAR(OtherEngineVolume(o.dxx), o.volume, 1e-6) << o.dxx;
        EXPECT_NEAR(OtherEnginePan(o.dxx), o.pan, 1e-6) << o.dxx;
    }
    EXPECT_FLOAT_EQ(EngineRate(0), 0.0f);
    EXPECT_FLOAT_EQ(EngineRate(80), 1.0f);
    EXPECT_FLOAT_EQ(EngineRate(120), 1.5f);
}

class EngineSoundTest : public AircraftPassTest {
protected:
    void SetUp() override {
        AircraftPassTest::SetUp();
        SetTestClock(50000);
        RegisterEmbeddedFiles();
        ResetAudioForTest();
        LoadSoundsAndChannels();
        Cont6 = 0;
    }
    void TearDown() override {
        ResetAudioForTest();
        ReleaseTestClock();
        AircraftPassTest::TearDown();
    }
};

TEST_F(EngineSoundTest, ThePlayersEngineStartsOnAThrottleMoveAndStopsWhenRunDown) {
    struct Case {
        float thrOld, throt, rpd;
        bool before, after;
    } cases[] = {
        {4, 0, 0, false, true},     // the first update of a flight at throttle 0
        {4, 5, 0, false, false},    // at throttle 5 it stays paused
        {4, 5, 0, true, true},      // or playing, as it was
        {0, 3, 0, false, false},    // a move of exactly 3 is no move
        {3, 0, 1.9f, true, false},  // closed and run down
        {0, 1, 0, true, true},      // throttle 1 is not closed
        {0, 0, 2, true, true},      // still turning at 2
        {0, 10, 50, false, true},   // opened
        {50, 0, 60, false, true},   // closing it is a move too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thrOld << " -> " << c.throt << " at " << c.rpd);
        c.before ? ResumeChannel(ChanOne) : PauseChannel(ChanOne);
        THRold[0] = c.thrOld;
        THROT[0] = c.throt;
        RPd[0] = c.rpd;
        EngineSounds(0);
        EXPECT_EQ(ChannelPlaying(ChanOne), c.after);
        EXPECT_FLOAT_EQ(THRold[0], c.throt);
    }
    // Only the first frame of seven updates.
    PauseChannel(ChanOne);
    Cont6 = 3;
    THRold[0] = 0;
    THROT[0] = 100;
    EngineSounds(0);
    EXPECT_FALSE(ChannelPlaying(ChanOne));
    EXPECT_FLOAT_EQ(THRold[0], 0.0f);
}

TEST_F(EngineSoundTest, AnotherEngineWithinRangeIsHeardFromItsSideUnlessPausedOrCrashed) {
    struct Case {
        float dxx;
        uint8_t pause, crash;
        bool playing;
    } cases[] = {{1000, 0, 0, false},
                 {-1000, 0, 0, false},
                 {999, 1, 0, false},
                 {999, 0, 1, false},
                 {-999, 0, 0, true}};
    PLANS = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dxx);
        PauseChannel(ChanTwo);
        DXX[1] = c.dxx;
        PAUSE = c.pause;
        CRASH = c.crash;
        EngineSounds(1);
        EXPECT_EQ(ChannelPlaying(ChanTwo), c.playing);
    }
    // 500 ft to the right: the left side at half the right; the player's engine centred.
    PAUSE = CRASH = 0;
    DXX[1] = 500;
    RPd[1] = RPd[0] = 80;
    THRold[0] = 0;
    THROT[0] = 50;
    EngineSounds(0);
    EngineSounds(1);
    CommitAudio();
    auto sides = [](double& left, double& right) {
        static int16_t block[2 * 8192];
        RenderAudioForTest(block, 4096);  // the levels glide to their settings
        RenderAudioForTest(block, 8192);
        left = right = 0;
        for (int i = 0; i < 8192; ++i) {
            left += std::abs(block[2 * i]);
            right += std::abs(block[2 * i + 1]);
        }
    };
    PauseChannel(ChanOne);
    CommitAudio();
    double left = 0, right = 0;
    sides(left, right);
    ASSERT_GT(right, 0);
    EXPECT_NEAR(left / right, 0.5, 0.02);
    PauseChannel(ChanTwo);
    ResumeChannel(ChanOne);
    CommitAudio();
    sides(left, right);
    ASSERT_GT(right, 0);
    EXPECT_NEAR(left / right, 1.0, 0.001);
}

// --- Tail planes -------------------------------------------------------------------------

TEST_F(AircraftPassTest, TheTailPointSitsOnTheBodysLineAsTheFlightModelTurnedIt) {
    XO[2] = 300;
    YO[2] = 200;
    struct Case {
        int i;
        float cos, sin;
        float xe, ye;
    } cases[] = {
        {0, 1, 0, 960 + GG * Xtail, 400},  {0, 0, 1, 960, 400 + GG * Xtail},
        {0, -1, 0, 960 - GG * Xtail, 400}, {2, 1, 0, 300 - GG_125, 200},
        {2, 0, -1, 300, 200 + GG_125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " " << c.cos << " " << c.sin);
        Cos_RR[c.i] = c.cos;
        Sin_RR[c.i] = c.sin;
        RR[c.i] = 45;  // the pictures turn with RR, the point with the stored sine and cosine
        RE[c.i] = 10;
        TailPlanes(c.i);
        EXPECT_NEAR(XE, c.xe, 1e-3);
        EXPECT_NEAR(YE, c.ye, 1e-3);
        float ox = 0, oy = 0;
        GetOrigin(ox, oy);
        EXPECT_FLOAT_EQ(ox, XE);
        EXPECT_FLOAT_EQ(oy, YE);
        EXPECT_FLOAT_EQ(GetRotation(), 45.0f);
    }
    // The player's tail follows the designed tail size; the others' stays.
    for (uint8_t pt : {70, 140}) {
        PT0 = pt;
        GainAdjust();
        TailPlanes(0);
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sy, GG * pt / 100.0f * 0.25f);
        EXPECT_FLOAT_EQ(sx, 1.275f * sy);
        TailPlanes(1);
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sy, GG_025);
    }
}

}  // namespace
