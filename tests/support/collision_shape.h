// The picture the collision tests place and how they place it. The picture: 24 x 16, a ring with a
// hole, a bar of alpha 128 beside a bar of alpha 127, scattered dots of alternating alpha 200 and
// 60, and a few isolated texels.
#pragma once

#include <memory>

#include "platform/draw.h"
#include "platform/image.h"
#include "platform/pixmap.h"

inline std::unique_ptr<Pixmap, void (*)(Pixmap*)> CollisionShapePixels() {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(24, 16, PixFormat::RGBA32),
                                                 FreePixmap);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            const int dx = x - 8, dy = y - 8;
            const int d2 = dx * dx + dy * dy;
            int a = 0;
            if (d2 >= 9 && d2 <= 42) a = 255;
            if (x == 17 && y >= 2 && y <= 13) a = 128;
            if (x == 18 && y >= 2 && y <= 13) a = 127;
            if (x >= 20 && (x + y) % 3 == 0) a = (x + y) % 2 ? 200 : 60;
            if ((x == 0 && y == 0) || (x == 23 && y == 15) || (x == 12 && y == 1)) a = 255;
            uint8_t* px = p->Row(y) + x * 4;
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<uint8_t>(a);
        }
    return p;
}

// The shape as an image with its handle at the top-left corner.
inline Image* CollisionShape(int flags = 0) {
    AutoMidHandle(false);
    return ImageFromPixmap(*CollisionShapePixels(), flags);
}

// A placement: the drawing state and the position a frame is drawn with.
struct Placing {
    const char* name;
    float rotation, sx, sy;
    float originX, originY;
    float handleX, handleY;
    int x, y;
    int flags = 0;  // the image's
    float zoom = 1, focusX = 0, focusY = 0;
};

// Sets the drawing state and the image's handle for the placement.
inline void Apply(const Placing& c, Image* img) {
    SetZoom(c.zoom);
    SetScreenFocus(c.focusX, c.focusY);
    SetOrigin(c.originX, c.originY);
    SetTransform(c.rotation, c.sx, c.sy);
    SetImageHandle(img, c.handleX, c.handleY);
}
