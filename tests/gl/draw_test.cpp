// Drawing read back from the game display's back buffer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "app/startup.h"
#include "platform/font.h"
#include "platform/gl_internal.h"
#include "platform/stream.h"
#include "tests/support/gl_fixture.h"

using Box = std::array<int, 4>;

TEST_F(DisplayTest, ImageIsPlacedByItsHandle) {
    Image* img = SolidImage(10, 10, 255, 255, 255);
    SetImageHandle(img, 2, 3);
    SetOrigin(5, 6);
    DrawImage(img, 45, 54);
    Read();
    EXPECT_EQ(LitBox(), (Box{48, 57, 57, 66}));
    FreeImage(img);
}

TEST_F(DisplayTest, RotationTurnsClockwiseAboutTheHandle) {
    Image* bar = SolidImage(20, 2, 255, 255, 255);
    SetImageHandle(bar, 0, 1);
    SetRotation(90);
    DrawImage(bar, 100, 100);
    Read();
    EXPECT_EQ(LitBox(), (Box{99, 100, 100, 119}));  // points down the screen
    Cls();
    SetRotation(-90);
    DrawImage(bar, 100, 100);
    Read();
    EXPECT_EQ(LitBox(), (Box{99, 80, 100, 99}));
    FreeImage(bar);
}

TEST_F(DisplayTest, NegativeAndNonUniformScaleMirrorAndStretch) {
    // Left half red, right half green.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(8, 4, PixFormat::RGBA32), FreePixmap);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* d = p->Row(y) + x * 4;
            d[0] = x < 4 ? 255 : 0;
            d[1] = x < 4 ? 0 : 255;
            d[2] = 0;
            d[3] = 255;
        }
    AutoMidHandle(true);
    Image* img = ImageFromPixmap(*p, 0);
    AutoMidHandle(false);
    SetScale(-2, 3);
    DrawImage(img, 50, 50);
    Read();
    EXPECT_EQ(LitBox(), (Box{42, 44, 57, 55}));
    EXPECT_EQ(Px(43, 50), (std::array<int, 3>{0, 255, 0}));  // green now on the left
    EXPECT_EQ(Px(56, 50), (std::array<int, 3>{255, 0, 0}));
    FreeImage(img);
}

TEST_F(DisplayTest, ColourTintsAndAlphaWeights) {
    Image* img = SolidImage(4, 4, 255, 255, 255);
    SetColor(255, 128, 0);
    DrawImage(img, 10, 10);
    SetColor(255, 255, 255);
    SetAlpha(0.95f);
    DrawImage(img, 20, 10);
    Read();
    EXPECT_EQ(Px(11, 11), (std::array<int, 3>{255, 128, 0}));
    EXPECT_EQ(Px(21, 11), (std::array<int, 3>{242, 242, 242}));  // 95 % over black
    FreeImage(img);
}

TEST_F(DisplayTest, BlendModes) {
    // Background grey 100; a half-transparent red image drawn over it in each mode.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(4, 4, PixFormat::RGBA32), FreePixmap);
    for (int i = 0; i < 16; ++i) {
        p->pixels[i * 4 + 0] = 200;
        p->pixels[i * 4 + 3] = i < 8 ? 100 : 200;  // top rows alpha < 0.5, bottom rows >= 0.5
    }
    Image* img = ImageFromPixmap(*p, 0);
    SetClsColor(100, 100, 100);
    Cls();
    struct Case {
        int blend;
        int x;
        std::array<int, 3> top, bottom;
    } cases[] = {
        {MASKBLEND, 10, {100, 100, 100}, {200, 0, 0}},  // drawn only where alpha >= 0.5, unblended
        {ALPHABLEND, 20, {139, 61, 61}, {178, 22, 22}},
        {LIGHTBLEND, 30, {178, 100, 100}, {255, 100, 100}},
    };
    for (const Case& c : cases) {
        SetBlend(c.blend);
        DrawImage(img, static_cast<float>(c.x), 10);
    }
    Read();
    for (const Case& c : cases) {
        auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
            for (int i = 0; i < 3; ++i)
                if (std::abs(a[i] - b[i]) > 1) return false;
            return true;
        };
        EXPECT_TRUE(near(Px(c.x + 1, 10), c.top)) << "blend " << c.blend;
        EXPECT_TRUE(near(Px(c.x + 1, 13), c.bottom)) << "blend " << c.blend;
    }
    FreeImage(img);
}

TEST_F(DisplayTest, LinesDrawBothEndsAndKeepTheirPixelWidth) {
    struct Case {
        float x1, y1, x2, y2, width, scale;
        bool last;
        Box box;
    } cases[] = {
        {10, 10, 20, 10, 1, 1, true, {10, 10, 20, 10}},
        {10, 10, 20, 10, 1, 1, false, {10, 10, 19, 10}},
        {30, 40, 30, 60, 1, 1, true, {30, 40, 30, 60}},
        {0, 100, 36, 100, 10, 1, true, {0, 95, 36, 104}},    // ten rows about the line
        {50, 50, 60, 50, 3, 2, true, {50, 49, 70, 51}},      // scale stretches, width stays
        {50, 50, 50, 50, 0.25f, 1, true, {50, 50, 50, 50}},  // under one pixel draws one
    };
    for (const Case& c : cases) {
        Cls();
        SetScale(c.scale, c.scale);
        SetLineWidth(c.width);
        DrawLine(c.x1, c.y1, c.x2, c.y2, c.last);
        Read();
        EXPECT_EQ(LitBox(), c.box) << c.x1 << "," << c.y1 << " width " << c.width;
    }
}

