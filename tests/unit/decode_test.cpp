// The PNG and JPEG decoders, LoadPixmap, masking and conversion. Every picture is written by
// the test itself with libpng or libjpeg (or by hand, for the broken ones).
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <setjmp.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/store.h"
#include "platform/stream.h"
#include "tests/support/jpeg_writer.h"

namespace {

// Lets unique_ptr release pixmaps through FreePixmap, so a failing ASSERT that leaves a test early
// still frees every decoded picture.
struct PixmapDeleter {
    void operator()(Pixmap* p) const { FreePixmap(p); }
};
using PixmapPtr = std::unique_ptr<Pixmap, PixmapDeleter>;

// ---------------------------------------------------------------------------------------------
// Writers

struct PngPlan {
    // Width and height in pixels. Together with color_type and bit_depth they fix RowBytes, and
    // WritePng checks raw against that size.
    int width = 0, height = 0;
    int color_type = PNG_COLOR_TYPE_RGB;
    int bit_depth = 8;
    bool interlace = false;
    // Written as a PLTE chunk only when non-empty.
    std::vector<png_color> palette;
    // Alpha values are listed by palette index from 0. Indices past the end of the list get no
    // entry here.
    std::vector<png_byte> trns_alpha;  // palette transparency
    // Selects the single-colour form of tRNS, filled from trns_value. It is separate from
    // trns_alpha, which is the palette form.
    bool trns_color = false;
    png_color_16 trns_value{};  // grey or RGB transparency
    double gamma = 0;           // writes a gAMA chunk when > 0
    bool chrm = false, srgb = false, text = false;
    // raw must hold exactly height rows of RowBytes each. For sub-byte depths the tests pack the
    // leftmost pixel into the highest bits of each byte.
    std::vector<png_byte> raw;  // rows as stored in the file (packed, 16-bit big-endian)
};

// Samples per pixel for each PNG colour type. Palette pictures fall to the default, because each
// pixel is one index sample.
int Channels(int color_type) {
    switch (color_type) {
        case PNG_COLOR_TYPE_GRAY:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        default:
            return 1;  // palette
    }
}

// Rounds the row's bit count up to whole bytes. Example: 51 pixels of 4-bit palette give 51 * 1 *
// 4 = 204 bits, and (204 + 7) / 8 = 26 bytes. 13 pixels of 8-bit RGB give 39 bytes.
size_t RowBytes(const PngPlan& s) {
    return (static_cast<size_t>(s.width) * Channels(s.color_type) * s.bit_depth + 7) / 8;
}

// libpng write callback. The io pointer is the std::string handed to png_set_write_fn, and each
// block libpng emits is appended to it.
void AppendBytes(png_structp png, png_bytep data, png_size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), n);
}
// The output lives in memory, so flushing has nothing to do.
void NoFlush(png_structp) {}

// Encodes a plan into an in-memory PNG with libpng. It returns "" and records a test failure if
// libpng reports an error. Every optional chunk is set on info before png_write_info, so all of
// them precede the image data.
std::string WritePng(const PngPlan& s) {
    // A plan whose raw size does not match its header is reported as a non-fatal failure.
    EXPECT_EQ(s.raw.size(), RowBytes(s) * s.height);
    // Both buffers sit on the heap behind pointers fixed before setjmp. After a longjmp those
    // pointers are still valid, and the early return frees them.
    auto out = std::make_unique<std::string>();
    auto rows = std::make_unique<std::vector<png_bytep>>();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng longjmps here on any error. The write struct is destroyed and the caller gets an
    // empty string.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the test picture";
        return "";
    }
    png_set_write_fn(png, out.get(), AppendBytes, NoFlush);
    // Compression and filter are libpng's defaults. Only the interlace method varies between
    // plans.
    png_set_IHDR(png, info, s.width, s.height, s.bit_depth, s.color_type,
                 s.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!s.palette.empty()) {
        png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
    }
    if (!s.trns_alpha.empty()) {
        // Palette form of tRNS: one alpha per leading palette entry.
        png_set_tRNS(png, info, s.trns_alpha.data(), static_cast<int>(s.trns_alpha.size()),
                     nullptr);
    }
    if (s.trns_color) {
        // Copied because png_set_tRNS takes a non-const pointer.
        png_color_16 v = s.trns_value;
        png_set_tRNS(png, info, nullptr, 0, &v);
    }
    // The default gamma of 0 writes no gAMA chunk at all.
    if (s.gamma > 0) png_set_gAMA(png, info, s.gamma);
    // Fixed chromaticity values. The tests only need the chunk to be present.
    if (s.chrm) png_set_cHRM(png, info, 0.3127, 0.329, 0.70, 0.30, 0.20, 0.70, 0.10, 0.05);
    if (s.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    if (s.text) {
        png_text t{};
        // zTXt makes the file also carry a compressed ancillary chunk.
        t.compression = PNG_TEXT_COMPRESSION_zTXt;
        t.key = const_cast<char*>("Comment");
        t.text = const_cast<char*>("a test picture, a test picture, a test picture");
        png_set_text(png, info, &t, 1);
    }
    // Writes the signature and every chunk before the pixel data.
    png_write_info(png, info);
    // Each row pointer indexes into raw at a multiple of RowBytes. The const_cast is needed
    // because png_write_image takes non-const row pointers.
    rows->resize(s.height);
    for (int y = 0; y < s.height; ++y) {
        (*rows)[y] = const_cast<png_bytep>(s.raw.data()) + RowBytes(s) * y;
    }
    // png_write_image performs the Adam7 passes itself when interlacing is set, so the same raw
    // rows serve plain and interlaced files.
    png_write_image(png, rows->data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // The string is copied out before the unique_ptr frees it.
    return *out;
}

// A busy but deterministic sample for pixel (x, y), channel c.
uint8_t Sample(int x, int y, int c) {
    // The result is truncated to 8 bits. The x*y and xor terms keep neighbouring pixels from
    // following a plain gradient. Example: Sample(1, 2, 0) = 37 + 182 + 0 + 10 + 3 = 232.
    return static_cast<uint8_t>(x * 37 + y * 91 + c * 53 + x * y * 5 + (x ^ y));
}

// Builds an 8-bit plan filled with Sample values. channels must be 3 or 4 to agree with the colour
// type chosen here.
PngPlan Rgb8(int w, int h, int channels) {
    PngPlan s;
    s.width = w;
    s.height = h;
    s.color_type = channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) s.raw.push_back(Sample(x, y, c));
    return s;
}

