// Scenery: the distant-land panorama, the volcano, the palm tree, the cloud and the balloon.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assets/common.h"

namespace {

// Used for light, coverage and blend factors, which are kept between 0 and 1 so that Mix stays
// between its two colours.
double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Colour channels are held as doubles on the 0..255 scale. Mix and Scale can go outside that
// range, so callers clamp before writing bytes.
struct Rgb {
    double r, g, b;
};
// This is a linear blend: t = 0 gives a, t = 1 gives b, and t = 0.25 of {0,0,0} towards
// {200,100,40} gives {50,25,10}.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}

// Two-dimensional hash in [0, 1] for pixel texture.
double Hash2(int x, int y, uint32_t seed) {
    // Each coordinate and the seed is multiplied by its own odd constant. Unsigned arithmetic
    // wraps modulo 2^32, so negative or large inputs are well defined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Only the low 16 bits are kept and divided by 65535, so both 0 and 1 are possible results.
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Sum of octaves of 1-D noise, 0..1.
double Fractal(double x, double scale, uint32_t seed, int octaves = 4) {
    // Each octave halves both the amplitude and the scale, so it adds finer and weaker detail.
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // The seed steps by 101 per octave, giving each octave its own seed. The period of 1 << 20
        // is far wider than any coordinate used here.
        sum += amp * PeriodicNoise1(x / scale, 1 << 20, seed + o * 101);
        norm += amp;
        amp *= 0.5;
        scale *= 0.5;
    }
    // Dividing by the total amplitude (1.875 for four octaves) turns the sum into a weighted
    // average of the octave samples, so the result stays in the range of one sample.
    return sum / norm;
}

// Box-filter reduction of a picture drawn at k times its size.
RGBAImage Reduce(const RGBAImage& big, int k) {
    RGBAImage img;
    // Integer division drops any trailing rows or columns that do not fill a whole k by k block.
    img.w = big.w / k;
    img.h = big.h / k;
    img.px.assign(static_cast<size_t>(img.w) * img.h * 4, 0);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const uint8_t* p = big.at(x * k + dx, y * k + dy);
                    // Colour is summed weighted by alpha, so transparent subpixels add nothing to
                    // the hue. If one of four subpixels is opaque red and the rest are clear, the
                    // result is red 255 with alpha 255/4 + 0.5, which truncates to 64.
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                    sum[3] += p[3];
                }
            uint8_t* o = img.at(x, y);
            // A fully transparent block keeps the zero colour set by assign.
            if (sum[3] > 0)
                for (int c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>(sum[c] / sum[3] + 0.5);
            o[3] = static_cast<uint8_t>(sum[3] / (k * k) + 0.5);
        }
    return img;
}

// Straight-alpha "over" of src onto dst.
void Over(RGBAImage& dst, const RGBAImage& src) {
    // The loop walks dst's buffer and indexes src with the same offset, so both images must have
    // the same size.
    for (size_t i = 0; i < dst.px.size(); i += 4) {
        const double a = src.px[i + 3] / 255.0;
        if (a <= 0) continue;
        const double da = dst.px[i + 3] / 255.0;
        // In straight-alpha "over", for example, src alpha 0.5 onto opaque dst gives oa = 1, and
        // the colour becomes an even blend of src and dst.
        const double oa = a + da * (1 - a);
        for (int c = 0; c < 3; ++c)
            dst.px[i + c] =
                static_cast<uint8_t>((src.px[i + c] * a + dst.px[i + c] * da * (1 - a)) / oa + 0.5);
        dst.px[i + 3] = static_cast<uint8_t>(oa * 255 + 0.5);
    }
}

// ---- Distant land: 2000 x 120, the right half mirrors the left. ----

// A row of peaks: each a triangle of random height and steepness; the skyline is their upper
// envelope. Records which peak forms the skyline at each column, for shading its two faces.
struct Range {
    std::vector<double> top;  // skyline height above the base, per column
    std::vector<int> peak;    // index of the dominant peak, per column
    // This field holds the x position of each peak and is indexed by the values stored in peak.
    std::vector<double> peakX;
};

