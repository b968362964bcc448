// Scoring without a display: the rules at their bounds, the message's scroll, rest and points,
// the damage roll from a seeded generator, the end-of-flight timer and mission completion.
#include "flight/scoring/game_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/scoring/score_message.h"
#include "flight/scoring/scoring_rules.h"
#include "flight/state.h"
#include "flight/view/propeller.h"
#include "game/arith.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"

namespace {

// Drives the flight's scoring with no display, through global state that GameScoreTest resets
// around each test. Frame() copies a frame's end: GameScore() runs, then Count wraps forward and
// Cont6 steps through the seven phases 0 to 6. RulesPass() calls ScoringRules() alone, so the rule
// tests read ScoreMSG directly and never wait for the scroll. The message tests follow ScoreTMP,
// ScorX, ContS and SCORE across hundreds of frames. The damage tests seed the generator and
// compare RndSeed() to count draws. The end-of-flight tests count ContT on phase-3 frames.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kNow = 100000;

class GameScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();  // 1920 x 1080: GWH 960
        SCRON = 1;
        SCORE = 0;
        ScoreMSG.clear();
        ScoreTMP.clear();
        ScorX = 0;
        ContS = ContD = ContT = 0;
        ClearScoreMessages();
        Count = kNow;
        Cont6 = 0;
        // Every interval starts at the present count; the cases then push one back, as in Count -
        // 801, to arm or disarm a rule.
        CntSP = CntFU = CntST = CntBU = Count;
        FMA = FMmax = FM = 0;
        PAUSE = CRASH = MENUS = CNTRL = BUMP = SCRAPE = BOOMB = 0;
        NODAMG = NOENGN = NOPROP = NOGEAR = NOFLAP = NOELEV = 0;
        STOPT = DIRT = OCEAN = 0;
        OPTS = START = 1;
        GEARS = 1;
        FLAPS = 0;
        XAd[0] = XXd[0] = XWd = YHT[0] = THROT[0] = RRA = 0;
        STALL[0] = HITS[0] = 0;
        UPDN[0] = 1;
        for (uint8_t& d : DOWN) d = 0;
        for (uint8_t& b : BALON) b = 0;
        BATTL[1] = BATTL[2] = 1;
        // Cleared with the rest so that the single "PROP GONE -20" of OneLostPropellerIsScoredOnce
        // can post again in a later test.
        PropGonePosted = 0;
        // The teletype: a silent loop, paused at its start as start-up leaves it.
        loop_.loop = true;
        loop_.frames = 64;
        loop_.samples.assign(64, 0.0f);
        // The returned channel is what the scroll test asks ChannelPlaying() about on each frame.
        ChanEleven = CueSound(&loop_);
    }
    void TearDown() override {
        // The audio is reset before the channel pointer is dropped, so no later test reaches a
        // channel from this test's cue.
        ResetAudioForTest();
        ChanEleven = nullptr;
        SettingsDefaults();
    }

    // One frame's scoring, then the count and the phase advance as at the frame's end.
    static void Frame() {
        GameScore();
        // WrapIncrement lets Count run from the int32 maximum to the minimum, so counted intervals
        // are measured across the wrap.
        Count = WrapIncrement(Count);
        // Seven phases, so a given phase comes once every 7 frames; this is where the 16 * 7 and
        // 256 * 7 bounds of the end-of-flight timer come from.
        Cont6 = Cont6 < 6 ? Cont6 + 1 : 0;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until a phase-p frame has been scored.
    static void ThroughPhase(int p) {
        while (Cont6 != p) Frame();
        Frame();
    }
    // The rules alone on a judging (phase-5) frame.
    static void RulesPass() {
        Cont6 = 5;
        // Count is not advanced, so every case in a table is compared against the same present
        // count kNow.
        ScoringRules();
    }
    static const std::vector<std::string> Posted() {
        // Copied into a vector so EXPECT_EQ can compare it to a vector<string> literal.
        return {ScoreMessages().posted.begin(), ScoreMessages().posted.end()};
    }
    static const std::vector<std::string> Shown() {
        return {ScoreMessages().shown.begin(), ScoreMessages().shown.end()};
    }

    Sound loop_;
};

// --- The rules ---------------------------------------------------------------------------