// Smooth colours, as a photograph or a painted briefing card would have them.
JpegPlan SmoothJpeg(int w, int h, int components) {
    // Channel 0 ramps from 40 towards 200 across x. Channel 1 falls from 200 towards 50 down y.
    // Every further channel stays between 90 and 96. Example: at x = w/2 channel 0 is 40 + 80 =
    // 120. Lossy coding keeps such smooth areas close, which the JPEG tolerances rely on.
    JpegPlan s;
    s.width = w;
    s.height = h;
    s.components = components;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < components; ++c)
                s.pixels.push_back(static_cast<uint8_t>(c == 0   ? 40 + 160 * x / w
                                                        : c == 1 ? 200 - 150 * y / h
                                                                 : 90 + (x + y) % 7));
    return s;
}

// ---------------------------------------------------------------------------------------------
// Decoding helpers

struct StreamCloser {
    // Closes the memory streams opened by the decoding helpers below.
    void operator()(Stream* s) const { CloseStream(s); }
};
using StreamPtr = std::unique_ptr<Stream, StreamCloser>;

// Decodes from a memory stream over the string's bytes. Decoding ends before the function returns,
// so the string outlives the stream's use. Yields null when DecodePNG fails.
PixmapPtr DecodePngBytes(const std::string& bytes) {
    StreamPtr s(OpenMemoryStream(bytes.data(), static_cast<int>(bytes.size())));
    return PixmapPtr(DecodePNG(*s));
}

// JPEG counterpart of DecodePngBytes.
PixmapPtr DecodeJpegBytes(const std::string& bytes) {
    StreamPtr s(OpenMemoryStream(bytes.data(), static_cast<int>(bytes.size())));
    return PixmapPtr(DecodeJPEG(*s));
}

// Copies one pixel using Row(y) and BytesPerPixel, so the same helper reads Grey8, RGB24 and
// RGBA32 pixmaps.
std::vector<uint8_t> Px(const Pixmap& p, int x, int y) {
    const uint8_t* q = p.Row(y) + x * p.BytesPerPixel();
    return std::vector<uint8_t>(q, q + p.BytesPerPixel());
}

// Offset of a chunk's type field in a PNG file, or npos.
size_t FindChunk(const std::string& png, const char* type) {
    // Searches as plain text, starting past the 8-byte signature. The length field lies 4 bytes
    // before the returned offset, and the data starts 4 bytes after it.
    return png.find(type, 8);
}

// ---------------------------------------------------------------------------------------------
// PNG

TEST(DecodePng, RgbAndRgbaAsStored) {
    // 8-bit RGB and RGBA come back byte for byte as stored, so the whole pixel buffer compares
    // equal to raw.
    for (int channels : {3, 4}) {
        SCOPED_TRACE(channels);
        const PngPlan plan = Rgb8(13, 7, channels);
        PixmapPtr p = DecodePngBytes(WritePng(plan));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, 13);
        EXPECT_EQ(p->height, 7);
        EXPECT_EQ(p->format, channels == 4 ? PixFormat::RGBA32 : PixFormat::RGB24);
        EXPECT_EQ(p->pixels, plan.raw);
    }
}