Range MakeRange(int width, double spacing, double hMin, double hMax, double sMin, double sMax,
                uint32_t seed, bool rounded) {
    Rng rng(seed);
    std::vector<double> px, ph, ps;
    // Peaks start one spacing before column 0 and end one spacing past the width, so the slopes at
    // the edges come from peaks outside the image. The random step gives gaps of 0.6 to 1.3 times
    // the spacing.
    for (double x = -spacing; x < width + spacing; x += spacing * rng.Uniform(0.6, 1.3)) {
        px.push_back(x);
        ph.push_back(rng.Uniform(hMin, hMax));
        ps.push_back(rng.Uniform(sMin, sMax));
    }
    Range r;
    r.peakX = px;
    r.top.assign(width, 0);
    r.peak.assign(width, 0);
    for (int x = 0; x < width; ++x) {
        double best = -1e9;
        for (size_t k = 0; k < px.size(); ++k) {
            const double d = std::abs(x + 0.5 - px[k]);
            // A rounded peak is a Gaussian-like bump whose width grows with h/s. A plain peak is a
            // triangle, so a peak 30 high with slope 0.5 at distance 10.5 gives 30 - 5.25 = 24.75.
            const double h = rounded ? ph[k] * std::exp(-std::pow(d * ps[k] / ph[k], 2) * 1.4)
                                     : ph[k] - d * ps[k];
            // Keeping the maximum over all peaks gives the upper envelope. The starting value of
            // -1e9 makes the first peak win until a higher one appears.
            if (h > best) best = h, r.peak[x] = static_cast<int>(k);
        }
        r.top[x] = best;
    }
    return r;
}

// Left half of the panorama's land, pixel by pixel.
RGBAImage PanoramaLand() {
    // Only the left half is built here; Panorama mirrors it to make the full width of 2000.
    const int W = 1000, H = 120;
    RGBAImage img;
    img.w = W;
    img.h = H;
    img.px.assign(static_cast<size_t>(W) * H * 4, 0);
    const Range far = MakeRange(W, 70, 14, 37, 0.35, 0.8, 11, false);
    const Range mid = MakeRange(W, 90, 8, 22, 0.12, 0.3, 23, true);
    auto farLine = [&](int x) {
        const double detail = 2.5 * (Fractal(x + 0.5, 9, 17, 3) - 0.5);
        // This is the skyline row counted down from the top. The clamp keeps the far range between
        // rows 1 and 34, and the noise shifts it by at most 1.25 rows.
        return std::clamp(40 - far.top[x] + detail, 1.0, 34.0);
    };
    auto midLine = [&](int x) {
        // Hill skylines lie between rows 36 and 60, below the far range.
        return std::clamp(60 - mid.top[x] + 1.5 * (Fractal(x + 0.5, 12, 19, 2) - 0.5), 36.0, 60.0);
    };
    auto nearLine = [](double x) {
        // The woods' edge sits around row 66 plus up to 10 rows of slow variation, with a faster
        // ripple of up to 2.5 rows for the tree tops.
        return 66 + 10 * Fractal(x, 70, 31) - 2.5 * PeriodicNoise1(x / 2.5, 1 << 20, 37);
    };
    const Rgb farLit{168, 188, 192}, farShade{110, 136, 140}, farLow{104, 138, 124};
    const Rgb snow{230, 234, 240}, snowShade{188, 200, 214};
    const Rgb hillLit{104, 152, 78}, hillShade{66, 112, 56}, hillDark{54, 96, 48};
    const Rgb forest{46, 92, 44}, forestLight{70, 120, 58};
    const Rgb grass{104, 156, 74}, field{120, 164, 80}, fieldDark{92, 140, 64};
    for (int x = 0; x < W; ++x) {
        const double fx = x + 0.5;
        const double sf = farLine(x), sm = midLine(x), sn = nearLine(fx);
        // A column is on the lit face when it lies left of the peak that forms its skyline, which
        // matches light coming from the left.
        const bool farLitFace = fx < far.peakX[far.peak[x]];
        // A central difference of the hill height, with the indices clamped at the image edges. A
        // rising slope gives midLit above 0.5 and so brightens the hill.
        const double midSlope = mid.top[std::min(x + 1, W - 1)] - mid.top[std::max(x - 1, 0)];
        const double midLit = Clamp01(0.5 + midSlope * 2.0);
        // This is the unclamped row of the summit above this column; the snow is measured from it.
        const double peakTop = 40 - far.top[x];
        for (int y = 0; y < H; ++y) {
            const double fy = y;
            // Far mountains: lit faces on the left of each peak, streaks down the faces,
            // snow on the highest ones, haze towards their feet.
            const double along =
                (fx - far.peakX[far.peak[x]]) + (fy - sf) * (farLitFace ? 0.8 : -0.8);
            const double streak = Fractal(along, 5, farLitFace ? 43 : 47, 2);
            Rgb c = farLitFace ? farLit : farShade;
            c = Scale(c, 0.9 + 0.2 * streak);
            const double snowLine = 16 + 3 * Fractal(fx, 20, 29, 2);
            // Snow needs both conditions: above a wavy snow line near rows 16 to 19, and within 2
            // to 11 rows of the summit, depending on the streak.
            if (fy < snowLine && fy - peakTop < 9 * streak + 2)
                c = Mix(c, farLitFace ? snow : snowShade, 0.9);
            // Haze starts at row 22 and reaches full farLow at row 40.
            c = Mix(c, farLow, Clamp01((fy - 22) / 18.0));
            // Coverage rises from 0 to 1 across the skyline row, which smooths the edge. With sf =
            // 10.3, row 10 gets alpha 0.7.
            double alpha = Clamp01(fy + 1 - sf);
            // Rolling green hills, lit on their left slopes and along their crests.
            const double hillCover = Clamp01(fy + 1 - sm);
            if (hillCover > 0) {
                Rgb h = Mix(hillShade, hillLit, midLit);
                h = Mix(h, hillDark, Clamp01((fy - sm) / 24.0));
                // The top two rows of each hill are brightened to mark the crest.
                if (fy - sm < 2) h = Scale(h, 1.08);
                // Halving the coordinates makes the texture change in 2 by 2 pixel blocks.
                h = Scale(h, 0.94 + 0.1 * Hash2(x / 2, y / 2, 5));
                c = Mix(c, h, hillCover);
            }
            // A band of woods in front of the hills.
            const double woodCover = Clamp01(fy + 1 - sn);
            if (woodCover > 0) {
                Rgb w = Mix(forestLight, forest, Clamp01((fy - sn) / 6.0));
                w = Scale(w, 0.85 + 0.25 * Hash2(x / 2, y / 2, 9));
                c = Mix(c, w, woodCover);
            }
            // The plain: fields in strips, a flat field in the lowest rows.
            if (y >= 80) {
                Rgb p = grass;
                if (y < 106) {
                    // The 0.6 per row shift makes the strip boundaries slant. The strip pick
                    // changes every 6 rows, and the first row of each band is darkened as a
                    // border.
                    const int strip = static_cast<int>(fx / 37 + 0.6 * (y - 80));
                    const double pick = Hash2(strip, (y - 80) / 6, 41);
                    p = pick < 0.33 ? field : (pick < 0.66 ? fieldDark : grass);
                    if ((y - 80) % 6 == 0) p = Scale(p, 0.9);
                }
                p = Scale(p, 0.96 + 0.06 * Hash2(x, y, 3));
                // Because y is at least 80 here, the factor is always 1, so the plain fully
                // replaces whatever was above and is opaque.
                c = Mix(c, p, Clamp01((fy - 79) / 1.0));
                alpha = 1;
            }
            uint8_t* o = img.at(x, y);
            o[0] = static_cast<uint8_t>(std::clamp(c.r, 1.0, 254.0));
            o[1] = static_cast<uint8_t>(std::clamp(c.g, 1.0, 254.0));
            o[2] = static_cast<uint8_t>(std::clamp(c.b, 1.0, 254.0));
            // Alpha is set from coverage, so pixels above the far skyline are transparent.
            o[3] = static_cast<uint8_t>(alpha * 255 + 0.5);
        }
    }
    return img;
}

