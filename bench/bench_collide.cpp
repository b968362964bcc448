// Collision layers at a frame's load: 150 entries written across a 1920 x 1080 screen into
// eight layers, then 300 tests of sprites up to 64 x 64, turned and scaled 0.75 to 1.5,
// against all eight layers. Sprites are placed at random, so most tests reach the pixel stage.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

struct Lcg {
    uint32_t s = 2024;
    float operator()(float lo, float hi) {
        s = s * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(s >> 8) / 16777216.0f;
    }
};

// A sprite of w x h with a filled ellipse, a hole and a transparent margin, handle centred.
Image* Sprite(int w, int h, int flags) {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(w, h, PixFormat::RGBA32), FreePixmap);
    const float cx = w * 0.5f, cy = h * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - cx) / (cx - 1), dy = (y + 0.5f - cy) / (cy - 1);
            const float d = dx * dx + dy * dy;
            uint8_t* px = p->Row(y) + x * 4;
            px[0] = px[1] = px[2] = 200;
            px[3] = d <= 1 && d >= 0.12f ? 255 : 0;
        }
    AutoMidHandle(true);
    Image* img = ImageFromPixmap(*p, flags);
    AutoMidHandle(false);
    return img;
}

struct Placing {
    Image* image;
    int x, y;
    float rotation, scale;
    uint32_t layer;
};

struct Scene {
    std::vector<Image*> sprites;
    std::vector<Placing> entries, tests;

    Scene() {
        sprites = {Sprite(64, 64, 0), Sprite(64, 24, 0), Sprite(32, 32, FILTEREDIMAGE),
                   Sprite(16, 8, 0), Sprite(48, 40, FILTEREDIMAGE)};
        Lcg r;
        auto place = [&](uint32_t layer) {
            Image* img = sprites[static_cast<size_t>(r(0, 4.999f))];
            return Placing{img,
                           static_cast<int>(r(0, 1920)),
                           static_cast<int>(r(0, 1080)),
                           r(-180, 180),
                           r(0.75f, 1.5f),
                           layer};
        };
        for (int i = 0; i < 150; ++i) entries.push_back(place(1u << (i % 8)));
        for (int i = 0; i < 300; ++i) tests.push_back(place(0xFFu));
    }
    ~Scene() {
        for (Image* img : sprites) FreeImage(img);
    }
    void Write() const {
        for (size_t i = 0; i < entries.size(); ++i) {
            const Placing& e = entries[i];
            SetTransform(e.rotation, e.scale, e.scale);
            CollideImage(e.image, e.x, e.y, 0, 0, e.layer, static_cast<CollisionId>(i + 1));
        }
    }
    size_t Test() const {
        size_t hits = 0;
        for (const Placing& t : tests) {
            SetTransform(t.rotation, t.scale, t.scale);
            hits += CollideImage(t.image, t.x, t.y, 0, t.layer, 0).size();
        }
        return hits;
    }
};

// The 300 tests against layers already holding the 150 entries.
void BM_CollideTests(benchmark::State& state) {
    Scene scene;
    ResetCollisions();
    scene.Write();
    size_t hits = 0;
    for (auto _ : state) {
        hits = scene.Test();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    ResetCollisions();
    SetTransform(0, 1, 1);
}
BENCHMARK(BM_CollideTests)->Unit(benchmark::kMicrosecond);

// A whole frame: empty the layers, write the 150 entries, make the 300 tests.
void BM_CollideFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        ResetCollisions();
        scene.Write();
        benchmark::DoNotOptimize(scene.Test());
    }
    ResetCollisions();
    SetTransform(0, 1, 1);
}
BENCHMARK(BM_CollideFrame)->Unit(benchmark::kMicrosecond);

// Two-image tests of overlapping 64 x 64 sprites in random attitudes.
void BM_ImagesCollide2(benchmark::State& state) {
    Scene scene;
    Lcg r;
    std::vector<float> poses;
    for (int i = 0; i < 64 * 4; ++i) poses.push_back(r(-180, 180));
    size_t i = 0;
    for (auto _ : state) {
        const float* p = &poses[(i++ % 64) * 4];
        benchmark::DoNotOptimize(ImagesCollide2(scene.sprites[0], 0, 0, 0, p[0], 1, 1,
                                                scene.sprites[1], static_cast<int>(p[1] / 4),
                                                static_cast<int>(p[2] / 4), 0, p[3], 1.2f, 1.2f));
    }
}
BENCHMARK(BM_ImagesCollide2)->Unit(benchmark::kMicrosecond);

}  // namespace
