// Drawing state and draw commands, queued into the batching renderer.
#include "platform/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/gl_internal.h"
#include "platform/graphics.h"

namespace {

DrawState g_detached;  // state kept while no context is current

// Camera layer.
float g_focus_x = 0, g_focus_y = 0, g_zoom = 1, g_screen_rot = 0;
float g_cam_cos = 1, g_cam_sin = 0;

// A small nudge so that pixel centres never sit exactly on an edge: an edge through a
// pixel centre then always includes the pixel on its right and below it.
constexpr float kBias = 1.0f / 64.0f;

DrawState& S() {
    GraphicsContext* c = CurrentGraphics();
    return c ? c->state : g_detached;
}

struct Pt {
    float x, y;
};

Pt Camera(float wx, float wy) {
    float x = wx * g_zoom, y = wy * g_zoom;
    if (g_screen_rot != 0) {
        const float rx = x * g_cam_cos - y * g_cam_sin;
        y = x * g_cam_sin + y * g_cam_cos;
        x = rx;
    }
    return {g_focus_x + x - kBias, g_focus_y + y - kBias};
}

// World point of a local point turned and scaled about the anchor (ax, ay).
Pt Place(const DrawState& s, float ax, float ay, float lx, float ly) {
    return Camera(ax + s.m00 * lx + s.m01 * ly, ay + s.m10 * lx + s.m11 * ly);
}

// The colour and alpha of the vertices drawn with the state.
struct Tint {
    float r, g, b, a;
    explicit Tint(const DrawState& s)
        : r(s.r / 255.0f), g(s.g / 255.0f), b(s.b / 255.0f), a(s.alpha) {}
};

gl::Vertex V(Pt p, float u, float v, float layer, const Tint& c) {
    return {p.x, p.y, u, v, c.r, c.g, c.b, c.a, layer};
}

// Whether all n points lie on or beyond one edge of the viewport. Pixels are drawn where
// their centres are covered, so such a shape covers none; a point that is not a number
// never counts as beyond.
bool OutsideViewport(const Pt* p, size_t n, const DrawState& s) {
    const float left = static_cast<float>(s.vx), top = static_cast<float>(s.vy);
    const float right = left + static_cast<float>(std::max(0, s.vw));
    const float bottom = top + static_cast<float>(std::max(0, s.vh));
    bool l = true, r = true, t = true, b = true;
    for (size_t i = 0; i < n; ++i) {
        l = l && p[i].x <= left;
        r = r && p[i].x >= right;
        t = t && p[i].y <= top;
        b = b && p[i].y >= bottom;
    }
    return l || r || t || b;
}

// Ready to draw into the current context; false when there is none.
GraphicsContext* Begin() {
    GraphicsContext* c = CurrentGraphics();
    if (!c || !c->HasTarget()) return nullptr;
    gl::BeginDraw(*c);
    return c;
}

void PushQuad(const Pt q[4], const gl::FrameTexture& t, const Tint& c) {
    const float l = t.layer;
    const gl::Vertex v[4] = {V(q[0], t.u0, t.v0, l, c), V(q[1], t.u1, t.v0, l, c),
                             V(q[2], t.u1, t.v1, l, c), V(q[3], t.u0, t.v1, l, c)};
    gl::PushQuad(v, t.atlas);
}

// A filled convex fan of device points in the current colour.
void PushFan(const std::vector<Pt>& pts, const DrawState& s) {
    if (pts.size() < 3 || OutsideViewport(pts.data(), pts.size(), s)) return;
    const gl::FrameTexture w = gl::WhiteTexel();
    const Tint c(s);
    std::vector<gl::Vertex> v;
    v.reserve((pts.size() - 2) * 3);
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        v.push_back(V(pts[0], w.u0, w.v0, w.layer, c));
        v.push_back(V(pts[i], w.u0, w.v0, w.layer, c));
        v.push_back(V(pts[i + 1], w.u0, w.v0, w.layer, c));
    }
    gl::PushTriangles(v.data(), static_cast<int>(v.size()), w.atlas);
}

}  // namespace

void SetColor(int r, int g, int b) {
    DrawState& s = S();
    s.r = static_cast<float>(std::clamp(r, 0, 255));
    s.g = static_cast<float>(std::clamp(g, 0, 255));
    s.b = static_cast<float>(std::clamp(b, 0, 255));
}

