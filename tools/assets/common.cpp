// Drawing helpers shared by the picture generators.
#include "tools/assets/common.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

// Reads a cairo ARGB32 surface into a straight-alpha RGBA image. The flush makes any pending
// drawing land in the surface memory before it is read. Cairo stores each pixel as a native-endian
// 32-bit word with alpha in the top byte and colour premultiplied, so the colour is divided back
// out with rounding. For example, a=128 and a stored red of 64 give (64*255+64)/128 = 128.
RGBAImage FromCairo(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    RGBAImage img;
    img.w = cairo_image_surface_get_width(surface);
    img.h = cairo_image_surface_get_height(surface);
    img.px.resize(static_cast<size_t>(img.w) * img.h * 4);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < img.h; ++y) {
        // Rows are addressed through the stride, which cairo may make wider than w*4 bytes.
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < img.w; ++x) {
            const uint32_t p = row[x];
            const int a = p >> 24;
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (a > 0 && a < 255) {
                // The min clamps to 255 any component that is larger than its alpha.
                r = std::min(255, (r * 255 + a / 2) / a);
                g = std::min(255, (g * 255 + a / 2) / a);
                b = std::min(255, (b * 255 + a / 2) / a);
            } else if (a == 0) {
                // Fully transparent pixels get colour 0, so every invisible pixel is the same
                // value.
                r = g = b = 0;
            }
            uint8_t* o = img.at(x, y);
            o[0] = r;
            o[1] = g;
            o[2] = b;
            o[3] = a;
        }
    }
    return img;
}

// The caller owns the returned surface and must destroy it. A failed create throws instead of
// handing back an error surface.
cairo_surface_t* NewSurface(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a cairo surface");
    return s;
}

// Composites each pixel over the background colour with rounding, then makes it opaque. For
// example, a component of 200 at a=128 over 0 gives (25600+127)/255 = 100.
void Flatten(RGBAImage& img, uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t bg[3] = {r, g, b};
    for (size_t i = 0; i < img.px.size(); i += 4) {
        const int a = img.px[i + 3];
        for (int c = 0; c < 3; ++c)
            img.px[i + c] =
                static_cast<uint8_t>((img.px[i + c] * a + bg[c] * (255 - a) + 127) / 255);
        img.px[i + 3] = 255;
    }
}

namespace {

using Colour = std::array<uint8_t, 4>;

Colour PixelAt(const RGBAImage& img, size_t i) {
    return {img.px[i], img.px[i + 1], img.px[i + 2], img.px[i + 3]};
}

// Key colours are opaque pure white, opaque pure black and any fully transparent pixel. These act
// as masks, so quantisation and palette ordering treat them apart from the picture's colours.
bool IsKey(const Colour& c) {
    const bool opaque = c[3] == 255;
    const bool white = c[0] == 255 && c[1] == 255 && c[2] == 255;
    const bool black = c[0] == 0 && c[1] == 0 && c[2] == 0;
    return (opaque && (white || black)) || c[3] == 0;
}

// One median-cut box: the distinct colours it holds, each with the number of pixels using it.
struct Box {
    std::vector<std::pair<Colour, size_t>> colours;  // colour, pixel count
    // Measures the range on all four channels, alpha included. Because the comparison is strict, a
    // tie goes to the lower channel index. An empty box reports a range of -1.
    int LongestAxis(int* range) const {
        int best = 0, bestRange = -1;
        for (int c = 0; c < 4; ++c) {
            int lo = 255, hi = 0;
            for (auto& [col, n] : colours) {
                lo = std::min<int>(lo, col[c]);
                hi = std::max<int>(hi, col[c]);
            }
            if (hi - lo > bestRange) bestRange = hi - lo, best = c;
        }
        *range = bestRange;
        return best;
    }
    // Returns the pixel-weighted mean, rounded. It divides by the total count, so it must only be
    // called on a non-empty box.
    Colour Mean() const {
        double sum[4] = {0, 0, 0, 0};
        double total = 0;
        for (auto& [col, n] : colours) {
            for (int c = 0; c < 4; ++c) sum[c] += static_cast<double>(col[c]) * n;
            total += n;
        }
        Colour m;
        for (int c = 0; c < 4; ++c) m[c] = static_cast<uint8_t>(sum[c] / total + 0.5);
        // A reduced colour must never turn into a mask colour.
        if (m[3] == 255 && m[0] == 255 && m[1] == 255 && m[2] == 255) m = {254, 254, 254, 255};
        if (m[3] == 255 && m[0] == 0 && m[1] == 0 && m[2] == 0) m = {1, 1, 1, 255};
        // An averaged alpha of 0 would make the colour a transparent key, so it is raised to 1.
        if (m[3] == 0) m[3] = 1;
        return m;
    }
};

}  // namespace

