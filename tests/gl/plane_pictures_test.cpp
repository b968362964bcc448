// The plane pictures composed from the part images.
#include "frontend/plane_pictures.h"

#include <gtest/gtest.h>

#include "app/startup.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/support/game_pictures.h"

namespace {

// Shares one 1024 x 768 display among the tests and restores the default settings around each, so
// design values a test writes do not reach the next.
class PlanePictures : public ::testing::Test {
protected:
    void SetUp() override {
        // An open display that is already 1024 wide is reused, so most tests do not reopen the
        // graphics.
        if (!GameDisplay() || GraphicsWidth() != 1024) {
            ASSERT_NE(Graphics(1024, 768, 32, 60, 2), nullptr);
        }
        SetGraphics(GameDisplay());
        SetFramePacing(false);
        LoadGamePicturesOnce();
        SetAlpha(1);
        SetOrigin(0, 0);
        SettingsDefaults();
    }
    void TearDown() override { SettingsDefaults(); }
    // Bounding box of opaque pixels: {x0, y0, x1, y1}, or all -1.
    static std::array<int, 4> Opaque(Image* img) {
        // Only frame 0 is scanned, and a pixel counts as opaque when its fourth byte (alpha) is
        // nonzero; opaque pixels at (3,5) and (10,2) give {3,2,10,5}.
        const Pixmap* p = ImagePixmap(img, 0);
        std::array<int, 4> b{-1, -1, -1, -1};
        for (int y = 0; y < p->height; ++y)
            for (int x = 0; x < p->width; ++x)
                if (p->Row(y)[x * 4 + 3]) {
                    // -1 means "unset" for the minimum, while for the maximum it is below every
                    // index, so std::max needs no such check.
                    if (b[0] < 0 || x < b[0]) b[0] = x;
                    if (b[1] < 0 || y < b[1]) b[1] = y;
                    b[2] = std::max(b[2], x);
                    b[3] = std::max(b[3], y);
                }
        return b;
    }
};

}  // namespace

TEST_F(PlanePictures, WingColourAndTailOffsetForATableOfDesigns) {
    struct Case {
        uint8_t body[3];
        uint8_t pb;
        uint8_t raised[3], wings[3];
    } cases[] = {
        {{0, 0, 255}, 100, {2, 2, 255}, {253, 253, 1}},
        {{30, 17, 200}, 100, {30, 17, 200}, {225, 238, 55}},
        {{30, 18, 200}, 100, {30, 18, 200}, {144, 144, 144}},
        {{128, 128, 128}, 70, {128, 128, 128}, {144, 144, 144}},
        {{128, 128, 129}, 140, {128, 128, 129}, {64, 64, 64}},
        {{255, 255, 255}, 100, {255, 255, 255}, {64, 64, 64}},
    };
    // Rows two and three differ only by one in green, yet row two expects wings of 255 minus each
    // body channel and row three grey 144, so together they pin a boundary.
    for (const Case& c : cases) {
        std::copy(std::begin(c.body), std::end(c.body), COLB);
        PB0 = c.pb;
        NavPlaneDraw();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(COLB[i], c.raised[i]);
            EXPECT_EQ(COLW[i], c.wings[i]);
        }
        // With pb 100 the factor is 1.1 - 1 = 0.1, giving -114 - 7.8 = -121.8; pb 70 gives -96.06,
        // and pb 140 gives -156.12.
        EXPECT_FLOAT_EQ(Xtail, -114.0f - (c.pb * 1.1f / 100.0f - 1.0f) * 78.0f);
    }
}

TEST_F(PlanePictures, PicturesHoldThePlaneInsideTheirBoundsTintedAroundTheCentre) {
    for (int wings : {1, 2}) {
        for (uint8_t size : {70, 140}) {
            SCOPED_TRACE(testing::Message() << "wings " << wings << " size " << int(size));
            WINGS = static_cast<uint8_t>(wings);
            PW0 = PT0 = PB0 = PE0 = size;
            COLB[0] = 200;
            COLB[1] = 40;
            COLB[2] = 40;
            NavPlaneDraw();
            // The side picture is measured against x 256 and the top picture against y 228.
            const auto side = Opaque(NavPlane), top = Opaque(NavPlTop);
            // Something drawn on both sides of the reference point, nothing touching the edges.
            EXPECT_GT(side[0], 0);
            EXPECT_LT(side[0], 256);
            EXPECT_GT(side[2], 256);
            EXPECT_LT(side[2], 511);
            EXPECT_LT(top[1], 228);
            EXPECT_GT(top[3], 228);
            EXPECT_GT(top[1], 0);
            EXPECT_LT(top[3], 455);
            // The fuselage behind the canopy shows the body colour's tint.
            const uint8_t* c = ImagePixmap(NavPlane, 0)->Row(62) + 200 * 4;
            // Pixel (200,62) must be opaque, and its red must exceed green by more than 40, as the
            // body's 200 over 40 does.
            EXPECT_EQ(c[3], 255);
            EXPECT_GT(c[0], c[1] + 40);
        }
    }
}

TEST_F(PlanePictures, SidePictureHasNoTailPlaneButTheCanvasShowsIt) {
    COLB[0] = 200;  // a red body: the tail plane is grey 144 over it on the canvas only
    COLB[1] = 40;
    COLB[2] = 40;
    NavPlaneDraw();
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> canvas(ReadBackBuffer(), FreePixmap);
    // Maps Xtail to canvas columns; with Xtail -121.8, 256 + (-129.3 * 0.89) - 14 = 126.9, so
    // tailX is 126.
    const int tailX = static_cast<int>(256 + (Xtail - 7.5f) * 0.89f - 14.0f);
    int greyOnCanvas = 0, greyInPicture = 0;
    for (int x = tailX + 2; x < tailX + 25; ++x) {
        const uint8_t* c = canvas->Row(508) + x * 4;
        const uint8_t* p = ImagePixmap(NavPlane, 0)->Row(62) + x * 4;
        // A red-body pixel (200 against 40) fails the closeness test, so only the grey tail plane
        // counts here.
        greyOnCanvas += c[0] > 60 && std::abs(c[0] - c[1]) < 30;
        greyInPicture += p[3] && std::abs(p[0] - p[1]) < 30;
    }
    // More than 15 of the 23 scanned columns must be grey on the canvas.
    EXPECT_GT(greyOnCanvas, 15);
    EXPECT_EQ(greyInPicture, 0);
}