// With an RGB tRNS of white, the decoder yields RGBA with alpha 0 only for exact white. Colours
// one step off in any channel stay fully opaque.
TEST(DecodePng, RgbTransparencyChunkKeysExactlyWhite) {
    const std::vector<std::vector<uint8_t>> colours = {
        {255, 255, 255}, {254, 255, 255}, {0, 0, 0},     {255, 255, 254},
        {255, 254, 255}, {255, 255, 255}, {128, 64, 32}, {255, 255, 255}};
    PngPlan s;
    s.width = 4;
    s.height = 2;
    for (const auto& c : colours) s.raw.insert(s.raw.end(), c.begin(), c.end());
    s.trns_color = true;
    s.trns_value.red = s.trns_value.green = s.trns_value.blue = 255;

    PixmapPtr p = DecodePngBytes(WritePng(s));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->format, PixFormat::RGBA32);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const auto px = Px(*p, i % 4, i / 4);
        const bool white = colours[i] == std::vector<uint8_t>{255, 255, 255};
        EXPECT_EQ(std::vector<uint8_t>(px.begin(), px.begin() + 3), colours[i]);
        EXPECT_EQ(px[3], white ? 0 : 255);
    }

    // Its own transparency holds whatever the mask colour: black masks nothing of it.
    PixmapPtr masked(MaskPixmap(*p, 0, 0, 0));
    ASSERT_TRUE(masked);
    // Equal buffers show that an RGBA source passes through MaskPixmap untouched. The black pixel
    // at index 2 keeps alpha 255.
    EXPECT_EQ(masked->pixels, p->pixels);
}

// Covers all four palette depths. Widths such as 51 at 4 bits or 9 at 1 bit leave the last byte of
// a row only partly used.
TEST(DecodePng, PaletteExpandsToRgb) {
    struct Case {
        int bit_depth, entries, width, height;
    };
    for (const Case c :
         {Case{8, 256, 16, 16}, Case{4, 16, 51, 9}, Case{2, 4, 7, 3}, Case{1, 2, 9, 2}}) {
        SCOPED_TRACE(c.bit_depth);
        PngPlan s;
        s.width = c.width;
        s.height = c.height;
        s.color_type = PNG_COLOR_TYPE_PALETTE;
        s.bit_depth = c.bit_depth;
        for (int i = 0; i < c.entries; ++i) {
            // Each entry gets its own colour. Blue wraps modulo 256 through the byte cast.
            s.palette.push_back(png_color{static_cast<png_byte>(i * 3 + 1),
                                          static_cast<png_byte>(255 - i),
                                          static_cast<png_byte>(i * 101)});
        }
        std::vector<int> index;
        s.raw.assign(RowBytes(s) * s.height, 0);
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                // Cycles through every palette entry, so each index must map to its own colour.
                const int v = (x * 5 + y * 3) % c.entries;
                index.push_back(v);
                // Example at 2 bits and x = 5: per_byte is 4, the shift is 8 - 2 * (1 + 1) = 4,
                // and the index lands in byte 1 of the row.
                const int per_byte = 8 / c.bit_depth;
                const int shift = 8 - c.bit_depth * (x % per_byte + 1);
                s.raw[RowBytes(s) * y + x / per_byte] |= static_cast<png_byte>(v << shift);
            }
        }
        PixmapPtr p = DecodePngBytes(WritePng(s));
        ASSERT_TRUE(p);
        ASSERT_EQ(p->format, PixFormat::RGB24);
        ASSERT_EQ(p->width, c.width);
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                const png_color& e = s.palette[index[y * s.width + x]];
                ASSERT_EQ(Px(*p, x, y), (std::vector<uint8_t>{e.red, e.green, e.blue}))
                    << x << "," << y;
            }
        }
    }
}

// The tRNS list is shorter than the palette. The decoder must give listed entries their alpha and
// every later entry 255.
TEST(DecodePng, PaletteTransparencyGivesListedAlphaElse255) {
    PngPlan s;
    s.width = 5;
    s.height = 1;
    s.color_type = PNG_COLOR_TYPE_PALETTE;
    for (int i = 0; i < 5; ++i) {
        s.palette.push_back(png_color{static_cast<png_byte>(i * 50), 7, 9});
    }
    s.trns_alpha = {0, 128, 255};  // entries 3 and 4 are not listed
    s.raw = {0, 1, 2, 3, 4};
    PixmapPtr p = DecodePngBytes(WritePng(s));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->format, PixFormat::RGBA32);
    const uint8_t alpha[5] = {0, 128, 255, 255, 255};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(Px(*p, x, 0), (std::vector<uint8_t>{uint8_t(x * 50), 7, 9, alpha[x]}));
    }
}

// 16-bit samples are reduced by keeping the high byte and dropping the low one, with no rounding.
TEST(DecodePng, SixteenBitSamplesKeepTheirHighByte) {
    for (int channels : {3, 4}) {
        SCOPED_TRACE(channels);
        PngPlan s;
        s.width = 6;
        s.height = 4;
        s.bit_depth = 16;
        s.color_type = channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
        std::vector<uint8_t> expect;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                for (int c = 0; c < channels; ++c) {
                    const uint8_t hi = Sample(x, y, c);
                    // Low bytes of 0xFF would round the high byte up under scaling.
                    const uint8_t lo = static_cast<uint8_t>((x + c) % 2 ? 0xFF : 0x80);
                    // PNG stores 16-bit samples big-endian: high byte first.
                    s.raw.push_back(hi);
                    s.raw.push_back(lo);
                    expect.push_back(hi);
                }
            }
        }
        PixmapPtr p = DecodePngBytes(WritePng(s));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->format, channels == 4 ? PixFormat::RGBA32 : PixFormat::RGB24);
        EXPECT_EQ(p->pixels, expect);
    }
}

