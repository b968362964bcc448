#pragma once
// Shared helpers of the picture generator: cairo surfaces to straight RGBA, and the PNG / JPEG
// writers with the exact encodings the game's files use.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

struct RGBAImage {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // RGBA, straight alpha, row-major, top row first
    uint8_t* at(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

RGBAImage FromCairo(cairo_surface_t* surface);  // ARGB32 premultiplied -> straight RGBA
cairo_surface_t* NewSurface(int w, int h);      // ARGB32, transparent

enum class PngKind { RGBA, RGB, RGBWithWhiteKey, Palette4, Palette8 };

// Palette kinds build the palette from the picture's distinct colours (at most 16 / 256); more
// colours than that throw std::runtime_error (quantise before calling). RGB kinds drop alpha;
// RGBWithWhiteKey adds a tRNS chunk that marks pure white transparent.
void WritePng(const std::string& path, const RGBAImage& img, PngKind kind, bool interlaced = false);
void WriteJpeg(const std::string& path, const RGBAImage& img,
               int quality);  // baseline, 3 components, YCbCr 4:2:0
void Flatten(RGBAImage& img, uint8_t r, uint8_t g,
             uint8_t b);  // composite over a solid colour, alpha 255 everywhere
// Simple, deterministic colour reduction (median cut) keeping exact pure white and pure black
// pixels exact; other colours never become pure white or pure black.
void QuantizeTo(RGBAImage& img, int maxColours);

// --- Helpers shared by the picture makers ---

// Small deterministic random generator (fixed seeds give the same pictures on every run).
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 16);
    }
    double Uniform(double lo = 0.0, double hi = 1.0) {
        return lo + (hi - lo) * (Next() / 4294967296.0);
    }
    int Int(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
    }
};

// Smooth 1-D value noise in [0, 1] with the given period (in samples), repeating exactly.
double PeriodicNoise1(double x, int period, uint32_t seed);

// Fully transparent pixels take the colour of their nearest visible neighbours, so that
// filtering at the soft edges of a picture never pulls in black.
void BleedTransparent(RGBAImage& img);

// Hard-edged sprite on a solid key colour: pixels at or above alphaThreshold keep their own
// colour (made opaque, and nudged off the key colours pure white and pure black), the rest
// become exactly the key colour.
void HardenOnto(RGBAImage& img, uint8_t r, uint8_t g, uint8_t b, int alphaThreshold = 128);

// Opaque pixels of exactly pure white or pure black become 254 or 1 in each channel.
void AvoidKeyColours(RGBAImage& img);

// Pixels of the key colour that the picture's border cannot reach through other key pixels
// (holes inside a subject) take the colour of the nearest subject pixel to their left.
void FillEnclosedKey(RGBAImage& img, uint8_t r, uint8_t g, uint8_t b);

// cairo conveniences
void SetRgb(cairo_t* cr, int r, int g, int b, double a = 1.0);

// A vertical (x0 == x1) or any linear gradient through grey or colour stops, set as source.
// stops: {offset, r, g, b, a} in 0..255 for colours and 0..1 for offset and alpha.
struct GradStop {
    double offset;
    int r, g, b;
    double a = 1.0;
};
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               const std::vector<GradStop>& stops);
void SetRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               const std::vector<GradStop>& stops);

// Renders with draw(cr) on a fresh transparent w x h surface and returns the straight pixels.
template <class Draw>
RGBAImage Render(int w, int h, Draw draw) {
    cairo_surface_t* s = NewSurface(w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    RGBAImage img = FromCairo(s);
    cairo_surface_destroy(s);
    return img;
}
