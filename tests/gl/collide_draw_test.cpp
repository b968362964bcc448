// The pixels the collision layers count as solid are the pixels DrawImage covers.
#include <set>
#include <utility>

#include "platform/collide.h"
#include "tests/support/collision_shape.h"
#include "tests/support/gl_fixture.h"

namespace {

using PixelSet = std::set<std::pair<int64_t, int64_t>>;

const Placing kPlacings[] = {
    {"plain", 0, 1, 1, 0, 0, 0, 0, 40, 30},
    {"quarter turn", 90, 1, 1, 0, 0, 12, 8, 100, 80},
    {"turned 37 and scaled", 37, 1.5f, 1.5f, 0, 0, 12, 8, 160, 120},
    {"half turn", 180, 1, 1, 0, 0, 12, 8, 60, 60},
    {"mirrored", 0, -1, 1, 0, 0, 12, 8, 80, 60},
    {"stretched 2 x 0.5", 0, 2, 0.5f, 0, 0, 12, 8, 80, 60},
    {"fractional origin", 0, 1, 1, 10.25f, 7.75f, 0, 0, 40, 30},
    {"odd handle", 0, 3, 3, 0, 0, 11.5f, 7.5f, 100, 100},
    {"turned, mirrored, squashed", -123, 2.3f, -1.7f, 3.4f, 5.6f, 10.5f, 2.25f, 150, 110},
    {"minified", 21, 0.6f, 0.45f, 0.3f, 0.1f, 12, 8, 60, 60},
    {"camera zoom", 15, 1.2f, 1.2f, 0, 0, 12, 8, 80, 60, 0, 1.7f, 30, 20},
    {"partly off the buffer", 200, 4, 4, 0, 0, 12, 8, 10, 10},
};

class CollideDrawTest : public DisplayTest {
protected:
    // Draws the shape as placed, in MASKBLEND on black, and collects the lit pixels; also
    // the pixels the collision code counts as solid (those inside the buffer).
    void Compare(Image* img, const Placing& c, PixelSet& drawn, PixelSet& solid) {
        Cls();
        SetBlend(MASKBLEND);
        Apply(c, img);
        DrawImage(img, static_cast<float>(c.x), static_cast<float>(c.y));
        for (auto px : CollisionPixels(img, c.x, c.y, 0))
            if (px.first >= 0 && px.first < kW && px.second >= 0 && px.second < kH)
                solid.insert(px);
        ResetState();
        Read();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Lit(x, y)) drawn.insert({x, y});
    }
};

TEST_F(CollideDrawTest, UnfilteredSolidPixelsAreExactlyTheDrawnPixels) {
    Image* img = CollisionShape(0);
    for (const Placing& c : kPlacings) {
        SCOPED_TRACE(c.name);
        PixelSet drawn, solid;
        Compare(img, c, drawn, solid);
        EXPECT_GT(drawn.size(), 20u);
        EXPECT_EQ(drawn, solid);
    }
    FreeImage(img);
}

// The sampler weighs texels with fixed-point weights, so where the bilinear alpha lies within
// a hair of one half the two may differ. Such pixels lie on the shape's outline: a pixel
// that differs must have a neighbour on the other side of the outline.
TEST_F(CollideDrawTest, FilteredSolidPixelsDifferOnlyOnTheOutline) {
    Image* img = CollisionShape(FILTEREDIMAGE);
    size_t total = 0, differing = 0;
    for (const Placing& c : kPlacings) {
        if (c.sx * c.sx < 0.9f || c.sy * c.sy < 0.9f) continue;  // drawn smaller: mipmaps
        SCOPED_TRACE(c.name);
        PixelSet drawn, solid;
        Compare(img, c, drawn, solid);
        EXPECT_GT(drawn.size(), 20u);
        total += solid.size();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inSolid = solid.count({x, y}) > 0;
                if (inSolid == (drawn.count({x, y}) > 0)) continue;
                ++differing;
                bool outline = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((solid.count({x + dx, y + dy}) > 0) != inSolid) outline = true;
                EXPECT_TRUE(outline) << "pixel " << x << "," << y << " inside the shape";
            }
    }
    EXPECT_LT(differing * 200, total) << differing << " of " << total;  // well under one per cent
    FreeImage(img);
}

// Two images meet in the two-image test exactly when their drawn pixels share one.
TEST_F(CollideDrawTest, TwoImagesMeetWhereTheirDrawnPixelsMeet) {
    Image* a = CollisionShape(0);
    Image* b = CollisionShape(0);
    SetImageHandle(a, 12, 8);
    SetImageHandle(b, 3.5f, 11);
    auto drawn = [&](Image* img, int x, int y, float rot, float sx, float sy) {
        Cls();
        SetBlend(MASKBLEND);
        SetTransform(rot, sx, sy);
        DrawImage(img, static_cast<float>(x), static_cast<float>(y));
        ResetState();
        Read();
        PixelSet lit;
        for (int py = 0; py < kH; ++py)
            for (int px = 0; px < kW; ++px)
                if (Lit(px, py)) lit.insert({px, py});
        return lit;
    };
    SetOrigin(0.5f, 0.25f);
    const PixelSet sa = drawn(a, 160, 120, 30, 2, 2);
    int meets = 0, misses = 0;
    for (int dy = -30; dy <= 30; dy += 6)
        for (int dx = -60; dx <= 60; dx += 5) {
            SetOrigin(0.5f, 0.25f);
            const PixelSet sb = drawn(b, 160 + dx, 120 + dy, -70, 1.5f, -1);
            bool expected = false;
            for (const auto& px : sb) expected = expected || sa.count(px) > 0;
            SetOrigin(0.5f, 0.25f);
            EXPECT_EQ(
                ImagesCollide2(a, 160, 120, 0, 30, 2, 2, b, 160 + dx, 120 + dy, 0, -70, 1.5f, -1),
                expected)
                << dx << "," << dy;
            ++(expected ? meets : misses);
        }
    EXPECT_GT(meets, 20);
    EXPECT_GT(misses, 20);
    FreeImage(a);
    FreeImage(b);
}

}  // namespace