// Low-depth grey is widened by 255 / (levels - 1), so the top level always maps to 255. Example at
// 2 bits: the value 3 becomes 3 * 85 = 255.
TEST(DecodePng, GreyGivesGrey8AndLowBitGreyIsWidened) {
    struct Case {
        int bit_depth;
        int scale;  // 8-bit value of one step
    };
    for (const Case c : {Case{8, 1}, Case{4, 17}, Case{2, 85}, Case{1, 255}}) {
        SCOPED_TRACE(c.bit_depth);
        PngPlan s;
        s.width = 11;
        s.height = 3;
        s.color_type = PNG_COLOR_TYPE_GRAY;
        s.bit_depth = c.bit_depth;
        const int levels = 1 << c.bit_depth;
        s.raw.assign(RowBytes(s) * s.height, 0);
        std::vector<uint8_t> expect;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                // Stays within 0 .. levels - 1, so it always fits the bit depth.
                const int v = (x * 7 + y * 13) % levels;
                const int per_byte = 8 / c.bit_depth;
                const int shift = 8 - c.bit_depth * (x % per_byte + 1);
                s.raw[RowBytes(s) * y + x / per_byte] |= static_cast<png_byte>(v << shift);
                expect.push_back(static_cast<uint8_t>(v * c.scale));
            }
        }
        PixmapPtr p = DecodePngBytes(WritePng(s));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->format, PixFormat::Grey8);
        EXPECT_EQ(p->pixels, expect);
    }
}

// Grey with alpha is widened to RGBA by copying the grey value into R, G and B.
TEST(DecodePng, GreyWithAlphaGivesRgba) {
    PngPlan s;
    s.width = 3;
    s.height = 1;
    s.color_type = PNG_COLOR_TYPE_GRAY_ALPHA;
    s.raw = {10, 0, 200, 128, 255, 255};
    PixmapPtr p = DecodePngBytes(WritePng(s));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->format, PixFormat::RGBA32);
    EXPECT_EQ(p->pixels,
              (std::vector<uint8_t>{10, 10, 10, 0, 200, 200, 200, 128, 255, 255, 255, 255}));

    // Grey with a transparency chunk likewise.
    PngPlan t;
    t.width = 3;
    t.height = 1;
    t.color_type = PNG_COLOR_TYPE_GRAY;
    t.raw = {0, 7, 255};
    // Only samples exactly equal to 7 become transparent. Grey with tRNS also comes out as RGBA.
    t.trns_color = true;
    t.trns_value.gray = 7;
    p = DecodePngBytes(WritePng(t));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->format, PixFormat::RGBA32);
    EXPECT_EQ(p->pixels, (std::vector<uint8_t>{0, 0, 0, 255, 7, 7, 7, 0, 255, 255, 255, 255}));
}

// Sizes run from a single pixel to a 2000-pixel-wide row, which exercises every Adam7 pass layout.
TEST(DecodePng, InterlacedDecodesToTheSamePixels) {
    struct Size {
        int w, h;
    };
    for (const Size sz : {Size{1, 1}, Size{3, 5}, Size{37, 23}, Size{2000, 120}}) {
        SCOPED_TRACE(testing::Message() << sz.w << "x" << sz.h);
        PngPlan plain = Rgb8(sz.w, sz.h, 4);
        PngPlan adam7 = plain;
        adam7.interlace = true;
        const std::string a = WritePng(plain), b = WritePng(adam7);
        // Different bytes prove the interlaced file really differs from the plain one before both
        // are decoded.
        ASSERT_NE(a, b);
        PixmapPtr pa = DecodePngBytes(a), pb = DecodePngBytes(b);
        ASSERT_TRUE(pa);
        ASSERT_TRUE(pb);
        EXPECT_EQ(pb->width, sz.w);
        EXPECT_EQ(pb->height, sz.h);
        EXPECT_EQ(pb->format, PixFormat::RGBA32);
        EXPECT_TRUE(pa->pixels == pb->pixels);
        EXPECT_EQ(pb->pixels, plain.raw);
    }
}

// Pixels equal raw in every variant, so the decoder applies no gamma or colour correction for
// gAMA, cHRM, sRGB or zTXt.
TEST(DecodePng, GammaAndColourChunksChangeNothing) {
    const PngPlan plain = Rgb8(17, 9, 3);
    const std::string plain_bytes = WritePng(plain);
    PngPlan gamma = plain;
    gamma.gamma = 0.7;
    gamma.chrm = true;
    gamma.text = true;
    PngPlan gamma_low = plain;
    // gamma_low carries only gAMA, and srgb only sRGB, so each chunk is also checked alone.
    gamma_low.gamma = 1.0 / 2.2;
    PngPlan srgb = plain;
    srgb.srgb = true;
    for (const PngPlan* s : {&gamma, &gamma_low, &srgb}) {
        const std::string bytes = WritePng(*s);
        ASSERT_GT(bytes.size(), plain_bytes.size());  // the chunks are there
        PixmapPtr p = DecodePngBytes(bytes);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->format, PixFormat::RGB24);
        EXPECT_EQ(p->pixels, plain.raw);
    }
    // Confirms by name that the gAMA chunk was written.
    EXPECT_NE(FindChunk(WritePng(gamma), "gAMA"), std::string::npos);
}