void House(cairo_t* cr, double x, double base, double w, double h, int roofR, int roofG,
           int roofB) {
    // The wall is drawn first, then its right 40% in a darker tone, then a roof that overhangs by
    // 0.6 on each side and rises 0.45 of the width.
    cairo_rectangle(cr, x, base - h, w, h);
    SetRgb(cr, 226, 218, 196);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.6, base - h, w * 0.4, h);
    SetRgb(cr, 186, 178, 160);
    cairo_fill(cr);
    cairo_move_to(cr, x - 0.6, base - h);
    cairo_line_to(cr, x + w / 2, base - h - w * 0.45);
    cairo_line_to(cr, x + w + 0.6, base - h);
    cairo_close_path(cr);
    SetRgb(cr, roofR, roofG, roofB);
    cairo_fill(cr);
    // Window dots are placed every 3 units, with a 1.5 margin from each wall.
    for (double wx = x + 1.5; wx < x + w - 1.5; wx += 3) {
        cairo_rectangle(cr, wx, base - h + 1.5, 1, 1.2);
        SetRgb(cr, 70, 78, 90);
        cairo_fill(cr);
    }
}

void Tree(cairo_t* cr, double x, double base, double r, double shade) {
    // The trunk is r tall. The crown is centred 1.4r above the base, and a smaller, partly
    // transparent highlight sits up and to its left.
    cairo_rectangle(cr, x - 0.5, base - r, 1, r);
    SetRgb(cr, 80, 60, 40);
    cairo_fill(cr);
    cairo_arc(cr, x, base - r * 1.4, r, 0, 2 * M_PI);
    // The shade factor scales the crown colour, so values near 1.1 give a lighter tree and 0.75 a
    // darker one.
    SetRgb(cr, static_cast<int>(40 * shade), static_cast<int>(96 * shade),
           static_cast<int>(40 * shade));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, base - r * 1.7, r * 0.45, 0, 2 * M_PI);
    SetRgb(cr, 78, 132, 60, 0.8);
    cairo_fill(cr);
}

