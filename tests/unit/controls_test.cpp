// The flight controls: throttle, elevator, wheel and trim at each sensitivity, the key groups
// of the frame phases, the mission menu and the key lock-out.
#include "flight/controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/vertical_view.h"
#include "game/settings.h"
#include "platform/input.h"
#include "platform/random.h"
#include "tests/support/flight_state.h"

namespace {

constexpr int kNoGroup = 6;  // the phase that reads no key group

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFlightOverOpenSea();
        FlushMouse();
        START = 1;
        OPTS = 1;
        SeedRnd(99991);
        Starting();
        JOYSTK = 0;
        MENUS = PAUSE = SOUNDS = 0;
        QUITS = 0;
        FlightLeft = false;
        NOKEY = -1;
        dT = 0.016f;
        THROT[0] = 50;
        REC[0] = 0;
        XOFFd = 0;
        ContF = FLASH = 0;
    }
    void TearDown() override {
        FlushKeys();
        FlushMouse();
        FlightLeft = false;
        SettingsDefaults();
    }

    static void Frame(int phase = kNoGroup) {
        Cont6 = static_cast<uint8_t>(phase);
        Controls();
    }
    // A press and release between two frames: a hit, not held.
    static void Tap(int key) {
        InjectKey(key, true);
        InjectKey(key, false);
    }
    // A frame with a hit of a throttle key, from a throttle and with no lock-out running.
    static void ThrottleHit(float from, int key) {
        THROT[0] = from;
        NOKEY = -1;
        Tap(key);
        Frame();
    }
};

// Hits of the throttle keys at every sensitivity, from a throttle on and off a step of 5.
TEST_F(ControlsTest, ThrottleStepsAtEachSensitivity) {
    struct Row {
        int k;
        float from;
        int key;
        float to;
    };
    const Row rows[] = {
        {4, 50, KEY_RIGHT, 55},  {4, 52, KEY_RIGHT, 55}, {4, 50, KEY_LEFT, 45},
        {4, 52, KEY_LEFT, 45},   {2, 50, KEY_RIGHT, 50}, {3, 50, KEY_RIGHT, 50},
        {2, 50, KEY_LEFT, 45},   {3, 50, KEY_LEFT, 45},  {5, 50, KEY_LEFT, 40},
        {6, 50, KEY_LEFT, 40},   {7, 50, KEY_LEFT, 40},  {5, 50, KEY_RIGHT, 55},
        {7, 50, KEY_RIGHT, 55},  {8, 50, KEY_RIGHT, 60}, {8, 50, KEY_LEFT, 40},
        {4, 98, KEY_RIGHT, 100}, {4, 3, KEY_LEFT, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "k " << r.k << " from " << r.from << " key " << r.key);
        Kkeyrp = static_cast<uint8_t>(r.k);
        ThrottleHit(r.from, r.key);
        EXPECT_FLOAT_EQ(THROT[0], r.to);
        EXPECT_FLOAT_EQ(NOKEY, 18 - 60 * dT);
    }
}

// Held throttle keys move 15 x k percent per second once the lock-out of the hit has run out.
TEST_F(ControlsTest, HeldThrottleAfterTheLockOut) {
    dT = 0.02f;
    InjectKey(KEY_RIGHT, true);
    Frame();
    EXPECT_FLOAT_EQ(THROT[0], 55);
    float expected = 55;
    for (int f = 0; f < 20; ++f) {
        const bool locked = NOKEY >= 1;
        Frame();
        if (!locked) expected += 60 * dT * 4 * 0.25f;
        EXPECT_NEAR(THROT[0], expected, 1e-4) << f;
    }
    // 18 lock-out units at 1.2 a frame: 14 frames wait, then the held rule runs.
    EXPECT_NEAR(expected, 55 + 6 * 1.2f, 1e-4);
    InjectKey(KEY_RIGHT, false);
}