void GetColor(int& r, int& g, int& b) {
    const DrawState& s = S();
    r = static_cast<int>(s.r);
    g = static_cast<int>(s.g);
    b = static_cast<int>(s.b);
}

void SetAlpha(float alpha) {
    S().alpha = std::clamp(alpha, 0.0f, 1.0f);
}
float GetAlpha() {
    return S().alpha;
}
void SetBlend(int mode) {
    S().blend = mode;
}
int GetBlend() {
    return S().blend;
}

void SetRotation(float degrees) {
    DrawState& s = S();
    s.rotation = degrees;
    s.UpdateMatrix();
}

float GetRotation() {
    return S().rotation;
}

void SetScale(float sx, float sy) {
    DrawState& s = S();
    s.sx = sx;
    s.sy = sy;
    s.UpdateMatrix();
}

void GetScale(float& sx, float& sy) {
    sx = S().sx;
    sy = S().sy;
}

void SetTransform(float degrees, float sx, float sy) {
    DrawState& s = S();
    s.rotation = degrees;
    s.sx = sx;
    s.sy = sy;
    s.UpdateMatrix();
}

void SetOrigin(float x, float y) {
    S().ox = x;
    S().oy = y;
}

void GetOrigin(float& x, float& y) {
    x = S().ox;
    y = S().oy;
}

void SetViewport(int x, int y, int width, int height) {
    DrawState& s = S();
    s.vx = x;
    s.vy = y;
    s.vw = width;
    s.vh = height;
}

void GetViewport(int& x, int& y, int& width, int& height) {
    const DrawState& s = S();
    x = s.vx;
    y = s.vy;
    width = s.vw;
    height = s.vh;
}

void SetLineWidth(float width) {
    S().lineWidth = width;
}
float GetLineWidth() {
    return S().lineWidth;
}

void SetClsColor(int r, int g, int b) {
    DrawState& s = S();
    s.clsR = std::clamp(r, 0, 255);
    s.clsG = std::clamp(g, 0, 255);
    s.clsB = std::clamp(b, 0, 255);
}
void GetClsColor(int& r, int& g, int& b) {
    const DrawState& s = S();
    r = s.clsR;
    g = s.clsG;
    b = s.clsB;
}

void Cls() {
    GraphicsContext* c = Begin();
    if (!c) return;
    gl::Flush();
    const DrawState& s = c->state;
    glClearColor(s.clsR / 255.0f, s.clsG / 255.0f, s.clsB / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);  // limited to the viewport by the scissor
}

void BeginSoftLayer(int shrink) {
    if (GraphicsContext* c = Begin()) gl::BeginSoftLayer(*c, shrink);
}

void EndSoftLayer() {
    gl::EndSoftLayer();
}

bool ImageQuad(const Image* image, float x, float y, int frame, float corners[8]) {
    if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return false;
    const DrawState& s = S();
    const float ax = s.ox + x, ay = s.oy + y;
    const float l = -image->hx, t = -image->hy;
    const float r = l + image->width, b = t + image->height;
    const Pt q[4] = {Place(s, ax, ay, l, t), Place(s, ax, ay, r, t), Place(s, ax, ay, r, b),
                     Place(s, ax, ay, l, b)};
    for (int i = 0; i < 4; ++i) {
        corners[i * 2] = q[i].x + kBias;
        corners[i * 2 + 1] = q[i].y + kBias;
    }
    return true;
}

void DrawImage(Image* image, float x, float y, int frame) {
    if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return;
    gl::DrawFrameAt(image, frame, x, y, -image->hx, -image->hy);
}

