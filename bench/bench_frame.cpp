// A heavy frame into a 1920 x 1080 back buffer: 2,000 rotated, scaled, tinted sprites from
// 20 images and 500 thick lines. Needs a display (run under Xvfb). The CPU column is the
// time of all threads, the software renderer's included.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"

namespace {

struct Scene {
    std::vector<Image*> images;
    bool ok = false;
};

Scene& GetScene() {
    static Scene scene;
    if (scene.ok) return scene;
    if (!Graphics(1920, 1080, 32, 60, 2)) return scene;
    SetFramePacing(false);
    SeedRnd(7);
    AutoMidHandle(true);
    for (int i = 0; i < 20; ++i) {
        const int w = 16 + 3 * i, h = 12 + 2 * i;
        std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(w, h, PixFormat::RGBA32),
                                                     FreePixmap);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* d = p->Row(y) + x * 4;
                d[0] = static_cast<uint8_t>(x * 255 / w);
                d[1] = static_cast<uint8_t>(y * 255 / h);
                d[2] = static_cast<uint8_t>(i * 12);
                d[3] = (x + y) % 7 ? 255 : 0;
            }
        scene.images.push_back(ImageFromPixmap(*p, MASKEDIMAGE | FILTEREDIMAGE | MIPMAPPEDIMAGE));
    }
    scene.ok = true;
    return scene;
}

void SubmitFrame(const Scene& s) {
    SetBlend(ALPHABLEND);
    SetClsColor(175, 185, 245);
    Cls();
    for (int i = 0; i < 2000; ++i) {
        SetTransform(static_cast<float>(i * 7 % 360), 0.5f + (i % 5) * 0.4f, 0.5f + (i % 3) * 0.5f);
        SetColor(255, 128 + i % 128, 255 - i % 100);
        SetAlpha(0.95f);
        DrawImage(s.images[static_cast<size_t>(i % 20)], static_cast<float>(i * 37 % 1920),
                  static_cast<float>(i * 53 % 1080));
    }
    SetTransform(0, 1, 1);
    SetLineWidth(6);
    for (int i = 0; i < 500; ++i) {
        const float x = static_cast<float>(i * 41 % 1920), y = static_cast<float>(i * 29 % 1080);
        DrawLine(x, y, x + 120, y + 40);
    }
}

// CPU time to queue the frame's geometry (textures already made).
void BM_SubmitFrame(benchmark::State& state) {
    Scene& s = GetScene();
    if (!s.ok) {
        state.SkipWithError("no display");
        return;
    }
    SubmitFrame(s);
    Flip(0);
    int64_t calls = 0, frames = 0;
    for (auto _ : state) {
        const int64_t before = DrawCallCount();
        SubmitFrame(s);
        state.PauseTiming();
        Flip(0);
        glFinish();
        calls += DrawCallCount() - before;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(calls) / static_cast<double>(frames);
}
// A fixed count: each iteration also renders a whole frame outside the timing.
BENCHMARK(BM_SubmitFrame)->Unit(benchmark::kMicrosecond)->Iterations(20);

// Whole frames on the software renderer: submit, render, present.
void BM_WholeFrame(benchmark::State& state) {
    Scene& s = GetScene();
    if (!s.ok) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        SubmitFrame(s);
        Flip(0);
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);

}  // namespace