// Both throttle keys held cut the engine in either block and on the catapult; the catapult
// holds full throttle against lowering once it is reached.
TEST_F(ControlsTest, EngineCutAndCatapultFloor) {
    for (int joystick : {0, 1}) {
        SCOPED_TRACE(joystick ? "joystick block" : "mouse and keys block");
        JOYSTK = static_cast<uint8_t>(joystick);
        THROT[0] = 99;
        CATPUL = 1;
        TURBO = 1;
        InjectKey(KEY_RIGHT, true);
        InjectKey(KEY_LEFT, true);
        Frame();
        EXPECT_EQ(THROT[0], 0) << joystick;
        EXPECT_EQ(TURBO, 0);
        EXPECT_FLOAT_EQ(NOKEY, 6 - 60 * dT);
        InjectKey(KEY_RIGHT, false);
        InjectKey(KEY_LEFT, false);
    }
    // Above 98 the brake lets go, and on the catapult the floor is full throttle.
    struct Row {
        const char* name;
        int catpul;
        float from, to;
        int brake;
    };
    const Row rows[] = {
        {"on the catapult at 99: Left holds full throttle", 1, 99, 100, 0},
        {"off the catapult at 99: Left lowers it", 0, 99, 90, 0},
        {"on the catapult at 98: the floor is not yet 100", 1, 98, 90, 1},
    };
    JOYSTK = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CATPUL = static_cast<uint8_t>(r.catpul);
        BRAKE = 1;
        ThrottleHit(r.from, KEY_LEFT);
        EXPECT_EQ(THROT[0], r.to);
        EXPECT_EQ(BRAKE, r.brake);
    }
}

// The wheel at each sensitivity; locked while shot down or in turbo, its notches wait.
TEST_F(ControlsTest, WheelSteps) {
    struct Row {
        int kscrol, notches;
        float from, to;
    };
    const Row rows[] = {{4, 1, 50, 55}, {2, 1, 50, 50},  {4, -2, 50, 40},
                        {8, 1, 50, 60}, {4, 3, 95, 100}, {4, -3, 5, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "Kscrol " << r.kscrol << ", " << r.notches << " notches from " << r.from);
        Kscrol = static_cast<uint8_t>(r.kscrol);
        THROT[0] = r.from;
        InjectWheel(r.notches);
        Frame();
        EXPECT_FLOAT_EQ(THROT[0], r.to);
        EXPECT_EQ(MZold, MouseZ());
    }
    Kscrol = 4;
    THROT[0] = 50;
    DOWN[0] = 1;
    InjectWheel(1);
    Frame();
    InjectWheel(1);
    Frame();
    EXPECT_EQ(THROT[0], 50);
    DOWN[0] = 0;
    TURBO = 1;
    Frame();
    EXPECT_EQ(THROT[0], 50);
    TURBO = 0;
    Frame();  // both notches act at once
    EXPECT_EQ(THROT[0], 60);
}

// Shot down, the throttle can only come down; in turbo it can only go up.
TEST_F(ControlsTest, DownAndTurboLockOneWay) {
    struct Row {
        const char* name;
        int down, turbo;
        float from;
        int key;
        float to;
    };
    const Row rows[] = {
        {"shot down, Right", 1, 0, 50, KEY_RIGHT, 50},
        {"shot down, Left", 1, 0, 50, KEY_LEFT, 45},
        {"turbo, Left", 0, 1, 45, KEY_LEFT, 45},
        {"turbo, Right", 0, 1, 45, KEY_RIGHT, 50},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        DOWN[0] = static_cast<uint8_t>(r.down);
        TURBO = static_cast<uint8_t>(r.turbo);
        ThrottleHit(r.from, r.key);
        EXPECT_EQ(THROT[0], r.to);
    }
}