TEST_F(GameScoreTest, TakeOffsAndLandingsAreScoredByTheirSurface) {
    struct Case {
        const char* name;
        int opts, ocean, dirt, stopt;
        float xad, xwd, yht, xxd, fm;
        const char* msg;
        int stoptAfter, dirtAfter;
    };
    // Worked bounds: a take-off needs a height above 75 ft, or above 150 ft with OCEAN set, and an
    // air speed XAd - XWd above 20 ft/s either way (30 - 10 = 20 is silent, -31 + 10 = -21
    // scores). A landing needs |XXd| below 4 and FM above 10. Each scored take-off clears STOPT
    // and each landing sets it, while DIRT makes the score Rough and is cleared above 100 ft.
    const Case cases[] = {
        {"home runway above 75 ft", 1, 0, 0, 1, 100, 0, 75.5f, 100, 0, "RUNWAY TAKEOFF +30", 0, 0},
        {"home runway at 75 ft", 1, 0, 0, 1, 100, 0, 75, 100, 0, "", 1, 0},
        {"atoll runway at 150 ft", 1, 1, 0, 1, 100, 0, 150, 100, 0, "", 1, 0},
        {"atoll runway above 150 ft", 1, 1, 0, 1, 100, 0, 150.5f, 100, 0, "RUNWAY TAKEOFF +30", 0,
         0},
        {"carrier deck", 2, 1, 0, 1, 100, 0, 150.5f, 100, 0, "CARRIER TAKEOFF +40", 0, 0},
        {"carrier course over land", 3, 0, 0, 1, 100, 0, 75.5f, 100, 0, "RUNWAY TAKEOFF +30", 0, 0},
        {"after grass", 2, 1, 1, 1, 100, 0, 151, 100, 0, "ROUGH TAKEOFF +20", 0, 0},
        {"20 ft/s through the air", 1, 0, 0, 1, 30, 10, 80, 30, 0, "", 0, 0},
        {"21 ft/s through the air", 1, 0, 0, 1, -31, -10, 80, -30, 0, "RUNWAY TAKEOFF +30", 0, 0},
        {"runway stop", 1, 0, 0, 0, 5, 0, 10, 3.9f, 10.5f, "RUNWAY LANDING +40", 1, 0},
        {"rolling back to a stop", 1, 0, 0, 0, 5, 0, 10, -3.9f, 10.5f, "RUNWAY LANDING +40", 1, 0},
        {"atoll stop", 1, 1, 0, 0, 5, 0, 10, 1, 900, "RUNWAY LANDING +40", 1, 0},
        {"carrier stop", 2, 1, 0, 0, 5, 0, 10, 1, 900, "CARRIER LANDING +60", 1, 0},
        {"stop on sand", 2, 0, 1, 0, 5, 0, 10, 1, 900, "ROUGH LANDING +30", 1, 0},
        {"still rolling at 4 ft/s", 1, 0, 0, 0, 5, 0, 10, 4, 900, "", 0, 0},
        {"on the belly", 1, 0, 1, 0, 5, 0, 10, 1, 10, "", 0, 1},
        {"a start at rest", 1, 0, 0, 1, 0, 0, 10, 0, 900, "", 1, 0},
        {"sand forgotten above 100 ft", 1, 0, 1, 0, 200, 0, 100.5f, 200, 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreMSG.clear();
        OPTS = static_cast<uint8_t>(c.opts);
        OCEAN = static_cast<uint8_t>(c.ocean);
        DIRT = static_cast<uint8_t>(c.dirt);
        STOPT = static_cast<uint8_t>(c.stopt);
        XAd[0] = c.xad;
        XWd = c.xwd;
        YHT[0] = c.yht;
        XXd[0] = c.xxd;
        FM = c.fm;
        RulesPass();
        EXPECT_EQ(ScoreMSG, c.msg);
        EXPECT_EQ(STOPT, c.stoptAfter);
        EXPECT_EQ(DIRT, c.dirtAfter);
    }
}

TEST_F(GameScoreTest, LoopsCountThreeHundredDegreesFromTheLastOne) {
    struct Case {
        int updn;
        float rra;
        const char* msg;
        float rraAfter;
    };
    // A loop scores past 300 degrees, counted from -180 and +120 when UPDN is -1. The score then
    // shifts RRA by 360 toward zero, so the next loop counts from there: -301 + 360 = 59, 121 -
    // 360 = -239.
    const Case cases[] = {
        {1, -300, "", -300},
        {1, -301, "FORWARD LOOP +30", 59},
        {1, 300, "", 300},
        {1, 301, "REVERSE LOOP +40", -59},
        {-1, -170, "", -170},  // the start facing left
        {-1, -480, "", -480},
        {-1, -481, "FORWARD LOOP +30", -121},
        {-1, 121, "REVERSE LOOP +40", -239},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rra);
        ScoreMSG.clear();
        UPDN[0] = c.updn;
        RRA = c.rra;
        RulesPass();
        EXPECT_EQ(ScoreMSG, c.msg);
        EXPECT_FLOAT_EQ(RRA, c.rraAfter);
    }
}

TEST_F(GameScoreTest, StallsAreJudgedTwelveHundredCountsApart) {
    struct Case {
        int32_t last;  // CntST
        float yht;
        const char* msg;
        bool judged;
    };
    // CntST must lie more than 1,200 counts back. Above 1,000 ft a stall costs 10, above 20 ft it
    // costs 30, and at 20 ft or lower it costs nothing, yet CntST is still set to Count.
    const Case cases[] = {
        {kNow - 1201, 1000.5f, "HIGH STALL -10", true},
        {kNow - 1201, 1000, "LOW STALL -30", true},
        {kNow - 1201, 20.5f, "LOW STALL -30", true},
        {kNow - 1201, 20, "", true},  // too low to score, but the spacing restarts
        {kNow - 1200, 500, "", false},
    };
    STALL[0] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yht);
        ScoreMSG.clear();
        CntST = c.last;
        YHT[0] = c.yht;
        RulesPass();
        EXPECT_EQ(ScoreMSG, c.msg);
        EXPECT_EQ(CntST, c.judged ? Count : c.last);
    }
    // Not stalled: nothing.
    ScoreMSG.clear();
    STALL[0] = 0;
    CntST = kNow - 5000;
    RulesPass();
    EXPECT_EQ(ScoreMSG, "");
    // Across the counter's wrap the spacing is still 1,201 counts.
    STALL[0] = 1;
    CntST = kMax - 100;
    // This puts Count 1,201 counts past CntST across the wrap: 100 up to kMax, 1 to kMin, and
    // 1,100 more.
    Count = WrapDiff(kMin, -1100);
    YHT[0] = 500;
    RulesPass();
    EXPECT_EQ(ScoreMSG, "LOW STALL -30");
}