TEST_F(DisplayTest, LineTurnsAboutItsFirstPoint) {
    SetOrigin(100, 100);
    SetRotation(90);
    DrawLine(0, 0, 20, 0);
    Read();
    EXPECT_EQ(LitBox(), (Box{100, 100, 100, 120}));
}

TEST_F(DisplayTest, ViewportClipsDrawingAndClearing) {
    SetViewport(10, 20, 30, 40);
    DrawRect(0, 0, kW, kH);
    Read();
    EXPECT_EQ(LitBox(), (Box{10, 20, 39, 59}));
    SetViewport(0, 0, kW, kH);
    DrawRect(0, 0, kW, kH);
    SetViewport(100, 100, 10, 10);
    Cls();
    Read();
    EXPECT_FALSE(Lit(105, 105));
    EXPECT_TRUE(Lit(99, 105));
    EXPECT_TRUE(Lit(110, 105));
}

TEST_F(DisplayTest, CameraFocusAndZoomMoveOriginPositionsAndSizes) {
    SetScreenFocus(100, 120);
    SetZoom(2);
    SetOrigin(5, -10);
    SetLineWidth(1);
    DrawRect(0, 0, 10, 10);  // lands at focus + 2 x (origin + position)
    Read();
    EXPECT_EQ(LitBox(), (Box{110, 100, 129, 119}));
    Cls();
    DrawLine(0, 20, 10, 20);  // positions zoom, the width does not
    Read();
    EXPECT_EQ(LitBox(), (Box{110, 140, 130, 140}));
}

TEST_F(DisplayTest, ShapesFillTheirBoxes) {
    SetOrigin(50, 50);
    DrawOval(-7.5f, -7.5f, 15, 15);
    Read();
    EXPECT_EQ(LitBox(), (Box{43, 43, 56, 56}));  // pixel centres within 7.5 of the centre
    EXPECT_FALSE(Lit(43, 43));                   // a disc, not a square
    EXPECT_TRUE(Lit(50, 50));
    Cls();
    const float needle[] = {-58, 1, 0, 6, 0, -6, -58, -1};
    SetOrigin(64, 10);
    DrawPoly(needle, 4);
    Read();
    const Box b = LitBox();
    EXPECT_EQ(b[0], 6);
    EXPECT_EQ(b[2], 63);
    EXPECT_TRUE(Lit(60, 5));
    EXPECT_FALSE(Lit(10, 5));  // narrow at the tip
}

TEST_F(DisplayTest, TextTopLeftAtThePositionAndGlyphsScaled) {
    const std::string path = FindFontFile("Arial:bold");
    ASSERT_FALSE(path.empty());
    ImageFont* font = LoadImageFont(path, 16, SMOOTHFONT);
    ASSERT_NE(font, nullptr);
    SetImageFont(font);
    EXPECT_GT(TextWidth("CRASH"), 30);
    EXPECT_GE(TextHeight("CRASH"), 16);
    SetOrigin(20, 30);
    DrawText("HH", 10, 10);
    Read();
    Box b = LitBox();
    EXPECT_GE(b[0], 30);
    EXPECT_GE(b[1], 40);
    EXPECT_LE(b[2], 30 + TextWidth("HH"));
    EXPECT_LE(b[3], 40 + TextHeight("HH"));
    const int h1 = b[3] - b[1];
    Cls();
    SetScale(2, 2);
    DrawText("HH", 10, 10);  // the position is not scaled, the glyphs are
    Read();
    b = LitBox();
    EXPECT_GE(b[0], 30);
    EXPECT_GE(b[1], 40);
    EXPECT_NEAR(b[3] - b[1], 2 * h1, 2);
    SetImageFont(nullptr);
    FreeImageFont(font);
}

TEST_F(DisplayTest, GrabMasksWithTheColourInForceAndClipsToTheBuffer) {
    SetMaskColor(0, 0, 0);
    Image* blank = CreateImage(20, 20, 1, -1);
    SetMaskColor(255, 255, 255);  // in force at the grab, not at creation
    SetColor(255, 255, 255);
    DrawRect(0, 0, 5, 5);  // white: masked out
    SetColor(0, 0, 0);
    DrawRect(5, 0, 5, 5);  // black: kept
    SetAlpha(0.95f);
    SetColor(255, 255, 255);
    DrawRect(10, 0, 5, 5);  // stored as 242: kept
    GrabImage(blank, -5, -5, 0);
    const Pixmap* p = ImagePixmap(blank, 0);
    auto alpha = [&](int x, int y) { return p->Row(y)[x * 4 + 3]; };
    EXPECT_EQ(alpha(2, 2), 0);     // outside the buffer
    EXPECT_EQ(alpha(6, 6), 0);     // white at (1, 1)
    EXPECT_EQ(alpha(11, 6), 255);  // black
    EXPECT_EQ(alpha(16, 6), 255);
    EXPECT_EQ(p->Row(6)[16 * 4], 242);
    FreeImage(blank);
}

TEST_F(DisplayTest, ImagesAlternatingWithinAFrameShareADrawCall) {
    Image* a = SolidImage(4, 4, 255, 0, 0, FILTEREDIMAGE | MIPMAPPEDIMAGE);
    Image* b = SolidImage(4, 4, 0, 255, 0, FILTEREDIMAGE | MIPMAPPEDIMAGE);
    Image* c = SolidImage(4, 4, 0, 0, 255, FILTEREDIMAGE | MIPMAPPEDIMAGE);
    Flip(0);
    const int64_t before = DrawCallCount();
    for (int i = 0; i < 300; ++i) {
        DrawImage(i % 3 == 0 ? a : (i % 3 == 1 ? b : c), static_cast<float>(i % 60) * 5,
                  static_cast<float>(i / 60) * 5);
        DrawRect(0, 200, 2, 2);
    }
    Flip(0);
    EXPECT_LE(DrawCallCount() - before, 2);
    FreeImage(a);
    FreeImage(b);
    FreeImage(c);
}

