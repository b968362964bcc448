// Start-up preamble, display modes and flip pacing on a real display.
#include "app/startup.h"

#include <chrono>

#include "game/images.h"
#include "platform/input.h"
#include "platform/random.h"
#include "tests/support/gl_fixture.h"

TEST(StartUp, PreambleRunsOnceAndSetsTheImageDefaults) {
    // The program-start defaults: no automatic handle, flags masked and filtered.
    AutoMidHandle(false);
    AutoImageFlags(MASKEDIMAGE | FILTEREDIMAGE);
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(113, 39, PixFormat::RGB24),
                                                 FreePixmap);
    Image* before = ImageFromPixmap(*p, -1);
    EXPECT_EQ(ImageHandleX(before), 0.0f);
    EXPECT_EQ(ImageHandleY(before), 0.0f);
    EXPECT_EQ(ImageFlags(before), 3);

    if (!StartUpPreamble()) GTEST_SKIP() << "start-up already ran in this process";
    Image* after = ImageFromPixmap(*p, -1);
    EXPECT_EQ(ImageHandleX(after), 56.5f);
    EXPECT_EQ(ImageHandleY(after), 19.5f);
    EXPECT_EQ(ImageFlags(after), 15);

    struct Blank {
        Image* image;
        int w, h, frames;
    } blanks[] = {{NavPlane, 512, 124, 1}, {NavPlTop, 512, 456, 1}, {Hooks, 16, 16, 1},
                  {Skid, 225, 16, 1},      {UnderG, 32, 1440, 1},   {Wedge, 1024, 254, 1},
                  {Waves, 32, 256, 1},     {Needle, 128, 20, 1},    {Surface, 34, 12, 6},
                  {BarrierT, 32, 256, 1},  {BarrierB, 32, 256, 1},  {Smoke, 128, 128, 1},
                  {Spike, 1024, 4, 1}};
    for (const Blank& b : blanks) {
        ASSERT_NE(b.image, nullptr);
        EXPECT_EQ(ImageWidth(b.image), b.w);
        EXPECT_EQ(ImageHeight(b.image), b.h);
        EXPECT_EQ(ImageFrames(b.image), b.frames);
        EXPECT_EQ(ImageFlags(b.image), 15);
        EXPECT_EQ(ImageHandleX(b.image), b.w * 0.5f);
        EXPECT_EQ(ImageHandleY(b.image), b.h * 0.5f);
    }

    // A second entry does nothing: no image is made again.
    Image* const nav = NavPlane;
    const int32_t seed = RndSeed();
    EXPECT_FALSE(StartUpPreamble());
    EXPECT_EQ(NavPlane, nav);
    EXPECT_EQ(RndSeed(), seed);

    FreeImage(before);
    FreeImage(after);
    AutoMidHandle(false);
}

TEST(Displays, ModeListAndDesktop) {
    const std::vector<GraphicsMode> modes = GraphicsModes();
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(CountGraphicsModes(), static_cast<int>(modes.size()));
    bool desktopListed = false;
    for (const GraphicsMode& m : modes) {
        EXPECT_GT(m.width, 0);
        EXPECT_GT(m.depth, 0);
        EXPECT_GT(m.hertz, 0);  // a display reporting 0 counts as 60
        desktopListed |= m.width == DesktopWidth() && m.height == DesktopHeight();
    }
    EXPECT_TRUE(desktopListed);
    EXPECT_GT(DesktopHertz(), 0);
}

TEST_F(DisplayTest, FlipWithSyncNeverRunsFasterThanTheRefreshRate) {
    SetFramePacing(true);
    const int hertz = DesktopHertz();
    // The clock starts after a flip has returned; the first flips after the display opened
    // also take in its window's opening events, which would shorten the time counted.
    for (int i = 0; i < 3; ++i) Flip(1);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 6; ++i) Flip(1);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, 6 * 1000.0 / hertz - 3.0);
    SetFramePacing(false);
}

TEST_F(DisplayTest, BackBufferIsShownScaledToFitTheWindow) {
    // The display's window fills the desktop; the buffer is scaled into it with bars.
    float bx = 0, by = 0;
    ASSERT_TRUE(WindowToBuffer(DesktopWidth() / 2, DesktopHeight() / 2, bx, by));
    EXPECT_NEAR(bx, kW / 2.0f, 1.0f);
    EXPECT_NEAR(by, kH / 2.0f, 1.0f);
    int wx = 0, wy = 0;
    ASSERT_TRUE(BufferToWindow(0, 0, wx, wy));
    EXPECT_GE(wx, 0);
    EXPECT_GE(wy, 0);
}

TEST(Displays, ADisplayOfTheDesktopsSizeShowsExactlyWhatWasDrawn) {
    const int w = DesktopWidth(), h = DesktopHeight();
    ASSERT_NE(Graphics(w, h, 32, 60, 2), nullptr);
    SetFramePacing(false);
    SetClsColor(10, 20, 30);
    Cls();
    SetBlend(SOLIDBLEND);
    SetColor(250, 200, 100);
    DrawRect(100, 50, 40, 30);
    // The back buffer holds the frame before it is shown ...
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> back(ReadBackBuffer(), FreePixmap);
    ASSERT_EQ(back->width, w);
    Flip(0);
    // ... and the window shows exactly those pixels.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> shown(ReadDisplayWindow(), FreePixmap);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->width, w);
    ASSERT_EQ(shown->height, h);
    for (const auto& [x, y] : {std::pair{99, 49}, {100, 50}, {139, 79}, {140, 80}, {w / 2, h / 2}})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(shown->Row(y)[x * 4 + c], back->Row(y)[x * 4 + c]) << x << "," << y;
    EXPECT_EQ(back->Row(50)[100 * 4], 250);
    EXPECT_EQ(back->Row(49)[99 * 4], 10);
    EndGraphics();
}
