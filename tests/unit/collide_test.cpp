// Collision layers, without a display: the drawing state works detached.
#include "platform/collide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <set>

#include "platform/draw.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/support/collision_shape.h"

namespace {

using Pixel = std::pair<int64_t, int64_t>;
using PixelSet = std::set<Pixel>;
using Ids = std::vector<CollisionId>;
using PixmapPtr = std::unique_ptr<Pixmap, void (*)(Pixmap*)>;

// Wraps the pixmap so FreePixmap runs when the pointer leaves scope, including on an early return
// or a failed assertion.
PixmapPtr NewPixmap(int w, int h) {
    return PixmapPtr(CreatePixmap(w, h, PixFormat::RGBA32), FreePixmap);
}

// Assumes four bytes per pixel with alpha last, as in the RGBA32 pixmaps made here; x and y are
// not range-checked. Colour is set to white, so only the alpha byte matters to the tests.
void SetAlphaAt(Pixmap& p, int x, int y, int a) {
    uint8_t* px = p.Row(y) + x * 4;
    px[0] = px[1] = px[2] = 255;
    px[3] = static_cast<uint8_t>(a);
}

// Fills every pixel with the same alpha and turns off AutoMidHandle before building the image. The
// pixmap is freed on return, after ImageFromPixmap has been called on it.
Image* Solid(int w, int h, int alpha = 255) {
    PixmapPtr p = NewPixmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetAlphaAt(*p, x, y, alpha);
    AutoMidHandle(false);
    return ImageFromPixmap(*p, 0);
}

// Resets every piece of drawing state the tests touch: focus, zoom, screen rotation, origin,
// transform and viewport. Called before and after each test and between stages, so one placement's
// pose never carries into the next.
void PlainState() {
    SetScreenFocus(0, 0);
    SetZoom(1);
    SetScreenRotation(0);
    SetOrigin(0, 0);
    SetTransform(0, 1, 1);
    SetViewport(0, 0, 0, 0);
}

// Brute force: maps every pixel centre back into the image through the drawn quad (shifted
// 1/64 px up and left by the renderer) and samples the texel, nearest or bilinear.
PixelSet Reference(Image* img, int x, int y, int frame = 0) {
    PixelSet out;
    float c[8];
    // An empty set when ImageQuad reports no quad, so callers get no pixels rather than garbage
    // corners.
    if (!ImageQuad(img, static_cast<float>(x), static_cast<float>(y), frame, c)) return out;
    const Pixmap* pm = ImagePixmap(img, frame);
    const int w = pm->width, h = pm->height;
    // Clamps to the edge texel, so the bilinear branch can read one texel past the border without
    // leaving the pixmap.
    auto alpha = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, w - 1);
        ty = std::clamp(ty, 0, h - 1);
        return static_cast<double>(pm->Row(ty)[tx * 4 + 3]);
    };
    // Edge vectors from corner c[0] to c[2] and to c[6], divided by width and height, give the
    // screen step per texel along u and along v.
    const double ux = (c[2] - c[0]) / w, uy = (c[3] - c[1]) / w;
    const double vx = (c[6] - c[0]) / h, vy = (c[7] - c[1]) / h;
    // Determinant of the texel-to-screen matrix, used below to invert it.
    const double det = ux * vy - uy * vx;
    // Bounding box of the four corners; the scan covers it with two pixels to spare on each side.
    const double x0 = std::min({c[0], c[2], c[4], c[6]}), x1 = std::max({c[0], c[2], c[4], c[6]});
    const double y0 = std::min({c[1], c[3], c[5], c[7]}), y1 = std::max({c[1], c[3], c[5], c[7]});
    const bool filtered = ImageFlags(img) & FILTEREDIMAGE;
    for (int64_t py = static_cast<int64_t>(std::floor(y0)) - 2; py <= y1 + 2; ++py)
        for (int64_t px = static_cast<int64_t>(std::floor(x0)) - 2; px <= x1 + 2; ++px) {
            // Offset of the pixel centre, nudged by 1/64 as the renderer does, from corner c[0].
            const double dx = px + 0.5 + 1.0 / 64 - c[0], dy = py + 0.5 + 1.0 / 64 - c[1];
            // Cramer's rule solves dx = u*ux + v*vx, dy = u*uy + v*vy. Example: unrotated, scale
            // 1, c[0] = (10,20), pixel (12,21): dx = 2.515625, dy = 1.515625, so (u, v) is the
            // same and texel (2,1) is sampled.
            const double u = (dx * vy - dy * vx) / det, v = (ux * dy - uy * dx) / det;
            // Half-open bounds: u == w lies past the last texel.
            if (u < 0 || u >= w || v < 0 || v >= h) continue;
            double a;
            if (filtered) {
                // Texel centres sit at half-integers, so the sample point is shifted by 0.5 before
                // the four neighbours are weighted.
                const double su = u - 0.5, sv = v - 0.5;
                const int ix = static_cast<int>(std::floor(su)),
                          iy = static_cast<int>(std::floor(sv));
                const double fx = su - ix, fy = sv - iy;
                a = (alpha(ix, iy) * (1 - fx) + alpha(ix + 1, iy) * fx) * (1 - fy) +
                    (alpha(ix, iy + 1) * (1 - fx) + alpha(ix + 1, iy + 1) * fx) * fy;
                // The filtered cut is the midpoint 127.5, while an unfiltered integer alpha is
                // solid from 128.
                if (a < 127.5) continue;
            } else {
                // u and v are non-negative here, so truncation equals floor.
                a = alpha(static_cast<int>(u), static_cast<int>(v));
                if (a < 128) continue;
            }
            out.insert({px, py});
        }
    return out;
}