TEST_F(DisplayTest, ImagesDrawAgainAfterTheDisplayReopens) {
    Image* img = SolidImage(6, 6, 0, 200, 0);
    DrawImage(img, 10, 10);
    EndGraphics();
    EndGraphics();  // nothing open: nothing happens
    EXPECT_EQ(GameDisplay(), nullptr);
    ASSERT_NE(Graphics(kW, kH, 32, 60, 2), nullptr);
    ResetState();
    DrawImage(img, 10, 10);
    Read();
    EXPECT_EQ(Px(12, 12), (std::array<int, 3>{0, 200, 0}));
    FreeImage(img);
}

TEST_F(DisplayTest, DisplayThatCannotOpenIsReported) {
    EXPECT_EQ(Graphics(0, 0, 32, 60, 2), nullptr);
    EXPECT_EQ(GameDisplay(), nullptr);
    DrawRect(0, 0, 10, 10);  // drawing with no display does nothing
}

TEST_F(DisplayTest, EveryFrameKeepsItsPixelsAsTheAtlasesGrow) {
    // Enough frames of each sampling kind to fill several layers, frames too big to share a
    // layer, and shapes, all drawn in one frame and then again.
    struct Case {
        int w, h, flags;
    };
    const Case cases[] = {{200, 150, FILTEREDIMAGE | MIPMAPPEDIMAGE},
                          {200, 150, 0},
                          {240, 130, FILTEREDIMAGE},
                          {300, 280, FILTEREDIMAGE | MIPMAPPEDIMAGE},
                          {600, 10, 0}};
    std::vector<Image*> images;
    std::vector<std::array<int, 3>> colours;
    for (int i = 0; i < 40; ++i) {
        const Case& c = cases[i % 5];
        const std::array<int, 3> colour{40 + i * 5, 250 - i * 5, (i * 37) % 256};
        images.push_back(SolidImage(c.w, c.h, static_cast<uint8_t>(colour[0]),
                                    static_cast<uint8_t>(colour[1]),
                                    static_cast<uint8_t>(colour[2]), c.flags));
        colours.push_back(colour);
    }
    SetBlend(SOLIDBLEND);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < images.size(); ++i) {
            DrawImage(images[i], static_cast<float>(i % 8) * 40, static_cast<float>(i / 8) * 40);
            SetColor(255, 255, 255);
            DrawRect(static_cast<float>(i % 8) * 40 + 30, static_cast<float>(i / 8) * 40, 4, 4);
        }
        Read();
        for (size_t i = 0; i < images.size(); ++i) {
            const int x = static_cast<int>(i % 8) * 40, y = static_cast<int>(i / 8) * 40;
            // The next image covers this one's right and lower parts; its corner stays.
            EXPECT_EQ(Px(x + 2, y + 2), colours[i]) << "image " << i << ", pass " << pass;
            EXPECT_EQ(Px(x + 31, y + 1), (std::array<int, 3>{255, 255, 255})) << i;
        }
        Cls();
    }
    for (Image* img : images) FreeImage(img);
}

TEST_F(DisplayTest, PreparedImagesAndGlyphsDrawWithoutMakingTexturesAndShowTheirPixels) {
    // Frames of every sampling kind, enough to fill several layers of each, and glyphs.
    const int kinds[3] = {0, FILTEREDIMAGE, FILTEREDIMAGE | MIPMAPPEDIMAGE};
    std::vector<Image*> images;
    std::vector<std::array<int, 3>> colours;
    for (int i = 0; i < 120; ++i) {
        const std::array<int, 3> colour{10 + i * 2, 250 - i * 2, (i * 37) % 256};
        images.push_back(SolidImage(200, 150, static_cast<uint8_t>(colour[0]),
                                    static_cast<uint8_t>(colour[1]),
                                    static_cast<uint8_t>(colour[2]), kinds[i % 3]));
        colours.push_back(colour);
    }
    const std::string path = FindFontFile("Arial:bold");
    ASSERT_FALSE(path.empty());
    ImageFont* font = LoadImageFont(path, 16, SMOOTHFONT);
    ASSERT_NE(font, nullptr);
    SetImageFont(font);
    const std::string text = "0123456789 HITS";

    // One frame drawn before the rest are prepared: the atlases' new storage must not lose it.
    SetBlend(SOLIDBLEND);
    SetScale(0.1f, 0.1f);
    auto draw = [&](size_t i) {
        DrawImage(images[i], static_cast<float>(i % 12) * 26, static_cast<float>(i / 12) * 20);
    };
    draw(0);
    const int64_t storage0 = TextureStorageBytes();
    std::vector<Image*> all = images;
    for (Image* glyph : GlyphImages(font, text)) all.push_back(glyph);
    PrepareImages(all);
    const int64_t prepared = TextureStorageBytes() - storage0;
    const int64_t uploads = TextureUploadBytes(), storage = TextureStorageBytes();
    for (size_t i = 1; i < images.size(); ++i) draw(i);
    SetScale(1, 1);
    SetBlend(ALPHABLEND);
    DrawText(text, 10, 210);
    Read();
    EXPECT_EQ(TextureUploadBytes() - uploads, 0);
    EXPECT_EQ(TextureStorageBytes() - storage, 0);
    for (size_t i = 0; i < images.size(); ++i)
        EXPECT_EQ(Px(static_cast<int>(i % 12) * 26 + 5, static_cast<int>(i / 12) * 20 + 5),
                  colours[i])
            << "image " << i;
    const Box b = LitBox();
    EXPECT_GE(b[3], 210);  // the text shows below the images
    EXPECT_GE(b[2], 10 + TextWidth(text) - 4);

    // Drawn one by one on a new display, the same frames give the atlases new storage at each
    // layer they grow by; prepared, each atlas gets its storage once.
    EndGraphics();
    ASSERT_NE(Graphics(kW, kH, 32, 60, 2), nullptr);
    ResetState();
    const int64_t oneByOne0 = TextureStorageBytes();
    for (size_t i = 0; i < images.size(); ++i) draw(i);
    Flip(0);
    EXPECT_LT(2 * prepared, TextureStorageBytes() - oneByOne0);

    SetImageFont(nullptr);
    FreeImageFont(font);
    for (Image* img : images) FreeImage(img);
}

