// The balloons on the game display: each picture where its offset from the player's plane
// puts it at two zoom steps, and with the visual aids the pointer line to it and the disc on
// the world view's edge where the line leaves the view.
#include "flight/view/balloons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "flight/missions.h"
#include "game/images.h"
#include "tests/support/placed_box.h"
#include "tests/support/world_view_scene.h"

namespace {

// Blue sky reads as sky; anything else drawn over it has less blue than red.
bool Drawn(const Rgb& c) {
    return !Near(c, kSky, 3);
}

class BalloonPixels : public WorldViewScene {
protected:
    static constexpr float kPlaneRow = 250;  // the plane's screen y in these scenes

    // The player level over the open sea, 1,500 ft up, in a balloon mission, no balloon in
    // play yet.
    static void OverTheSea(int zoom) {
        Place(26, 50000, 1500, zoom);
        for (uint8_t& b : BALON) b = 0;
    }

    // The block alone after the camera, with the plane held a little above the middle of the
    // view and balloon i flying at (dx, dy) ft from it.
    void DrawBalloon(int i, float dx, float dy, uint8_t visu) {
        VISU = visu;
        DrawStage(BalloonBlock, [&] {
            YO[0] = kPlaneRow;
            YOMOFF = YOM - YO[0];
            BALON[i] = 1;
            XBL[i] = XX[0] + dx;
            YBL[i] = YY[0] + dy;
        });
    }

    // The box of drawn pixels inside the world view: {x0, y0, x1, y1}, inclusive.
    std::array<int, 4> DrawnBox() const {
        std::array<int, 4> b{GW, ViewRows(), -1, -1};
        for (int y = 0; y < ViewRows(); ++y)
            for (int x = 0; x < GW; ++x)
                if (Drawn(Px(x, y))) {
                    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x),
                         std::max(b[3], y)};
                }
        return b;
    }
};

TEST_F(BalloonPixels, ABalloonIsDrawnAtItsOffsetFromThePlaneAtEveryZoomStep) {
    struct Case {
        int zoom;
        float dx, dy;
    } cases[] = {{4, 150, -80}, {4, -200, 60}, {8, 40, 25}, {8, -60, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " at " << c.dx << ", " << c.dy);
        OverTheSea(c.zoom);
        DrawBalloon(3, c.dx, c.dy, 0);
        const Box want = Placed(Balloon, 0, XO[0] + GG_4 * c.dx, YO[0] + GG_4 * c.dy, 0, GG, GG);
        const auto got = DrawnBox();
        const double slack = 1.5 + (GG < 1 ? 1 : 0);
        EXPECT_NEAR(got[0], want.x0, slack);
        EXPECT_NEAR(got[1], want.y0, slack);
        EXPECT_NEAR(got[2] + 1, want.x1, slack);
        EXPECT_NEAR(got[3] + 1, want.y1, slack);
        EXPECT_TRUE(Drawn(Px(Int(XO[0] + GG_4 * c.dx), Int(YO[0] + GG_4 * c.dy))));
    }
}

TEST_F(BalloonPixels, APointerLineRunsFromThePlaneToANearBalloonOnlyWithTheAids) {
    OverTheSea(4);
    const float dx = 300, dy = 150;  // inside the view at zoom 4
    for (uint8_t visu : {0, 1}) {
        SCOPED_TRACE(int(visu));
        DrawBalloon(2, dx, dy, visu);
        // A third of the way out, clear of the balloon: the line, dark grey at 0.325.
        const Rgb line = Px(Int(XO[0] + GG_4 * dx / 3), Int(YO[0] + GG_4 * dy / 3));
        if (visu)
            EXPECT_TRUE(Near(line, Blend({64, 64, 64}, 0.325, kSky), 4));
        else
            EXPECT_TRUE(Near(line, kSky, 3));
        // Past the balloon's far side nothing: the line ends at the balloon.
        EXPECT_TRUE(Near(Px(Int(XO[0] + GG_4 * dx * 1.6), Int(YO[0] + GG_4 * dy * 1.6)), kSky, 3));
        // No marker for a balloon inside the view: the view's edges stay sky.
        EXPECT_TRUE(Near(Px(GW - 1, Int(YO[0] + GG_4 * dy * GWH / (GG_4 * dx))), kSky, 3));
    }
}