TEST(DecodePng, BrokenFilesGiveNothing) {
    const std::string good = WritePng(Rgb8(40, 30, 3));
    ASSERT_TRUE(DecodePngBytes(good));
    // The decoder must accept the unaltered file first, so every refusal below comes from the
    // damage alone.
    const size_t idat = FindChunk(good, "IDAT");
    ASSERT_NE(idat, std::string::npos);

    std::string flipped = good;
    // idat is the offset of the type field, so idat + 10 lies six bytes into the compressed data.
    flipped[idat + 10] = static_cast<char>(flipped[idat + 10] ^ 0x5A);  // CRC no longer fits
    EXPECT_FALSE(DecodePngBytes(flipped));

    std::string bad_ihdr = good;
    // Offset 16 is where IHDR data starts (8 signature bytes, 4 length bytes, 4 type bytes). Byte
    // 19 is the low byte of the big-endian width.
    bad_ihdr[16 + 3] = static_cast<char>(bad_ihdr[16 + 3] ^ 1);  // width, IHDR CRC broken
    EXPECT_FALSE(DecodePngBytes(bad_ihdr));

    EXPECT_FALSE(DecodePngBytes(good.substr(0, good.size() / 2)));  // truncated in the data
    EXPECT_FALSE(DecodePngBytes(good.substr(0, 8)));                // signature only
    EXPECT_FALSE(DecodePngBytes(good.substr(0, 5)));
    EXPECT_FALSE(DecodePngBytes(""));
    // A valid signature followed by bytes that form no proper chunk.
    EXPECT_FALSE(DecodePngBytes(good.substr(0, 8) + std::string(200, '\x11')));
    // The first six signature bytes are replaced by a GIF header.
    EXPECT_FALSE(DecodePngBytes("GIF89a" + good.substr(6)));
    // A valid JPEG must be refused by the PNG decoder.
    EXPECT_FALSE(DecodePngBytes(WriteJpeg(SmoothJpeg(16, 16, 3))));
}

// Exactly kMaxPictureSide is accepted and one more pixel is refused.
TEST(DecodePng, RefusesAbsurdSizes) {
    for (int width : {kMaxPictureSide, kMaxPictureSide + 1}) {
        PngPlan s;
        s.width = width;
        s.height = 1;
        s.color_type = PNG_COLOR_TYPE_GRAY;
        // 8-bit grey makes RowBytes equal the width, so each row is width bytes of value 3.
        s.raw.assign(RowBytes(s), 3);
        PixmapPtr p = DecodePngBytes(WritePng(s));
        EXPECT_EQ(p != nullptr, width <= kMaxPictureSide) << width;
    }

    // Hand-made headers claiming 16000 x 16000 (over the pixel limit) and 5000 x 5000 (within
    // it, but more than the few bytes of data could inflate to) RGBA are refused before the
    // pixels are allocated.
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // Builds a chunk from its length, type, data and a CRC-32 taken over type plus data. The fake
    // files therefore pass CRC checks and can be refused for their size alone.
    auto chunk = [&](const char* type, const std::string& data) {
        std::string body = std::string(type, 4) + data;
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        return be32(static_cast<uint32_t>(data.size())) + body + be32(static_cast<uint32_t>(crc));
    };
    const std::string sig("\x89PNG\r\n\x1a\n", 8);
    // A short fixed IDAT payload of nine bytes.
    const std::string idat("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    for (uint32_t side : {16000u, 5000u}) {
        // IHDR fields: width, height, bit depth 8, colour type 6 (RGBA), then zero compression,
        // filter and interlace. RGBA at 16000 square needs 1,024,000,000 bytes and at 5000 square
        // 100,000,000.
        const std::string ihdr = be32(side) + be32(side) + std::string("\x08\x06\0\0\0", 5);
        const std::string fake =
            sig + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", "");
        EXPECT_FALSE(DecodePngBytes(fake)) << side;
    }
}

// Decoding starts at the stream's current position, here 4 bytes in after the junk. It must stop
// at or before the start of the 7-byte trailer.
TEST(DecodePng, ReadsFromTheCurrentPositionAndNotPastTheEnd) {
    const PngPlan plan = Rgb8(5, 5, 3);
    const std::string bytes = "JUNK" + WritePng(plan) + "TRAILER";
    StreamPtr s(OpenMemoryStream(bytes.data(), static_cast<int>(bytes.size())));
    s->Seek(4);
    PixmapPtr p(DecodePNG(*s));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pixels, plan.raw);
    EXPECT_LE(s->Pos(), static_cast<int>(bytes.size()) - 7);
}

// ---------------------------------------------------------------------------------------------
// JPEG