TEST_F(GameScoreTest, OverSpeedBandsFlapsAndGear) {
    struct Case {
        float xad;
        int flaps, gears, since;
        const char* msg;
        bool judged;
    };
    // Nothing is judged at 338 ft/s or below, and CntSP stands. From 338.5 ft/s a pass with more
    // than 800 counts elapsed restarts CntSP. Flaps of 20 or more cost 15, and from 507.5 they
    // cost 30. Lowered gear costs 10, then 20 from 520. The gear's message overwrites the flaps',
    // and above 590 a clean plane gets FLUTTER SPEED -50.
    const Case cases[] = {
        {320, 30, 1, 801, "", false},
        {338, 30, 1, 801, "", false},
        {338.5f, 20, 0, 801, "FLAP STRESS -15", true},
        {338.5f, 10, 0, 801, "", true},  // judged with nothing out: the interval restarts
        {400, 20, 1, 801, "GEAR STRESS -10", true},
        {507, 0, 1, 801, "GEAR STRESS -10", true},
        {507.5f, 30, 0, 801, "FLAP STRESS -30", true},
        {520, 30, 1, 801, "GEAR STRESS -20", true},  // the gear's message stands
        {590, 0, 1, 801, "GEAR STRESS -20", true},
        {590.5f, 0, 0, 801, "FLUTTER SPEED -50", true},
        {600, 30, 1, 800, "", false},
        {600, 0, 0, 1000, "FLUTTER SPEED -50", true},  // armed at once after a start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.xad << " ft/s flaps " << c.flaps);
        ScoreMSG.clear();
        XAd[0] = c.xad;
        YHT[0] = 2000;
        FLAPS = static_cast<uint8_t>(c.flaps);
        GEARS = static_cast<uint8_t>(c.gears);
        CntSP = Count - c.since;
        RulesPass();
        EXPECT_EQ(ScoreMSG, c.msg);
        EXPECT_EQ(CntSP, c.judged ? Count : Count - c.since);
    }
}

TEST_F(GameScoreTest, FuelIsJudgedOnlyAfterItsIntervalAboveAHundredFeet) {
    struct Case {
        float throt, yht;
        int since;
        const char* msg;
        bool restarted;
    };
    // Saving needs a throttle of 4 to 51 after more than 5,000 counts, and guzzling needs 93 or
    // more after more than 3,000. Both need more than 100 ft. A pass at 100 ft or lower restarts
    // CntFU, while an airborne throttle outside both bands, such as 52 or 92, leaves it alone.
    const Case cases[] = {
        {51, 2000, 5001, "FUEL SAVING +10", true},
        {4, 2000, 5001, "FUEL SAVING +10", true},
        {51, 2000, 5000, "", false},
        {3, 2000, 5001, "", false},
        {52, 2000, 5001, "", false},  // neither saving nor guzzling
        {93, 2000, 3001, "FUEL GUZZLING -10", true},
        {93, 2000, 3000, "", false},
        {92, 2000, 9000, "", false},
        {51, 100.5f, 5001, "FUEL SAVING +10", true},
        {51, 100, 5001, "", true},  // one pass at or below 100 ft restarts the interval
        {93, 90, 3001, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "throttle " << c.throt << " at " << c.yht);
        ScoreMSG.clear();
        THROT[0] = c.throt;
        YHT[0] = c.yht;
        XAd[0] = 200;
        CntFU = Count - c.since;
        RulesPass();
        EXPECT_EQ(ScoreMSG, c.msg);
        EXPECT_EQ(CntFU, c.restarted ? Count : Count - c.since);
    }
}

TEST_F(GameScoreTest, TouchdownPeaksAreJudgedByTheGear) {
    struct Case {
        int gears;
        float peak;
        const char* msg;
        int gearsAfter;
    };
    // With the gear down, a peak above 37,500 is a soft bump and 45,004 tears the gear off: GEARS
    // drops to 0, and NOGEAR and ContD rise to 1. With the gear up, 45,004 is still soft and
    // 50,004 is hard.
    const Case cases[] = {
        {1, 37500, "", 1},
        {1, 37501, "SOFT BUMP -10", 1},
        {1, 45000, "SOFT BUMP -10", 1},
        {1, 45004, "GEAR GONE -30", 0},
        {0, 45004, "SOFT BUMP -10", 0},
        {0, 50000, "SOFT BUMP -10", 0},
        {0, 50004, "HARD BUMP -20", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.peak << " gear " << c.gears);
        ScoreMSG.clear();
        GEARS = static_cast<uint8_t>(c.gears);
        NOGEAR = ContD = 0;
        FMmax = c.peak;
        FMA = FM = 20000;  // past the peak, still loaded
        // More than 500 counts since the last bump, so this peak may be judged.
        CntBU = Count - 501;
        Cont6 = 0;
        ScoringRules();
        EXPECT_EQ(ScoreMSG, c.msg);
        EXPECT_EQ(GEARS, c.gearsAfter);
        EXPECT_EQ(NOGEAR, c.gears - c.gearsAfter);
        EXPECT_EQ(ContD, c.gears - c.gearsAfter);
        if (*c.msg != '\0') {
            EXPECT_EQ(FMmax, 0);
            EXPECT_EQ(CntBU, Count);
        } else {
            EXPECT_EQ(FMmax, c.peak) << "an unscored peak stands";
            EXPECT_EQ(CntBU, Count - 501);
        }
    }
}