TEST_F(BalloonPixels, ABalloonBeyondAnEdgeIsMarkedWhereItsLineLeavesTheView) {
    OverTheSea(4);
    const double slack = 2;
    // Offsets by the distances from the plane to the view's edges, in ft.
    const float right = (GWH - XOFF) / GG_4, left = (GWH + XOFF) / GG_4, up = kPlaneRow / GG_4;
    struct Case {
        const char* what;
        float dx, dy;
    } cases[] = {
        {"level, right", 1.2f * right, 0},
        {"level, farther right", 1.6f * right, 0},
        {"level, left", -1.3f * left, 0},
        {"straight above", 0, -1.25f * up},
        {"up and right, through the top", 0.3f * right, -1.5f * up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawBalloon(5, c.dx, c.dy, 1);
        // Where the line meets the view's edge, and the disc's size there.
        const double kx = c.dx == 0 ? 1e9 : std::fabs((GWH * (c.dx > 0 ? 1 : -1)) / (GG_4 * c.dx));
        const double ky =
            c.dy == 0 ? 1e9
                      : std::fabs((YOM * (c.dy > 0 ? 1 : -1) + (YOM - YO[0])) / (GG_4 * c.dy));
        const double k = std::min(1.0, std::min(kx, ky));
        const double cx = XO[0] + GG_4 * k * c.dx, cy = YO[0] + GG_4 * k * c.dy;
        const double radius = 128 * GG * k;  // Smoke is 128 px across, drawn at 2 GG k
        ASSERT_GT(radius, 6);
        // The disc's part inside the view, just off the line: the marker's grey.
        const double ux = c.dx == 0 ? 0 : c.dx / std::hypot(c.dx, c.dy);
        const double uy = c.dy / std::hypot(c.dx, c.dy);
        const double px = cx - ux * radius * 0.5 - uy * radius * 0.4;
        const double py = cy - uy * radius * 0.5 + ux * radius * 0.4;
        const Rgb in = Px(Int(px), Int(py));
        EXPECT_TRUE(Near(in, Blend({61, 61, 61}, 0.325, kSky), 5))
            << in.r << " " << in.g << " " << in.b << " at " << px << ", " << py;
        // Its extent along the edge is the disc's diameter.
        const bool sideEdge = kx < ky;
        const int span = Int(radius * 2);
        int from = span + 1, to = -span - 1;
        for (int t = -span; t <= span; ++t) {
            const int x = sideEdge ? Int(cx - (c.dx > 0 ? 2 : -1)) : Int(cx) + t;
            const int y = sideEdge ? Int(cy) + t : 1;
            if (x < 0 || x >= GW || y < 0 || y >= ViewRows()) continue;
            if (Drawn(Px(x, y))) {
                from = std::min(from, t);
                to = std::max(to, t);
            }
        }
        EXPECT_NEAR(to - from + 1, 2 * radius, 2 * slack);
        // And nothing beyond a radius off the edge point inside the view, along the edge.
        const int x = sideEdge ? Int(cx - (c.dx > 0 ? 2 : -1)) : Int(cx + radius + 3);
        const int y = sideEdge ? Int(cy + radius + 3) : 1;
        EXPECT_TRUE(Near(Px(x, y), kSky, 3));
    }
}

TEST_F(BalloonPixels, NoPointerServesABalloonHalfAMileAwayOrGone) {
    OverTheSea(4);
    DrawBalloon(1, 2640, 0, 1);
    EXPECT_EQ(DrawnBox()[2], -1) << "nothing at all drawn";
    DrawStage(BalloonBlock, [] {
        BALON[6] = 2;  // burst over a base: the pass only keeps its screen x
        XBL[6] = XX[0] + 200;
        YBL[6] = YY[0];
        VISU = 1;
    });
    EXPECT_EQ(DrawnBox()[2], -1);
    EXPECT_EQ(XBURST, Int(XO[0] + 200.0 * GG_4));
}

}  // namespace