TEST(DecodeJpeg, BaselineColourGivesRgb24OfCloseColours) {
    // A large baseline colour picture must decode to RGB24 with a mean absolute error under 3 and
    // no sample off by 32 or more.
    const JpegPlan plan = SmoothJpeg(1320, 400, 3);
    const std::string bytes = WriteJpeg(plan);
    ASSERT_GT(bytes.size(), 2u);
    PixmapPtr p = DecodeJpegBytes(bytes);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, 1320);
    EXPECT_EQ(p->height, 400);
    ASSERT_EQ(p->format, PixFormat::RGB24);
    ASSERT_EQ(p->pixels.size(), plan.pixels.size());
    long total = 0;
    int worst = 0;
    for (size_t i = 0; i < plan.pixels.size(); ++i) {
        const int d = std::abs(int(p->pixels[i]) - int(plan.pixels[i]));
        total += d;
        worst = std::max(worst, d);
    }
    EXPECT_LT(double(total) / plan.pixels.size(), 3.0);
    EXPECT_LT(worst, 32);
}

// One component decodes to Grey8 within 8 of the source. Four components are refused.
TEST(DecodeJpeg, GreyGivesGrey8AndOtherComponentCountsNothing) {
    const JpegPlan grey = SmoothJpeg(33, 17, 1);
    PixmapPtr p = DecodeJpegBytes(WriteJpeg(grey));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->format, PixFormat::Grey8);
    EXPECT_EQ(p->width, 33);
    EXPECT_EQ(p->height, 17);
    for (size_t i = 0; i < grey.pixels.size(); ++i) {
        ASSERT_NEAR(p->pixels[i], grey.pixels[i], 8) << i;
    }

    EXPECT_FALSE(DecodeJpegBytes(WriteJpeg(SmoothJpeg(16, 16, 4))));  // CMYK
}

TEST(DecodeJpeg, BrokenOrForeignDataGivesNothing) {
    const std::string good = WriteJpeg(SmoothJpeg(64, 48, 3));
    ASSERT_TRUE(DecodeJpegBytes(good));
    EXPECT_FALSE(DecodeJpegBytes(good.substr(0, good.size() / 2)));  // cut in the headers
    const size_t sos = good.find("\xFF\xDA");
    ASSERT_NE(sos, std::string::npos);
    // Cutting 60 bytes must land more than 100 bytes past the start-of-scan marker, so the second
    // cut falls inside the scan data.
    ASSERT_LT(sos + 100, good.size() - 60);
    EXPECT_FALSE(DecodeJpegBytes(good.substr(0, good.size() - 60)));  // cut in the scan data
    EXPECT_FALSE(DecodeJpegBytes(good.substr(0, 2)));
    EXPECT_FALSE(DecodeJpegBytes(""));
    // A start-of-image marker and the start of a marker followed by filler that forms no valid
    // header.
    EXPECT_FALSE(DecodeJpegBytes(std::string("\xFF\xD8\xFF", 3) + std::string(100, '\x42')));
    // A valid PNG must be refused by the JPEG decoder.
    EXPECT_FALSE(DecodeJpegBytes(WritePng(Rgb8(8, 8, 3))));
}

// ---------------------------------------------------------------------------------------------
// LoadPixmap

class LoadPixmapTest : public ::testing::Test {
protected:
    // Clearing the embedded files first keeps registrations from other tests out. Registered here:
    // a real PNG, a JPEG, the same JPEG under a .png name, and garbage bytes.
    void SetUp() override {
        ClearEmbeddedFilesForTest();
        png_ = WritePng(Rgb8(12, 10, 3));
        jpeg_ = WriteJpeg(SmoothJpeg(40, 24, 3));
        garbage_ = std::string(300, '\x5A');
        Register("t/Pic.png", png_);
        Register("t/Card.jpg", jpeg_);
        Register("t/JpegNamedPng.png", jpeg_);
        Register("t/Garbage.png", garbage_);
    }
    // Clears again so this fixture's names do not reach later tests.
    void TearDown() override { ClearEmbeddedFilesForTest(); }
    // The member strings are the buffers handed over and live as long as the fixture. A failed
    // ASSERT here returns only from this helper.
    void Register(const char* name, const std::string& bytes) {
        ASSERT_TRUE(RegisterEmbeddedFile(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size())));
    }
    std::string png_, jpeg_, garbage_;
};

