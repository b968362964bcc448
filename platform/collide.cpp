// Pixel-collision layers: frames placed as drawn, tested then written.
#include "platform/collide.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/draw.h"
#include "platform/gl_internal.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

// The renderer shifts every quad by this much up and left, so a pixel centre is tested at
// (px + 0.5 + kBias, py + 0.5 + kBias) against the unshifted quad.
constexpr double kBias = 1.0 / 64.0;
constexpr int kLayerCount = 32;
// A placement covering more pixels than this is kept only within kClipMargin pixels of the
// viewport, so that an absurd scale cannot exhaust memory.
constexpr int64_t kMaxRasterPixels = int64_t{1} << 26;
constexpr int64_t kClipMargin = 2048;
constexpr double kMaxCoord = 1e15;
// Image coordinates are stepped along a row in fixed point with 32 fractional bits; a frame
// shrunk so far that one device pixel spans more texels than this covers nothing.
constexpr double kFixedOne = 4294967296.0;
constexpr double kMaxTexelsPerPixel = 1 << 20;

struct Box {
    int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
    bool Empty() const { return x0 > x1 || y0 > y1; }
};

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box Union(const Box& a, const Box& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

// What counts as solid in a frame, made once per change of its pixels and shared by the layer
// entries placed from it (they keep it when the pixels change later). Nearest sampling: one
// class per texel, solid where alpha >= 128. Bilinear sampling: one class per cell of the four
// texels a sample blends (edge texels repeated): empty when all four are under 128, solid
// when all four are 128 or more (so is any blend of them), mixed otherwise, when the blend is
// worked out from the alphas.
struct SolidMap {
    int w = 0, h = 0;
    bool filtered = false;
    std::vector<uint8_t> cls;                     // w x h texels, or (w + 1) x (h + 1) cells
    std::vector<uint8_t> alpha;                   // w x h, for the mixed cells
    std::vector<std::pair<double, double>> hull;  // around the solid part, in texels
};

namespace {

enum : uint8_t { kEmpty = 0, kSolid = 1, kMixed = 2 };

// The convex hull of points, counter-clockwise (monotone chain).
std::vector<std::pair<double, double>> Hull(std::vector<std::pair<double, double>> pts) {
    std::sort(pts.begin(), pts.end());
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    auto cross = [](const auto& o, const auto& a, const auto& b) {
        return (a.first - o.first) * (b.second - o.second) -
               (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<double, double>> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k - 1);
    return h;
}

std::shared_ptr<const SolidMap> MakeSolidMap(const Pixmap& pm, bool filtered) {
    auto m = std::make_shared<SolidMap>();
    m->w = pm.width;
    m->h = pm.height;
    m->filtered = filtered;
    const int w = m->w, h = m->h;
    auto a = [&](int x, int y) { return pm.pixels[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
    // The hull's points: the outer corners of each row's first and last solid texel; a
    // filtered sample can be solid up to half a texel further out (not beyond the frame).
    std::vector<std::pair<double, double>> pts;
    const double grow = filtered ? 0.5 : 0;
    for (int y = 0; y < h; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x)
            if (a(x, y) >= 128) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        const double x0 = std::max(0.0, first - grow), x1 = std::min<double>(w, last + 1 + grow);
        const double y0 = std::max(0.0, y - grow), y1 = std::min<double>(h, y + 1 + grow);
        pts.insert(pts.end(), {{x0, y0}, {x0, y1}, {x1, y0}, {x1, y1}});
    }
    m->hull = Hull(std::move(pts));
    if (!filtered) {
        m->cls.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) m->cls[static_cast<size_t>(y) * w + x] = a(x, y) >= 128;
        return m;
    }
    m->alpha.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m->alpha[static_cast<size_t>(y) * w + x] = a(x, y);
    m->cls.resize(static_cast<size_t>(w + 1) * (h + 1));
    for (int iv = 0; iv <= h; ++iv)
        for (int iu = 0; iu <= w; ++iu) {
            const int xa = std::max(iu - 1, 0), xb = std::min(iu, w - 1);
            const int ya = std::max(iv - 1, 0), yb = std::min(iv, h - 1);
            const int lo = std::min({a(xa, ya), a(xb, ya), a(xa, yb), a(xb, yb)});
            const int hi = std::max({a(xa, ya), a(xb, ya), a(xa, yb), a(xb, yb)});
            m->cls[static_cast<size_t>(iv) * (w + 1) + iu] =
                lo >= 128 ? kSolid : (hi < 128 ? kEmpty : kMixed);
        }
    return m;
}

// The frame's solid map, made again only when its pixels have changed.
std::shared_ptr<const SolidMap> SolidMapOf(Image* image, int frame) {
    ImageFrameData& f = image->frames[static_cast<size_t>(frame)];
    if (!f.solid || f.solidGen != f.pixelGen) {
        f.solid = MakeSolidMap(*f.pixels, (image->flags & FILTEREDIMAGE) != 0);
        f.solidGen = f.pixelGen;
    }
    return f.solid;
}

// A frame placed in device space, held as the inverse of its affine map: image coordinates
// (u, v) of a device point d are u = iux * (d.x - ox) + iuy * (d.y - oy), likewise v.
struct Placement {
    std::shared_ptr<const SolidMap> map;
    int w = 0, h = 0;
    bool filtered = false;
    double ox = 0, oy = 0;
    double iux = 0, iuy = 0, ivx = 0, ivy = 0;
    double riux = 0, rivx = 0;  // reciprocals of iux and ivx
    int64_t du = 0, dv = 0;     // iux and ivx in fixed point
    Box box;                    // device pixels that may be covered
    Box solid;                  // device pixels that may be solid: those around the hull
};

// Pixel px is covered only when px + 0.5 + kBias lies within [lo, hi] (device coordinates).
Box PixelsWithin(double minx, double miny, double maxx, double maxy) {
    return {static_cast<int64_t>(std::floor(minx - kBias - 0.5)),
            static_cast<int64_t>(std::floor(miny - kBias - 0.5)),
            static_cast<int64_t>(std::ceil(maxx - kBias - 0.5)),
            static_cast<int64_t>(std::ceil(maxy - kBias - 0.5))};
}

bool Place(Image* image, int x, int y, int frame, Placement& p) {
    const Pixmap* pm = ImagePixmap(image, frame);
    if (!pm || pm->format != PixFormat::RGBA32 || pm->width <= 0 || pm->height <= 0) return false;
    float c[8];
    if (!ImageQuad(image, static_cast<float>(x), static_cast<float>(y), frame, c)) return false;
    for (float v : c)
        if (!std::isfinite(v) || std::fabs(v) > kMaxCoord) return false;
    // Device point of image point (u, v): c0 + (c1 - c0) u / w + (c3 - c0) v / h.
    const double ax = double{c[2]} - c[0], ay = double{c[3]} - c[1];
    const double bx = double{c[6]} - c[0], by = double{c[7]} - c[1];
    const double det = ax * by - ay * bx;
    if (det == 0 || !std::isfinite(det)) return false;
    p.w = pm->width;
    p.h = pm->height;
    p.ox = c[0] - kBias;
    p.oy = c[1] - kBias;
    p.iux = by / det * p.w;
    p.iuy = -bx / det * p.w;
    p.ivx = -ay / det * p.h;
    p.ivy = ax / det * p.h;
    if (!(std::fabs(p.iux) < kMaxTexelsPerPixel && std::fabs(p.ivx) < kMaxTexelsPerPixel))
        return false;
    p.riux = p.iux != 0 ? 1 / p.iux : 0;
    p.rivx = p.ivx != 0 ? 1 / p.ivx : 0;
    p.du = std::llround(p.iux * kFixedOne);
    p.dv = std::llround(p.ivx * kFixedOne);
    double minx = c[0], maxx = c[0], miny = c[1], maxy = c[1];
    for (int i = 1; i < 4; ++i) {
        minx = std::min(minx, double{c[i * 2]});
        maxx = std::max(maxx, double{c[i * 2]});
        miny = std::min(miny, double{c[i * 2 + 1]});
        maxy = std::max(maxy, double{c[i * 2 + 1]});
    }
    p.box = PixelsWithin(minx, miny, maxx, maxy);
    p.map = SolidMapOf(image, frame);
    p.filtered = p.map->filtered;
    // The hull in device space; one pixel to spare for rounding.
    p.solid = Box{};
    if (!p.map->hull.empty()) {
        const double uxs = ax / p.w, uys = ay / p.w, vxs = bx / p.h, vys = by / p.h;
        minx = miny = INFINITY;
        maxx = maxy = -INFINITY;
        for (auto [u, v] : p.map->hull) {
            const double dx = c[0] + uxs * u + vxs * v, dy = c[1] + uys * u + vys * v;
            minx = std::min(minx, dx);
            maxx = std::max(maxx, dx);
            miny = std::min(miny, dy);
            maxy = std::max(maxy, dy);
        }
        const Box hull = PixelsWithin(minx, miny, maxx, maxy);
        p.solid = Intersect(p.box, {hull.x0 - 1, hull.y0 - 1, hull.x1 + 1, hull.y1 + 1});
    }
    return true;
}

// Narrows [lo, hi] to the steps k where start + step k lies in [0, size), give or take a
// step; false when nothing is left.
inline bool Within(double start, double step, double rstep, int size, double& lo, double& hi) {
    if (step == 0) return start >= 0 && start < size;
    double a = -start * rstep, b = (size - start) * rstep;
    if (a > b) std::swap(a, b);
    if (!(a <= hi + 1 && b >= lo - 1)) return false;  // NaN too
    // Truncation less one (plus one) lies below the floor (above the ceiling).
    lo = std::max(lo, std::trunc(std::max(a, lo)) - 1);
    hi = std::min(hi, std::trunc(std::min(b, hi)) + 1);
    return lo <= hi;
}

// Rasterises row y of the placement over the pixels x0 .. x0 + 64 n - 1 into out[0 .. n),
// one bit per pixel (bit i of word k for x = x0 + 64 k + i); false when none is solid.
template <bool kFiltered>
bool RasterRow(const Placement& p, int64_t y, int64_t x0, int n, uint64_t* out) {
    std::memset(out, 0, sizeof(uint64_t) * n);
    const double dx = static_cast<double>(x0) + 0.5 - p.ox;
    const double dy = static_cast<double>(y) + 0.5 - p.oy;
    const double u0 = p.iux * dx + p.iuy * dy, v0 = p.ivx * dx + p.ivy * dy;
    // The run of pixels whose u and v lie in the frame, worked out in floating point with
    // a pixel to spare at each end, then trimmed exactly in fixed point.
    double lo = 0, hi = double(n) * 64 - 1;
    if (!Within(u0, p.iux, p.riux, p.w, lo, hi) || !Within(v0, p.ivx, p.rivx, p.h, lo, hi))
        return false;
    int64_t k = static_cast<int64_t>(lo), last = static_cast<int64_t>(hi);
    const double kd = static_cast<double>(k);
    int64_t uf = static_cast<int64_t>((u0 + p.iux * kd) * kFixedOne);
    int64_t vf = static_cast<int64_t>((v0 + p.ivx * kd) * kFixedOne);
    const int64_t du = p.du, dv = p.dv;
    const uint64_t wl = uint64_t(p.w) << 32, hl = uint64_t(p.h) << 32;
    auto inside = [&](int64_t u, int64_t v) { return uint64_t(u) < wl && uint64_t(v) < hl; };
    while (k <= last && !inside(uf, vf)) {
        ++k;
        uf += du;
        vf += dv;
    }
    int64_t ue = uf + (last - k) * du, ve = vf + (last - k) * dv;
    while (last >= k && !inside(ue, ve)) {
        --last;
        ue -= du;
        ve -= dv;
    }
    if (k > last) return false;
    const uint8_t* cls = p.map->cls.data();
    const uint8_t* alpha = p.map->alpha.data();
    const size_t pitch = size_t(p.w);
    uint64_t any = 0;
    while (k <= last) {
        const int64_t wi = k >> 6;
        const int64_t stop = std::min(last, wi * 64 + 63);
        uint64_t word = 0;
        for (; k <= stop; ++k, uf += du, vf += dv) {
            bool solid;
            if constexpr (kFiltered) {
                // Bilinear alpha with the edge texels repeated, as the texture sampler does;
                // worked out only in cells where the four texels disagree.
                const uint64_t su = uint64_t(uf) + (uint64_t{1} << 31);  // u + 0.5 >= 0.5
                const uint64_t sv = uint64_t(vf) + (uint64_t{1} << 31);
                const int iu = int(su >> 32), iv = int(sv >> 32);
                const uint8_t cell = cls[size_t(iv) * (pitch + 1) + size_t(iu)];
                if (cell != kMixed) {
                    solid = cell == kSolid;
                } else {
                    const double wu = double(su & 0xFFFFFFFFu) * (1 / kFixedOne);
                    const double wv = double(sv & 0xFFFFFFFFu) * (1 / kFixedOne);
                    const int xa = std::max(iu - 1, 0), xb = std::min(iu, p.w - 1);
                    const uint8_t* ra = alpha + size_t(std::max(iv - 1, 0)) * pitch;
                    const uint8_t* rb = alpha + size_t(std::min(iv, p.h - 1)) * pitch;
                    const double top = ra[xa] + (ra[xb] - ra[xa]) * wu;
                    const double bottom = rb[xa] + (rb[xb] - rb[xa]) * wu;
                    solid = top + (bottom - top) * wv >= 127.5;
                }
            } else {
                solid = cls[size_t(vf >> 32) * pitch + size_t(uf >> 32)] != 0;
            }
            word |= uint64_t{solid} << (k & 63);
        }
        out[wi] = word;
        any |= word;
    }
    return any != 0;
}

using RowFn = bool (*)(const Placement&, int64_t, int64_t, int, uint64_t*);
RowFn RowRasteriser(const Placement& p) {
    return p.filtered ? RasterRow<true> : RasterRow<false>;
}

// 64 bits of a row starting at bit offset off (which may be negative); zeros outside it.
inline uint64_t Fetch(const uint64_t* row, int n, int64_t off) {
    if (off <= -64 || off >= int64_t{n} * 64) return 0;
    const int64_t k = off >> 6;  // floor division
    const int sh = static_cast<int>(off & 63);
    uint64_t v = 0;
    if (k >= 0) v = row[k] >> sh;
    if (sh != 0 && k + 1 < n) v |= row[k + 1] << (64 - sh);
    return v;
}

// True when row a (n words from pixel ax) and row b share a set bit within pixels [xl, xr].
inline bool RowsMeet(const uint64_t* a, int64_t ax, int an, const uint64_t* b, int64_t bx, int bn,
                     int64_t xl, int64_t xr) {
    const int64_t k0 = std::max<int64_t>(0, (xl - ax) >> 6);
    const int64_t k1 = std::min<int64_t>(an - 1, (xr - ax) >> 6);
    for (int64_t k = k0; k <= k1; ++k) {
        uint64_t bits = a[k];
        // Only pixels xl .. xr count.
        const int64_t first = xl - (ax + 64 * k), last = xr - (ax + 64 * k);
        if (first > 0) bits &= ~uint64_t{0} << first;
        if (last < 63) bits &= ~(~uint64_t{0} << (last + 1));
        if (bits != 0 && (bits & Fetch(b, bn, ax + 64 * k - bx)) != 0) return true;
    }
    return false;
}

// A rasterised solid mask: rows of n words from pixel (x0, y0).
struct Mask {
    int64_t x0 = 0, y0 = 0;
    int64_t rows = 0;
    int n = 0;
    std::vector<uint64_t> words;
    Box solid;  // the solid pixels' bounding box; empty when none
    const uint64_t* Row(int64_t y) const { return words.data() + (y - y0) * n; }
};

// A box too large to rasterise is cut down to the part near the viewport.
Box Limit(const Box& box) {
    if (box.Empty() ||
        double(box.x1 - box.x0 + 1) * double(box.y1 - box.y0 + 1) <= double(kMaxRasterPixels))
        return box;
    int vx, vy, vw, vh;
    GetViewport(vx, vy, vw, vh);
    return Intersect(box, {vx - kClipMargin, vy - kClipMargin, int64_t{vx} + vw + kClipMargin,
                           int64_t{vy} + vh + kClipMargin});
}

void Raster(const Placement& p, const Box& clip, Mask& m) {
    const Box box = Limit(Intersect(p.box, clip));
    m.solid = Box{};
    m.words.clear();
    m.rows = 0;
    m.n = 0;
    if (box.Empty()) return;
    m.x0 = box.x0;
    m.y0 = box.y0;
    m.rows = box.y1 - box.y0 + 1;
    m.n = static_cast<int>((box.x1 - box.x0 + 64) / 64);
    m.words.resize(static_cast<size_t>(m.n * m.rows));
    const RowFn raster = RowRasteriser(p);
    int64_t sx0 = INT64_MAX, sx1 = INT64_MIN, sy0 = INT64_MAX, sy1 = INT64_MIN;
    for (int64_t r = 0; r < m.rows; ++r) {
        uint64_t* row = m.words.data() + r * m.n;
        if (!raster(p, m.y0 + r, m.x0, m.n, row)) continue;
        int first = 0, last = m.n - 1;
        while (row[first] == 0) ++first;
        while (row[last] == 0) --last;
        sx0 = std::min<int64_t>(sx0, first * 64 + std::countr_zero(row[first]));
        sx1 = std::max<int64_t>(sx1, last * 64 + 63 - std::countl_zero(row[last]));
        sy0 = std::min(sy0, r);
        sy1 = r;
    }
    // Only pixels inside the box count (the last word may run past it).
    sx1 = std::min(sx1, box.x1 - box.x0);
    if (sy0 <= sy1 && sx0 <= sx1) m.solid = {m.x0 + sx0, m.y0 + sy0, m.x0 + sx1, m.y0 + sy1};
}

// Layers: the placements written, each with the box of pixels it may make solid. Writing
// keeps the placement; its pixels are worked out only where a later test's box meets it.
struct Entry {
    CollisionId id;
    Placement placement;
};

struct Layer {
    std::vector<Entry> entries;
    std::vector<Box> boxes;  // the entries' boxes, side by side for the search
    Box bounds;              // their union
};

Layer g_layers[kLayerCount];

// Scratch rows kept between calls.
std::vector<uint64_t> g_row_a, g_row_b;

// Whether the placement and an entry share a solid pixel in the region, row by row from the
// top, stopping at the first: each row of the placement is worked out over the region first,
// the entry's only where the placement's has solid pixels.
bool Meet(const Placement& p, const Placement& e, const Box& region) {
    const RowFn rasterP = RowRasteriser(p), rasterE = RowRasteriser(e);
    const int n = static_cast<int>((region.x1 - region.x0 + 64) / 64);
    if (g_row_a.size() < static_cast<size_t>(n)) g_row_a.resize(n);
    if (g_row_b.size() < static_cast<size_t>(n)) g_row_b.resize(n);
    for (int64_t y = region.y0; y <= region.y1; ++y) {
        if (!rasterP(p, y, region.x0, n, g_row_a.data())) continue;
        if (!rasterE(e, y, region.x0, n, g_row_b.data())) continue;
        if (RowsMeet(g_row_a.data(), region.x0, n, g_row_b.data(), region.x0, n, region.x0,
                     region.x1))
            return true;
    }
    return false;
}

}  // namespace

std::vector<CollisionId> CollideImage(Image* image, int x, int y, int frame, uint32_t collideMask,
                                      uint32_t writeMask, CollisionId id) {
    std::vector<CollisionId> hits;
    Placement p;
    if ((collideMask == 0 && writeMask == 0) || !Place(image, x, y, frame, p)) return hits;
    if (collideMask != 0 && !p.solid.Empty()) {
        // Boxes first: pixels only where an entry's box meets the placement's.
        for (int l = 0; l < kLayerCount; ++l) {
            if (!(collideMask >> l & 1)) continue;
            const Layer& layer = g_layers[l];
            if (Intersect(layer.bounds, p.solid).Empty()) continue;
            for (size_t i = 0; i < layer.boxes.size(); ++i) {
                const Box& b = layer.boxes[i];
                if (b.x0 > p.solid.x1 || b.x1 < p.solid.x0 || b.y0 > p.solid.y1 ||
                    b.y1 < p.solid.y0)
                    continue;
                const Entry& e = layer.entries[i];
                const Box common = Limit(Intersect(b, p.solid));
                if (!common.Empty() && Meet(p, e.placement, common)) hits.push_back(e.id);
            }
        }
    }
    if (writeMask != 0 && !p.solid.Empty()) {
        for (int l = 0; l < kLayerCount; ++l) {
            if (!(writeMask >> l & 1)) continue;
            Layer& layer = g_layers[l];
            layer.entries.push_back({id, p});
            layer.boxes.push_back(p.solid);
            layer.bounds = Union(layer.bounds, p.solid);
        }
    }
    return hits;
}

bool ImagesCollide2(Image* a, int xa, int ya, int framea, float rota, float sxa, float sya,
                    Image* b, int xb, int yb, int frameb, float rotb, float sxb, float syb) {
    const float rot = GetRotation();
    float sx, sy;
    GetScale(sx, sy);
    Placement pa, pb;
    SetTransform(rota, sxa, sya);
    const bool placedA = Place(a, xa, ya, framea, pa);
    SetTransform(rotb, sxb, syb);
    const bool placedB = Place(b, xb, yb, frameb, pb);
    SetTransform(rot, sx, sy);
    if (!placedA || !placedB) return false;
    const Box common = Limit(Intersect(pa.solid, pb.solid));
    return !common.Empty() && Meet(pa, pb, common);
}

void ResetCollisions(uint32_t mask) {
    if (mask == 0) mask = ~uint32_t{0};
    for (int l = 0; l < kLayerCount; ++l) {
        if (!(mask >> l & 1)) continue;
        g_layers[l].entries.clear();
        g_layers[l].boxes.clear();
        g_layers[l].bounds = Box{};
    }
}

std::vector<std::pair<int64_t, int64_t>> CollisionPixels(Image* image, int x, int y, int frame) {
    std::vector<std::pair<int64_t, int64_t>> out;
    Placement p;
    if (!Place(image, x, y, frame, p)) return out;
    Mask m;
    Raster(p, p.box, m);
    if (m.solid.Empty()) return out;
    for (int64_t py = m.solid.y0; py <= m.solid.y1; ++py) {
        const uint64_t* row = m.Row(py);
        for (int64_t px = m.solid.x0; px <= m.solid.x1; ++px) {
            const int64_t k = px - m.x0;
            if (row[k >> 6] >> (k & 63) & 1) out.emplace_back(px, py);
        }
    }
    return out;
}