// A hard landing frame by frame: the load rises, is judged once its peak has passed, and a
// second bump within 500 counts is not judged.
TEST_F(GameScoreTest, AHardTouchdownIsJudgedOnceItsPeakHasPassed) {
    GEARS = 1;
    CntBU = Count - 600;
    std::vector<int> judged;
    for (int i = 0; i < 40; ++i) {
        // Six frames at 70,000 build the peak, then the load drops. The smoothed FMA lags FM,
        // which is why frame 0 stays under 20,000.
        FM = i < 6 ? 70000.0f : 15000.0f;
        ScoreMSG.clear();  // taken for display at once
        Cont6 = 0;
        ScoringRules();
        if (!ScoreMSG.empty()) judged.push_back(i);
        if (i == 0) {
            EXPECT_LT(FMA, 20000) << "smoothed over frames";
        }
        Count = WrapIncrement(Count);
    }
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0], 6) << "judged on the first frame the load fell 200 below its peak";
    EXPECT_EQ(NOGEAR, 1);
    EXPECT_EQ(GEARS, 0);
    // A second, gear-up bump 30 counts later is not judged.
    for (int i = 0; i < 30; ++i) {
        FM = i < 6 ? 80000.0f : 15000.0f;
        ScoreMSG.clear();
        ScoringRules();
        EXPECT_EQ(ScoreMSG, "");
        // These 30 frames fall within 500 counts of the first bump's CntBU, so the 80,000 peak is
        // never judged.
        Count = WrapIncrement(Count);
    }
    // A landing and a touchdown judged in one pass: the touchdown's message stands.
    ScoreMSG.clear();
    // Moves Count past the bump spacing. STOPT 0, XXd 1 and FM 20,000 also meet the landing rule.
    // With the gear already gone, the 60,000 peak is hard, and STOPT still flips although the
    // landing's message is overwritten.
    Count += 600;
    STOPT = 0;
    XXd[0] = 1;
    FM = 20000;
    FMA = 20000;
    FMmax = 60000;
    RulesPass();
    EXPECT_EQ(ScoreMSG, "HARD BUMP -20");
    EXPECT_EQ(STOPT, 1);
}

TEST_F(GameScoreTest, RulesRestWhileAMessageWaitsAfterACrashAndWhilePaused) {
    for (int guard = 0; guard < 3; ++guard) {
        SCOPED_TRACE(guard);
        ScoreMSG = guard == 0 ? "WAITING +5" : "";
        CRASH = guard == 1 ? 2 : 0;
        PAUSE = guard == 2 ? 1 : 0;
        STOPT = 1;  // take-off conditions
        XAd[0] = 150;
        YHT[0] = 200;
        FMA = 30000;
        // FM far from FMA: had the smoothing run, FMA would have moved off 30,000.
        FM = 90000;
        RulesPass();
        EXPECT_EQ(ScoreMSG, guard == 0 ? "WAITING +5" : "");
        EXPECT_EQ(STOPT, 1);
        EXPECT_EQ(FMA, 30000) << "the load smoothing stands still";
    }
}

// A hard landing that ended the last flight (a crash stops the rules before its peak is
// judged) never costs the next flight's gentle landing.
TEST_F(GameScoreTest, AFlightStartJudgesTouchdownsAfresh) {
    FMA = 52000;
    FMmax = 61000;
    START = 1;
    Starting();
    EXPECT_EQ(FMA, 0);
    EXPECT_EQ(FMmax, 0);
    // Count moves past the 500-count bump spacing, so a posted message here could only come from a
    // touchdown peak left over from before Starting().
    Count += 600;
    ClearScoreMessages();
    PAUSE = CRASH = 0;
    GEARS = 1;
    for (int i = 0; i < 60; ++i) {
        FM = i < 20 ? 20000.0f : 0.0f;  // a gentle touchdown, 20,000 lbf
        ScoreMSG.clear();
        Cont6 = 0;
        ScoringRules();
        Count = WrapIncrement(Count);
    }
    // The streamed operand is built only when the check fails, that is when the list is not empty,
    // so front() always has an element.
    EXPECT_TRUE(Posted().empty()) << Posted().front();
    EXPECT_EQ(NOGEAR, 0);
}

// --- The message ---------------------------------------------------------------------------