// Airfield buildings near the home point (left edge) and a small town beyond.
RGBAImage PanoramaBuildings() {
    return Render(1000, 120, [](cairo_t* cr) {
        // A fixed seed makes the town and tree layout the same on every run.
        Rng rng(7);
        // Road from the airfield to the town.
        SetRgb(cr, 170, 164, 140);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, 0, 103);
        cairo_curve_to(cr, 120, 103, 170, 98, 330, 97);
        cairo_stroke(cr);
        // Two arched hangars.
        for (double x : {18.0, 58.0}) {
            cairo_rectangle(cr, x, 92, 34, 9);
            SetRgb(cr, 168, 172, 176);
            cairo_fill(cr);
            // The transform is saved and restored around the arc, so the hangar roof path is a
            // half ellipse 17 wide and 7 high, while the gradient that follows uses unscaled
            // coordinates.
            cairo_save(cr);
            cairo_translate(cr, x + 17, 92);
            cairo_scale(cr, 17, 7);
            // Angles from pi to 2 pi trace the upper half of the ellipse, since y grows downwards.
            cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr);
            SetLinear(cr, 0, 85, 0, 92, {{0, 200, 204, 208}, {1, 130, 134, 140}});
            cairo_fill(cr);
            cairo_rectangle(cr, x + 6, 94, 22, 7);
            SetRgb(cr, 64, 66, 72);
            cairo_fill(cr);
        }
        // Control tower with a glass cab, and a windsock.
        cairo_rectangle(cr, 100, 84, 5, 17);
        SetRgb(cr, 214, 210, 198);
        cairo_fill(cr);
        cairo_rectangle(cr, 98.5, 80, 8, 4);
        SetRgb(cr, 90, 120, 150);
        cairo_fill(cr);
        cairo_rectangle(cr, 98, 79, 9, 1);
        SetRgb(cr, 120, 120, 120);
        cairo_fill(cr);
        SetRgb(cr, 150, 150, 150);
        cairo_set_line_width(cr, 0.6);
        cairo_move_to(cr, 118, 101);
        cairo_line_to(cr, 118, 88);
        cairo_stroke(cr);
        cairo_move_to(cr, 118, 88);
        cairo_line_to(cr, 124, 89);
        cairo_line_to(cr, 124, 90.5);
        cairo_line_to(cr, 118, 90);
        SetRgb(cr, 230, 120, 40);
        cairo_fill(cr);
        // Fuel tanks.
        for (double x : {130.0, 137.0}) {
            cairo_rectangle(cr, x, 96, 5, 6);
            SetRgb(cr, 196, 198, 196);
            cairo_fill(cr);
        }
        // The town: rows of houses of varied size, a church, trees between.
        for (int i = 0; i < 34; ++i) {
            // Houses sit in 34 slots 5.2 apart from x = 178. The base steps by 2.5 over three rows
            // in turn to suggest depth.
            const double x = 178 + i * 5.2 + rng.Uniform(-1.5, 1.5);
            const double base = 96 + (i % 3) * 2.5 + rng.Uniform(0, 1);
            // The width, height and roof are drawn before the church and tree branches, so every
            // slot uses these random draws whichever branch it takes.
            const double w = rng.Uniform(5, 9), h = rng.Uniform(4, 7);
            const int roof = rng.Int(0, 2);
            // Slot 14 is always the church. Its tower rises 22 above the base and the spire
            // reaches 31.
            if (i == 14) {
                // Church with its spire.
                cairo_rectangle(cr, x, base - 10, 12, 10);
                SetRgb(cr, 222, 214, 194);
                cairo_fill(cr);
                cairo_rectangle(cr, x + 1, base - 22, 4, 12);
                SetRgb(cr, 214, 206, 186);
                cairo_fill(cr);
                cairo_move_to(cr, x + 0.5, base - 22);
                cairo_line_to(cr, x + 3, base - 31);
                cairo_line_to(cr, x + 5.5, base - 22);
                SetRgb(cr, 96, 104, 112);
                cairo_fill(cr);
                continue;
            }
            // About 30% of the other slots hold a tree instead of a house.
            if (rng.Uniform() < 0.3) {
                Tree(cr, x + 2, base, rng.Uniform(2, 3.2), rng.Uniform(0.8, 1.1));
                continue;
            }
            // These three arrays are read together by the roof index, so each index gives one roof
            // colour.
            const int rr[3] = {168, 150, 112}, gg[3] = {72, 60, 100}, bb[3] = {52, 48, 110};
            House(cr, x, base, w, h, rr[roof], gg[roof], bb[roof]);
        }
        // Farms and trees over the plain.
        for (double x : {470.0, 640.0, 860.0}) {
            House(cr, x, 99, 10, 6, 150, 60, 46);
            // Beside each farmhouse stands a silo: a 4 by 10 body with a half-circle dome.
            cairo_rectangle(cr, x + 14, 89, 4, 10);
            SetRgb(cr, 196, 194, 186);
            cairo_fill(cr);
            cairo_arc(cr, x + 16, 89, 2, M_PI, 2 * M_PI);
            cairo_fill(cr);
        }
        for (int i = 0; i < 60; ++i) {
            const double x = rng.Uniform(150, 990);
            // Trees that land in the town span from 170 to 360 are skipped, so fewer than 60 are
            // drawn.
            if (x > 170 && x < 360) continue;
            Tree(cr, x, rng.Uniform(86, 104), rng.Uniform(1.6, 2.8), rng.Uniform(0.75, 1.1));
        }
    });
}

