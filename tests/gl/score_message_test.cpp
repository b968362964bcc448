// The score message drawn into the world view: where it enters, where it rests and its colour.
#include "flight/scoring/score_message.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/scoring/game_score.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/font.h"
#include "tests/support/gl_fixture.h"

namespace {

class ScoreMessageTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        GW = kW;
        GH = kH;
        // ScreenSizes derives GWH and the message row from GW and GH, so both must be set before
        // it runs.
        ScreenSizes();  // GWH 160, message row 0.71 x 240
        GainAdjust();   // KGH
        // The overlay font is loaded once and kept for later tests.
        if (font14 == nullptr) {
            ASSERT_TRUE(LoadOverlayFont());
        }
        // Clears the score, the messages and the scroll position, so each test's message starts
        // entering from the right edge.
        SCORE = 0;
        ScoreMSG.clear();
        ScoreTMP.clear();
        ScorX = ContS = 0;
        PAUSE = CRASH = 0;
        Cont6 = 0;
    }
    void TearDown() override { SettingsDefaults(); }

    // One frame as the world view ends it: its viewport, then the scoring.
    void Frame() {
        Cls();
        // The viewport covers the top 0.78125 of the screen height.
        SetViewport(0, 0, GW, Int(GH * 0.78125));
        SetImageFont(font14);
        GameScore();
        Read();
    }
};

TEST_F(ScoreMessageTest, EntersFromTheRightEdgeAndRestsAtTheCentreInYellow) {
    ScoreMSG = "RUNWAY TAKEOFF +30";
    Frame();
    EXPECT_EQ(LitBox()[0], -1) << "taken with its left edge at the screen's right edge";
    for (int i = 0; i < 20; ++i) Frame();  // drawn 60 px further left
    auto box = LitBox();
    EXPECT_GE(box[0], 2 * GWH - 60);
    EXPECT_LE(box[0], 2 * GWH - 60 + 3);
    EXPECT_GE(box[1], 170);
    EXPECT_EQ(box[2], kW - 1) << "cut at the right edge";

    while (ScorX >= 1) Frame();
    box = LitBox();
    // At rest, the lit left edge lies within 3 px of GWH, the screen's centre.
    EXPECT_GE(box[0], GWH);
    EXPECT_LE(box[0], GWH + 3);
    EXPECT_GE(box[1], 170);
    EXPECT_LE(box[3], 170 + 1.75 * KGH * 16 + 1) << "the 16 px overlay font at 1.75 KGH";
    EXPECT_LT(box[2], kW - 1) << "the whole text shows";
    ASSERT_GE(box[0], 0);
    // Takes the pixel with the strongest red channel; yellow means high red, green close to red,
    // and low blue.
    int brightest = 0, bx = 0, by = 0;
    for (int y = box[1]; y <= box[3]; ++y)
        for (int x = box[0]; x <= box[2]; ++x)
            if (Px(x, y)[0] > brightest) {
                brightest = Px(x, y)[0];
                bx = x;
                by = y;
            }
    const auto c = Px(bx, by);
    EXPECT_GT(c[0], 180);
    EXPECT_NEAR(c[1], c[0], 8);
    EXPECT_LT(c[2], 30);
    // Drawing the message adds nothing to SCORE.
    EXPECT_EQ(SCORE, 0);
}

}  // namespace