TEST_F(GameScoreTest, PointsAreReadFromTheLastFourCharactersSafely) {
    // Only the last four characters count. "+120" gives 120, "ODD 12x" gives 12 from " 12x", and "
    // - 5", "AB +" and "+-12" give 0, as does a string shorter than four with no digits.
    const std::pair<const char*, int32_t> cases[] = {
        {"RUNWAY TAKEOFF +30", 30},
        {"MISSION COMPLETE +120", 120},
        {"SHOT DOWN -80", -80},
        {"COLLISION   0", 0},
        {"+7", 7},
        {"-12", -12},
        {"", 0},
        {"NO POINTS", 0},
        {"AB +", 0},
        {"X - 5", 0},
        {"ODD 12x", 12},
        {"9999", 9999},
        {"+-12", 0},
    };
    for (const auto& [text, points] : cases) EXPECT_EQ(MessagePoints(text), points) << text;

    struct Sum {
        int32_t score;
        int64_t points;
        int32_t want;
    };
    // AddScore takes 64-bit points and clamps the sum to the int32 range: kMax - 10 + 120 stays at
    // kMax, kMin + 10 - 80 stays at kMin, and kMax + kMin is -1.
    for (const Sum& c : {Sum{kMax - 10, 120, kMax}, Sum{kMin + 10, -80, kMin}, Sum{100, -80, 20},
                         Sum{kMax, kMin, -1}}) {
        SCORE = c.score;
        AddScore(c.points);
        EXPECT_EQ(SCORE, c.want) << c.score << " + " << c.points;
    }
}

// Frame by frame: in from the right edge at 3 px per frame with the teletype, nine silent
// frames at the centre, the points added on the ninth.
TEST_F(GameScoreTest, AMessageScrollsInRestsAndAddsItsPoints) {
    struct Case {
        int gw, moving, restX;
    };
    // The message moves 3 px per frame from GWH until ScorX reaches 0 or less. GW 1922 gives GWH
    // 961 and 321 frames, ending at 961 - 963 = -2. GW 1024 gives 512, so 171 frames end at -1.
    for (const Case& c : {Case{1920, 320, 0}, Case{1922, 321, -2}, Case{1024, 171, -1}}) {
        SCOPED_TRACE(c.gw);
        GW = c.gw;
        ScreenSizes();
        SCORE = 500;
        ClearScoreMessages();
        ScoreMSG = "RUNWAY LANDING +40";
        std::vector<int32_t> xs;  // after each frame
        int played = 0, frames = 0;
        // frames == 0 lets the first frame run while ScoreTMP is still empty. The 1,000 cap ends
        // the loop if the message is never scored.
        while (frames < 1000 && (frames == 0 || !ScoreTMP.empty())) {
            EXPECT_EQ(SCORE, 500) << "points before the ninth resting frame";
            Frame();
            xs.push_back(ScorX);
            // Playing is read once per frame after CommitAudio, so played counts the frames on
            // which the teletype ran.
            CommitAudio();
            if (ChannelPlaying(ChanEleven)) ++played;
            ++frames;
            if (frames == 1) {
                EXPECT_EQ(ScoreTMP, "RUNWAY LANDING +40");
                EXPECT_EQ(ScoreMSG, "");
            }
        }
        EXPECT_EQ(frames, c.moving + 9) << "drawn on this many frames";
        EXPECT_EQ(played, c.moving) << "the teletype sounds while it moves";
        EXPECT_EQ(SCORE, 540);
        ASSERT_GT(xs.size(), 2u);
        EXPECT_EQ(xs[0], GWH - 3) << "taken at the right edge, then moved";
        EXPECT_EQ(xs[1], GWH - 6);
        EXPECT_EQ(ScorX, c.restX);
        EXPECT_EQ(ContS, 0);
        EXPECT_EQ(Shown(), std::vector<std::string>{"RUNWAY LANDING +40"});
    }
}

TEST_F(GameScoreTest, AMessagePostedMeanwhileWaitsAndOnlyTheLastOfTwoScores) {
    ScoreMSG = "RUNWAY TAKEOFF +30";
    Frames(5);
    ScoreMSG = "BALLOON POPPED +30";  // posted while the first shows
    // The balloon message is overwritten before anything takes it, so it never appears in Posted()
    // or Shown().
    ScoreMSG = "ENEMY DOWN +80";      // replaces it before it is taken
    // The rules rest while it waits: take-off conditions post nothing over it.
    STOPT = 1;
    XAd[0] = 150;
    YHT[0] = 200;
    int frames = 5;
    while (ScoreTMP != "ENEMY DOWN +80" && frames < 1000) {
        EXPECT_EQ(ScoreMSG, "ENEMY DOWN +80");
        Frame();
        ++frames;
    }
    // The first message needs 320 moving and 9 resting frames, so it scores on frame 329 and the
    // waiting one is taken on frame 330.
    EXPECT_EQ(frames, 330) << "taken on the frame after the first one scored";
    EXPECT_EQ(SCORE, 30);
    EXPECT_EQ(STOPT, 1);
    Frames(328);
    // The second message also takes 329 frames, from frame 330 to frame 658, and adds 80 to the
    // 30.
    EXPECT_EQ(SCORE, 110);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"RUNWAY TAKEOFF +30", "ENEMY DOWN +80"}));
    // Meanwhile the rules ran again and their take-off waits to be taken next.
    EXPECT_EQ(STOPT, 0);
    EXPECT_EQ(Posted(), (std::vector<std::string>{"RUNWAY TAKEOFF +30", "ENEMY DOWN +80",
                                                  "RUNWAY TAKEOFF +30"}));
    Frame();
    EXPECT_EQ(ScoreTMP, "RUNWAY TAKEOFF +30");
}