// Elevator hits truncate; pointer movement scales with the display height; limits hold.
TEST_F(ControlsTest, ElevatorKeysAndMouse) {
    struct Row {
        int k;
        float from;
        int key;
        float to;
    };
    const Row rows[] = {{4, 0.7f, KEY_UP, 1},     {4, 0.7f, KEY_DOWN, 0},    {4, -0.7f, KEY_UP, 0},
                        {4, -0.7f, KEY_DOWN, -1}, {2, 0, KEY_UP, 0},         {3, 0, KEY_DOWN, 0},
                        {8, 44.5f, KEY_UP, 45},   {8, -44.5f, KEY_DOWN, -45}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "k " << r.k << " from " << r.from << " key " << r.key);
        Kkeyrp = static_cast<uint8_t>(r.k);
        REC[0] = r.from;
        Tap(r.key);
        Frame();
        EXPECT_FLOAT_EQ(REC[0], r.to);
        EXPECT_FLOAT_EQ(NOKEY, 9 - 60 * dT);
    }
    // Both held centre the elevator.
    REC[0] = 12;
    InjectKey(KEY_UP, true);
    InjectKey(KEY_DOWN, true);
    Frame();
    EXPECT_EQ(REC[0], 0);
    InjectKey(KEY_UP, false);
    InjectKey(KEY_DOWN, false);

    // Ten pixels up at Kmouse 4 raise the elevator 1.68 degrees at any height of display.
    for (int gh : {1080, 768}) {
        SCOPED_TRACE(::testing::Message() << "display " << gh << " high");
        GH = gh;
        REC[0] = 0;
        InjectMouseMove(100, MYold - 10 * gh / 1080);
        Frame();
        EXPECT_NEAR(REC[0], 1.68f * (10 * gh / 1080) * 1080.0f / gh / 10, 1e-4);
        EXPECT_EQ(MYold, MouseY());
    }
    REC[0] = 40;
    InjectMouseMove(100, MYold - 500);
    Frame();
    EXPECT_EQ(REC[0], 45);
}

// Period and comma set the view-shift speed in proportion to the width, comma last; U rolls
// only above 96 ft and its press is used up either way.
TEST_F(ControlsTest, ViewShiftAndHalfRoll) {
    GW = 1440;
    InjectKey(KEY_PERIOD, true);
    Frame();
    EXPECT_EQ(XOFFd, 112);
    InjectKey(KEY_COMMA, true);
    Frame();
    EXPECT_EQ(XOFFd, -112);
    InjectKey(KEY_PERIOD, false);
    InjectKey(KEY_COMMA, false);

    YHT[0] = 96;
    Tap(KEY_U);
    Frame();
    EXPECT_EQ(ROLL, 0);
    YHT[0] = 200;
    Frame();  // the press was used up
    EXPECT_EQ(ROLL, 0);
    Tap(KEY_U);
    Frame();
    EXPECT_EQ(ROLL, 1);
    EXPECT_FLOAT_EQ(NOKEY, 18 - 60 * dT);
}

// The joystick block: trim with N and M, the stick at its limit, and the arrow hits that
// its throttle buttons' rules use up.
TEST_F(ControlsTest, JoystickBlockTrimAndArrowHits) {
    JOYSTK = 1;
    RET = 10;
    dT = 0.05f;
    InjectKey(KEY_N, true);
    Frame();
    EXPECT_FLOAT_EQ(RET, 10.15f);
    EXPECT_FLOAT_EQ(REC[0], 10);  // the stick reads the trim before the key moves it
    InjectKey(KEY_N, false);
    RET = 90;
    Frame();
    EXPECT_EQ(REC[0], 45);
    NOELEV = 1;
    RET = 0;
    Frame();
    EXPECT_EQ(REC[0], 45);  // a stuck elevator ignores the stick
    NOELEV = 0;

    // With the lock-out run down a Right hit makes a step and locks for 6.
    dT = 0.016f;
    NOKEY = -1;
    Tap(KEY_RIGHT);
    Frame();
    EXPECT_EQ(THROT[0], 55);
    EXPECT_FLOAT_EQ(NOKEY, 6 - 60 * dT);
    // While locked the hit is used up by the button rule and nothing happens.
    Tap(KEY_RIGHT);
    Frame();
    EXPECT_EQ(THROT[0], 55);
    NOKEY = -1;
    Frame();
    EXPECT_EQ(THROT[0], 55);
}

// Mouse button 1 fires on the phase-4 frame only; every other frame clears the guns.
TEST_F(ControlsTest, MouseButtonFiresOnPhaseFour) {
    InjectMouseButton(1, true);
    Frame(3);
    EXPECT_EQ(FIRE[0], 0);
    Frame(4);
    EXPECT_EQ(FIRE[0], 1);
    Frame(5);
    EXPECT_EQ(FIRE[0], 0);
    InjectMouseButton(1, false);
}