// The box around a set, grown by a margin.
struct Box {
    int64_t x0, y0, x1, y1;
};
// An empty set leaves x0 > x1 and y0 > y1, so loops over the box run zero times.
Box Around(const PixelSet& s, int margin) {
    Box b{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (auto [x, y] : s) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
    }
    return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

class CollideTest : public ::testing::Test {
protected:
    // dot_ is a 1x1 solid image, used to probe or write a single pixel.
    void SetUp() override {
        PlainState();
        ResetCollisions();
        dot_ = Solid(1, 1);
    }
    void TearDown() override {
        PlainState();
        ResetCollisions();
        FreeImage(dot_);
    }
    Image* dot_ = nullptr;
};

// Each row goes to Apply with the image; its x, y and flags feed CollisionShape, Reference and
// CollideImage. The FILTEREDIMAGE rows send Reference down its bilinear branch.
const Placing kPlacings[] = {
    {"plain", 0, 1, 1, 0, 0, 0, 0, 10, 20},
    {"quarter turn", 90, 1, 1, 0, 0, 12, 8, 0, 0},
    {"turned 37", 37, 1, 1, 0, 0, 12, 8, 5, 5},
    {"half turn", 180, 1, 1, 0, 0, 12, 8, -7, 3},
    {"mirrored", 0, -1, 1, 0, 0, 12, 8, 0, 0},
    {"stretched 2 x 0.5", 0, 2, 0.5f, 0, 0, 12, 8, 0, 0},
    {"fractional origin", 0, 1, 1, 10.25f, 7.75f, 0, 0, 3, 4},
    {"odd handle", 0, 3, 3, 0, 0, 50.5f, 7.5f, 0, 0},
    {"wide and turned, rows of several words", 37, 4, 4, -70.3f, 0, 12, 8, 0, 0},
    {"turned, mirrored, squashed", -123, 2.3f, -1.7f, 3.4f, 5.6f, 10.5f, 2.25f, -40, 11},
    {"minified", 21, 0.6f, 0.45f, 0.3f, 0.1f, 12, 8, 0, 0},
    {"camera zoom and focus", 15, 1.2f, 1.2f, 0, 0, 12, 8, 8, 6, 0, 1.7f, 30, 20},
    {"filtered, turned", 37, 1.5f, 1.5f, 0, 0, 12, 8, 0, 0, FILTEREDIMAGE},
    {"filtered, stretched", 0, 3, 2, 0.5f, 0, 12, 8, 0, 0, FILTEREDIMAGE},
};

// Both directions through the layers: the shape written and probed with single pixels, and
// single pixels written and the shape tested against them; both must give the reference.
TEST_F(CollideTest, PlacementsMatchTheBruteForceReference) {
    for (const Placing& c : kPlacings) {
        SCOPED_TRACE(c.name);
        Image* img = CollisionShape(c.flags);
        Apply(c, img);
        const PixelSet expected = Reference(img, c.x, c.y);
        ASSERT_GT(expected.size(), 10u);
        // A collide mask of 0 tests nothing, so the call must be empty. It writes the shape into
        // layer 1 with id 7.
        EXPECT_TRUE(CollideImage(img, c.x, c.y, 0, 0, 1, 7).empty());
        const Box box = Around(expected, 3);

        // The dots below must be placed untransformed, so the pose is cleared and reapplied at
        // 168.
        PlainState();
        PixelSet probed;
        std::vector<Pixel> written;
        for (int64_t y = box.y0; y <= box.y1; ++y)
            for (int64_t x = box.x0; x <= box.x1; ++x) {
                // Each dot tests layer 1 and writes into layer 2 with its index in written as id.
                // An id met later maps back to its pixel through written.at.
                const Ids hits = CollideImage(dot_, static_cast<int>(x), static_cast<int>(y), 0, 1,
                                              2, static_cast<CollisionId>(written.size()));
                if (!hits.empty()) {
                    EXPECT_EQ(hits, Ids{7});
                    probed.insert({x, y});
                }
                written.push_back({x, y});
            }
        EXPECT_EQ(probed, expected);

        Apply(c, img);
        PixelSet met;
        // The shape now tests layer 2 (the dots) and writes into no layer.
        for (CollisionId id : CollideImage(img, c.x, c.y, 0, 2, 0)) met.insert(written.at(id));
        EXPECT_EQ(met, expected);
        // A third route, the pixel list itself, must agree with the other two.
        const auto pixels = CollisionPixels(img, c.x, c.y, 0);
        EXPECT_EQ(PixelSet(pixels.begin(), pixels.end()), expected);
        // Layers and state are emptied so the next placing starts clean.
        ResetCollisions();
        PlainState();
        FreeImage(img);
    }
}

TEST_F(CollideTest, SolidMeansAlphaOfAtLeast128) {
    Image* faint = Solid(3, 3, 127);
    Image* firm = Solid(3, 3, 128);
    // (1,1) lies inside the 127-alpha box and (11,1) inside the 128-alpha box at x 10; only the
    // latter is solid.
    CollideImage(faint, 0, 0, 0, 0, 1);
    CollideImage(firm, 10, 0, 0, 0, 1, 5);
    EXPECT_TRUE(CollideImage(dot_, 1, 1, 0, 1, 0).empty());
    EXPECT_EQ(CollideImage(dot_, 11, 1, 0, 1, 0), Ids{5});
    FreeImage(faint);
    FreeImage(firm);
}

TEST_F(CollideTest, TestsBeforeWritingAndReturnsOneIdPerEntryMet) {
    Image* box = Solid(8, 8);
    // Collide and write masks share layer 1: the first placement meets nothing, not itself.
    EXPECT_TRUE(CollideImage(box, 0, 0, 0, 1, 1, 11).empty());
    // Written with id 0, which later results must still report.
    EXPECT_EQ(CollideImage(box, 4, 4, 0, 1, 1, 0), Ids{11});
    // Ids come in writing order, one per entry met, so 11 appears twice when two entries carry it.
    EXPECT_EQ(CollideImage(box, 6, 6, 0, 1, 1, 11), (Ids{11, 0}));  // id 0 and repeats count
    EXPECT_EQ(CollideImage(box, 7, 7, 0, 1, 0), (Ids{11, 0, 11}));
    // The entries end at pixel 13: a box from 14 on meets none of them.
    EXPECT_TRUE(CollideImage(box, 14, 14, 0, 1, 0).empty());
    EXPECT_EQ(CollideImage(box, 13, 13, 0, 1, 0), Ids{11});
    FreeImage(box);
}

TEST_F(CollideTest, EntriesKeepThePixelsTheyWereWrittenWith) {
    Image* box = Solid(4, 4);
    // Written as solid before its pixels are changed through LockImage.
    CollideImage(box, 0, 0, 0, 0, 1, 1);
    // Its pixels turn clear: the entry written before stays solid, a new one is clear.
    Pixmap* p = LockImage(box, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) SetAlphaAt(*p, x, y, 0);
    UnlockImage(box, 0);
    CollideImage(box, 10, 0, 0, 0, 1, 2);
    // The first entry still hits, although the image is now clear.
    EXPECT_EQ(CollideImage(dot_, 1, 1, 0, 1, 0), Ids{1});
    EXPECT_TRUE(CollideImage(dot_, 11, 1, 0, 1, 0).empty());
    // The entry outlives its image.
    FreeImage(box);
    // The image is freed, yet the dot still meets the entry written from it.
    EXPECT_EQ(CollideImage(dot_, 2, 2, 0, 1, 0), Ids{1});
}

TEST_F(CollideTest, MasksSelectLayers) {
    Image* box = Solid(4, 4);
    CollideImage(box, 0, 0, 0, 0, 1u << 4, 16);
    CollideImage(box, 0, 0, 0, 0, 1u << 5, 32);
    CollideImage(box, 0, 0, 0, 0, 1u << 31 | 1u << 0, 99);  // one call, two layers
    // With ~0u the ids come layer by layer from the lowest bit: 99 (layer 0), 16, 32, then 99
    // again (layer 31). Bits set only on empty layers, or a mask of 0, give nothing.
    const struct {
        uint32_t mask;
        Ids ids;
    } cases[] = {
        {1u << 4, {16}},
        {1u << 5, {32}},
        {1u << 31, {99}},
        {1u << 0, {99}},
        {1u << 4 | 1u << 5, {16, 32}},
        {~0u, {99, 16, 32, 99}},
        {1u << 3 | 1u << 6, {}},
        {0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CollideImage(dot_, 2, 2, 0, c.mask, 0), c.ids) << c.mask;
    FreeImage(box);
}

TEST_F(CollideTest, ResetEmptiesTheLayersInTheMask) {
    Image* box = Solid(4, 4);
    // Layer l holds id l + 1, so emptying layers 2 and 31 removes ids 3 and 32 and leaves 30.
    for (int l = 0; l < 32; ++l) CollideImage(box, 0, 0, 0, 0, 1u << l, l + 1);
    ResetCollisions(1u << 2 | 1u << 31);
    Ids left = CollideImage(dot_, 1, 1, 0, ~0u, 0);
    EXPECT_EQ(left.size(), 30u);
    EXPECT_EQ(std::count(left.begin(), left.end(), 3), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), 32), 0);
    // An emptied layer takes new entries as before.
    CollideImage(box, 0, 0, 0, 0, 1u << 2, 77);
    EXPECT_EQ(CollideImage(dot_, 1, 1, 0, 1u << 2, 0), Ids{77});
    // Here a mask of 0 empties every layer rather than none.
    ResetCollisions(0);
    EXPECT_TRUE(CollideImage(dot_, 1, 1, 0, ~0u, 0).empty());
    FreeImage(box);
}

