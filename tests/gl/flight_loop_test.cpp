// The flight's frame loop run headless under Xvfb with a fixed clock step.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/startup.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/state.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "tests/support/test_flight.h"

TEST(FlightLoop, FramesRunOnTheClockAndEscapeHandsBackToTheTitle) {
    ASSERT_TRUE(OpenTestFlight(1, 5000));
    EXPECT_EQ(OPTS, 1);
    const int cont6 = Cont6, cont15 = Cont15;  // frame phases run on from the last flight
    for (int i = 0; i < 40; ++i) {
        AdvanceTestClock(i == 10 ? 200 : 16);  // one slow frame is clamped to 50 ms
        ASSERT_TRUE(FlightFrame());
        if (i == 10) {
            EXPECT_FLOAT_EQ(dT, 0.05f);
        }
    }
    EXPECT_EQ(Count, 40);
    EXPECT_FLOAT_EQ(dT, 0.016f);
    EXPECT_EQ(Cont6, (cont6 + 40) % 7);
    EXPECT_EQ(Cont15, (cont15 + 40) % 16);
    EXPECT_EQ(MENUS, 1);  // the mission menu opened by itself at frame 33
    EXPECT_EQ(PAUSE, 1);

    // The frame was cleared to the sky.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> frame(ReadBackBuffer(), FreePixmap);
    ASSERT_NE(frame, nullptr);
    const uint8_t* px = frame->Row(5) + 5 * 4;
    EXPECT_EQ(px[0], 175);
    EXPECT_EQ(px[1], 185);
    EXPECT_EQ(px[2], 245);

    // Escape is read on the first frame of seven: the pass stops and the display closes.
    InjectKey(KEY_ESCAPE, true);
    InjectKey(KEY_ESCAPE, false);
    int frames = 0;
    while (FlightFrame() && frames < 8) {
        AdvanceTestClock(16);
        ++frames;
    }
    EXPECT_LT(frames, 7);
    EXPECT_EQ(GameDisplay(), nullptr);
    EXPECT_EQ(QUITS, 1);
    EXPECT_EQ(PAUSE, 0);
    ReleaseTestClock();
}

// The panel's and the mission menu's kept pictures are made as the flight opens: neither the
// first frames nor the menu's opening make textures, which would hold those frames up.
TEST(FlightLoop, TheFirstFramesAndTheMenusOpeningMakeNoTextures) {
    ASSERT_TRUE(OpenTestFlight(1, 9000));
    const int64_t storage = TextureStorageBytes();
    // The first frame writes the altimeter's figure in the display's first font, before the
    // panel texts set theirs: a glyph of a few texels, uploaded then.
    AdvanceTestClock(16);
    ASSERT_TRUE(FlightFrame());
    const int64_t uploads = TextureUploadBytes();
    for (int i = 1; i < 40; ++i) {
        AdvanceTestClock(16);
        ASSERT_TRUE(FlightFrame());
    }
    ASSERT_EQ(MENUS, 1);  // opened by itself at frame 33
    EXPECT_EQ(TextureStorageBytes() - storage, 0);
    EXPECT_EQ(TextureUploadBytes() - uploads, 0);
    EndGraphics();
    ReleaseTestClock();
}

TEST(FlightLoop, TheMissionMenuOpensItselfAndEnterStartsTheChosenMission) {
    ASSERT_TRUE(OpenTestFlight(1, 9000));
    for (int i = 0; i < 34; ++i) {
        AdvanceTestClock(16);
        ASSERT_TRUE(FlightFrame());
    }
    ASSERT_EQ(MENUS, 1);
    ASSERT_EQ(PAUSE, 1);
    // Down to mission 2, then Right into the carrier group, then Enter: mission 12 there.
    for (int key : {KEY_DOWN, KEY_RIGHT, KEY_ENTER}) {
        InjectKey(key, true);
        InjectKey(key, false);
        AdvanceTestClock(16);
        ASSERT_TRUE(FlightFrame());
    }
    EXPECT_EQ(START, 12);
    EXPECT_EQ(OPTS, 2);
    EXPECT_EQ(PAUSE, 0);
    // A few frames of flight on the new course.
    for (int i = 0; i < 20; ++i) {
        AdvanceTestClock(16);
        ASSERT_TRUE(FlightFrame());
    }
    EXPECT_TRUE(std::isfinite(XX[0]));
    EndGraphics();
    ReleaseTestClock();
}