// While the mission menu is up neither control block reads anything; the prologue still
// releases the brake at full throttle and clears the guns.
TEST_F(ControlsTest, MenuBlocksTheControls) {
    MENUS = 1;
    THROT[0] = 100;
    BRAKE = 1;
    FIRE[0] = 1;
    REC[0] = 3;
    InjectMouseMove(100, MYold - 40);
    InjectWheel(2);
    InjectKey(KEY_PERIOD, true);
    Tap(KEY_LEFT);
    Frame();
    EXPECT_EQ(THROT[0], 100);
    EXPECT_EQ(REC[0], 3);
    EXPECT_EQ(XOFFd, 0);
    EXPECT_EQ(BRAKE, 0);
    EXPECT_EQ(FIRE[0], 0);
    InjectKey(KEY_PERIOD, false);
}

// Each group key acts on its own phase only; on the others its press waits.
TEST_F(ControlsTest, KeysActOnlyOnTheirPhase) {
    struct Case {
        int key, phase;
        bool held;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {KEY_B, 1, false, [] { return BRAKE == 1; }},
        {KEY_F, 1, false, [] { return FLAPS == 10; }},
        {KEY_G, 1, false, [] { return GEARS == 0; }},
        {KEY_H, 1, false, [] { return TAILH == 1; }},
        {KEY_W, 2, false, [] { return WINDS != 0; }},
        {KEY_O, 3, false, [] { return MENUS == 1 && PAUSE == 1; }},
        {KEY_C, 3, false, [] { return CNTRL == 1 && PAUSE == 1; }},
        {KEY_PAGEUP, 3, false, [] { return GGI == 5; }},
        {KEY_PAGEDOWN, 3, false, [] { return GGI == 3; }},
        {KEY_V, 3, false, [] { return VISU == 0; }},
        {KEY_T, 3, false, [] { return TURBO == 1; }},
        {KEY_SPACE, 4, true, [] { return FIRE[0] == 1; }},
        {KEY_D, 4, false, [] { return BOMBS == 1; }},
        {KEY_P, 5, false, [] { return PAUSE == 1; }},
        {KEY_NUM0, 5, false, [] { return REC[0] == 0; }},
        {KEY_Z, 5, true, [] { return REC[0] == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key);
        SetUp();
        GGI = 4;
        VISU = 1;
        WINDS = 0;
        BRAKE = 0;
        BOMBS = 2;
        XX[0] = 63360;
        YHT[0] = 50;
        RR[0] = 0;
        InjectKey(c.key, true);
        if (!c.held) InjectKey(c.key, false);
        for (int phase = 0; phase < 7; ++phase) {
            if (phase == c.phase) continue;
            REC[0] = 7;
            Frame(phase);
            EXPECT_FALSE(c.acted()) << "phase " << phase;
        }
        REC[0] = 7;
        Frame(c.phase);
        EXPECT_TRUE(c.acted());
        InjectKey(c.key, false);
    }
}

// Brake, flaps, gear and hook: their conditions, and presses that fail them are used up.
TEST_F(ControlsTest, BrakeFlapsGearAndHook) {
    BRAKE = 0;
    GEARS = 0;
    Tap(KEY_B);
    Frame(1);
    GEARS = 1;
    Frame(1);
    EXPECT_EQ(BRAKE, 0);  // lowering the gear later does not apply the lost press

    // G with the brake on: raising the gear lets the brake go.
    struct GearRow {
        const char* name;
        int gears, nogear;
        int gearsAfter, brakeAfter;
    };
    const GearRow gearRows[] = {
        {"G raises the gear", 1, 0, 0, 0},
        {"G lowers the gear", 0, 0, 1, 1},
        {"a lost gear stays up", 1, 1, 0, 0},
    };
    for (const GearRow& r : gearRows) {
        SCOPED_TRACE(r.name);
        GEARS = static_cast<uint8_t>(r.gears);
        NOGEAR = static_cast<uint8_t>(r.nogear);
        BRAKE = 1;
        Tap(KEY_G);
        Frame(1);
        EXPECT_EQ(GEARS, r.gearsAfter);
        EXPECT_EQ(BRAKE, r.brakeAfter);
    }
    NOGEAR = 0;

    struct FlapRow {
        const char* name;
        int flaps, noflap;
        std::vector<int> keys;
        int after;
    };
    const FlapRow flapRows[] = {
        {"F at 30", 30, 0, {KEY_F}, 30},
        {"F and R in one frame", 30, 0, {KEY_F, KEY_R}, 20},
        {"R at 0", 0, 0, {KEY_R}, 0},
        {"a lost flap stays in", 0, 1, {KEY_F}, 0},
    };
    for (const FlapRow& r : flapRows) {
        SCOPED_TRACE(r.name);
        FLAPS = static_cast<uint8_t>(r.flaps);
        NOFLAP = static_cast<uint8_t>(r.noflap);
        for (int key : r.keys) Tap(key);
        Frame(1);
        EXPECT_EQ(FLAPS, r.after);
    }

    OPTS = 2;
    TAILH = 1;
    CABLE = 3;
    Tap(KEY_H);
    Frame(1);
    EXPECT_EQ(TAILH, 0);
    EXPECT_EQ(CABLE, 0);
    EXPECT_FLOAT_EQ(NOKEY, 6 - 60 * dT);

    PAUSE = 1;
    Tap(KEY_H);
    Frame(1);
    PAUSE = 0;
    Frame(1);
    EXPECT_EQ(TAILH, 0);
}

// W draws one of six winds from calm and calms any other wind; not in missions 20 and up.
TEST_F(ControlsTest, WindKey) {
    std::set<int> seen;
    for (int n = 0; n < 200; ++n) {
        WINDS = 0;
        Tap(KEY_W);
        Frame(2);
        seen.insert(WINDS);
    }
    EXPECT_EQ(seen, (std::set<int>{-30, -20, -10, 10, 20, 30}));
    WINDS = 37;
    XWd = 50;
    YWd = 3;
    Tap(KEY_W);
    Frame(2);
    EXPECT_EQ(WINDS, 0);
    EXPECT_EQ(XWd, 0);
    EXPECT_EQ(YWd, 3);
    START = 21;
    Tap(KEY_W);
    Frame(2);
    EXPECT_EQ(WINDS, 0);
}

// O, C and P: the overlays and the pause, the flush of O, and the lost balloon mission.
TEST_F(ControlsTest, MenuHelpAndPause) {
    // A step: the keys tapped, the phase of the frame, and the flags after it.
    struct Step {
        const char* name;
        std::vector<int> keys;
        int phase;
        int menus, pause, cntrl, sounds;
    };
    const auto play = [](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            for (int key : s.keys) Tap(key);
            Frame(s.phase);
            EXPECT_EQ(MENUS, s.menus);
            EXPECT_EQ(PAUSE, s.pause);
            EXPECT_EQ(CNTRL, s.cntrl);
            EXPECT_EQ(SOUNDS, s.sounds);
        }
    };
    play({
        {"O opens the menu and pauses", {KEY_O, KEY_P}, 3, 1, 1, 0, 0},
        {"the flush of O dropped P", {}, 5, 1, 1, 0, 0},
        {"P is held while the menu is up", {KEY_P}, 5, 1, 1, 0, 0},
        {"C shows the help instead", {KEY_C}, 3, 0, 1, 1, 0},
        {"P ends the pause, the help stays", {KEY_P}, 5, 0, 0, 1, 1},
        {"C hides the help", {KEY_C}, 3, 0, 0, 0, 1},
    });

    // A lost balloon mission keeps the menu up and the help down.
    START = 25;
    BOOMB = 1;
    MENUS = 1;
    play({
        {"O leaves the menu up", {KEY_O}, 3, 1, 1, 0, 0},
        {"C leaves the help down", {KEY_C}, 3, 1, 0, 0, 1},
    });
}