namespace {

// 64 x 64 single texels alternating 201 and 0 in red and green, mipmapped: drawn at a quarter
// size, each pixel is the mean of a 4 x 4 cell, halved twice with each mean rounded up: 101.
Image* AlternatingTexels() {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(64, 64, PixFormat::RGBA32),
                                                 FreePixmap);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* d = p->Row(y) + x * 4;
            d[0] = (x + y) % 2 ? 201 : 0;
            d[1] = (x + y) % 2 ? 0 : 201;
            d[2] = 50;
            d[3] = 255;
        }
    return ImageFromPixmap(*p, FILTEREDIMAGE | MIPMAPPEDIMAGE);
}

}  // namespace

TEST_F(DisplayTest, AMipmappedImageDrawnAtAQuarterShowsItsHalvedCopies) {
    AutoMidHandle(false);
    Image* img = AlternatingTexels();
    SetScale(0.25f, 0.25f);
    SetBlend(SOLIDBLEND);
    DrawImage(img, 40, 40);
    Read();
    for (int y = 41; y < 55; y += 3)
        for (int x = 41; x < 55; x += 3)
            EXPECT_EQ(Px(x, y), (std::array<int, 3>{101, 101, 50})) << x << "," << y;
    FreeImage(img);
}

TEST_F(DisplayTest, AFrameSmallerThanItsTexelsAlongAnySideReadsItsHalvedCopies) {
    // A batch that also holds a frame at full size must still read the halvings for the one
    // shown smaller, however it is squeezed or turned.
    AutoMidHandle(true);
    Image* img = AlternatingTexels();
    Image* plain = SolidImage(8, 8, 0, 0, 255, FILTEREDIMAGE | MIPMAPPEDIMAGE);
    const struct {
        float sx, sy, turn;
        int half;  // pixels from the centre sampled each way
    } cases[] = {{0.25f, 1, 0, 4}, {1, 0.25f, 0, 4}, {0.25f, 0.25f, 45, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sx) + " x " + std::to_string(c.sy) + ", turned " +
                     std::to_string(c.turn));
        Cls();
        SetBlend(SOLIDBLEND);
        SetTransform(0, 2, 2);
        DrawImage(plain, 200, 200);  // at twice its size, first in the batch
        SetTransform(c.turn, c.sx, c.sy);
        DrawImage(img, 80, 80);
        Read();
        for (int dy = -c.half; dy <= c.half; ++dy)
            for (int dx = -c.half; dx <= c.half; ++dx) {
                const auto px = Px(80 + dx, 80 + dy);
                EXPECT_NEAR(px[0], 101, 2) << dx << "," << dy;
                EXPECT_NEAR(px[1], 101, 2) << dx << "," << dy;
            }
    }
    SetTransform(0, 1, 1);
    AutoMidHandle(false);
    FreeImage(img);
    FreeImage(plain);
}

TEST_F(DisplayTest, ABigShapeBetweenFramesKeepsTheOrderOfDrawing) {
    // A big shape is drawn in a batch of its own; what comes before and after it must still
    // lie under and over it.
    AutoMidHandle(false);
    Image* red = SolidImage(40, 40, 255, 0, 0, FILTEREDIMAGE | MIPMAPPEDIMAGE);
    Image* blue = SolidImage(40, 40, 0, 0, 255, FILTEREDIMAGE | MIPMAPPEDIMAGE);
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetColor(255, 255, 255);
    const int64_t before = DrawCallCount();
    DrawImage(red, 10, 10);  // under the shape
    DrawRect(0, 0, 2, 2);    // white; a small shape shares the frames' batch
    SetColor(0, 255, 0);
    DrawRect(30, 30, 290, 230);  // big: over the red frame's corner
    SetColor(255, 255, 255);
    DrawImage(blue, 100, 100);  // over the shape
    Read();
    EXPECT_EQ(DrawCallCount() - before, 3);  // frames, shape, frame
    EXPECT_EQ(Px(15, 15), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Px(45, 45), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(Px(60, 60), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(Px(120, 120), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(Px(1, 1), (std::array<int, 3>{255, 255, 255}));
    FreeImage(red);
    FreeImage(blue);
}

namespace {

// An image whose every texel tells where it is: red and green the low bytes of x and y,
// blue their high bits.
Image* WhereImage(int w, int h) {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(w, h, PixFormat::RGBA32), FreePixmap);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* d = p->Row(y) + x * 4;
            d[0] = static_cast<uint8_t>(x & 255);
            d[1] = static_cast<uint8_t>(y & 255);
            d[2] = static_cast<uint8_t>((x >> 8) * 16 + (y >> 8));
            d[3] = 255;
        }
    AutoMidHandle(false);
    return ImageFromPixmap(*p, 0);
}

// Single texels alternating 200 and 0 in red, filtered: sampled between two texels anywhere
// it gives about half.
Image* CheckerImage(int w, int h, int flags) {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(w, h, PixFormat::RGBA32), FreePixmap);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* d = p->Row(y) + x * 4;
            d[0] = (x + y) % 2 ? 200 : 0;
            d[1] = 0;
            d[2] = 50;
            d[3] = 255;
        }
    AutoMidHandle(false);
    return ImageFromPixmap(*p, flags);
}