// The crash handler posts while the flight is paused: its message is still shown and scored.
TEST_F(GameScoreTest, AMessageIsShownAndScoredWhilePaused) {
    PAUSE = 1;
    CRASH = 2;
    ScoreMSG = "PLANE CRASH -80";
    // 329 frames is exactly one message at GW 1920: 320 moving and 9 resting.
    Frames(329);
    EXPECT_EQ(SCORE, -80);
    EXPECT_EQ(ScoreTMP, "");
}

TEST_F(GameScoreTest, AStartWhileAMessageRestsDropsTheWaitingOne) {
    ScoreMSG = "RUNWAY TAKEOFF +30";
    // 320 moving frames plus 3 of the 9 resting ones.
    Frames(323);  // resting since three frames
    ASSERT_EQ(ScorX, 0);
    ASSERT_EQ(ContS, 3);
    ScoreMSG = "FUEL SAVING +10";
    START = 1;
    Starting();
    EXPECT_EQ(ScoreMSG, "");
    // Cleared so that the frames after the start run unpaused.
    PAUSE = 0;
    Frames(8);
    EXPECT_EQ(SCORE, 0) << "rests nine frames again";
    // Nine resting frames counted again from the start: three were already spent, yet the ninth
    // after Starting() is the one that scores.
    Frame();
    EXPECT_EQ(SCORE, 30);
    EXPECT_EQ(ScoreTMP, "");
}

// --- The damage roll -------------------------------------------------------------------------

// Seeds whose first Rand(1, 9) gives 1 to 9.
std::vector<int32_t> SeedsForEachRoll() {
    // Index 0 is unused. A roll whose seed is never found within the search keeps 0.
    std::vector<int32_t> seeds(10, 0);
    int found = 0;
    for (int32_t s = 1000; found < 9 && s < 100000000; s += 7919) {
        SeedRnd(s);
        const int r = Rand(1, 9);
        if (seeds[r] == 0) {
            seeds[r] = s;
            ++found;
        }
    }
    return seeds;
}

TEST_F(GameScoreTest, TheDamageRollBreaksOnePartOrSparesThePlane) {
    struct Case {
        uint8_t* flag;
        const char* msg;
    };
    // Indexed by the roll: 1 and 6 stop the engine, 2 through 5 break one part each, and 7 to 9
    // set only NODAMG and post no message.
    const Case rows[10] = {{},
                           {&NOENGN, "ENGINE OUT -20"},
                           {&NOPROP, "PROP GONE -20"},
                           {&NOGEAR, "GEAR GONE -30"},
                           {&NOFLAP, "FLAPS GONE -20"},
                           {&NOELEV, "ELEV STUCK -20"},
                           {&NOENGN, "ENGINE OUT -20"},
                           {&NODAMG, nullptr},
                           {&NODAMG, nullptr},
                           {&NODAMG, nullptr}};
    const std::vector<int32_t> seeds = SeedsForEachRoll();
    for (int r = 1; r <= 9; ++r) {
        SCOPED_TRACE(r);
        NODAMG = NOENGN = NOPROP = NOGEAR = NOFLAP = NOELEV = ContD = 0;
        ScoreMSG.clear();
        ScoreTMP.clear();
        ClearScoreMessages();
        GEARS = 1;
        FLAPS = 20;
        HITS[0] = 16;
        SeedRnd(seeds[r]);
        Rand(1, 9);
        // The seed after one draw is recorded, then the generator is reseeded, so the check below
        // proves the frame drew exactly once.
        const int32_t afterOneDraw = RndSeed();
        SeedRnd(seeds[r]);
        Cont6 = 1;
        Frame();
        EXPECT_EQ(ContD, 0) << "rolled only on phase-2 frames";
        Frame();
        EXPECT_EQ(RndSeed(), afterOneDraw) << "one draw";
        EXPECT_EQ(*rows[r].flag, 1);
        EXPECT_EQ(NODAMG + NOENGN + NOPROP + NOGEAR + NOFLAP + NOELEV, 1);
        EXPECT_EQ(ContD, 1);
        EXPECT_EQ(GEARS, 1) << "only the flag";
        EXPECT_EQ(FLAPS, 20);
        if (rows[r].msg != nullptr)
            EXPECT_EQ(Shown(), std::vector<std::string>{rows[r].msg});
        else
            EXPECT_TRUE(Shown().empty());
        // Once per flight: more hits and phase-2 frames draw nothing more; the timer climbs.
        HITS[0] = 40;
        // From phase 3, fourteen frames contain two phase-2 frames, so ContD goes from 1 to 3
        // without any new draw.
        Frames(14);
        EXPECT_EQ(RndSeed(), afterOneDraw);
        EXPECT_EQ(ContD, 3);
    }
}