// Median-cut reduction to at most maxColours distinct RGBA values. Key colours are counted apart
// and pass through unchanged; the other colours are split into boxes and replaced by each box's
// mean.
void QuantizeTo(RGBAImage& img, int maxColours) {
    std::map<Colour, size_t> counts;
    std::map<Colour, size_t> keys;
    for (size_t i = 0; i < img.px.size(); i += 4) {
        Colour c = PixelAt(img, i);
        // Folding every transparent pixel into one value keeps them from using up more than one
        // colour.
        if (c[3] == 0) c = {0, 0, 0, 0};
        (IsKey(c) ? keys : counts)[c]++;
    }
    if (counts.size() + keys.size() <= static_cast<size_t>(maxColours)) {
        // Already few enough: only normalise fully transparent pixels.
        for (size_t i = 0; i < img.px.size(); i += 4)
            if (img.px[i + 3] == 0) img.px[i] = img.px[i + 1] = img.px[i + 2] = 0;
        return;
    }
    // Each distinct key colour takes one slot, so the boxes get whatever is left. For example, 16
    // colours with transparent, white and black present leaves 13.
    const int budget = maxColours - static_cast<int>(keys.size());
    if (budget < 1) throw std::runtime_error("QuantizeTo: no room for the subject's colours");

    std::vector<Box> boxes(1);
    for (auto& kv : counts) boxes[0].colours.push_back(kv);
    while (static_cast<int>(boxes.size()) < budget) {
        // Split the box with the widest range (ties: the first), at the pixel-weighted median.
        int pick = -1, pickRange = 0, axis = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            // A box with one colour cannot be split. Any box with two or more distinct colours has
            // a range above 0, so pick stays -1 only when nothing can be split.
            if (boxes[b].colours.size() < 2) continue;
            int range;
            int a = boxes[b].LongestAxis(&range);
            if (range > pickRange) pick = static_cast<int>(b), pickRange = range, axis = a;
        }
        if (pick < 0) break;
        auto& cols = boxes[pick].colours;
        // The stable sort keeps map order among equal values, so the same input always splits the
        // same way.
        std::stable_sort(cols.begin(), cols.end(), [axis](const auto& p, const auto& q) {
            return p.first[axis] < q.first[axis];
        });
        size_t total = 0;
        for (auto& kv : cols) total += kv.second;
        // The cut is the first point where the running count reaches half the pixels, and it is
        // always kept between 1 and size-1 so both halves are non-empty. Counts 6,1,1 cut after
        // the first colour; counts 1,1,6 reach k=1 without reaching half and cut at 2.
        size_t acc = 0, cut = 1;
        for (size_t k = 0; k + 1 < cols.size(); ++k) {
            acc += cols[k].second;
            cut = k + 1;
            if (acc * 2 >= total) break;
        }
        Box second;
        second.colours.assign(cols.begin() + cut, cols.end());
        cols.resize(cut);
        boxes.push_back(std::move(second));
    }
    std::map<Colour, Colour> mapping;
    for (auto& b : boxes) {
        const Colour m = b.Mean();
        for (auto& kv : b.colours) mapping[kv.first] = m;
    }
    for (size_t i = 0; i < img.px.size(); i += 4) {
        Colour c = PixelAt(img, i);
        if (c[3] == 0) c = {0, 0, 0, 0};
        // Every non-key colour was counted, so the lookup always finds the mean of its box.
        if (!IsKey(c)) c = mapping[c];
        for (int k = 0; k < 4; ++k) img.px[i + k] = c[k];
    }
}

namespace {

// Owns the output file and the libpng write and info structs. The destructor frees whichever of
// them were created, so each Fail thrown after fopen still releases them.
struct PngFile {
    FILE* f = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngFile() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (f) fclose(f);
    }
};

// Throws with the message and the path joined by ": ".
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + ": " + path);
}

}  // namespace