// Zoom keys step within 2-9 and stop the vertical speed; not while crashed.
TEST_F(ControlsTest, ZoomKeys) {
    struct Row {
        const char* name;
        int from, key, to;
    };
    const Row rows[] = {
        {"PgDn at step 2", 2, KEY_PAGEDOWN, 2},
        {"PgUp at step 9", 9, KEY_PAGEUP, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GGI = static_cast<uint8_t>(r.from);
        YYd[0] = 30;
        Tap(r.key);
        Frame(3);
        EXPECT_EQ(GGI, r.to);
        EXPECT_EQ(YYd[0], 0);
    }
    // Crashed, the press is used up.
    GGI = 9;
    CRASH = 1;
    Tap(KEY_PAGEDOWN);
    Frame(3);
    CRASH = 0;
    Frame(3);
    EXPECT_EQ(GGI, 9);
}

// The frame after a zoom key draws a standing plane where the new scale puts the ground
// under it: the view's rows carried from the last frame follow the zoom, over the sea line
// and over high ground alike, in and out.
TEST_F(ControlsTest, AZoomStepKeepsAStandingPlaneOnTheGround) {
    struct Row {
        const char* name;
        int from, key;
        float yy, yogs;  // the plane's y, ft; the smoothed ground under the view, quarter-feet
    };
    const Row rows[] = {
        {"in, on the home runway", 4, KEY_PAGEUP, -12, 0},
        {"out, on the home runway", 5, KEY_PAGEDOWN, -12, 0},
        {"in, on the carrier's deck", 2, KEY_PAGEUP, -76, 0},
        {"in, on high ground", 8, KEY_PAGEUP, -112, -400},
        {"out, on high ground", 3, KEY_PAGEDOWN, -112, -400},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GGI = static_cast<uint8_t>(r.from);
        GainAdjust();
        YY[0] = r.yy;
        YYd[0] = 0;
        YHT[0] = 12;
        YOGS = r.yogs;
        YOV = YOT;
        // Two frames at the old zoom step, each ending with the ground step's reference.
        for (int i = 0; i < 2; ++i) {
            VerticalView();
            YOG = GroundReference();
        }
        Tap(r.key);
        Frame(3);
        ASSERT_NE(GGI, r.from);
        // The zoom step's frame and the next one.
        for (int i = 0; i < 2; ++i) {
            VerticalView();
            ASSERT_EQ(YG, 0) << "the view is not ground-locked";
            EXPECT_NEAR(YO[0], YOS + GG_4 * YY[0], 1e-3) << "frame " << i;
            YOG = GroundReference();
        }
    }
}

// The turbo: a switch blinks the light twenty times, raising the throttle meanwhile; the
// budget runs out at 1,000 phase-3 frames; the last unit switches it off at once.
TEST_F(ControlsTest, TurboBudgetAndBlink) {
    THROT[0] = 50;
    Tap(KEY_T);
    Frame(3);
    EXPECT_EQ(TURBO, 1);
    EXPECT_EQ(ContF, 1);
    EXPECT_EQ(FLASH, 1);
    EXPECT_EQ(THROT[0], 60);
    for (int n = 2; n <= 20; ++n) Frame(3);
    EXPECT_EQ(ContF, 20);
    EXPECT_EQ(FLASH, 0);
    EXPECT_EQ(THROT[0], 100);
    Frame(3);
    EXPECT_EQ(ContF, 0);
    EXPECT_EQ(CntTU, 21);

    CntTU = 999;
    Frame(3);
    EXPECT_EQ(TURBO, 0);  // the budget switched it off, with a blink
    EXPECT_EQ(ContF, 1);
    for (int n = 0; n < 20; ++n) Frame(3);
    Tap(KEY_T);
    Frame(3);
    EXPECT_EQ(TURBO, 0);  // no budget left

    CntTU = 999;
    TURBO = 0;
    ContF = 0;
    THROT[0] = 40;
    Tap(KEY_T);
    Frame(3);
    EXPECT_EQ(TURBO, 0);
    EXPECT_EQ(CntTU, 1000);
    EXPECT_EQ(ContF, 0);
    EXPECT_EQ(THROT[0], 40);

    CntTU = 0;
    const std::pair<const char*, uint8_t*> blockers[] = {
        {"paused", &PAUSE}, {"engine lost", &NOENGN}, {"crashed", &CRASH}};
    for (auto [name, flag] : blockers) {
        SCOPED_TRACE(name);
        *flag = 1;
        Tap(KEY_T);
        Frame(3);
        EXPECT_EQ(TURBO, 0);
        *flag = 0;
    }
}

// The bomb goes only while carried, low, about level and within a mile of a station.
TEST_F(ControlsTest, BombReleaseWindow) {
    struct Row {
        float yht, rr, x;
        int bombs;
        bool released;
    };
    const Row rows[] = {
        {79, 0, 63360, 2, true},    {80, 0, 63360, 2, false},   {50, 44, 63360, 2, true},
        {50, 45, 63360, 2, false},  {50, -136, 63360, 2, true}, {50, 135, 63360, 2, false},
        {50, 0, 68639, 2, true},    {50, 0, 68640, 2, false},   {50, 0, 100321, 2, true},
        {50, 0, 84480, 2, false},   {50, 0, 63360, 0, false},   {50, 0, 63360, 1, false},
        {50, 200, 105600, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.yht << " " << r.rr << " " << r.x << " " << r.bombs);
        YHT[0] = r.yht;
        RR[0] = r.rr;
        XX[0] = r.x;
        BOMBS = static_cast<uint8_t>(r.bombs);
        MPG[0] = MPG0 + MBM;
        PAUSE = 1;  // the pause does not matter
        Tap(KEY_D);
        Frame(4);
        EXPECT_EQ(BOMBS, r.released ? 1 : r.bombs);
        EXPECT_FLOAT_EQ(MPG[0], r.released ? MPG0 : MPG0 + MBM);
        if (r.released) {
            EXPECT_FLOAT_EQ(JPG[0], JPG0);
            EXPECT_FLOAT_EQ(MPI[0], 32.174f / MPG0);
            EXPECT_FLOAT_EQ(JPI[0], 32.174f / JPG0);
        }
    }
}

// Numpad 0 centres on a press, Z only while held; the atoll course raises the hook.
TEST_F(ControlsTest, ElevatorCentreAndAtollHook) {
    REC[0] = 9;
    InjectKey(KEY_Z, true);
    InjectKey(KEY_Z, false);
    Frame(5);
    EXPECT_EQ(REC[0], 9);
    OPTS = 1;
    TAILH = 1;
    CABLE = 2;
    Frame(5);
    EXPECT_EQ(TAILH, 0);
    EXPECT_EQ(CABLE, 0);
    OPTS = 2;
    TAILH = 1;
    Frame(5);
    EXPECT_EQ(TAILH, 1);
}

// The lock-out counts down by 60 x dT per frame and rests at -1 or a little below.
TEST_F(ControlsTest, LockOutCountdown) {
    struct Row {
        const char* name;
        float dt, first, second;  // NOKEY from 2 after one frame and after two
    };
    const Row rows[] = {
        {"dT 0.016", 0.016f, 1.04f, 0.08f},
        {"dT 0.05", 0.05f, -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        dT = r.dt;
        NOKEY = 2;
        Frame();
        EXPECT_NEAR(NOKEY, r.first, 1e-5);
        Frame();
        EXPECT_NEAR(NOKEY, r.second, 1e-5);
    }
}

// Escape leaves the flight on phase 0 only, in every state, unpausing it.
TEST_F(ControlsTest, EscapeLeavesOnPhaseZero) {
    PAUSE = 1;
    MENUS = 1;
    Tap(KEY_ESCAPE);
    Frame(3);
    EXPECT_FALSE(FlightLeft);
    Frame(0);
    EXPECT_TRUE(FlightLeft);
    EXPECT_EQ(QUITS, 1);
    EXPECT_EQ(PAUSE, 0);
    EXPECT_FLOAT_EQ(NOKEY, 2);  // nothing after the quit group runs, not even the countdown
}

// Escape and Q pressed within one cycle leave once: the next flight does not end at its first
// phase-0 frame on the Q left over.
TEST_F(ControlsTest, EscapeAndQWithinOneCycleLeaveOnce) {
    Tap(KEY_ESCAPE);
    Tap(KEY_Q);
    Frame(0);
    EXPECT_TRUE(FlightLeft);
    FlightLeft = false;
    QUITS = 0;
    Frame(0);
    EXPECT_FALSE(FlightLeft);
}

class MissionMenuTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        MENUS = 1;
        PAUSE = 1;
    }
    static void Highlight(int group, int mission) {
        OPkey = static_cast<uint8_t>(group);
        STkey = static_cast<uint8_t>(mission);
    }
};

