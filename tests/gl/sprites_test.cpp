// The sprites grabbed when the game display opens: colours and shapes.
#include "flight/sprites.h"

#include "app/startup.h"
#include "game/images.h"
#include "game/settings.h"
#include "game/tables.h"
#include "tests/support/game_pictures.h"
#include "tests/support/gl_fixture.h"

namespace {

// A display of a size the game opens, so every grab lies on it.
class SpritesTest : public ::testing::Test {
protected:
    // SetUp reuses the open game display only when its width is kW; otherwise it opens one of kW
    // by kH, so every pixel the tests read lies on it.
    static constexpr int kW = 1024, kH = 768;

    // Every piece of drawing state is set to fixed values before PreRenderSprites grabs the
    // sprites, so the colours read back depend only on it; the alpha of 0.95 is why the tests
    // expect colours at 95 %.
    void SetUp() override {
        if (!GameDisplay() || GraphicsWidth() != kW) {
            ASSERT_NE(Graphics(kW, kH, 32, 60, 2), nullptr);
        }
        SetGraphics(GameDisplay());
        SetFramePacing(false);
        SetScreenFocus(0, 0);
        SetZoom(1);
        SetViewport(0, 0, kW, kH);
        SetTransform(0, 1, 1);
        LoadGamePicturesOnce();
        CreatePolygonTables();
        GH = kH;
        SetBlend(ALPHABLEND);
        SetAlpha(0.95f);
        SetColor(255, 255, 255);
        SetClsColor(0, 0, 0);
        SetMaskColor(0, 0, 0);
        // Grabs the sprites last, once the pictures, tables and drawing state above are in place.
        PreRenderSprites();
    }

    // Four bytes a pixel, the colour channels first and alpha at index 3; no bounds are checked,
    // so callers keep x and y inside the frame.
    static const uint8_t* At(Image* img, int frame, int x, int y) {
        return ImagePixmap(img, frame)->Row(y) + x * 4;
    }
    static int Alpha(Image* img, int frame, int x, int y) { return At(img, frame, x, y)[3]; }
};

}  // namespace

TEST_F(SpritesTest, SurfaceFramesHoldTenOpaqueRowsOfTheirColourAt95Percent) {
    const int colours[6][3] = {{240, 240, 240}, {200, 20, 20}, {20, 140, 20},
                               {80, 80, 20},    {20, 60, 20},  {80, 100, 200}};
    // Each of the six frames is checked across its 34 columns: rows 0 and 11 clear, the ten rows
    // between opaque.
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        for (int x = 0; x < 34; ++x) {
            EXPECT_EQ(Alpha(Surface, f, x, 0), 0);
            EXPECT_EQ(Alpha(Surface, f, x, 11), 0);
            for (int y = 1; y <= 10; ++y) ASSERT_EQ(Alpha(Surface, f, x, y), 255) << x << "," << y;
        }
        // Sampled at the handle point (17, 6), each channel must be the listed colour times 0.95
        // within one level, e.g. 200 gives 190.
        const uint8_t* p = At(Surface, f, 17, 6);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], colours[f][c] * 0.95, 1.0);
    }
    EXPECT_EQ(ImageHandleX(Surface), 17.0f);
    EXPECT_EQ(ImageHandleY(Surface), 6.0f);
}

TEST_F(SpritesTest, WhiteIsStoredAs242AndFillsAreWhole) {
    // 242 is 255 times 0.95, which is 242.25, rounded down.
    EXPECT_EQ(At(UnderG, 0, 16, 10)[0], 242);
    EXPECT_EQ(At(Waves, 0, 16, 10)[0], 242);
    EXPECT_EQ(At(Smoke, 0, 64, 64)[0], 242);
    EXPECT_GE(At(BarrierT, 0, 16, 10)[0], 242);  // drawn over the wedge, which is not cleared
    // Sampled every seventh row, from 0 to 1435.
    for (int y = 0; y < 1440; y += 7) ASSERT_EQ(Alpha(UnderG, 0, 5, y), 255) << y;
    for (int y = 0; y < 256; ++y) ASSERT_EQ(Alpha(BarrierT, 0, 0, y), 255);
    EXPECT_EQ(ImageHandleX(UnderG), 17.0f);
    EXPECT_EQ(ImageHandleY(UnderG), 0.0f);
    EXPECT_EQ(ImageHandleX(BarrierT), 16.0f);
    EXPECT_EQ(Alpha(Smoke, 0, 2, 2), 0);  // a disc: the corners stay clear
    EXPECT_EQ(Alpha(Smoke, 0, 64, 64), 255);
}

TEST_F(SpritesTest, WedgeIsEmptyRightOfItsEdge) {
    // Row i's edge lies between x 2i + 1, opaque, and 2i + 3, clear: row 100 is filled at 201 and
    // empty at 203.
    for (int i = 0; i < 254; ++i) {
        ASSERT_EQ(Alpha(Wedge, 0, 0, i), 255) << i;
        ASSERT_EQ(Alpha(Wedge, 0, 2 * i + 1, i), 255) << i;
        ASSERT_EQ(Alpha(Wedge, 0, 2 * i + 3, i), 0) << i;
    }
    // Row 253's last filled pixel is 507, so from 509 on every row is empty.
    for (int y = 0; y < 254; ++y)
        for (int x = 509; x < 1024; ++x) ASSERT_EQ(Alpha(Wedge, 0, x, y), 0);
    EXPECT_EQ(At(Wedge, 0, 0, 100)[1], 57);  // (20, 60, 20) at 95 %
}

TEST_F(SpritesTest, GunLineNeedleHookAndUndersideShapes) {
    // Sampled every 50 columns, the line is rows 1 to 3 thick with row 0 clear; its handle at y 2
    // is the middle row.
    for (int x = 0; x < 1024; x += 50) {
        EXPECT_EQ(Alpha(Spike, 0, x, 0), 0);
        for (int y = 1; y < 4; ++y) EXPECT_EQ(Alpha(Spike, 0, x, y), 255);
    }
    EXPECT_EQ(ImageHandleY(Spike), 2.0f);
    // Needle: hub at the centre with a dark middle, blade to the left, nothing past x 71.5.
    EXPECT_LT(At(Needle, 0, 64, 10)[0], 40);  // dark grey blended over the white hub
    EXPECT_GE(At(Needle, 0, 58, 10)[0], 242);
    EXPECT_EQ(Alpha(Needle, 0, 10, 10), 255);
    EXPECT_EQ(Alpha(Needle, 0, 10, 4), 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 72; x < 128; ++x) ASSERT_EQ(Alpha(Needle, 0, x, y), 0);
    EXPECT_EQ(Alpha(Hooks, 0, 8, 8), 255);
    EXPECT_EQ(Alpha(Hooks, 0, 1, 1), 0);
    // Underside line: from (16, 1) down to (155, 14), level, up to the right edge.
    EXPECT_EQ(Alpha(Skid, 0, 165, 14), 255);
    EXPECT_EQ(Alpha(Skid, 0, 165, 5), 0);
    // At these columns the line may fall on either of two rows, so the larger alpha of the two is
    // taken.
    EXPECT_EQ(std::max(Alpha(Skid, 0, 17, 1), Alpha(Skid, 0, 17, 2)), 255);
    EXPECT_EQ(std::max(Alpha(Skid, 0, 224, 9), Alpha(Skid, 0, 224, 10)), 255);
}
