// The soft layer: pictures filled at a fraction of the resolution and laid over the display at
// once look as drawn one by one, touch nothing outside the viewport, and keep one texture a
// display.
#include <cstdlib>
#include <vector>

#include "tests/support/gl_fixture.h"

namespace {

// Three overlapping filtered pictures in the top-left part of the display, each of one colour:
// {x, y, w, h, r, g, b}.
struct Picture {
    int x, y, w, h;
    uint8_t r, g, b;
};
constexpr Picture kPictures[] = {{20, 16, 120, 70, 250, 240, 230},
                                 {70, 40, 110, 60, 40, 200, 90},
                                 {100, 10, 60, 100, 200, 60, 220}};

// Whether (x, y) lies at least `margin` pixels inside or outside every picture's edges and
// the viewport's, where the layer's smoothing cannot reach.
bool AwayFromEdges(int x, int y, int margin, const int viewport[4]) {
    auto far = [margin](int v, int edge) { return std::abs(v - edge) >= margin; };
    for (const Picture& p : kPictures) {
        const bool besideX = y > p.y - margin && y < p.y + p.h + margin;
        const bool besideY = x > p.x - margin && x < p.x + p.w + margin;
        if (besideX && (!far(x, p.x) || !far(x, p.x + p.w))) return false;
        if (besideY && (!far(y, p.y) || !far(y, p.y + p.h))) return false;
    }
    return far(x, viewport[0]) && far(x, viewport[0] + viewport[2]) && far(y, viewport[1]) &&
           far(y, viewport[1] + viewport[3]);
}

class SoftLayerTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        for (const Picture& p : kPictures)
            images_.push_back(SolidImage(p.w, p.h, p.r, p.g, p.b, FILTEREDIMAGE));
    }
    void TearDown() override {
        for (Image* img : images_) FreeImage(img);
    }

    // A background with something in every part of the display, then the pictures in the
    // blend at the alpha, in a soft layer of 1/shrink the resolution when shrink > 0.
    void Draw(int blend, float alpha, int shrink, const int viewport[4]) {
        ResetState();
        SetBlend(SOLIDBLEND);
        for (int i = 0; i < 4; ++i) {
            SetColor(60 * i, 90, 200 - 40 * i);
            DrawRect(static_cast<float>(i * kW / 4), 0, kW / 4.0f, kH);
        }
        SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        SetColor(255, 255, 255);
        SetBlend(blend);
        SetAlpha(alpha);
        if (shrink > 0) BeginSoftLayer(shrink);
        for (size_t i = 0; i < images_.size(); ++i)
            DrawImage(images_[i], static_cast<float>(kPictures[i].x),
                      static_cast<float>(kPictures[i].y));
        if (shrink > 0) EndSoftLayer();
        Read();
    }

    std::vector<Image*> images_;
};

TEST_F(SoftLayerTest, PicturesLaidOverAtOnceLookAsDrawnOneByOne) {
    struct Case {
        int blend, shrink;
        float alpha;
        int viewport[4];
    };
    const Case cases[] = {
        {ALPHABLEND, 2, 0.5f, {0, 0, kW, kH}},     {ALPHABLEND, 4, 0.35f, {0, 0, kW, kH}},
        {ALPHABLEND, 3, 0.8f, {30, 20, 200, 150}}, {LIGHTBLEND, 4, 0.4f, {0, 0, kW, kH}},
        {LIGHTBLEND, 2, 0.6f, {50, 25, 100, 60}},
    };
    for (const Case& c : cases) {
        Draw(c.blend, c.alpha, 0, c.viewport);
        const std::unique_ptr<Pixmap, void (*)(Pixmap*)> direct(std::move(frame_));
        Draw(c.blend, c.alpha, c.shrink, c.viewport);
        int compared = 0, wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint8_t* d = direct->Row(y) + x * 4;
                const std::array<int, 3> layered = Px(x, y);
                const bool inside = x >= c.viewport[0] && x < c.viewport[0] + c.viewport[2] &&
                                    y >= c.viewport[1] && y < c.viewport[1] + c.viewport[3];
                // Outside the viewport every pixel stays exactly as it was; inside, away from
                // the edges, within a few levels of rounding.
                const int tolerance = inside ? 3 : 0;
                if (inside && !AwayFromEdges(x, y, 2 * c.shrink, c.viewport)) continue;
                ++compared;
                for (int k = 0; k < 3; ++k)
                    if (std::abs(layered[k] - d[k]) > tolerance && ++wrong <= 3)
                        ADD_FAILURE() << "blend " << c.blend << ", 1/" << c.shrink << ", at " << x
                                      << "," << y << " channel " << k << ": " << layered[k]
                                      << " laid over, " << int(d[k]) << " drawn one by one";
            }
        EXPECT_EQ(wrong, 0) << "blend " << c.blend << ", 1/" << c.shrink;
        EXPECT_GT(compared, kW * kH / 2);
    }
}

TEST_F(SoftLayerTest, ALayerWithNothingToShowLeavesEveryPixel) {
    const int whole[4] = {0, 0, kW, kH};
    Draw(ALPHABLEND, 1, 0, whole);
    const std::unique_ptr<Pixmap, void (*)(Pixmap*)> before(std::move(frame_));
    for (float alpha : {0.0f, -1.0f}) {  // -1: nothing drawn in the layer at all
        Draw(ALPHABLEND, 1, 0, whole);
        BeginSoftLayer(4);
        if (alpha >= 0) {
            SetAlpha(alpha);
            DrawImage(images_[0], 30, 30);
        }
        EndSoftLayer();
        Read();
        EXPECT_EQ(frame_->pixels, before->pixels) << "alpha " << alpha;
    }
}

TEST_F(SoftLayerTest, ADisplayMakesItsLayerOnceAndAReopenedOneAgain) {
    const int whole[4] = {0, 0, kW, kH};
    const int64_t layerBytes = (kW / 4) * (kH / 4) * 4;
    for (int display = 0; display < 2; ++display) {
        // The display opens anew: its atlases and its layer start empty.
        EndGraphics();
        ASSERT_NE(Graphics(kW, kH, 32, 60, 2), nullptr);
        SetGraphics(GameDisplay());
        Draw(ALPHABLEND, 1, 0, whole);  // the pictures' textures made first
        const int64_t before = TextureStorageBytes();
        Draw(ALPHABLEND, 0.5f, 4, whole);
        EXPECT_EQ(TextureStorageBytes() - before, layerBytes) << "display " << display;
        for (int frame = 0; frame < 3; ++frame) Draw(ALPHABLEND, 0.5f, 4, whole);
        EXPECT_EQ(TextureStorageBytes() - before, layerBytes) << "display " << display;
    }
}

}  // namespace