TEST_F(CollideTest, NothingIsClippedToTheScreenOrViewport) {
    Image* box = Solid(5, 3);
    // The viewport is only 10 pixels square, yet entries far outside it must still be found.
    SetViewport(0, 0, 10, 10);
    const struct {
        int x, y;
        float originX, originY;
    } cases[] = {
        {-100000, -50000, 0, 0},  {3000, -7, 0, 0},         {-3, 4000, 0, 0},
        {1000000, 2000000, 0, 0}, {0, 0, -123456, 7654321}, {16000000, -16000000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        ResetCollisions();
        SetOrigin(c.originX, c.originY);
        CollideImage(box, c.x, c.y, 0, 0, 1, 1);
        // The box is 5 x 3, so (x+4, y+2) is its last pixel and the probes after it are one step
        // outside.
        EXPECT_EQ(CollideImage(dot_, c.x + 4, c.y + 2, 0, 1, 0), Ids{1});
        EXPECT_TRUE(CollideImage(dot_, c.x + 5, c.y + 2, 0, 1, 0).empty()) << "right of it";
        EXPECT_TRUE(CollideImage(dot_, c.x - 1, c.y, 0, 1, 0).empty()) << "left of it";
        EXPECT_TRUE(CollideImage(dot_, c.x, c.y + 3, 0, 1, 0).empty()) << "below it";
    }
    FreeImage(box);
}

TEST_F(CollideTest, FramesAreChosenAndMissingOnesIgnored) {
    // Two 4 x 4 cells: the first solid on its left half, the second on its right half.
    PixmapPtr strip = NewPixmap(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) SetAlphaAt(*strip, x, y, (x % 4 < 2) == (x < 4) ? 255 : 0);
    AutoMidHandle(false);
    Image* anim = AnimImageFromPixmap(*strip, 4, 4, 0, 2, 0);
    ASSERT_NE(anim, nullptr);
    CollideImage(anim, 0, 0, 0, 0, 1, 1);
    CollideImage(anim, 0, 10, 1, 0, 1, 2);
    EXPECT_EQ(CollideImage(dot_, 1, 1, 0, 1, 0), Ids{1});
    // Column 3 is in frame 0's clear right half.
    EXPECT_TRUE(CollideImage(dot_, 3, 1, 0, 1, 0).empty());
    EXPECT_TRUE(CollideImage(dot_, 1, 11, 0, 1, 0).empty());
    EXPECT_EQ(CollideImage(dot_, 3, 11, 0, 1, 0), Ids{2});

    Image* big = Solid(40, 40);
    CollideImage(big, -10, -10, 0, 0, 1, 3);
    // A null image, a frame past the last and a negative frame must each do nothing. The 40 x 40
    // box at (-10,-10) covers (0,0) in layer 1, so any real test would have hit.
    for (auto [image, frame] : {std::pair<Image*, int>{nullptr, 0}, {anim, 2}, {anim, -1}}) {
        EXPECT_TRUE(CollideImage(image, 0, 0, frame, 1, 2, 9).empty());
        EXPECT_TRUE(CollisionPixels(image, 0, 0, frame).empty());
    }
    // Checks that none of those calls wrote into layer 2.
    EXPECT_TRUE(CollideImage(big, -10, -10, 0, 2, 0).empty()) << "wrote nothing";
    FreeImage(anim);
    FreeImage(big);
}

TEST_F(CollideTest, DegenerateAndAbsurdPlacementsAreSafe) {
    Image* box = Solid(4, 4);
    // With zero width the quad has no area.
    SetScale(0, 1);  // no area: covers nothing
    EXPECT_TRUE(CollideImage(box, 0, 0, 0, 0, 1).empty());
    SetScale(NAN, 1);
    EXPECT_TRUE(CollideImage(box, 0, 0, 0, 0, 1).empty());
    SetScale(1e7f, 1e7f);  // kept near the viewport rather than rasterised whole
    CollideImage(box, 0, 0, 0, 0, 1, 4);
    PlainState();
    // The huge box must still cover (100,100), near the viewport.
    EXPECT_EQ(CollideImage(dot_, 100, 100, 0, 1, 0), Ids{4});
    // Beyond what a float position holds exactly: no crash, no overflow.
    CollideImage(box, INT_MIN, INT_MAX, 0, 1, 1);
    CollideImage(box, INT_MAX, INT_MIN, 0, 1, 1);
    FreeImage(box);
}

TEST_F(CollideTest, TwoImagesCollideWhereTheirSolidPixelsMeet) {
    Image* a = CollisionShape();
    Image* b = CollisionShape();
    SetImageHandle(a, 12, 8);
    SetImageHandle(b, 3.5f, 11);
    struct Pose {
        float rot, sx, sy;
    };
    const Pose poses[] = {{0, 1, 1}, {90, 1, 1}, {37, 1.5f, 1.5f}, {-160, 2, -0.5f}};
    int hits = 0, misses = 0;
    for (const Pose& pa : poses)
        for (const Pose& pb : poses)
            for (int dy = -24; dy <= 24; dy += 5)
                for (int dx = -30; dx <= 30; dx += 3) {
                    SetTransform(pa.rot, pa.sx, pa.sy);
                    // Each image's pixels come from its own pose; the expected answer is whether
                    // the two sets share a pixel.
                    const PixelSet sa = Reference(a, 0, 0);
                    SetTransform(pb.rot, pb.sx, pb.sy);
                    const PixelSet sb = Reference(b, dx, dy);
                    const bool expected = std::any_of(sa.begin(), sa.end(),
                                                      [&](const Pixel& p) { return sb.count(p); });
                    // An unrelated transform is set, so ImagesCollide2 must use its rotation and
                    // scale arguments rather than the current state.
                    SetTransform(5, 0.25f, 3);
                    EXPECT_EQ(ImagesCollide2(a, 0, 0, 0, pa.rot, pa.sx, pa.sy, b, dx, dy, 0, pb.rot,
                                             pb.sx, pb.sy),
                              expected)
                        << pa.rot << " " << pb.rot << " at " << dx << "," << dy;
                    (expected ? hits : misses)++;
                }
    // Both outcomes must occur often, so the grid tests hits and misses alike.
    EXPECT_GT(hits, 50);
    EXPECT_GT(misses, 50);
    FreeImage(a);
    FreeImage(b);
}

TEST_F(CollideTest, TwoImageTestLeavesTheDrawingStateAndTheLayers) {
    Image* box = Solid(4, 4);
    SetOrigin(3, 4);
    SetTransform(33, 2, -1.5f);
    CollideImage(box, 0, 0, 0, 0, 1, 1);
    EXPECT_TRUE(ImagesCollide2(box, 0, 0, 0, 45, 3, 3, box, 2, 2, 0, 0, 1, 1));
    // A null second image gives false, as does frame 1 of a single-frame image.
    EXPECT_FALSE(ImagesCollide2(box, 0, 0, 0, 0, 1, 1, nullptr, 0, 0, 0, 0, 1, 1));
    EXPECT_FALSE(ImagesCollide2(box, 0, 0, 0, 0, 1, 1, box, 0, 0, 1, 0, 1, 1));
    float sx, sy, ox, oy;
    // The transform and origin set above must survive the two-image tests unchanged.
    GetScale(sx, sy);
    GetOrigin(ox, oy);
    EXPECT_EQ(GetRotation(), 33);
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(sy, -1.5f);
    EXPECT_EQ(ox, 3);
    EXPECT_EQ(oy, 4);
    // The origin shifts both images alike.
    EXPECT_FALSE(ImagesCollide2(box, 0, 0, 0, 0, 1, 1, box, 4, 0, 0, 0, 1, 1));
    EXPECT_TRUE(ImagesCollide2(box, 0, 0, 0, 0, 1, 1, box, 3, 3, 0, 0, 1, 1));
    // The layer entry written before the two-image tests is still there.
    EXPECT_EQ(CollideImage(box, 0, 0, 0, 1, 0), Ids{1});
    FreeImage(box);
}

}  // namespace
