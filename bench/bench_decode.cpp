// Picture decoding at start-up sizes: the interlaced 2000 x 120 RGBA landscape strip
// ("Grafix/TormegNZ.png") and the 1320 x 400 baseline JPEG ("Grafix/Missions.jpg"), both made in
// memory at set-up with landscape-like content (gradients plus noise), and the masking of a
// 1044 x 252 RGB strip.
#include <benchmark/benchmark.h>
#include <png.h>
#include <setjmp.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tests/support/jpeg_writer.h"

namespace {

// A small deterministic generator for the noise.
struct Noise {
    // A fixed seed, so each run makes the same noise and the encoded files are identical.
    uint32_t s = 12345;
    int operator()(int amplitude) {
        s = s * 1664525u + 1013904223u;
        // Bits 16 and up of the state, taken modulo 2a+1 and shifted down by a, give -a..a. For an
        // amplitude of 12 that is -12..12.
        return static_cast<int>((s >> 16) % (2 * amplitude + 1)) - amplitude;
    }
};

// Limits a channel value to 0..255.
uint8_t Clamp(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Transparent sky over green hills with a ridge line, grass below: mostly smooth, some noise.
std::vector<uint8_t> Landscape(int w, int h, int channels) {
    // Pixels are interleaved row by row. Pixel (x, y) starts at byte (y*w + x)*channels.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * channels);
    Noise noise;
    for (int x = 0; x < w; ++x) {
        // For h = 120 at x = 0 the factor is 1 + (-200)/400 + 0 = 0.5, so the ridge is 40 + 24*0.5
        // = 52. Across all x it stays between about 52 and 87.
        const int ridge = h / 3 + static_cast<int>((h / 5) * (1 + ((x * 7) % 400 - 200) / 400.0 +
                                                              ((x * 3) % 170) / 340.0));
        for (int y = 0; y < h; ++y) {
            uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * channels;
            // Sky pixels are fully transparent when there is an alpha channel.
            if (y < ridge) {  // sky
                p[0] = Clamp(120 + y / 2);
                p[1] = Clamp(170 + y / 3);
                p[2] = 235;
                if (channels == 4) p[3] = 0;
            } else {
                // One draw is shared by the pixel's three channels. Draws happen only below the
                // ridge, column by column, so the sequence is fixed.
                const int n = noise(12);
                p[0] = Clamp(40 + (y - ridge) / 2 + n);
                p[1] = Clamp(110 + (x % 300) / 10 + n);
                p[2] = Clamp(30 + n / 2);
                if (channels == 4) p[3] = 255;
            }
        }
    }
    return px;
}

// libpng's write callback: it appends each block to the string given as the io pointer.
void Append(png_structp png, png_bytep data, png_size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), n);
}
// Nothing to flush for an in-memory string.
void NoFlush(png_structp) {}

std::string EncodePng(const std::vector<uint8_t>& rgba, int w, int h, bool interlace) {
    auto out = std::make_unique<std::string>();
    auto rows = std::make_unique<std::vector<png_bytep>>(h);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On a libpng error, control comes back here. The struct is freed and the empty result makes
    // RunDecode skip with an error.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "";
    }
    png_set_write_fn(png, out.get(), Append, NoFlush);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Each row pointer points into the RGBA buffer at w*4 bytes per row. libpng takes non-const
    // rows.
    for (int y = 0; y < h; ++y) (*rows)[y] = const_cast<png_bytep>(rgba.data()) + size_t(y) * w * 4;
    png_write_image(png, rows->data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return *out;
}

// The decoder is a template argument, so PNG and JPEG share one timing loop.
template <Pixmap* (*Decode)(Stream&)>
void RunDecode(benchmark::State& state, const std::string& file, int64_t pixels) {
    if (file.empty()) {
        state.SkipWithError("could not encode the picture");
        return;
    }
    Stream* s = OpenMemoryStream(file.data(), static_cast<int>(file.size()));
    for (auto _ : state) {
        // Rewinding the one memory stream makes each iteration decode the whole file.
        s->Seek(0);
        Pixmap* p = Decode(*s);
        // A failed decode marks the benchmark as skipped and stops the loop.
        if (!p) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(p->pixels.data());
        FreePixmap(p);
    }
    CloseStream(s);
    // For example, 2000*120 = 240,000 pixels per iteration for the PNG strips.
    state.SetItemsProcessed(state.iterations() * pixels);  // pixels per second
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

void BM_DecodePNG_Adam7_RGBA_2000x120(benchmark::State& state) {
    // Static, so the picture is encoded once, outside the timing.
    static const std::string file = EncodePng(Landscape(2000, 120, 4), 2000, 120, true);
    RunDecode<DecodePNG>(state, file, 2000 * 120);
}
BENCHMARK(BM_DecodePNG_Adam7_RGBA_2000x120)->Unit(benchmark::kMicrosecond);

void BM_DecodePNG_Plain_RGBA_2000x120(benchmark::State& state) {
    static const std::string file = EncodePng(Landscape(2000, 120, 4), 2000, 120, false);
    RunDecode<DecodePNG>(state, file, 2000 * 120);
}
BENCHMARK(BM_DecodePNG_Plain_RGBA_2000x120)->Unit(benchmark::kMicrosecond);

void BM_DecodeJPEG_Baseline420_1320x400(benchmark::State& state) {
    static const std::string file = WriteJpeg({1320, 400, 3, 90, Landscape(1320, 400, 3)});
    RunDecode<DecodeJPEG>(state, file, 1320 * 400);
}
BENCHMARK(BM_DecodeJPEG_Baseline420_1320x400)->Unit(benchmark::kMicrosecond);

// Masking with white, as the volcano strip is at its load (a quarter of it is mask colour).
void BM_MaskPixmap_RGB_1044x252(benchmark::State& state) {
    const int w = 1044, h = 252;
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> src(CreatePixmap(w, h, PixFormat::RGB24),
                                                   FreePixmap);
    src->pixels = Landscape(w, h, 3);
    // The first 126 rows each get 1566 bytes, which is 522 of their 1044 pixels, set to white: a
    // quarter of the strip.
    for (int y = 0; y < h / 2; ++y) std::fill_n(src->Row(y), w * 3 / 2, uint8_t(255));
    for (auto _ : state) {
        // White is the mask colour. A new pixmap comes back each iteration and is freed in the
        // same iteration.
        Pixmap* m = MaskPixmap(*src, 255, 255, 255);
        benchmark::DoNotOptimize(m->pixels.data());
        FreePixmap(m);
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_MaskPixmap_RGB_1044x252)->Unit(benchmark::kMicrosecond);

}  // namespace
