// The frame-end overlay without a display: which status handlers run under which flags and
// what they leave set, the engines held and resumed, and the panel's figures.
#include "flight/overlay/text_over.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/startup.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/overlay/panel_texts.h"
#include "flight/state.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "tests/support/flight_state.h"

namespace {

// Each test starts over open sea with the clock held at 50,000 ms and both frame timers at that
// reading. Every screen and crash flag is down, and Count is 1,000, far from the frame that opens
// the menu.
class TextOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        SetTestClock(50000);
        Tmsec = Tfps = MilliSecs();
        Count = 1000;
        PAUSE = MENUS = CNTRL = SOUNDS = CRASH = 0;
        STALL[0] = 0;
        ContD = NODAMG = 0;
        DOWN[0] = BUMP = 0;
        PLANS = 0;
        ScoreMSG.clear();
    }
    // Flags go down and the clock is released so no later test inherits a paused or crashed frame
    // or a frozen clock.
    void TearDown() override {
        PAUSE = MENUS = CNTRL = SOUNDS = CRASH = 0;
        ReleaseTestClock();
    }
};

// With help and menu both up, the help clears MENUS and the pause holds. Sound resumption clears
// SOUNDS after one frame. A crash value of 1 becomes 2 and posts the crash, and any later value is
// held at 2.
TEST_F(TextOverTest, EachHandlerRunsUnderItsFlagAfterTheOnesAboveIt) {
    struct Case {
        const char* what;
        uint8_t cntrl, menus, sounds, crash;
        int32_t count;  // before the frame; the clock counts it first
        uint8_t cntrlAfter, menusAfter, soundsAfter, crashAfter, pauseAfter;
    } cases[] = {
        {"help and menu: the help wins", 1, 1, 0, 0, 1000, 1, 0, 0, 0, 1},
        {"menu alone stays up", 0, 1, 0, 0, 1000, 0, 1, 0, 0, 1},
        {"help alone stays up", 1, 0, 0, 0, 1000, 1, 0, 0, 0, 1},
        {"sounds resumed once", 0, 0, 1, 0, 1000, 0, 0, 0, 0, 0},
        {"first crash frame handled", 0, 0, 0, 1, 1000, 0, 0, 0, 2, 0},
        {"later crash frame held at 2", 0, 0, 0, 3, 1000, 0, 0, 0, 2, 0},
        {"frame 33 opens the menu and pauses", 0, 0, 0, 0, 32, 0, 1, 0, 0, 1},
        {"frame 33 with the help up: the help closes it", 1, 0, 0, 0, 32, 1, 0, 0, 0, 1},
        {"nothing set", 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNTRL = c.cntrl;
        MENUS = c.menus;
        SOUNDS = c.sounds;
        CRASH = c.crash;
        // PAUSE starts set whenever a menu or the help is up.
        PAUSE = c.menus | c.cntrl;
        // With Count at 32, the clock's first step makes this frame 33. That frame opens the menu
        // and pauses, unless the help is already up, in which case the help closes it.
        Count = c.count;
        // Cleared for each case so a crash message from one row cannot satisfy the next.
        ScoreMSG.clear();
        TextOver();
        EXPECT_EQ(CNTRL, c.cntrlAfter);
        EXPECT_EQ(MENUS, c.menusAfter);
        EXPECT_EQ(SOUNDS, c.soundsAfter);
        EXPECT_EQ(CRASH, c.crashAfter);
        EXPECT_EQ(PAUSE, c.pauseAfter);
        // Only the first crash frame posts the crash.
        EXPECT_EQ(ScoreMSG, c.crash == 1 ? "PLANE CRASH -80" : "");
    }
}

// Adds real engine channels. Embedded files are registered and sounds are loaded so ChanOne and
// ChanTwo exist, and audio is reset on both sides so no channel state carries over.
class EngineChannelsTest : public TextOverTest {
protected:
    void SetUp() override {
        TextOverTest::SetUp();
        RegisterEmbeddedFiles();
        ResetAudioForTest();
        LoadSoundsAndChannels();
    }
    void TearDown() override {
        ResetAudioForTest();
        TextOverTest::TearDown();
    }
    // Puts both engines into the same state before a case.
    static void Both(bool playing) {
        for (Channel* c : {ChanOne, ChanTwo}) playing ? ResumeChannel(c) : PauseChannel(c);
    }
};

// PAUSE pauses both engines whatever the crash, menu or help flags say. SOUNDS resumes ChanOne
// always, but ChanTwo only when PLANS is non-zero. With both flags in one frame the resumption
// wins, so it takes effect after the pause.
TEST_F(EngineChannelsTest, APauseHoldsBothEnginesOnEveryFrameAndTheirResumptionEndsIt) {
    struct Case {
        const char* what;
        bool playingBefore;
        uint8_t pause, sounds, plans, crash, menus, cntrl;
        bool oneAfter, twoAfter;
    } cases[] = {
        {"paused", true, 1, 0, 2, 0, 0, 0, false, false},
        {"paused after a crash", true, 1, 0, 2, 2, 0, 0, false, false},
        {"paused under the menu", true, 1, 0, 2, 0, 1, 0, false, false},
        {"paused under the help", true, 1, 0, 2, 0, 0, 1, false, false},
        {"pause ends among others", false, 0, 1, 2, 0, 0, 0, true, true},
        {"pause ends flying alone", false, 0, 1, 0, 0, 0, 0, true, false},
        {"paused and resumed in one frame", true, 1, 1, 3, 0, 0, 0, true, true},
        {"neither flag: left as they were", false, 0, 0, 2, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Both(c.playingBefore);
        PAUSE = c.pause;
        SOUNDS = c.sounds;
        PLANS = c.plans;
        CRASH = c.crash;
        MENUS = c.menus;
        CNTRL = c.cntrl;
        TextOver();
        EXPECT_EQ(ChannelPlaying(ChanOne), c.oneAfter);
        EXPECT_EQ(ChannelPlaying(ChanTwo), c.twoAfter);
    }
}

// ChanTwo is given a volume of 0.125 while paused. After resumption, with ChanOne paused so that
// only ChanTwo can sound, the rendered block must sum to zero, so ChanTwo comes back at no level.
TEST_F(EngineChannelsTest, TheOthersEngineComesBackSilent) {
    Both(false);
    SetChannelVolume(ChanTwo, 0.125f);
    PLANS = 1;
    SOUNDS = 1;
    TextOver();
    ASSERT_TRUE(ChannelPlaying(ChanTwo));
    PauseChannel(ChanOne);  // only the others' engine is heard
    CommitAudio();
    static int16_t block[2 * 4096];
    // The first block lets any volume glide finish, and only the second, which overwrites it, is
    // measured.
    RenderAudioForTest(block, 4096);  // the level glides to its setting
    RenderAudioForTest(block, 4096);
    long level = 0;
    for (int16_t s : block) level += std::abs(s);
    EXPECT_EQ(level, 0);
}

// The rows imply about 0.592 knots per unit of XWd, with the sign dropped and the result rounded
// to nearest. So 16.9 gives 10.01 and shows 10, and 0.84 and 0.85 fall either side of 0.5. NaN
// shows 0, and an overflowing value is held at the int maximum.
TEST_F(TextOverTest, TheWindFigureIsTheWindTermInWholeKnots) {
    const struct {
        float xwd;
        const char* figure;
    } rows[] = {
        {-16.9f, "10"},  // 10.01 knots, no sign
        {16.9f, "10"},
        {0, "0"},
        {0.84f, "0"},  // 0.498 knots rounds down
        {0.85f, "1"},  // 0.504 rounds up
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {1e30f, "2147483647"},  // held to the int range
    };
    for (const auto& r : rows) {
        XWd = r.xwd;
        EXPECT_EQ(WindFigure(), r.figure) << r.xwd;
    }
}

// For START 21, 11 and 23 the figure is 25 minus HITS[0], so 25 - 7 = 18 and 25 - 30 = -5. For 24,
// 25 and 26 the rows fit the sum of the eight BALON states and ignore hits: eight 1s give 8, and
// one 2 gives 2.
TEST_F(TextOverTest, TheTargetFigureIsHitsLeftOrTheBalloonStates) {
    const struct {
        const char* what;
        uint8_t start, hits;
        uint8_t balloons[8];
        const char* figure;
    } rows[] = {
        {"no hits", 21, 0, {}, "25"},
        {"carrier course", 11, 7, {}, "18"},
        {"30 hits taken", 23, 30, {}, "-5"},
        {"eight balloons in the air", 24, 0, {1, 1, 1, 1, 1, 1, 1, 1}, "8"},
        {"seven popped, one burst over a base", 26, 0, {0, 0, 2, 0, 0, 0, 0, 0}, "2"},
        {"hits are not counted with balloons", 25, 30, {1, 0, 1, 0, 0, 0, 0, 0}, "2"},
    };
    for (const auto& r : rows) {
        START = r.start;
        HITS[0] = r.hits;
        for (int k = 0; k < 8; ++k) BALON[k] = r.balloons[k];
        EXPECT_EQ(TargetFigure(), r.figure) << r.what;
    }
}

// The rows fit 0.333 times the sum of the slopes 6 cells before, at and 6 cells after JL, plus 180
// when XWd is negative. For example, 3 + 6 + 9 = 18 gives 5.994, or 185.994 when turned about;
// calm counts as not negative.
TEST_F(TextOverTest, TheWindArrowLiesAlongTheGroundAndTurnsAboutWithTheWind) {
    const struct {
        const char* what;
        int32_t jl;
        float before, at, after;  // slopes 6 cells before, at and 6 cells after the cell
        float xwd;
        float rotation;
    } rows[] = {
        {"flat, calm: points left", 5000, 0, 0, 0, 0, 0},
        {"flat, towards +x", 5000, 0, 0, 0, 3, 0},
        {"flat, towards -x: points right", 5000, 0, 0, 0, -3, 180},
        {"slope, 0.333 not a third", 5000, 3, 6, 9, 3, 5.994f},
        {"slope, turned about", 5000, 3, 6, 9, -16.9f, 185.994f},
        {"first cells read cell 0 before", 2, 4, 8, 2, 1, 0.333f * 14},
    };
    for (const auto& r : rows) {
        // RT is cleared for each row so only the three planted slopes count, and with JL at 2 the
        // before slope goes to cell 0.
        for (float& s : RT) s = 0;
        JL = r.jl;
        RT[std::max(0, r.jl - 6)] += r.before;
        RT[r.jl] += r.at;
        RT[r.jl + 6] += r.after;
        XWd = r.xwd;
        EXPECT_NEAR(WindArrowRotation(), r.rotation, 1e-4) << r.what;
    }
    // Cells near the end of the arrays, or a cell never set, read inside them.
    for (float& s : RT) s = 0;
    XWd = 1;
    // With every slope zero, any read gives 0, so these rows check that a JL at the array end, at
    // the int maximum or below zero still yields 0.
    for (int32_t jl : {kTerrainCells - 1, std::numeric_limits<int32_t>::max(), -40}) {
        JL = jl;
        EXPECT_EQ(WindArrowRotation(), 0) << jl;
    }
    // JL goes back to 0 for later tests.
    JL = 0;
}

}  // namespace