// The format is chosen by content, not by extension: the .png name holding JPEG bytes still loads.
// PNG results come back as RGB24 with no mask applied.
TEST_F(LoadPixmapTest, TriesPngThenJpegByContent) {
    PixmapPtr a(LoadPixmap("embedded::t/Pic.png"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->format, PixFormat::RGB24);  // never masked
    EXPECT_EQ(a->pixels, Rgb8(12, 10, 3).raw);

    for (const char* url : {"embedded::t/Card.jpg", "embedded::t/JpegNamedPng.png"}) {
        PixmapPtr b(LoadPixmap(url));
        ASSERT_TRUE(b) << url;
        EXPECT_EQ(b->format, PixFormat::RGB24);
        EXPECT_EQ(b->width, 40);
        EXPECT_EQ(b->height, 24);
    }
}

// Garbage fails both decoders. A name differing only in case is not found. A path without the
// embedded:: prefix loads nothing, and neither does an empty string.
TEST_F(LoadPixmapTest, NothingForGarbageOrUnknownNames) {
    EXPECT_FALSE(LoadPixmap("embedded::t/Garbage.png"));
    EXPECT_FALSE(LoadPixmap("embedded::t/pic.png"));
    EXPECT_FALSE(LoadPixmap("embedded::t/Missing.png"));
    EXPECT_FALSE(LoadPixmap("t/Pic.png"));
    EXPECT_FALSE(LoadPixmap(""));
}

// After the decode-ahead pass, each load matches a direct decode of the same bytes. Asking for the
// same name twice returns an equal picture, and a registered non-picture still gives null.
TEST_F(LoadPixmapTest, PicturesDecodedAheadAreTheSameAndEachIsTakenOnce) {
    // Static, so the registered bytes stay valid after the test returns.
    static const std::string sound = "RIFF....WAVEfmt ";
    Register("t/Sound.wav", sound);
    DecodeEmbeddedPicturesAhead();
    // Loaded in another order than registered, each as it decodes here.
    const std::pair<const char*, PixmapPtr> cases[] = {
        {"embedded::t/Garbage.png", nullptr},
        {"embedded::t/JpegNamedPng.png", DecodeJpegBytes(jpeg_)},
        {"embedded::t/Card.jpg", DecodeJpegBytes(jpeg_)},
        {"embedded::t/Pic.png", DecodePngBytes(png_)},
        {"embedded::t/Pic.png", DecodePngBytes(png_)},  // a second load decodes again
        {"embedded::t/Sound.wav", nullptr},
    };
    for (const auto& [url, expected] : cases) {
        PixmapPtr got(LoadPixmap(url));
        // Both null or both present. When both are null the comparison below is skipped.
        ASSERT_EQ(got != nullptr, expected != nullptr) << url;
        if (!got) continue;
        EXPECT_EQ(got->format, expected->format) << url;
        EXPECT_EQ(got->width, expected->width) << url;
        EXPECT_EQ(got->pixels, expected->pixels) << url;
    }
}

// ---------------------------------------------------------------------------------------------
// Masking and conversion

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    // Appends b to a's copy and returns it.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// CreatePixmap's buffer is checked non-fatally for size and then replaced by rgb.
PixmapPtr MakeRgb(int w, int h, const std::vector<uint8_t>& rgb) {
    PixmapPtr p(CreatePixmap(w, h, PixFormat::RGB24));
    EXPECT_EQ(p->pixels.size(), rgb.size());
    p->pixels = rgb;
    return p;
}

// Only exact white at x = 0 is masked. Its sole unmasked neighbour, (254, 255, 255), supplies its
// colour.
TEST(MaskPixmap, OnlyTheExactColourIsMasked) {
    PixmapPtr src = MakeRgb(4, 1, {255, 255, 255, 254, 255, 255, 255, 254, 255, 255, 255, 254});
    PixmapPtr m(MaskPixmap(*src, 255, 255, 255));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->format, PixFormat::RGBA32);
    EXPECT_EQ(Px(*m, 0, 0)[3], 0);
    for (int x = 1; x < 4; ++x) {
        EXPECT_EQ(Px(*m, x, 0), (std::vector<uint8_t>{src->pixels[x * 3], src->pixels[x * 3 + 1],
                                                      src->pixels[x * 3 + 2], 255}));
    }
    // The masked pixel takes its neighbour's colour: (254, 255, 255).
    EXPECT_EQ(Px(*m, 0, 0), (std::vector<uint8_t>{254, 255, 255, 0}));
}

// A masked pixel takes the integer mean of its unmasked 8-connected neighbours, or black when it
// has none.
TEST(MaskPixmap, MaskedColourIsTheIntegerMeanOfUnmaskedNeighbours) {
    const uint8_t W = 255;
    struct Case {
        const char* what;
        int w, h;
        std::vector<uint8_t> rgb;
        int x, y;
        std::vector<uint8_t> expect;  // RGBA of pixel (x, y)
    };
    // Worked values: two neighbours give (10 + 11) / 2 = 10, (20 + 21) / 2 = 20, (30 + 31) / 2 =
    // 30. Three neighbours give (1 + 1 + 2) / 3 = 1, (1 + 2 + 4) / 3 = 2, (1 + 3 + 8) / 3 = 4.
    const std::vector<Case> cases = {
        {"two neighbours", 3, 1, {10, 20, 30, W, W, W, 11, 21, 31}, 1, 0, {10, 20, 30, 0}},
        {"isolated", 3, 3, std::vector<uint8_t>(27, W), 1, 1, {0, 0, 0, 0}},
        {"isolated corner",
         3,
         3,
         Concat(std::vector<uint8_t>(24, W), {9, 9, 9}),
         0,
         0,
         {0, 0, 0, 0}},  // (9, 9, 9) lies two pixels away
        {"three neighbours", 2, 2, {W, W, W, 1, 1, 1, 1, 2, 3, 2, 4, 8}, 0, 0, {1, 2, 4, 0}},
        {"eight neighbours",
         3,
         3,
         {1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, W, W, W, 5, 0, 0, 6, 0, 0, 7, 0, 0, 9, 0, 0},
         1,
         1,
         {4, 0, 0, 0}},  // 37 / 8 = 4
        // Neighbours come from the unmasked picture: a masked neighbour is skipped, not its
        // computed colour used.
        {"masked neighbour skipped", 3, 1, {W, W, W, W, W, W, 100, 100, 100}, 0, 0, {0, 0, 0, 0}},
        {"next to colour", 3, 1, {W, W, W, W, W, W, 100, 100, 100}, 1, 0, {100, 100, 100, 0}},
        {"opaque stays", 3, 1, {W, W, W, W, W, W, 100, 100, 100}, 2, 0, {100, 100, 100, 255}},
    };
    // Every case builds an RGB24 source and masks white.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixmapPtr src = MakeRgb(c.w, c.h, c.rgb);
        PixmapPtr m(MaskPixmap(*src, 255, 255, 255));
        ASSERT_TRUE(m);
        EXPECT_EQ(Px(*m, c.x, c.y), c.expect);
    }
}