namespace gl {
void DrawFrameAt(Image* image, int frame, float px, float py, float lx, float ly) {
    GraphicsContext* c = Begin();
    if (!c) return;
    const std::vector<FramePiece>* pieces = ResolveFrame(image, frame);
    if (!pieces) return;
    const DrawState& s = c->state;
    const float ax = s.ox + px, ay = s.oy + py;
    const Tint tint(s);
    // Where alpha 0 leaves the pixel beneath as it was, only a piece's ink is drawn.
    const bool inkOnly = s.blend == MASKBLEND || s.blend == ALPHABLEND || s.blend == LIGHTBLEND;
    // One quad per piece; pieces side by side share their corners exactly. A quad that
    // covers no pixel of the viewport is left out.
    for (const FramePiece& p : *pieces) {
        const int x = inkOnly ? p.inkX : p.x, y = inkOnly ? p.inkY : p.y;
        const int w = inkOnly ? p.inkW : p.w, h = inkOnly ? p.inkH : p.h;
        if (w <= 0 || h <= 0) continue;
        const float l = lx + static_cast<float>(x), t = ly + static_cast<float>(y);
        const float r = lx + static_cast<float>(x + w), b = ly + static_cast<float>(y + h);
        const Pt q[4] = {Place(s, ax, ay, l, t), Place(s, ax, ay, r, t), Place(s, ax, ay, r, b),
                         Place(s, ax, ay, l, b)};
        if (!OutsideViewport(q, 4, s)) PushQuad(q, inkOnly ? p.inkTexture : p.texture, tint);
    }
}
}  // namespace gl

void DrawRect(float x, float y, float width, float height) {
    GraphicsContext* c = Begin();
    if (!c) return;
    const DrawState& s = c->state;
    const float ax = s.ox + x, ay = s.oy + y;
    PushFan({Place(s, ax, ay, 0, 0), Place(s, ax, ay, width, 0), Place(s, ax, ay, width, height),
             Place(s, ax, ay, 0, height)},
            s);
}

void DrawOval(float x, float y, float width, float height) {
    GraphicsContext* c = Begin();
    if (!c) return;
    const DrawState& s = c->state;
    const float ax = s.ox + x, ay = s.oy + y;
    const float rx = width * 0.5f, ry = height * 0.5f;
    const float scale = g_zoom * std::max(std::fabs(s.sx), std::fabs(s.sy));
    const float perimeter = 3.1415927f * (std::fabs(rx) + std::fabs(ry)) * scale;
    const int n = std::clamp(static_cast<int>(perimeter / 2.0f), 16, 256);
    std::vector<Pt> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / n;
        pts.push_back(Place(s, ax, ay, rx + rx * static_cast<float>(std::cos(a)),
                            ry + ry * static_cast<float>(std::sin(a))));
    }
    PushFan(pts, s);
}

void DrawPoly(const float* xy, int pointCount) {
    GraphicsContext* c = Begin();
    if (!c || !xy || pointCount < 3) return;
    const DrawState& s = c->state;
    std::vector<Pt> pts;
    pts.reserve(static_cast<size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i)
        pts.push_back(Place(s, s.ox, s.oy, xy[i * 2], xy[i * 2 + 1]));
    PushFan(pts, s);
}

void DrawLine(float x1, float y1, float x2, float y2, bool lastPixel) {
    GraphicsContext* c = Begin();
    if (!c) return;
    const DrawState& s = c->state;
    // The first point is placed as it is; the rest of the line turns and stretches about it.
    Pt a = Place(s, s.ox + x1, s.oy + y1, 0, 0);
    Pt b = Place(s, s.ox + x1, s.oy + y1, x2 - x1, y2 - y1);
    a.x += 0.5f;  // through pixel centres
    a.y += 0.5f;
    b.x += 0.5f;
    b.y += 0.5f;
    const float w = std::max(1.0f, s.lineWidth);
    float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-6f) {
        dx = 1;
        dy = 0;
    } else {
        dx /= len;
        dy /= len;
    }
    const float nx = -dy * w * 0.5f, ny = dx * w * 0.5f;
    const float head = lastPixel ? 0.5f : -0.5f;
    const Pt p0{a.x - dx * 0.5f, a.y - dy * 0.5f};
    const Pt p1{b.x + dx * head, b.y + dy * head};
    PushFan({{p0.x + nx, p0.y + ny},
             {p1.x + nx, p1.y + ny},
             {p1.x - nx, p1.y - ny},
             {p0.x - nx, p0.y - ny}},
            s);
}

void SetScreenFocus(float x, float y) {
    g_focus_x = x;
    g_focus_y = y;
}

void GetScreenFocus(float& x, float& y) {
    x = g_focus_x;
    y = g_focus_y;
}

void SetZoom(float zoom) {
    g_zoom = zoom;
}

float GetZoom() {
    return g_zoom;
}

void SetScreenRotation(float degrees) {
    g_screen_rot = degrees;
    const double a = degrees * 3.14159265358979323846 / 180.0;
    g_cam_cos = static_cast<float>(std::cos(a));
    g_cam_sin = static_cast<float>(std::sin(a));
}