// Group keys keep the mission's row; the group's ends hold the highlight.
TEST_F(MissionMenuTest, Navigation) {
    Highlight(1, 7);
    const std::pair<int, int> steps[] = {
        {KEY_RIGHT, 17}, {KEY_RIGHT, 26}, {KEY_LEFT, 16}, {KEY_LEFT, 6}, {KEY_LEFT, 6}};
    for (auto [key, mission] : steps) {
        Tap(key);
        Frame();
        Frame();  // the mission follows the group at the next menu step
        EXPECT_EQ(STkey, mission) << key;
    }
    struct End {
        const char* name;
        int group, mission, key;
    };
    const End ends[] = {
        {"Up at the first of group 2", 2, 11, KEY_UP},
        {"Down at the last of group 3", 3, 26, KEY_DOWN},
        {"Right in group 3", 3, 26, KEY_RIGHT},
    };
    for (const End& e : ends) {
        SCOPED_TRACE(e.name);
        Highlight(e.group, e.mission);
        Tap(e.key);
        Frame();
        EXPECT_EQ(OPkey, e.group);
        EXPECT_EQ(STkey, e.mission);
        EXPECT_FLOAT_EQ(NOKEY, 18 - 60 * dT);
    }
    // A START of 10 shows as mission 1, one of 20 as mission 11.
    struct Shown {
        const char* name;
        int group, start, shown;
    };
    const Shown shown[] = {{"10 in group 1", 1, 10, 1}, {"20 in group 2", 2, 20, 11}};
    for (const Shown& r : shown) {
        SCOPED_TRACE(r.name);
        Highlight(r.group, r.start);
        Frame();
        EXPECT_EQ(STkey, r.shown);
    }
}

