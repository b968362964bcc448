// One world view drawn from set state: a flight opened once per test process, the player
// placed and frozen, the clouds cleared, and the frame's pixels read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/startup.h"
#include "flight/controls.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/background_scenery.h"
#include "flight/view/clouds.h"
#include "flight/view/ground_contact.h"
#include "flight/view/guide_lines.h"
#include "flight/view/horizontal_view.h"
#include "flight/view/opening.h"
#include "flight/view/sea_course.h"
#include "flight/view/sea_fog.h"
#include "flight/view/terrain_strip.h"
#include "flight/view/vertical_view.h"
#include "flight/world.h"
#include "game/arith.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

struct Rgb {
    int r, g, b;
};

// The clear colour of a flight.
constexpr Rgb kSky{175, 185, 245};

inline bool Near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// c drawn at alpha a over the background under the flight's alpha blending.
inline Rgb Blend(const Rgb& c, double a, const Rgb& under) {
    auto mix = [a](int top, int bottom) {
        return static_cast<int>(std::lround(a * top + (1 - a) * bottom));
    };
    return {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b)};
}

class WorldViewScene : public ::testing::Test {
protected:
    void SetUp() override { Open(1280, 720); }

    // Start-up once, then the game display at w x h on the test clock, without pacing.
    static void Open(int w, int h) {
        static bool started = false;
        static const void* opened = nullptr;  // the flight display this fixture opened
        if (!started) {
            StartUpPreamble();
            CompleteStartUp();
            started = true;
        }
        if (GameDisplay() && GameDisplay() == opened && GW == w && GH == h) return;
        if (GameDisplay()) EndGraphics();
        GW = w;
        GH = h;
        START = 1;
        PEAK = 1;
        Count = 0;
        SetFramePacing(false);
        SetTestClock(4000);
        ASSERT_TRUE(OpenFlight()) << "no display (run under Xvfb)";
        opened = GameDisplay();
    }

    // The player level and paused at world x (ft) and height (ft above the sea) on the course
    // of the mission, at a zoom step; the view at rest, its ground reference on the sea, the
    // clouds and fog banks clear, the waves low and at a fixed phase.
    static void Place(int mission, double x, double height, int zoom) {
        if (START != mission) {
            START = static_cast<uint8_t>(mission);
            const auto course = static_cast<uint8_t>(std::ceil(START / 10.0));
            if (course != OPTS) {
                OPTS = course;
                AtollPatch(OPTS);
            }
        }
        Starting();
        GGI = static_cast<uint8_t>(zoom);
        GainAdjust();
        PAUSE = 1;
        CATPUL = 0;
        PLANS = 0;
        WAVE = 1;
        TT = 0;
        dT = 0.016f;
        XX[0] = static_cast<float>(x);
        YY[0] = static_cast<float>(-height);
        XXd[0] = YYd[0] = 0;
        OCEAN = x > 42240 && x < 126720 ? 1 : 0;
        XOFF = 0;
        XOFFd = 0;
        YOGS = YOG = 0;
        YOV = YOT;
        YOA = YOB;
        YHT[0] = static_cast<float>(height);
        for (float& a : CloudA) a = 0;
    }

    // Moves the placed player so that the screen's left edge shows world x left.
    static void LeftEdgeAt(double left) {
        double x = left + GWH / static_cast<double>(GG_4);
        if (x >= kWorldLength) x -= kWorldLength;
        XX[0] = static_cast<float>(x);
        OCEAN = x > 42240 && x < 126720 ? 1 : 0;
    }

    // Settles the view's ground reference on ground height yt (quarter-feet), as the ground
    // step leaves it after a while over that ground.
    static void SettleGround(float yt) {
        YOGS = yt;
        YOG = static_cast<float>(GG * 0.98 * YOGS);
    }

    // The world view's scenery of one frame, from the rotation 0 that every frame begins
    // with: its stages in their order, without the player's plane and its parts, which would
    // stand in front of what these tests look at.
    void Draw() {
        Cls();
        SetRotation(0);
        WorldViewOpening();
        HorizontalView();
        VerticalView();
        FarClouds();
        BackgroundScenery();
        GuideLines();
        SeaCourseGate();
        NearClouds();
        TerrainStrip();
        GroundContact();
        SeaFog();
        Read();
    }

    // The world view's opening and camera, then one stage alone; adjust runs between them.
    void DrawStage(void (*stage)(), const std::function<void()>& adjust = {}) {
        Cls();
        SetRotation(0);
        WorldViewOpening();
        HorizontalView();
        VerticalView();
        if (adjust) adjust();
        stage();
        Read();
    }

    void Read() {
        frame_.reset(ReadBackBuffer());
        ASSERT_NE(frame_, nullptr);
    }

    Rgb Px(int x, int y) const {
        const uint8_t* p = frame_->Row(y) + x * 4;
        return {p[0], p[1], p[2]};
    }
    bool Sky(int x, int y) const { return Near(Px(x, y), kSky, 3); }

    // The first row at or below from in column x that is not sky, or -1.
    int FirstNonSky(int x, int from = 0) const {
        for (int y = from; y < GH; ++y)
            if (!Sky(x, y)) return y;
        return -1;
    }

    // World to screen: the rule every stage places the world by.
    static double ScreenX(double worldX) { return (worldX - XOS) * GG_4; }
    static double ScreenYAbove(double feetAboveSea) { return YOS - GG_4 * feetAboveSea; }
    static int ViewRows() { return Int(GH * 0.78125); }
    static bool OnScreen(double x) { return x >= 0 && x < GW; }

    std::unique_ptr<Pixmap, void (*)(Pixmap*)> frame_{nullptr, FreePixmap};
};