RGBAImage Panorama() {
    // PanoramaBuildings is rendered at the same 1000 by 120 size, which Over requires.
    RGBAImage left = PanoramaLand();
    Over(left, PanoramaBuildings());
    RGBAImage img;
    img.w = 2000;
    img.h = 120;
    img.px.assign(2000 * 120 * 4, 0);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 1000; ++x) {
            std::copy(left.at(x, y), left.at(x, y) + 4, img.at(x, y));
            // Each left column x is also written to 1999 - x, so the right half mirrors the left
            // and both outer edges show the same column.
            std::copy(left.at(x, y), left.at(x, y) + 4, img.at(1999 - x, y));
        }
    BleedTransparent(img);
    return img;
}

// ---- Volcano: two summits and a crater, greys 17..170, white surround. ----

RGBAImage Volcano() {
    const int W = 1044, H = 252;
    RGBAImage img;
    img.w = W;
    img.h = H;
    // Every channel, alpha included, starts at 255, so everything outside the mountain is opaque
    // white.
    img.px.assign(static_cast<size_t>(W) * H * 4, 255);
    auto height = [](double x) {
        // Left flank to the high summit at 392, crater round 512, lower summit at 636.
        double h;
        if (x <= 392) {
            // The left flank rises as a power curve from 0 at x = 2 to 252 at x = 392.
            h = 252 * std::pow((x - 2) / 390.0, 1.7);
        } else if (x <= 636) {
            const double t = (x - 392) / 244.0;
            // Between the summits the rim falls linearly from 252 to 226, and a sine-shaped dip up
            // to 40 deep cuts the crater. At t = 0.5 (x = 514) this gives 239 - 40 = 199.
            const double rim = 252 + (226 - 252) * t;
            const double dip = 40 * std::pow(std::sin(M_PI * t), 2.5);
            h = rim - dip;
        } else {
            // The right flank falls from 226 at x = 636 to 0 at x = 1042.
            h = 226 * std::pow((1042 - x) / 406.0, 1.6);
        }
        // The noise of up to 2 is scaled by h / 30 where the mountain is lower than 30, so the
        // foot of the flanks stays smooth.
        h += 4 * (Fractal(x, 40, 53) - 0.5) * std::min(1.0, h / 30.0);
        return h;
    };
    // Columns 0, 1 and 1043 are never drawn and stay white.
    for (int x = 2; x <= 1042; ++x) {
        const double h = std::max(1.0, height(x + 0.5));
        // This converts the height to the first filled row, clamped so it always lies inside the
        // image.
        const int top = std::clamp(static_cast<int>(std::lround(252 - h)), 0, 251);
        for (int y = top; y < H; ++y) {
            // Lighter towards the middle; gullies run down the flanks.
            const double centre = 1 - std::abs(x - 512.0) / 520.0;
            const double depth = (y - top) / 252.0;
            double v = 17 + 153 * std::pow(Clamp01(centre), 1.4);
            // The sample point shears in opposite directions on each side of x = 512, so the
            // gullies lean outwards as they run down each flank.
            const double gully = Fractal(x + 0.12 * (y - 252) * (x < 512 ? -1 : 1), 24, 61, 3);
            v *= 0.78 + 0.3 * gully;
            v *= 1.0 - 0.18 * depth;
            if (y - top < 3) v *= 1.08;
            // Clamping keeps every grey within the 17..170 range named in the heading.
            const uint8_t g = static_cast<uint8_t>(std::clamp(v, 17.0, 170.0));
            uint8_t* p = img.at(x, y);
            p[0] = p[1] = p[2] = g;
        }
    }
    // The higher summit reaches the top row.
    for (int x = 388; x <= 396; ++x) {
        // Columns 388 to 396 of row 0 take the grey of row 2, whatever the height noise left
        // there. Row 1 is not changed.
        uint8_t* p = img.at(x, 0);
        const uint8_t* q = img.at(x, 2);
        std::copy(q, q + 3, p);
    }
    return img;
}