namespace {

// Everything libpng needs, prepared before any setjmp so no local is live across it.
struct PngPlan {
    int w = 0, h = 0, colourType = PNG_COLOR_TYPE_RGBA, depth = 8;
    bool interlaced = false, whiteKey = false;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;  // empty when the palette is opaque
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> pointers;
};

bool Encode(PngFile& out, PngPlan& plan) {
    // libpng reports errors by longjmp back to this point, which turns them into a false return.
    if (setjmp(png_jmpbuf(out.png))) return false;
    png_init_io(out.png, out.f);
    png_set_compression_level(out.png, 9);
    png_set_IHDR(out.png, out.info, plan.w, plan.h, plan.depth, plan.colourType,
                 plan.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (plan.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(out.png, out.info, plan.palette.data(), static_cast<int>(plan.palette.size()));
        if (!plan.paletteAlpha.empty())
            png_set_tRNS(out.png, out.info, plan.paletteAlpha.data(),
                         static_cast<int>(plan.paletteAlpha.size()), nullptr);
    }
    if (plan.whiteKey) {
        // The fields are palette index, red, green, blue and gray. With this tRNS, PNG readers
        // show opaque pure white RGB pixels as transparent.
        static png_color_16 white{0, 255, 255, 255, 0};
        png_set_tRNS(out.png, out.info, nullptr, 0, &white);
    }
    png_write_info(out.png, out.info);
    png_write_image(out.png, plan.pointers.data());
    png_write_end(out.png, nullptr);
    return true;
}

}  // namespace

// Writes the image as RGBA, RGB (alpha dropped), RGB with white as the transparent key, or a 4- or
// 8-bit palette. Everything is prepared before the file is opened.
void WritePng(const std::string& path, const RGBAImage& img, PngKind kind, bool interlaced) {
    PngPlan plan;
    plan.w = img.w;
    plan.h = img.h;
    plan.interlaced = interlaced;
    plan.whiteKey = kind == PngKind::RGBWithWhiteKey;
    int channels = 4;
    std::map<Colour, int> index;
    if (kind == PngKind::RGB || kind == PngKind::RGBWithWhiteKey) {
        plan.colourType = PNG_COLOR_TYPE_RGB;
        channels = 3;
    } else if (kind == PngKind::Palette4 || kind == PngKind::Palette8) {
        plan.colourType = PNG_COLOR_TYPE_PALETTE;
        plan.depth = kind == PngKind::Palette4 ? 4 : 8;
        channels = 1;
        const size_t limit = kind == PngKind::Palette4 ? 16 : 256;
        // The palette is always full size: pure white first, pure black last, the other colours
        // from light to dark between, unused entries repeating the darkest of them.
        std::vector<Colour> colours;
        // Distinct colours are collected in the order they first appear; the emplace only
        // deduplicates, and real indices are set below.
        for (size_t i = 0; i < img.px.size(); i += 4) {
            const Colour c = PixelAt(img, i);
            if (index.emplace(c, 0).second) colours.push_back(c);
        }
        if (colours.size() > limit)
            Fail("too many colours for a " + std::to_string(limit) + "-colour palette", path);
        // The rank puts opaque white above every sum of three components and opaque black below
        // all of them. A transparent key ranks by its colour like an ordinary colour.
        auto rank = [](const Colour& c) {
            if (IsKey(c) && c[3] == 255 && c[0] == 255) return 3 * 255 + 1;
            if (IsKey(c) && c[3] == 255 && c[0] == 0) return -1;
            return c[0] + c[1] + c[2];
        };
        std::stable_sort(colours.begin(), colours.end(), [&](const Colour& a, const Colour& b) {
            const int ra = rank(a), rb = rank(b);
            // Sorted by rank, descending; ties fall back to descending lexicographic RGBA so the
            // order is fixed.
            return ra != rb ? ra > rb : a > b;
        });
        const bool hasBlack = !colours.empty() && rank(colours.back()) == -1;
        std::vector<Colour> table(colours.begin(), colours.end() - (hasBlack ? 1 : 0));
        // With no colour other than black, the padding is opaque black.
        const Colour filler = table.empty() ? Colour{0, 0, 0, 255} : table.back();
        while (table.size() < limit - (hasBlack ? 1 : 0)) table.push_back(filler);
        if (hasBlack) table.push_back(colours.back());
        bool anyAlpha = false;
        for (size_t k = 0; k < table.size(); ++k) {
            const Colour& c = table[k];
            // Only real colours and the final black entry get indices, so padding copies never
            // take over the index of the colour they repeat. For example, white, grey and black in
            // a 16-entry palette map to 0, 1 and 15, with grey padding in 2 to 14.
            if (k < colours.size() - (hasBlack ? 1 : 0) || (hasBlack && k + 1 == table.size()))
                index[c] = static_cast<int>(k);
            plan.palette.push_back({c[0], c[1], c[2]});
            plan.paletteAlpha.push_back(c[3]);
            if (c[3] != 255) anyAlpha = true;
        }
        // A tRNS chunk is written only if some entry is not fully opaque.
        if (!anyAlpha) plan.paletteAlpha.clear();
    }
    const size_t rowBytes = static_cast<size_t>(img.w) * channels;
    // Rows start zeroed because 4-bit pixels are ORed in, two to a byte, with the even-x pixel in
    // the high nibble.
    plan.rows.assign(img.h, std::vector<png_byte>(rowBytes + 1, 0));
    for (int y = 0; y < img.h; ++y) {
        auto& row = plan.rows[y];
        for (int x = 0; x < img.w; ++x) {
            const uint8_t* p = img.at(x, y);
            if (channels == 4) {
                std::copy(p, p + 4, &row[x * 4]);
            } else if (channels == 3) {
                std::copy(p, p + 3, &row[x * 3]);
            } else {
                // Every colour in the image was indexed above, so this always finds its palette
                // entry.
                const int v = index[Colour{p[0], p[1], p[2], p[3]}];
                if (plan.depth == 8)
                    row[x] = static_cast<png_byte>(v);
                else
                    row[x / 2] |= static_cast<png_byte>(x % 2 == 0 ? v << 4 : v);
            }
        }
    }
    for (auto& row : plan.rows) plan.pointers.push_back(row.data());

    // Once the file is open, any failure goes through Fail, and PngFile closes and frees on the
    // way out.
    PngFile out;
    out.f = fopen(path.c_str(), "wb");
    if (!out.f) Fail("cannot write", path);
    out.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!out.png) Fail("png_create_write_struct failed", path);
    out.info = png_create_info_struct(out.png);
    if (!out.info) Fail("png_create_info_struct failed", path);
    if (!Encode(out, plan)) Fail("libpng error while writing", path);
}