struct BigFrame {
    int w, h;
};
// Tall, wide, big both ways, and longer than a layer both ways.
const BigFrame kBigFrames[] = {{40, 1100}, {1100, 40}, {300, 290}, {1000, 600}};

}  // namespace

TEST_F(DisplayTest, FramesTooBigToShareALayerShowEveryTexelWhereItBelongs) {
    SetBlend(SOLIDBLEND);
    for (const BigFrame& f : kBigFrames) {
        Image* img = WhereImage(f.w, f.h);
        // The screen looks at the frame part by part until every texel has been seen.
        for (int oy = 0; oy < f.h; oy += kH)
            for (int ox = 0; ox < f.w; ox += kW) {
                Cls();
                DrawImage(img, static_cast<float>(-ox), static_cast<float>(-oy));
                Read();
                int wrong = 0;
                for (int y = 0; y < std::min(kH, f.h - oy); ++y)
                    for (int x = 0; x < std::min(kW, f.w - ox); ++x) {
                        const int tx = x + ox, ty = y + oy;
                        const std::array<int, 3> want{tx & 255, ty & 255,
                                                      (tx >> 8) * 16 + (ty >> 8)};
                        if (Px(x, y) != want && wrong++ < 3)
                            ADD_FAILURE() << f.w << "x" << f.h << " texel " << tx << "," << ty;
                    }
                EXPECT_EQ(wrong, 0) << f.w << "x" << f.h << " seen from " << ox << "," << oy;
            }
        FreeImage(img);
    }
}

TEST_F(DisplayTest, FilteredBigFramesBlendAcrossTheirPiecesAsAcrossAnyTexels) {
    // Sampled half-way between texels, every pixel mixes 200 and 0; a piece padded with
    // anything but its neighbour's texels would show 0 or 200 along the cut.
    SetBlend(SOLIDBLEND);
    for (const BigFrame& f : kBigFrames) {
        Image* img = CheckerImage(f.w, f.h, FILTEREDIMAGE);
        for (int oy = 0; oy + 1 < f.h; oy += kH - 2)
            for (int ox = 0; ox + 1 < f.w; ox += kW - 2) {
                Cls();
                DrawImage(img, -ox - 0.5f, -oy - 0.5f);
                Read();
                int wrong = 0;
                for (int y = 0; y < std::min(kH, f.h - oy - 1); ++y)
                    for (int x = 0; x < std::min(kW, f.w - ox - 1); ++x) {
                        const int red = Px(x, y)[0];
                        if ((red < 80 || red > 120) && wrong++ < 3)
                            ADD_FAILURE() << f.w << "x" << f.h << " pixel of texel " << x + ox
                                          << "," << y + oy << ": " << red;
                    }
                EXPECT_EQ(wrong, 0) << f.w << "x" << f.h << " seen from " << ox << "," << oy;
            }
        FreeImage(img);
    }
}

TEST_F(DisplayTest, BigMipmappedFramesDrawnAtAQuarterShowTheirHalvedCopiesAcrossPieces) {
    // Blocks of 4 x 4 texels alternating 200 and 0: each halved twice is one texel of its
    // block's colour, so at a quarter the pixels alternate too, also beyond a cut between
    // pieces; halvings of a piece that did not start on the whole frame's grid of 4 mix
    // neighbouring blocks.
    const BigFrame sizes[] = {{64, 900}, {900, 64}, {600, 560}};
    SetScale(0.25f, 0.25f);
    SetBlend(SOLIDBLEND);
    for (const BigFrame& f : sizes) {
        std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(f.w, f.h, PixFormat::RGBA32),
                                                     FreePixmap);
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) {
                uint8_t* d = p->Row(y) + x * 4;
                d[0] = (x / 4 + y / 4) % 2 ? 200 : 0;
                d[1] = 0;
                d[2] = 50;
                d[3] = 255;
            }
        AutoMidHandle(false);
        Image* img = ImageFromPixmap(*p, FILTEREDIMAGE | MIPMAPPEDIMAGE);
        Cls();
        DrawImage(img, 0, 0);
        Read();
        int wrong = 0;
        for (int y = 1; y + 1 < std::min(kH, f.h / 4); ++y)
            for (int x = 1; x + 1 < std::min(kW, f.w / 4); ++x) {
                const int want = (x + y) % 2 ? 200 : 0, red = Px(x, y)[0];
                if (std::abs(red - want) > 12 && wrong++ < 3)
                    ADD_FAILURE() << f.w << "x" << f.h << " at " << x << "," << y << ": " << red;
            }
        EXPECT_EQ(wrong, 0) << f.w << "x" << f.h;
        FreeImage(img);
    }
}