// ---- Palm tree on black: 51 x 72, 16 colours. ----

RGBAImage PalmTree() {
    constexpr int k = 4;
    // The palm is drawn at four times its size and box-reduced by Reduce, which gives smooth edges
    // and partial alpha.
    RGBAImage big = Render(51 * k, 72 * k, [](cairo_t* cr) {
        // After this scale all coordinates below are in final-pixel units.
        cairo_scale(cr, k, k);
        // The fronds begin at row 4.
        cairo_rectangle(cr, 0, 4, 51, 68);
        // The clip keeps the rows above row 4 empty.
        cairo_clip(cr);
        // Trunk: from its foot (columns 23..32, row 67) curving up to the crown at (22, 16).
        cairo_new_path(cr);
        cairo_move_to(cr, 23, 68);
        cairo_curve_to(cr, 22, 50, 19, 34, 20.5, 17);
        cairo_line_to(cr, 24.5, 17);
        cairo_curve_to(cr, 24, 34, 28, 50, 33, 68);
        cairo_close_path(cr);
        // The horizontal gradient lights the left side of the trunk and darkens the right.
        SetLinear(cr, 20, 0, 33, 0, {{0, 150, 112, 70}, {0.5, 126, 90, 54}, {1, 84, 58, 36}});
        cairo_fill(cr);
        // Rings on the trunk.
        SetRgb(cr, 78, 54, 32);
        cairo_set_line_width(cr, 0.45);
        for (double y = 20; y < 67; y += 3.2) {
            // t follows the trunk from the crown at row 17 to the foot at row 68. l and r estimate
            // the left and right trunk edges there, so each ring spans the trunk with a slight
            // tilt.
            const double t = (y - 17) / 51.0;
            const double l = 20.5 + (23 - 20.5) * t - 0.8 * std::sin(t * M_PI);
            const double r = 24.5 + (33 - 24.5) * t * t;
            cairo_move_to(cr, l, y);
            cairo_line_to(cr, r, y + 0.8);
            cairo_stroke(cr);
        }
        // Fronds: curved midribs with leaflets, from the crown.
        const double cx = 22.5, cy = 16;
        struct Frond {
            double ex, ey, bend;
        };
        const Frond fronds[] = {{1, 28, -10}, {5, 12, -7}, {14, 5, -4}, {32, 5, 4},   {44, 12, 7},
                                {50, 29, 10}, {6, 40, -5}, {40, 40, 5}, {15, 34, -3}, {31, 32, 3}};
        int idx = 0;
        for (const Frond& f : fronds) {
            // The control point is the midpoint of crown and tip, lifted 6 rows and moved by bend,
            // so the fronds arch upwards before drooping.
            const double mx = (cx + f.ex) / 2, my = (cy + f.ey) / 2 + f.bend - 6;
            const int shade = idx++ % 3;
            const int gr[3] = {58, 84, 44}, gg[3] = {132, 160, 110}, gb[3] = {44, 58, 36};
            for (int i = 1; i <= 18; ++i) {
                const double t = i / 19.0;
                // These are points and tangents of the quadratic Bezier at 18 steps, t = i / 19,
                // which leaves out both ends.
                const double px = (1 - t) * (1 - t) * cx + 2 * (1 - t) * t * mx + t * t * f.ex;
                const double py = (1 - t) * (1 - t) * cy + 2 * (1 - t) * t * my + t * t * f.ey;
                const double dx = 2 * (1 - t) * (mx - cx) + 2 * t * (f.ex - mx);
                const double dy = 2 * (1 - t) * (my - cy) + 2 * t * (f.ey - my);
                const double len = std::hypot(dx, dy);
                // The unit normal is used to splay the leaflets to each side of the midrib.
                const double nx = -dy / len, ny = dx / len;
                // Leaflet length grows to 5.0 near mid-frond. It falls back to 0.8 once t reaches
                // 1 / 1.15, about 0.87, so the tips are short.
                const double leaf = 4.2 * std::sin(M_PI * std::min(1.0, t * 1.15)) + 0.8;
                for (int side = -1; side <= 1; side += 2) {
                    cairo_move_to(cr, px, py);
                    // Each leaflet also reaches 1.6 along the tangent and hangs 1.2 lower, so it
                    // points outwards and droops.
                    cairo_line_to(cr, px + side * nx * leaf + dx / len * 1.6 + 0.0,
                                  py + side * ny * leaf + dy / len * 1.6 + 1.2);
                }
                SetRgb(cr, gr[shade], gg[shade], gb[shade]);
                cairo_set_line_width(cr, 1.1);
                // Both leaflets of a step are stroked together in one of three greens, cycled by
                // frond index.
                cairo_stroke(cr);
            }
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, mx, my, mx, my, f.ex, f.ey);
            SetRgb(cr, 96, 130, 44);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        // Coconuts under the crown.
        for (auto [x, y] : {std::pair<double, double>{21, 18.5}, {24.5, 19}, {22.8, 20.8}}) {
            cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
            SetRgb(cr, 104, 72, 34);
            cairo_fill(cr);
        }
    });
    RGBAImage img = Reduce(big, k);
    // QuantizeTo then limits the palm to 16 colours, which fits the Palette4 output in
    // MakeScenery.
    HardenOnto(img, 0, 0, 0, 110);
    QuantizeTo(img, 16);
    return img;
}