TEST_F(GameScoreTest, TheDamageTimerClimbsWithoutARollAndWaitsOutAPause) {
    struct Case {
        const char* name;
        int hits, crash, bump, pause, noengn;
        bool rolled;
        int contD;  // after one phase-2 frame
    };
    // Sixteen hits are needed for a roll. A crash, a bump or a stopped engine makes ContD climb
    // without rolling, and a pause holds both the roll and the timer.
    const Case cases[] = {
        {"15 hits", 15, 0, 0, 0, 0, false, 0},
        {"crashed", 16, 2, 0, 0, 0, false, 1},
        {"collided", 16, 0, 1, 0, 0, false, 1},
        {"paused", 16, 0, 0, 1, 0, false, 0},
        {"engine out from the start", 0, 0, 0, 0, 1, false, 1},
        {"16 hits", 16, 0, 0, 0, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NODAMG = NOPROP = NOGEAR = NOFLAP = NOELEV = ContD = 0;
        NOENGN = static_cast<uint8_t>(c.noengn);
        HITS[0] = static_cast<uint8_t>(c.hits);
        CRASH = static_cast<uint8_t>(c.crash);
        BUMP = static_cast<uint8_t>(c.bump);
        PAUSE = static_cast<uint8_t>(c.pause);
        SeedRnd(4321);
        ThroughPhase(2);
        EXPECT_EQ(RndSeed() != 4321, c.rolled);
        EXPECT_EQ(ContD, c.contD);
        ScoreMSG.clear();
        ScoreTMP.clear();
    }
    // A paused flight is rolled on its first phase-2 frame after the pause.
    NODAMG = NOENGN = NOPROP = NOGEAR = NOFLAP = NOELEV = 0;
    HITS[0] = 16;
    CRASH = BUMP = ContD = 0;
    PAUSE = 1;
    SeedRnd(4321);
    ThroughPhase(2);
    EXPECT_EQ(RndSeed(), 4321);
    PAUSE = 0;
    ThroughPhase(2);
    EXPECT_NE(RndSeed(), 4321);
    EXPECT_EQ(ContD, 1);
    // The timer stops at 255.
    ContD = 254;
    ThroughPhase(2);
    ThroughPhase(2);
    EXPECT_EQ(ContD, 255);
}

// One lost propeller posts one "PROP GONE -20", whichever posts it first.
TEST_F(GameScoreTest, OneLostPropellerIsScoredOnce) {
    const std::vector<int32_t> seeds = SeedsForEachRoll();
    for (bool rolled : {true, false}) {
        SCOPED_TRACE(rolled ? "lost to the damage roll" : "lost to propeller strikes");
        ClearScoreMessages();
        ScoreMSG.clear();
        ScoreTMP.clear();
        NODAMG = NOPROP = ContD = PropGonePosted = 0;
        Propeller(0);  // on the nose
        if (rolled) {
            HITS[0] = 20;
            // Roll 2 is the propeller in the table of the damage-roll test.
            SeedRnd(seeds[2]);
        } else {
            NOPROP = 1;  // the terrain strip's strikes
            // Puts the state where propeller strikes would leave it, with the timer already
            // running.
            ContD = 1;
        }
        // 400 frames cover the 329 a message needs to be shown and scored, plus several phase-2
        // frames.
        for (int i = 0; i < 400; ++i) {
            Propeller(0);
            Frame();
        }
        EXPECT_EQ(NOPROP, 1);
        EXPECT_EQ(Posted(), std::vector<std::string>{"PROP GONE -20"});
        EXPECT_EQ(SCORE, -20);
        SCORE = 0;
    }
}

// --- End of the flight -----------------------------------------------------------------------

TEST_F(GameScoreTest, TheMissionMenuOpensOnTheSeventeenthCountedFrameOfAnEndedFlight) {
    struct Case {
        const char* name;
        float speed;
        int crash, scrape, noflap, down, boomb, start, menus;
        bool over;
    };
    // A crashed wreck counts as at rest when |XXd| is 3.3 or less, in either direction. A scrape
    // ends a flight at 0.5 ft/s. Being shot down or a balloon burst in mission 24 ends it while
    // still moving.
    const Case cases[] = {
        {"crashed wreck at rest", 3.3f, 2, 0, 0, 0, 0, 1, 0, true},
        {"crashed wreck still sliding", 3.4f, 2, 0, 0, 0, 0, 1, 0, false},
        {"crashed wreck sliding back", -3.3f, 2, 0, 0, 0, 0, 1, 0, true},
        {"belly landing scraping to rest", 0.5f, 0, 20, 0, 0, 0, 1, 0, true},
        {"normal landing on the gear", 0.5f, 0, 0, 0, 0, 0, 1, 0, false},
        {"damaged at rest, menu closed", 0, 0, 0, 1, 0, 0, 1, 0, true},
        {"damaged at rest, menu up", 0, 0, 0, 1, 0, 0, 1, 1, true},
        {"shot down, still falling", 200, 0, 0, 0, 1, 0, 11, 0, true},
        {"shot down, menu up", 200, 0, 0, 0, 1, 0, 11, 1, false},
        {"balloon burst over a base", 200, 0, 0, 0, 0, 1, 24, 0, true},
        {"bomb burst in mission 23", 200, 0, 0, 0, 0, 1, 23, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XXd[0] = c.speed;
        CRASH = static_cast<uint8_t>(c.crash);
        SCRAPE = static_cast<uint8_t>(c.scrape);
        NOFLAP = static_cast<uint8_t>(c.noflap);
        DOWN[0] = static_cast<uint8_t>(c.down);
        BOOMB = static_cast<uint8_t>(c.boomb);
        START = static_cast<uint8_t>(c.start);
        MENUS = static_cast<uint8_t>(c.menus);
        PAUSE = 0;
        CNTRL = 1;
        ContT = 0;
        Cont6 = 4;
        int opened = 0;
        for (int counted = 1; counted <= 17; ++counted) {
            InjectKey(KEY_O, true);
            InjectKey(KEY_O, false);
            // MENUS is restored before each counted frame, so opened records only the frame on
            // which the menu actually opened.
            MENUS = static_cast<uint8_t>(c.menus);
            // With Cont6 at 4, each ThroughPhase(3) runs 4, 5, 6, 0, 1, 2, 3, which is seven
            // frames and exactly one counted frame.
            ThroughPhase(3);
            if (MENUS != c.menus) opened = counted;
        }
        // The O key pressed on every frame has no effect of its own: the menu opens only on the
        // 17th counted frame of an ended flight.
        EXPECT_EQ(opened, c.menus == 0 && c.over ? 17 : 0);
        EXPECT_EQ(ContT, c.over ? 17 : 0);
        if (c.over) {
            EXPECT_EQ(PAUSE, 1);
            EXPECT_EQ(CNTRL, 0);
            EXPECT_EQ(KeyHit(KEY_O), 0) << "keys flushed";
        }
        FlushKeys();
        SCRAPE = 0;  // the strip would keep setting it; here it only marks the case
    }
}

TEST_F(GameScoreTest, TheEndOfFlightTimerWaitsForTheMessagesAndReopensTheMenu) {
    CRASH = 2;
    XXd[0] = 0;
    ScoreMSG = "PLANE CRASH -80";
    Frames(329);
    EXPECT_EQ(ContT, 0) << "nothing counted while a message shows";
    EXPECT_EQ(SCORE, -80);
    int frames = 0;
    while (MENUS == 0 && frames < 500) {
        Frame();
        ++frames;
    }
    // After 329 frames Cont6 is back at 0. The first phase-3 frame comes within seven frames and
    // the 17th comes 16 cycles later, for example 4 + 112 = 116.
    EXPECT_GE(frames, 16 * 7 + 1);
    EXPECT_LE(frames, 17 * 7);
    // Closed by the player, it opens again 256 counted frames later.
    MENUS = PAUSE = 0;
    frames = 0;
    while (MENUS == 0 && frames < 3000) {
        Frame();
        ++frames;
    }
    // The menu reopens after exactly 256 counted frames, one every seven frames.
    EXPECT_EQ(frames, 256 * 7);
}

TEST_F(GameScoreTest, ALandingCompletesACombatMission) {
    struct Case {
        const char* name;
        int start;
        const char* landing;
        int afloat, down, flying;
        bool complete;
    };
    // Mission 22 needs a ship sunk and two down, and 21 was complete with three down. 24 needs
    // every balloon gone. Only a landing message triggers completion, on the frame that takes it.
    const Case cases[] = {
        {"22: one ship sunk, two down", 22, "RUNWAY LANDING +40", 1, 2, 0, true},
        {"21: carrier landing", 21, "CARRIER LANDING +60", 1, 3, 0, true},
        {"23: one down", 23, "RUNWAY LANDING +40", 1, 1, 0, false},
        {"22: both ships afloat", 22, "RUNWAY LANDING +40", 2, 3, 0, false},
        {"22: no landing", 22, "ENEMY DOWN +80", 0, 3, 0, false},
        {"24: every balloon gone", 24, "ROUGH LANDING +30", 2, 0, 0, true},
        {"25: one balloon flying", 25, "RUNWAY LANDING +40", 2, 0, 1, false},
        {"12: no completion", 12, "CARRIER LANDING +60", 0, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        START = static_cast<uint8_t>(c.start);
        BATTL[1] = c.afloat > 0 ? 1 : 0;
        BATTL[2] = c.afloat > 1 ? 1 : 0;
        for (int i = 1; i <= 3; ++i) DOWN[i] = i <= c.down ? 1 : 0;
        // Eight balloon flags. The first c.flying of them are left flying.
        for (int i = 0; i < 8; ++i) BALON[i] = i < c.flying ? 1 : 0;
        SCORE = MENUS = PAUSE = 0;
        ClearScoreMessages();
        ScoreMSG = c.landing;
        Frame();
        EXPECT_EQ(MENUS, c.complete ? 1 : 0) << "opens while the landing message scrolls";
        EXPECT_EQ(PAUSE, 0);
        EXPECT_EQ(ScoreMSG, c.complete ? "MISSION COMPLETE +120" : "");
        while (!ScoreTMP.empty() || !ScoreMSG.empty()) Frame();
        EXPECT_EQ(SCORE, MessagePoints(c.landing) + (c.complete ? 120 : 0));
    }
}

}  // namespace