TEST_F(DisplayTest, AFreedFrameGivesItsPlaceToTheNextOfItsSizeWhichShowsItsOwnPixels) {
    // Pictures made afresh for a window shown again and again keep using the same texels.
    SetBlend(SOLIDBLEND);
    for (const BigFrame& f : {BigFrame{20, 20}, BigFrame{1000, 600}}) {
        Image* first = SolidImage(f.w, f.h, 200, 0, 0);
        DrawImage(first, 0, 0);
        std::vector<std::array<int, 3>> places;
        for (const gl::FramePiece& p : *gl::ResolveFrame(first, 0))
            places.push_back({p.layer, p.slotX, p.slotY});
        FreeImage(first);
        Image* next = SolidImage(f.w, f.h, 0, 0, 200);
        DrawImage(next, 0, 0);
        std::vector<std::array<int, 3>> nextPlaces;
        for (const gl::FramePiece& p : *gl::ResolveFrame(next, 0))
            nextPlaces.push_back({p.layer, p.slotX, p.slotY});
        std::sort(places.begin(), places.end());
        std::sort(nextPlaces.begin(), nextPlaces.end());
        EXPECT_EQ(nextPlaces, places) << f.w << "x" << f.h;
        Read();
        EXPECT_EQ(Px(std::min(kW, f.w) - 1, std::min(kH, f.h) - 1), (std::array<int, 3>{0, 0, 200}))
            << f.w << "x" << f.h;
        EXPECT_EQ(Px(5, 5), (std::array<int, 3>{0, 0, 200})) << f.w << "x" << f.h;
        FreeImage(next);
    }
}

TEST_F(DisplayTest, ShapesWhollyOutsideTheViewportAreLeftOutAndNoPixelInsideIsLost) {
    // The viewport's pixels run from 100 to 149 across and 80 to 119 down.
    struct Case {
        const char* what;
        float x, y, degrees, size;
        int px, py;  // a pixel it must light
    };
    const Case cases[] = {
        {"reaching the last column by 0.6", 149.4f, 90, 0, 20, 149, 95},
        {"reaching the first column by 0.6", 80.6f, 90, 0, 20, 100, 95},
        {"reaching the last row by 0.6", 110, 119.4f, 0, 20, 115, 119},
        {"turned to cover it, every corner outside", 125, 40, 45, 120, 125, 100},
    };
    Image* img = SolidImage(1, 1, 0, 200, 0);
    SetViewport(100, 80, 50, 40);
    for (const Case& c : cases) {
        SetClsColor(0, 0, 0);
        Cls();
        SetRotation(c.degrees);
        SetScale(c.size, c.size);
        DrawImage(img, c.x, c.y);
        Read();
        EXPECT_EQ(Px(c.px, c.py), (std::array<int, 3>{0, 200, 0})) << "image " << c.what;
        Cls();
        SetColor(0, 200, 0);
        DrawRect(c.x, c.y, 1, 1);
        SetColor(255, 255, 255);
        Read();
        EXPECT_EQ(Px(c.px, c.py), (std::array<int, 3>{0, 200, 0})) << "rectangle " << c.what;
    }
    // Beyond each edge, also with an edge on the viewport's: nothing is queued, so nothing
    // is drawn.
    SetRotation(0);
    SetScale(20, 20);
    Flip(0);
    const int64_t before = DrawCallCount();
    for (const float x : {80.0f, 151.0f})
        for (const float y : {30.0f, 90.0f, 121.0f}) DrawImage(img, x, y);
    for (const float y : {60.0f, 121.0f}) DrawImage(img, 110, y);
    DrawRect(80, 60, 1, 1);
    Flip(0);
    EXPECT_EQ(DrawCallCount() - before, 0);
    FreeImage(img);
}

namespace {

// A transparent frame with opaque squares of texels: corner x, y and side.
Image* SpeckImage(int w, int h, std::initializer_list<std::array<int, 3>> specks, int flags) {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(w, h, PixFormat::RGBA32), FreePixmap);
    std::fill(p->pixels.begin(), p->pixels.end(), 0);
    for (const auto& [x0, y0, side] : specks)
        for (int y = y0; y < y0 + side; ++y)
            for (int x = x0; x < x0 + side; ++x) {
                uint8_t* d = p->Row(y) + x * 4;
                d[0] = 250;
                d[1] = 250;
                d[2] = 0;
                d[3] = 255;
            }
    AutoMidHandle(false);
    return ImageFromPixmap(*p, flags);
}

}  // namespace