// ---- Cloud: one long grey cloud across four 256-pixel cells. ----

RGBAImage Cloud() {
    // Density from soft blobs: a long flat base and a billowing top, highest in the middle.
    struct Blob {
        // Each blob is a circle with centre x, y and radius r, in pixels of the 1024 by 256 image.
        double x, y, r;
    };
    std::vector<Blob> blobs;
    Rng rng(21);
    for (double x = 40; x < 990; x += 26)
        blobs.push_back({x + rng.Uniform(-6, 6), 182, 34 + rng.Uniform(0, 10)});
    for (double x = 80; x < 950; x += 34) {
        // The hump weight is 0 at the cloud's ends and 1 in the middle, so the upper layers rise
        // and grow towards the centre.
        const double hump = std::sin(M_PI * (x - 40) / 940.0);
        blobs.push_back({x + rng.Uniform(-10, 10), 160 - 70 * hump + rng.Uniform(-12, 12),
                         30 + 26 * hump + rng.Uniform(0, 10)});
    }
    for (double x = 220; x < 820; x += 46) {
        const double hump = std::sin(M_PI * (x - 180) / 680.0);
        blobs.push_back({x + rng.Uniform(-10, 10), 110 - 50 * hump + rng.Uniform(-8, 8),
                         26 + 20 * hump + rng.Uniform(0, 8)});
    }
    for (double x = 70; x < 960; x += 22) {
        const double hump = std::sin(M_PI * (x - 40) / 940.0);
        blobs.push_back({x + rng.Uniform(-8, 8), 140 - 60 * hump + rng.Uniform(-14, 14),
                         16 + 12 * hump + rng.Uniform(0, 8)});
    }
    const int W = 1024, H = 256;
    RGBAImage img;
    img.w = W;
    img.h = H;
    img.px.assign(static_cast<size_t>(W) * H * 4, 255);
    // Each blob is a lit sphere; overlapping blobs blend, weighted towards their middles.
    const double lx = -0.35, ly = -0.8, lz = 0.5, ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Rows below this wavy line, near row 206, are skipped, which flattens the cloud's
            // base.
            const double base = 206 + 4 * PeriodicNoise1(x / 30.0, 1 << 20, 5);
            if (y > base) continue;
            double sum = 0, wsum = 0;
            const double jitter = 0.1 * (Fractal(x + 0.5 * y, 14, 71, 3) - 0.5);
            for (const Blob& b : blobs) {
                const double dx = (x - b.x) / b.r, dy = (y - b.y) / b.r;
                const double q2 = dx * dx + dy * dy;
                // The jitter changes the edge test by up to 0.05, which roughens the outline.
                if (q2 >= 1 + jitter) continue;
                // Each blob is treated as a unit sphere, with surface normal (dx, dy, nz). lam is
                // its Lambert light, clamped at 0 for faces turned away.
                const double nz = std::sqrt(std::max(0.0, 1 - q2));
                const double lam = std::max(0.0, (dx * lx + dy * ly + nz * lz) / ln);
                // The weight falls to 0.02 squared at a blob's rim, so where blobs overlap, the
                // blob whose middle is nearest decides the shade.
                const double w = std::pow(std::max(0.02, 1 - q2), 2);
                sum += w * lam;
                wsum += w;
            }
            // Pixels covered by no blob keep their white fill.
            if (wsum == 0) continue;
            const double lit = sum / wsum;
            // fall is 0 down to row 40 and 1 from row 210, which darkens the cloud towards its
            // base.
            const double fall = Clamp01((y - 40) / 170.0);
            const double v =
                176 + 62 * (0.55 * lit + 0.45 * (1 - fall)) + 5 * (Hash2(x / 3, y / 3, 13) - 0.5);
            // Greys are clamped to 171..238, so no cloud pixel reaches the 255 white of the
            // surround.
            const uint8_t g = static_cast<uint8_t>(std::clamp(v, 171.0, 238.0));
            uint8_t* p = img.at(x, y);
            p[0] = p[1] = p[2] = g;
        }
    FillEnclosedKey(img, 255, 255, 255);
    return img;
}

