// Pixel maps and the picture decoders (PNG, JPEG), and masking with a colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Stream;

enum class PixFormat { Grey8 = 1, RGB24 = 3, RGBA32 = 4 };

// A plain picture: rows of pixels, top row first, tightly packed.
struct Pixmap {
    int width = 0;
    int height = 0;
    PixFormat format = PixFormat::RGBA32;
    std::vector<uint8_t> pixels;  // width * height * BytesPerPixel()

    int BytesPerPixel() const { return static_cast<int>(format); }
    int Pitch() const { return width * BytesPerPixel(); }
    uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * Pitch(); }
    const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * Pitch(); }
    bool HasAlpha() const { return format == PixFormat::RGBA32; }
};

Pixmap* CreatePixmap(int width, int height, PixFormat format);  // zero-filled
void FreePixmap(Pixmap* pixmap);

// The decoders refuse pictures wider or higher than this, or with more pixels than
// kMaxPicturePixels, before allocating anything for their pixels. A PNG whose header asks for
// more raw data than the rest of the stream could inflate to (deflate: at most 1032:1) is
// refused the same way.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int kMaxPicturePixels = 1 << 25;

// Decoders: each reads the stream from its current position (callers seek to 0 first) and
// returns nullptr when the content is not theirs or fails to decode.
// PNG: expanded (palette and low-bit samples to 8 bits, a transparency chunk to alpha,
// 16-bit samples cut to their high byte, interlace reassembled), no gamma or colour
// correction; RGB gives RGB24, alpha or a transparency chunk RGBA32, grey Grey8
// (grey with alpha gives RGBA32).
Pixmap* DecodePNG(Stream& stream);
// JPEG: three components give RGB24, one Grey8, others nothing.
Pixmap* DecodeJPEG(Stream& stream);

// Opens url (see OpenStream), offers the stream to the PNG and then the JPEG decoder,
// each from the stream's start; nullptr when no decoder accepts it. Never masked.
Pixmap* LoadPixmap(const std::string& url);

// Starts decoding every embedded picture registered so far (PNG and JPEG, by their first
// bytes) on worker threads, in registration order, so that LoadPixmap of each finds its
// pixel map ready, the same as it would decode itself. Each is decoded ahead once: a load
// takes it (waiting for a worker that has it in hand, or decoding it itself when none has
// begun); a second load decodes again. StartPlatform starts it.
void DecodeEmbeddedPicturesAhead();

// Masking: an RGBA32 copy in which pixels of exactly (r, g, b) get alpha 0 and the mean
// colour of their non-mask neighbours (3 x 3, integer division; black when none), and
// every other pixel alpha 255. Grey8 and RGB24 sources only; an RGBA32 source is copied.
Pixmap* MaskPixmap(const Pixmap& source, int r, int g, int b);

// Converts any pixmap to RGBA32 without masking (alpha 255 where the source has none).
Pixmap* ConvertToRGBA(const Pixmap& source);
