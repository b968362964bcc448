// Images without a display: defaults, handles, strips and masking at creation.
#include "platform/image.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/pixmap.h"

namespace {

using PixmapPtr = std::unique_ptr<Pixmap, void (*)(Pixmap*)>;
using ImagePtr = std::unique_ptr<Image, void (*)(Image*)>;

// An RGB picture whose pixel (x, y) holds (x, y, cell index of a 10-wide grid).
PixmapPtr Grid(int w, int h) {
    // The pixmap is RGB24, three bytes per pixel; x and y wrap past 255 through the byte cast,
    // which matters only for wide strips whose pixels are not checked.
    PixmapPtr p(CreatePixmap(w, h, PixFormat::RGB24), FreePixmap);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* d = p->Row(y) + x * 3;
            d[0] = static_cast<uint8_t>(x);
            d[1] = static_cast<uint8_t>(y);
            // Blue is 100 plus 8 per cell row plus the cell column; for example, (25, 13) gives
            // 100 + 8 + 2 = 110.
            d[2] = static_cast<uint8_t>(100 + (y / 10) * 8 + x / 10);
        }
    return p;
}

class ImageTest : public ::testing::Test {
  protected:
    // Mid handles, flags and mask colour are global settings, so each test starts from the same
    // state and TearDown puts back handles off, flags 3 and a black mask.
    void SetUp() override {
        AutoMidHandle(true);
        AutoImageFlags(15);
        SetMaskColor(0, 0, 0);
    }
    void TearDown() override {
        AutoMidHandle(false);
        AutoImageFlags(3);
        SetMaskColor(0, 0, 0);
    }
};

}  // namespace

TEST_F(ImageTest, BlankImagesGetTheDefaultsAndTheDynamicBit) {
    // With mid handles on, a one-frame 512 x 124 image gets its handle at half its size: 256, 62.
    ImagePtr a(CreateImage(512, 124, 1, -1), FreeImage);
    EXPECT_EQ(ImageFlags(a.get()), 15);
    EXPECT_EQ(ImageHandleX(a.get()), 256.0f);
    EXPECT_EQ(ImageHandleY(a.get()), 62.0f);
    // Explicit flags of 3 come back as 11, so blank images gain the 8 bit; the default 15 already
    // holds it.
    ImagePtr b(CreateImage(10, 10, 2, 3), FreeImage);
    EXPECT_EQ(ImageFlags(b.get()), 11);
    EXPECT_EQ(ImageFrames(b.get()), 2);
    EXPECT_EQ(ImagePixmap(b.get(), 1)->pixels[3], 0);  // transparent until grabbed
    // Frames count from 0, so frame 2 of a two-frame image does not exist.
    EXPECT_EQ(ImagePixmap(b.get(), 2), nullptr);
    EXPECT_EQ(CreateImage(0, 5, 1, -1), nullptr);
    AutoImageFlags(-1);  // leaves the defaults unchanged
    EXPECT_EQ(GetAutoImageFlags(), 15);
}

TEST_F(ImageTest, HandlesKeepHalvesAndCanBeReplaced) {
    PixmapPtr p = Grid(113, 39);
    // Odd sizes keep the half, so 113 x 39 gives 56.5 and 19.5, not rounded values.
    ImagePtr img(ImageFromPixmap(*p, -1), FreeImage);
    EXPECT_EQ(ImageHandleX(img.get()), 56.5f);
    EXPECT_EQ(ImageHandleY(img.get()), 19.5f);
    // A handle may lie outside the image; 128 is wider than 113.
    SetImageHandle(img.get(), 128, 33.5f);
    EXPECT_EQ(ImageHandleX(img.get()), 128.0f);
    EXPECT_EQ(ImageHandleY(img.get()), 33.5f);
    SetImageHandle(nullptr, 1, 1);  // a null handle is ignored
    EXPECT_EQ(ImageWidth(nullptr), 0);
}

