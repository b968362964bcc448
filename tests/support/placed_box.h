// Where an image's solid pixels land on the screen, and the box of what a frame lit, for
// pixel tests of pictures placed with an origin, rotation and scale.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/arith.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

// A box in screen pixels, edges inclusive of what they bound.
struct Box {
    double x0, y0, x1, y1;
};

// Where the solid pixels of the image frame land when drawn at the origin with the rotation
// (a multiple of 90 degrees here) and scale: the corners of their box about the handle.
inline Box Placed(Image* image, int frame, double ox, double oy, double rot, double sx, double sy) {
    const Pixmap* p = ImagePixmap(image, frame);
    int bx0 = p->width, by0 = p->height, bx1 = -1, by1 = -1;
    for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x)
            if (p->Row(y)[x * 4 + 3] >= 128) {
                bx0 = std::min(bx0, x);
                by0 = std::min(by0, y);
                bx1 = std::max(bx1, x + 1);
                by1 = std::max(by1, y + 1);
            }
    const double hx = ImageHandleX(image), hy = ImageHandleY(image);
    const double c = std::cos(rot * kDegToRad), s = std::sin(rot * kDegToRad);
    Box b{1e9, 1e9, -1e9, -1e9};
    for (int u : {bx0, bx1})
        for (int v : {by0, by1}) {
            const double px = (u - hx) * sx, py = (v - hy) * sy;
            const double x = ox + px * c - py * s, y = oy + px * s + py * c;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    return b;
}

inline Box Join(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The box of the back buffer's pixels drawn brighter than a faint fringe, or x0 = -1 when
// none.
inline Box LitBox() {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> f(ReadBackBuffer(), FreePixmap);
    Box b{-1, -1, -1, -1};
    for (int y = 0; y < f->height; ++y)
        for (int x = 0; x < f->width; ++x) {
            const uint8_t* p = f->Row(y) + x * 4;
            if (p[0] + p[1] + p[2] < 24) continue;
            if (b.x0 < 0) b = {double(x), double(y), double(x + 1), double(y + 1)};
            b = {std::min(b.x0, double(x)), std::min(b.y0, double(y)),
                 std::max(b.x1, double(x + 1)), std::max(b.y1, double(y + 1))};
        }
    return b;
}

inline void ExpectBox(const Box& lit, const Box& want, double slack) {
    EXPECT_NEAR(lit.x0, want.x0, slack);
    EXPECT_NEAR(lit.y0, want.y0, slack);
    EXPECT_NEAR(lit.x1, want.x1, slack);
    EXPECT_NEAR(lit.y1, want.y1, slack);
}
