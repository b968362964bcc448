// A solid one-colour image for placing in collision layers or drawing in tests.
#pragma once

#include <memory>

#include "platform/image.h"
#include "platform/pixmap.h"

// A w x h image of alpha 255, unfiltered, its handle at the top-left corner unless centred.
inline Image* SolidTestImage(int w, int h, bool centred = false) {
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(w, h, PixFormat::RGBA32), FreePixmap);
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 4; ++c) p->pixels[i * 4 + c] = 255;
    AutoMidHandle(centred);
    Image* image = ImageFromPixmap(*p, 0);
    AutoMidHandle(false);
    return image;
}