TEST_F(DisplayTest, TransparentTexelsChangeNothingUnderBlendsThatKeepWhatIsBeneath) {
    // A speck in the middle of a big transparent frame, drawn with each sampling at scales
    // down past the smallest halved copy, touches the same pixels as when another speck
    // far away makes the whole frame count. The speck is 16 texels wide, so that the mask
    // blend shows it even in the smallest copy.
    struct Case {
        int flags;
        float scale;
    };
    const Case cases[] = {{0, 1.0f},
                          {FILTEREDIMAGE, 1.7f},
                          {FILTEREDIMAGE, 0.6f},
                          {FILTEREDIMAGE | MIPMAPPEDIMAGE, 1.0f},
                          {FILTEREDIMAGE | MIPMAPPEDIMAGE, 0.45f},
                          {FILTEREDIMAGE | MIPMAPPEDIMAGE, 0.2f},
                          {FILTEREDIMAGE | MIPMAPPEDIMAGE, 0.11f},
                          {FILTEREDIMAGE | MIPMAPPEDIMAGE, 0.06f}};
    const int blends[] = {ALPHABLEND, LIGHTBLEND, MASKBLEND};
    const std::array<int, 3> kGrey{90, 90, 90};
    for (const Case& c : cases)
        for (const int blend : blends) {
            std::vector<std::array<int, 3>> shown[2];
            for (int far = 0; far < 2; ++far) {
                Image* img = far ? SpeckImage(400, 400, {{192, 184, 16}, {0, 0, 1}}, c.flags)
                                 : SpeckImage(400, 400, {{192, 184, 16}}, c.flags);
                SetClsColor(90, 90, 90);
                Cls();
                SetBlend(blend);
                SetScale(c.scale, c.scale);
                DrawImage(img, 160.3f - 200 * c.scale, 120.6f - 192 * c.scale);
                Read();
                // Around the speck, wider than any sampling reaches, short of the far one.
                const int r = std::max(4, static_cast<int>(48 * c.scale));
                for (int y = 120 - r; y <= 120 + r; ++y)
                    for (int x = 160 - r; x <= 160 + r; ++x) shown[far].push_back(Px(x, y));
                FreeImage(img);
            }
            // The same pixels touched, in the same colours but for the last bit of rounding
            // where the texture coordinates are worked out from the corners of another quad.
            int wrong = 0;
            for (size_t i = 0; i < shown[0].size(); ++i) {
                const std::array<int, 3>&a = shown[0][i], &b = shown[1][i];
                const bool touched = a != kGrey, near = std::abs(a[0] - b[0]) <= 1 &&
                                                        std::abs(a[1] - b[1]) <= 1 &&
                                                        std::abs(a[2] - b[2]) <= 1;
                if ((touched != (b != kGrey) || !near) && wrong++ < 3)
                    ADD_FAILURE() << "flags " << c.flags << ", scale " << c.scale << ", blend "
                                  << blend << ": pixel " << i;
            }
            EXPECT_NE(std::count(shown[0].begin(), shown[0].end(), kGrey),
                      static_cast<long>(shown[0].size()))
                << "the speck shows";
        }
    SetClsColor(0, 0, 0);
}

TEST_F(DisplayTest, AWhollyTransparentFrameIsLeftOutOnlyWhereItWouldChangeNothing) {
    // Solid and shade blends change the pixels under transparent black texels, the others
    // do not.
    struct Case {
        int blend;
        std::array<int, 3> after;
    };
    const Case cases[] = {{ALPHABLEND, {90, 90, 90}},
                          {LIGHTBLEND, {90, 90, 90}},
                          {MASKBLEND, {90, 90, 90}},
                          {SOLIDBLEND, {0, 0, 0}},
                          {SHADEBLEND, {0, 0, 0}}};
    Image* img = SpeckImage(64, 64, {}, FILTEREDIMAGE | MIPMAPPEDIMAGE);
    for (const Case& c : cases) {
        SetClsColor(90, 90, 90);
        Cls();
        SetBlend(c.blend);
        DrawImage(img, 10, 10);
        Read();
        EXPECT_EQ(Px(40, 40), c.after) << "blend " << c.blend;
    }
    SetClsColor(0, 0, 0);
    FreeImage(img);
}

TEST_F(DisplayTest, AFrameOfOneColourShowsThePixelsOfItsTexelsAtAnyScaleAndTurn) {
    // The same frame with one texel changed in a corner is sampled texel by texel: away
    // from that corner both show exactly the same pixels.
    struct Case {
        int flags;
        float degrees, sx, sy;
    };
    const Case cases[] = {{0, 0, 1, 1},
                          {FILTEREDIMAGE, 7, 2.3f, 0.9f},
                          {FILTEREDIMAGE | MIPMAPPEDIMAGE, 0, 0.16f, 1.4f},
                          {FILTEREDIMAGE | MIPMAPPEDIMAGE, -20, 0.3f, 0.3f},
                          {FILTEREDIMAGE | MIPMAPPEDIMAGE, 90, 0.07f, 0.5f}};
    for (const Case& c : cases) {
        std::vector<std::array<int, 3>> shown[2];
        for (int odd = 0; odd < 2; ++odd) {
            std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(64, 600, PixFormat::RGBA32),
                                                         FreePixmap);
            for (size_t i = 0; i < p->pixels.size(); i += 4) {
                p->pixels[i] = p->pixels[i + 1] = p->pixels[i + 2] = 242;
                p->pixels[i + 3] = 255;
            }
            if (odd) p->Row(599)[63 * 4] = 0;
            AutoMidHandle(false);
            Image* img = ImageFromPixmap(*p, c.flags);
            SetClsColor(20, 30, 40);
            Cls();
            SetBlend(ALPHABLEND);
            SetAlpha(0.995f);
            SetColor(80, 100, 200);
            SetTransform(c.degrees, c.sx, c.sy);
            DrawImage(img, 100.4f, 10.7f);
            Read();
            // The rows and columns the odd corner's sampling can reach are left out.
            float corners[8];
            ImageQuad(img, 100.4f, 10.7f, 0, corners);
            const float ox = corners[4], oy = corners[5];  // the odd corner's side
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    if (std::hypot(x - ox, y - oy) > 20) shown[odd].push_back(Px(x, y));
            FreeImage(img);
        }
        EXPECT_EQ(shown[0], shown[1]) << "flags " << c.flags << ", turned " << c.degrees;
        EXPECT_NE(std::count(shown[0].begin(), shown[0].end(), std::array<int, 3>{20, 30, 40}),
                  static_cast<long>(shown[0].size()));
    }
    SetTransform(0, 1, 1);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetClsColor(0, 0, 0);
}