TEST_F(ImageTest, StripsAreCutRowByRowWithTheCellCentreAsHandle) {
    // 808 / 101 gives 8 cells in one row. 1320 / 220 gives 6 cells, so 7 frames, or 6 frames from
    // cell 1, run past the end. 45 x 25 holds only 4 x 2 whole cells, so 9 frames fail.
    struct Case {
        int w, h, cw, ch, first, count;
        bool ok;
    } cases[] = {
        {808, 180, 101, 180, 0, 8, true},   {1320, 400, 220, 400, 0, 6, true},
        {1320, 400, 220, 400, 0, 7, false}, {1320, 400, 220, 400, 1, 6, false},
        {40, 30, 10, 10, 5, 7, true},       {45, 25, 10, 10, 0, 9, false},  // partial cells unused
    };
    for (const Case& c : cases) {
        PixmapPtr p = Grid(c.w, c.h);
        ImagePtr img(AnimImageFromPixmap(*p, c.cw, c.ch, c.first, c.count, -1), FreeImage);
        ASSERT_EQ(img != nullptr, c.ok)
            << c.w << "x" << c.h << " first " << c.first << " count " << c.count;
        if (!img) continue;
        EXPECT_EQ(ImageFrames(img.get()), c.count);
        EXPECT_EQ(ImageHandleX(img.get()), c.cw * 0.5f);
        EXPECT_EQ(ImageHandleY(img.get()), c.ch * 0.5f);
    }
    // Cell 5..11 of a 4 x 3 grid of 10 x 10 cells: frame k is cell 5 + k, row by row.
    PixmapPtr p = Grid(40, 30);
    ImagePtr img(AnimImageFromPixmap(*p, 10, 10, 5, 7, -1), FreeImage);
    for (int k = 0; k < 7; ++k) {
        const int cell = 5 + k;
        // Frames are RGBA, four bytes per pixel, so this reads pixel (2, 3) inside frame k. Cell 5
        // sits at column 1, row 1, so red is 12 and green is 13.
        const uint8_t* px = ImagePixmap(img.get(), k)->Row(3) + 2 * 4;
        EXPECT_EQ(px[0], (cell % 4) * 10 + 2) << k;
        EXPECT_EQ(px[1], (cell / 4) * 10 + 3) << k;
    }
}

TEST_F(ImageTest, LoadMasksOnlyPicturesWithoutAlphaWithTheColourInForce) {
    PixmapPtr rgb(CreatePixmap(3, 1, PixFormat::RGB24), FreePixmap);
    // The three pixels are pure white, near white (254, 255, 255) and black.
    const uint8_t rgbPixels[] = {255, 255, 255, 254, 255, 255, 0, 0, 0};
    std::copy(std::begin(rgbPixels), std::end(rgbPixels), rgb->pixels.begin());
    PixmapPtr rgba(CreatePixmap(1, 1, PixFormat::RGBA32), FreePixmap);
    const uint8_t rgbaPixel[] = {255, 255, 255, 255};
    std::copy(std::begin(rgbaPixel), std::end(rgbaPixel), rgba->pixels.begin());

    SetMaskColor(255, 255, 255);
    ImagePtr masked(ImageFromPixmap(*rgb, -1), FreeImage);
    ImagePtr own(ImageFromPixmap(*rgba, -1), FreeImage);
    // Passing FILTEREDIMAGE in place of -1 for the defaults loads without masking.
    ImagePtr unmasked(ImageFromPixmap(*rgb, FILTEREDIMAGE), FreeImage);
    SetMaskColor(0, 0, 0);  // later changes do not touch loaded images
    EXPECT_EQ(ImageMaskColor(masked.get()), 0xffffff);

    const Pixmap* m = ImagePixmap(masked.get(), 0);
    // Alpha sits at byte 3 of each four-byte pixel: 3, 7 and 11 are pixels 0, 1 and 2.
    EXPECT_EQ(m->pixels[3], 0);     // pure white
    EXPECT_EQ(m->pixels[7], 255);   // (254, 255, 255) stays
    EXPECT_EQ(m->pixels[11], 255);  // black stays while white is the mask
    EXPECT_EQ(m->pixels[0], 254);   // takes its one unmasked neighbour's colour
    EXPECT_EQ(m->pixels[1], 255);
    // A picture with its own alpha keeps it, even where its colour matches the mask.
    EXPECT_EQ(ImagePixmap(own.get(), 0)->pixels[3], 255);
    EXPECT_EQ(ImagePixmap(unmasked.get(), 0)->pixels[3], 255);
}