// ---- Balloon: dark grey sphere 256 across, gondola bar below, white ground. ----

RGBAImage Balloon() {
    RGBAImage img = Render(256, 278, [](cairo_t* cr) {
        // Rigging lines to the bar.
        SetRgb(cr, 70, 70, 70);
        cairo_set_line_width(cr, 1.5);
        for (double x : {98.0, 118.0, 138.0, 158.0}) {
            // The rigging lines start on the envelope at row 238, spread 1.6 times as far from the
            // centre as their ends, and meet the bar at row 266.
            cairo_move_to(cr, 128 + (x - 128) * 1.6, 238);
            cairo_line_to(cr, x, 266);
            cairo_stroke(cr);
        }
        // Envelope.
        cairo_arc(cr, 128, 128, 128, 0, 2 * M_PI);
        // The radial gradient starts at an offset highlight up and to the left, and reaches the
        // darkest grey at the rim of the 128-radius envelope.
        SetRadial(cr, 88, 78, 6, 128, 128, 128,
                  {{0, 150, 150, 154}, {0.45, 98, 98, 102}, {0.85, 58, 58, 62}, {1, 40, 40, 44}});
        cairo_fill(cr);
        // Gores: meridian seams.
        cairo_save(cr);
        // The clip is one pixel inside the envelope, so seams and the band stay within its
        // outline. The outer save/restore lifts this clip before the gondola is drawn.
        cairo_arc(cr, 128, 128, 127, 0, 2 * M_PI);
        cairo_clip(cr);
        SetRgb(cr, 30, 30, 34, 0.35);
        cairo_set_line_width(cr, 1.2);
        for (int i = -3; i <= 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 128, 128);
            // Each seam is the outline scaled horizontally by |sin(i pi / 8)|. The floor of 0.02
            // turns the i = 0 seam into a near-vertical line down the middle.
            cairo_scale(cr, std::max(0.02, std::abs(std::sin(i * M_PI / 8))), 1);
            cairo_arc(cr, 0, 0, 128, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_stroke(cr);
        }
        // Equator rope band.
        cairo_save(cr);
        cairo_translate(cr, 128, 150);
        cairo_scale(cr, 1, 0.22);
        // Angles from 0 to pi trace the lower half of a flattened ellipse below the centre, so the
        // band appears as a rope curving round the front.
        cairo_arc(cr, 0, 0, 124, 0, M_PI);
        cairo_restore(cr);
        SetRgb(cr, 120, 120, 124, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Gondola bar with curved ends.
        cairo_new_path(cr);
        cairo_move_to(cr, 92, 266);
        cairo_line_to(cr, 164, 266);
        // The rounded ends come to a point at x = 80 and x = 176 at mid-height 271.5.
        cairo_curve_to(cr, 172, 266, 176, 271.5, 176, 271.5);
        cairo_curve_to(cr, 176, 271.5, 172, 277.5, 164, 277.5);
        cairo_line_to(cr, 92, 277.5);
        cairo_curve_to(cr, 84, 277.5, 80, 271.5, 80, 271.5);
        cairo_curve_to(cr, 80, 271.5, 84, 266, 92, 266);
        cairo_close_path(cr);
        SetLinear(cr, 0, 266, 0, 278, {{0, 176, 176, 176}, {0.4, 150, 150, 150}, {1, 96, 96, 96}});
        cairo_fill(cr);
    });
    HardenOnto(img, 255, 255, 255);
    return img;
}

}  // namespace

void MakeScenery(const std::string& dir) {
    // Each generator uses fixed seeds and constants, so these five files come out the same on
    // every run.
    WritePng(dir + "/TormegNZ.png", Panorama(), PngKind::RGBA, true);
    WritePng(dir + "/Volcano.png", Volcano(), PngKind::Palette8);
    WritePng(dir + "/PalmTree1.png", PalmTree(), PngKind::Palette4);
    WritePng(dir + "/Cloud.png", Cloud(), PngKind::RGB);
    WritePng(dir + "/Balloon.png", Balloon(), PngKind::RGB);
}