// A grey source is widened to RGBA. Grey pixels equal to the mask colour become transparent and
// take the mean of their unmasked neighbours, here 50.
TEST(MaskPixmap, GreyAndRgbaSources) {
    PixmapPtr grey(CreatePixmap(3, 1, PixFormat::Grey8));
    grey->pixels = {0, 50, 0};
    PixmapPtr m(MaskPixmap(*grey, 0, 0, 0));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->pixels, (std::vector<uint8_t>{50, 50, 50, 0, 50, 50, 50, 255, 50, 50, 50, 0}));
    m.reset(MaskPixmap(*grey, 0, 0, 1));  // grey never matches a colour that is not grey
    EXPECT_EQ(m->pixels, (std::vector<uint8_t>{0, 0, 0, 255, 50, 50, 50, 255, 0, 0, 0, 255}));

    // An RGBA source is copied unchanged: white stays opaque, its own alpha rules.
    PixmapPtr rgba(CreatePixmap(2, 1, PixFormat::RGBA32));
    rgba->pixels = {255, 255, 255, 255, 1, 2, 3, 77};
    m.reset(MaskPixmap(*rgba, 255, 255, 255));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->format, PixFormat::RGBA32);
    EXPECT_EQ(m->pixels, rgba->pixels);
}

// Masks black on a picture that went through the PNG decoder rather than CreatePixmap.
TEST(MaskPixmap, BlackMaskOnALoadedPicture) {
    PngPlan s;
    s.width = 3;
    s.height = 2;
    s.raw = {0, 0, 0, 200, 100, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    PixmapPtr p = DecodePngBytes(WritePng(s));
    ASSERT_TRUE(p);
    PixmapPtr m(MaskPixmap(*p, 0, 0, 0));
    ASSERT_TRUE(m);
    // Of (0, 0)'s neighbours, only (1, 0) is not black. The two black ones are skipped.
    EXPECT_EQ(Px(*m, 0, 0), (std::vector<uint8_t>{200, 100, 50, 0}));  // one neighbour
    EXPECT_EQ(Px(*m, 1, 0), (std::vector<uint8_t>{200, 100, 50, 255}));
    EXPECT_EQ(Px(*m, 2, 1), (std::vector<uint8_t>{0, 0, 1, 255}));
    EXPECT_EQ(Px(*m, 1, 1), (std::vector<uint8_t>{100, 50, 25, 0}));  // (200+0)/2, (100+0)/2,
                                                                      // (50+1)/2
}

// CreatePixmap zero-fills, and its Pitch for RGB24 is width * 3 = 15. A negative side gives null,
// while 0 x 0 gives an empty pixmap. ConvertToRGBA adds alpha 255 without masking and copies an
// RGBA source unchanged.
TEST(Pixmaps, CreateAndConvert) {
    PixmapPtr blank(CreatePixmap(5, 3, PixFormat::RGB24));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->Pitch(), 15);
    EXPECT_EQ(blank->pixels, std::vector<uint8_t>(45, 0));
    EXPECT_FALSE(PixmapPtr(CreatePixmap(-1, 3, PixFormat::RGB24)));
    EXPECT_FALSE(PixmapPtr(CreatePixmap(3, -1, PixFormat::Grey8)));
    PixmapPtr empty(CreatePixmap(0, 0, PixFormat::RGBA32));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->pixels.empty());

    PixmapPtr grey(CreatePixmap(2, 1, PixFormat::Grey8));
    grey->pixels = {0, 200};
    PixmapPtr a(ConvertToRGBA(*grey));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixels, (std::vector<uint8_t>{0, 0, 0, 255, 200, 200, 200, 255}));
    PixmapPtr rgb = MakeRgb(1, 1, {255, 255, 255});
    a.reset(ConvertToRGBA(*rgb));
    EXPECT_EQ(a->pixels, (std::vector<uint8_t>{255, 255, 255, 255}));  // not masked
    PixmapPtr rgba(CreatePixmap(1, 1, PixFormat::RGBA32));
    rgba->pixels = {1, 2, 3, 4};
    a.reset(ConvertToRGBA(*rgba));
    EXPECT_EQ(a->pixels, rgba->pixels);
}

}  // namespace
