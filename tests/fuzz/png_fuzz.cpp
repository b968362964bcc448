// Fuzz target: the PNG decoder on any bytes, and the masking and conversion of what it gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/pixmap.h"
#include "platform/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stream* stream = OpenMemoryStream(data, static_cast<int>(size));
    if (!stream) return 0;
    Pixmap* p = DecodePNG(*stream);
    CloseStream(stream);
    if (!p) return 0;
    // What the decoder promises: a picture within the limits, its pixels all there.
    const bool sane = p->width > 0 && p->height > 0 && p->width <= kMaxPictureSide &&
                      p->height <= kMaxPictureSide &&
                      int64_t{p->width} * p->height <= kMaxPicturePixels &&
                      p->pixels.size() == size_t(p->width) * size_t(p->height) * p->BytesPerPixel();
    if (!sane) std::abort();
    // Small pictures go on through what every loaded picture meets.
    if (int64_t{p->width} * p->height <= 1 << 16) {
        FreePixmap(MaskPixmap(*p, 0, 0, 0));
        FreePixmap(ConvertToRGBA(*p));
    }
    FreePixmap(p);
    return 0;
}