namespace {

// Whether every frame of the image has its CPU pixel map right now.
bool HoldsPixels(const Image* image) {
    return std::all_of(image->frames.begin(), image->frames.end(),
                       [](const ImageFrameData& f) { return f.pixels != nullptr; });
}

// The picture loaded twice under the mask colour set: one keeps its pixel maps, the other
// keeps them in its textures alone. The mask colour goes back to black.
struct PlainAndKept {
    Image* plain;
    Image* kept;
};
PlainAndKept LoadPlainAndKept(const std::function<Image*()>& load) {
    PlainAndKept images{load(), load()};
    if (images.kept) KeepPixelsInTextures(images.kept);
    SetMaskColor(0, 0, 0);
    return images;
}

}  // namespace

TEST_F(DisplayTest, PicturesKeptInTexturesFreeTheirMapsAndShowAndGiveTheSamePixels) {
    RegisterEmbeddedFiles();
    // A strip masked with white and a single picture masked with black, each loaded twice:
    // one keeps its pixel maps, the other keeps them in textures alone.
    struct Case {
        const char* name;
        int cellW, cellH, count;  // count 0: a single picture
        int mask;
    };
    const Case cases[] = {{"Grafix/Carrier.png", 101, 180, 8, 255},
                          {"Grafix/Instruments.png", 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMaskColor(c.mask, c.mask, c.mask);
        auto load = [&] {
            return c.count ? LoadAnimImage(EmbeddedUrl(c.name), c.cellW, c.cellH, 0, c.count, 11)
                           : LoadImage(EmbeddedUrl(c.name), 11);
        };
        const PlainAndKept images = LoadPlainAndKept(load);
        Image* plain = images.plain;
        Image* kept = images.kept;
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(kept, nullptr);
        const int frames = ImageFrames(kept);
        // Both drawn the same way show the same pixels, before and after a new display made
        // the kept one's textures again from its picture.
        auto shown = [&](Image* image) {
            Cls();
            for (int k = 0; k < frames; ++k)
                DrawImage(image, static_cast<float>(k % 4) * 70, static_cast<float>(k / 4) * 90, k);
            std::unique_ptr<Pixmap, void (*)(Pixmap*)> screen(ReadBackBuffer(), FreePixmap);
            return screen->pixels;
        };
        for (int display = 0; display < 2; ++display) {
            EXPECT_EQ(shown(kept), shown(plain)) << "display " << display;
            EXPECT_FALSE(std::any_of(kept->frames.begin(), kept->frames.end(),
                                     [](const ImageFrameData& f) { return f.pixels; }));
            EXPECT_TRUE(HoldsPixels(plain));
            EndGraphics();
            ASSERT_NE(Graphics(kW, kH, 32, 60, 2), nullptr);
            ResetState();
        }
        // Prepared, its maps go once its textures are made; asked for, each comes back whole.
        PrepareImages({kept});
        EXPECT_FALSE(kept->frames[0].pixels);
        for (int k = 0; k < frames; ++k) {
            const Pixmap* a = ImagePixmap(kept, k);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->pixels, ImagePixmap(plain, k)->pixels) << "frame " << k;
        }
        // Pixels changed by hand are the image's own: kept through uploads, and shown.
        Pixmap* p = LockImage(kept, 0);
        ASSERT_NE(p, nullptr);
        std::fill(p->pixels.begin(), p->pixels.end(), 255);
        UnlockImage(kept, 0);
        Cls();
        SetBlend(SOLIDBLEND);
        DrawImage(kept, 0, 0, 0);
        Read();
        EXPECT_EQ(Px(5, 5), (std::array<int, 3>{255, 255, 255}));
        EXPECT_TRUE(HoldsPixels(kept));
        SetBlend(ALPHABLEND);
        FreeImage(plain);
        FreeImage(kept);
    }
}

TEST_F(DisplayTest, PixelsAskedOfAPictureKeptInTexturesStayThroughDrawsAndNewDisplays) {
    RegisterEmbeddedFiles();
    SetMaskColor(255, 255, 255);
    const auto load = [] {
        return LoadAnimImage(EmbeddedUrl("Grafix/Carrier.png"), 101, 180, 0, 8, 11);
    };
    const PlainAndKept images = LoadPlainAndKept(load);
    Image* plain = images.plain;
    Image* kept = images.kept;
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(kept, nullptr);
    const auto drawAll = [&] {
        Cls();
        for (int k = 0; k < ImageFrames(kept); ++k)
            DrawImage(kept, static_cast<float>(k % 4) * 70, static_cast<float>(k / 4) * 90, k);
        Flip(0);
    };
    // One frame's pixels asked for before its first upload, another's once an upload had
    // freed them; each held across draws that upload and a new display that uploads again.
    const Pixmap* first = ImagePixmap(kept, 0);
    drawAll();
    const Pixmap* later = ImagePixmap(kept, 5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(later, nullptr);
    drawAll();
    EndGraphics();
    ASSERT_NE(Graphics(kW, kH, 32, 60, 2), nullptr);
    ResetState();
    drawAll();
    EXPECT_EQ(first->pixels, ImagePixmap(plain, 0)->pixels);
    EXPECT_EQ(later->pixels, ImagePixmap(plain, 5)->pixels);
    EXPECT_EQ(ImagePixmap(kept, 0), first);
    EXPECT_EQ(ImagePixmap(kept, 5), later);
    FreeImage(plain);
    FreeImage(kept);
}