// Writes an RGB JPEG at the given quality; the alpha channel is ignored. On open failure it
// throws, naming the path.
void WriteJpeg(const std::string& path, const RGBAImage& img, int quality) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) Fail("cannot write", path);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = img.w;
    cinfo.image_height = img.h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);  // baseline, YCbCr, 2x2 luma sampling (4:2:0)
    jpeg_set_quality(&cinfo, quality, TRUE);
    // The sampling factors are set after jpeg_set_defaults, so they hold whatever the defaults
    // chose.
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    cinfo.comp_info[1].h_samp_factor = cinfo.comp_info[1].v_samp_factor = 1;
    cinfo.comp_info[2].h_samp_factor = cinfo.comp_info[2].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(img.w) * 3);
    // Scanlines are passed in one at a time, and next_scanline counts how many libjpeg has taken.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = cinfo.next_scanline;
        for (int x = 0; x < img.w; ++x) {
            const uint8_t* p = img.at(x, y);
            row[x * 3] = p[0];
            row[x * 3 + 1] = p[1];
            row[x * 3 + 2] = p[2];
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    fclose(f);
}

// One-dimensional value noise in [0,1] that repeats every period units. Each integer lattice point
// gets a seeded hash value, and neighbouring points are blended with a smoothstep curve.
double PeriodicNoise1(double x, int period, uint32_t seed) {
    auto hash = [seed](int i) {
        uint32_t h = static_cast<uint32_t>(i) * 374761393u + seed * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777215.0;
    };
    const double f = std::floor(x);
    // The C++ remainder can be negative, so it is wrapped into 0..period-1. For example, x=-0.25
    // with period 4 gives f=-1, i0=3 and i1=0, with t=0.75 and s=0.84375.
    int i0 = static_cast<int>(f) % period;
    if (i0 < 0) i0 += period;
    const int i1 = (i0 + 1) % period;
    const double t = x - f;
    const double s = t * t * (3 - 2 * t);
    return hash(i0) * (1 - s) + hash(i1) * s;
}