// Down held: one step at the press, none while locked out, then one on each phase-5 frame.
TEST_F(MissionMenuTest, HeldDownRepeats) {
    Highlight(2, 11);
    InjectKey(KEY_DOWN, true);
    Frame(0);
    EXPECT_EQ(STkey, 12);
    InjectKey(KEY_UP, true);  // Up held too: only Down repeats
    KeyHit(KEY_UP);
    int frames = 0, phase = 1;
    while (NOKEY >= 1) {
        Frame(phase);
        phase = (phase + 1) % 7;
        ++frames;
        EXPECT_EQ(STkey, 12);
    }
    EXPECT_EQ(frames, 17);  // 17.04 lock-out units at 0.96 a frame
    for (int n = 0; n < 70; ++n) {
        Frame(phase);
        phase = (phase + 1) % 7;
    }
    EXPECT_EQ(STkey, 19);
    InjectKey(KEY_DOWN, false);
    InjectKey(KEY_UP, false);
}

// Enter starts the highlighted mission; the course is rebuilt only for another mission.
TEST_F(MissionMenuTest, EnterStartsTheMission) {
    START = 1;
    OPTS = 1;
    Highlight(1, 1);
    YT[10600] = 12345;
    Tap(KEY_ENTER);
    Frame();
    EXPECT_EQ(YT[10600], 12345);  // the same mission: no new patch
    EXPECT_EQ(MENUS, 0);
    EXPECT_EQ(PAUSE, 0);
    EXPECT_EQ(SOUNDS, 1);
    EXPECT_FLOAT_EQ(XX[0], 171550);

    MENUS = 1;
    Highlight(2, 13);
    Tap(KEY_ENTER);
    Frame();
    EXPECT_NE(YT[10600], 12345);  // the carrier deck
    EXPECT_LT(YT[10600], 0);
    EXPECT_EQ(START, 13);
    EXPECT_EQ(OPTS, 2);
    EXPECT_FLOAT_EQ(XX[0], 84520);
    EXPECT_EQ(OPkey, 2);
    EXPECT_EQ(STkey, 13);
}

// A group key and Enter in one frame start the mission of the new group on its own course.
TEST_F(MissionMenuTest, GroupKeyAndEnterInOneFrame) {
    struct Row {
        const char* name;
        int group, mission;
        int start, opts;
        int plansLow, plansHigh;
    };
    const Row rows[] = {
        {"mission 7 into group 2", 1, 7, 17, 2, 2, 3},
        {"mission 17 into group 3", 2, 17, 26, 3, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        START = static_cast<uint8_t>(r.mission);
        OPTS = static_cast<uint8_t>(r.group);
        Highlight(r.group, r.mission);
        Tap(KEY_RIGHT);
        Tap(KEY_ENTER);
        Frame();
        EXPECT_EQ(START, r.start);
        EXPECT_EQ(OPTS, r.opts);
        EXPECT_LT(YT[10600], 0);  // the carrier course was laid
        EXPECT_GE(PLANS, r.plansLow);
        EXPECT_LE(PLANS, r.plansHigh);
    }
}

}  // namespace