// Fills the colour of transparent pixels without changing any alpha. Up to six rings outward from
// the visible pixels get the average of their known 8-neighbours, and anything beyond gets one
// mean colour.
void BleedTransparent(RGBAImage& img) {
    std::vector<uint8_t> known(static_cast<size_t>(img.w) * img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            known[static_cast<size_t>(y) * img.w + x] = img.at(x, y)[3] > 0;
    for (int pass = 0; pass < 6; ++pass) {
        // Only pixels that were known at the start of a pass are read. A pixel filled in this pass
        // feeds its neighbours from the next pass on, so each pass grows the fill by one pixel.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                if (known[static_cast<size_t>(y) * img.w + x]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= img.w || ny >= img.h) continue;
                        if (!known[static_cast<size_t>(ny) * img.w + nx]) continue;
                        const uint8_t* q = img.at(nx, ny);
                        for (int c = 0; c < 3; ++c) sum[c] += q[c];
                        ++n;
                    }
                if (n == 0) continue;
                uint8_t* p = img.at(x, y);
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / n);
                next[static_cast<size_t>(y) * img.w + x] = 1;
            }
        known.swap(next);
    }
    // Far from any subject: one neutral colour, the mean of the visible pixels.
    double sum[3] = {0, 0, 0};
    size_t n = 0;
    for (size_t i = 0; i < img.px.size(); i += 4)
        if (img.px[i + 3] > 0) {
            for (int c = 0; c < 3; ++c) sum[c] += img.px[i + c];
            ++n;
        }
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (!known[static_cast<size_t>(y) * img.w + x]) {
                uint8_t* p = img.at(x, y);
                // With no visible pixel at all, the neutral fill is mid-grey 128.
                for (int c = 0; c < 3; ++c) p[c] = n ? static_cast<uint8_t>(sum[c] / n) : 128;
            }
    // Filled and visible colours alike are moved off pure white and pure black so none of them
    // reads as a key.
    AvoidKeyColours(img);
}

// Moves every pure white pixel to 254 and every pure black one to 1, whatever its alpha, leaving
// the key colours for masks alone.
void AvoidKeyColours(RGBAImage& img) {
    for (size_t i = 0; i < img.px.size(); i += 4) {
        uint8_t* p = &img.px[i];
        if (p[0] == 255 && p[1] == 255 && p[2] == 255) p[0] = p[1] = p[2] = 254;
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) p[0] = p[1] = p[2] = 1;
    }
}

// Makes the image opaque. Pixels at or above the threshold keep their colour, moved off white and
// black; pixels below it become the given colour. That colour can itself be a key, which then
// marks exactly the pixels below the threshold.
void HardenOnto(RGBAImage& img, uint8_t r, uint8_t g, uint8_t b, int alphaThreshold) {
    for (size_t i = 0; i < img.px.size(); i += 4) {
        uint8_t* p = &img.px[i];
        if (p[3] >= alphaThreshold) {
            if (p[0] == 255 && p[1] == 255 && p[2] == 255) p[0] = p[1] = p[2] = 254;
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) p[0] = p[1] = p[2] = 1;
        } else {
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
        p[3] = 255;
    }
}

// Takes 0 to 255 components, as cairo works in 0 to 1.
void SetRgb(cairo_t* cr, int r, int g, int b, double a) {
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a);
}

namespace {
void AddStops(cairo_pattern_t* p, const std::vector<GradStop>& stops) {
    for (const auto& st : stops)
        cairo_pattern_add_color_stop_rgba(p, st.offset, st.r / 255.0, st.g / 255.0, st.b / 255.0,
                                          st.a);
}
}  // namespace

void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               const std::vector<GradStop>& stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(p, stops);
    cairo_set_source(cr, p);
    // cairo_set_source keeps its own reference to the pattern, so the local one can be released at
    // once.
    cairo_pattern_destroy(p);
}

void SetRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               const std::vector<GradStop>& stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
    AddStops(p, stops);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Opaque pixels of the given key colour that cannot be reached from the border through 4-connected
// key pixels count as enclosed. Each of them copies the full RGBA of its left neighbour.
void FillEnclosedKey(RGBAImage& img, uint8_t r, uint8_t g, uint8_t b) {
    auto isKey = [&](int x, int y) {
        const uint8_t* p = img.at(x, y);
        return p[0] == r && p[1] == g && p[2] == b && p[3] == 255;
    };
    std::vector<uint8_t> outside(static_cast<size_t>(img.w) * img.h, 0);
    std::vector<std::pair<int, int>> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
        uint8_t& o = outside[static_cast<size_t>(y) * img.w + x];
        if (o || !isKey(x, y)) return;
        o = 1;
        stack.push_back({x, y});
    };
    for (int x = 0; x < img.w; ++x) push(x, 0), push(x, img.h - 1);
    for (int y = 0; y < img.h; ++y) push(0, y), push(img.w - 1, y);
    // An explicit stack keeps a large key area from overflowing the call stack.
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
    }
    // The scan runs left to right, so a run of enclosed pixels takes the colour just left of the
    // run, copied forward one pixel at a time. Column 0 is on the border, so it is never enclosed.
    for (int y = 0; y < img.h; ++y)
        for (int x = 1; x < img.w; ++x)
            if (isKey(x, y) && !outside[static_cast<size_t>(y) * img.w + x])
                std::copy(img.at(x - 1, y), img.at(x - 1, y) + 4, img.at(x, y));
}
