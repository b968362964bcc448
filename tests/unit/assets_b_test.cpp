// Checks the committed panel, menu, title and chart pictures against what the drawing code
// relies on: formats and sizes, surrounds, the gauge centres under the needle pivots, the
// mission-menu cells, the controls-help highlight and the chart centres.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/grafix.h"

namespace {

std::string ReadFile(const std::string& name) {
    return GrafixBytes(name);
}

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // RGBA
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    bool Is(int x, int y, int r, int g, int b) const {
        const uint8_t* p = At(x, y);
        return p[0] == r && p[1] == g && p[2] == b;
    }
    bool White(int x, int y) const { return Is(x, y, 255, 255, 255); }
    bool Black(int x, int y) const { return Is(x, y, 0, 0, 0); }
};

// What the file's header says.
struct Header {
    bool png = false, jpeg = false;
    int w = 0, h = 0;
    int depth = 0, colourType = -1, interlace = -1;              // PNG
    bool transparencyChunk = false;                              // PNG
    int components = 0;                                          // JPEG
    bool baseline = false, progressive = false, yuv420 = false;  // JPEG
};

uint32_t Be32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

Header ReadHeader(const std::string& bytes) {
    Header h;
    if (bytes.size() > 33 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
        bytes.compare(12, 4, "IHDR") == 0) {
        h.png = true;
        h.w = static_cast<int>(Be32(bytes, 16));
        h.h = static_cast<int>(Be32(bytes, 20));
        h.depth = uint8_t(bytes[24]);
        h.colourType = uint8_t(bytes[25]);
        h.interlace = uint8_t(bytes[28]);
        for (size_t at = 8; at + 8 <= bytes.size(); at += 12 + Be32(bytes, at))
            if (bytes.compare(at + 4, 4, "tRNS") == 0) h.transparencyChunk = true;
    } else if (bytes.size() > 4 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8) {
        h.jpeg = true;
        // Walk the marker segments up to the start of scan.
        size_t at = 2;
        while (at + 4 <= bytes.size() && uint8_t(bytes[at]) == 0xFF) {
            const int marker = uint8_t(bytes[at + 1]);
            const size_t len = (size_t(uint8_t(bytes[at + 2])) << 8) | uint8_t(bytes[at + 3]);
            if (marker == 0xC0) h.baseline = true;
            if (marker == 0xC2) h.progressive = true;
            if (marker == 0xC0 || marker == 0xC2) {
                h.h = (uint8_t(bytes[at + 5]) << 8) | uint8_t(bytes[at + 6]);
                h.w = (uint8_t(bytes[at + 7]) << 8) | uint8_t(bytes[at + 8]);
                h.components = uint8_t(bytes[at + 9]);
                if (h.components == 3) {
                    const int y = uint8_t(bytes[at + 11]), cb = uint8_t(bytes[at + 14]),
                              cr = uint8_t(bytes[at + 17]);
                    h.yuv420 = y == 0x22 && cb == 0x11 && cr == 0x11;
                }
            }
            if (marker == 0xDA) break;
            at += 2 + len;
        }
    }
    return h;
}

Picture DecodePng(const std::string& bytes) {
    Picture p;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return p;
    image.format = PNG_FORMAT_RGBA;
    p.w = static_cast<int>(image.width);
    p.h = static_cast<int>(image.height);
    p.px.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.px.data(), 0, nullptr)) return Picture{};
    return p;
}

Picture DecodeJpeg(const std::string& bytes) {
    Picture p;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    p.w = static_cast<int>(cinfo.output_width);
    p.h = static_cast<int>(cinfo.output_height);
    p.px.assign(static_cast<size_t>(p.w) * p.h * 4, 255);
    std::vector<unsigned char> row(static_cast<size_t>(p.w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW r = row.data();
        jpeg_read_scanlines(&cinfo, &r, 1);
        for (int x = 0; x < p.w; ++x)
            for (int c = 0; c < 3; ++c)
                p.px[(static_cast<size_t>(y) * p.w + x) * 4 + c] = row[x * 3 + c];
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return p;
}

Picture Load(const std::string& name) {
    const std::string bytes = ReadFile(name);
    const Header h = ReadHeader(bytes);
    return h.png ? DecodePng(bytes) : h.jpeg ? DecodeJpeg(bytes) : Picture{};
}

bool Yellow(const uint8_t* p) {
    return p[0] > 190 && p[1] > 150 && p[2] < 130;
}
bool Red(const uint8_t* p) {
    return p[0] > 120 && p[1] < 100 && p[2] < 100 && p[0] > 2 * p[1];
}

// ---------------------------------------------------------------------------------------------

TEST(PicturesB, FormatAndSizeOfEveryFile) {
    enum Kind { Rgb, Rgba, Jpeg };
    const struct {
        const char* name;
        Kind kind;
        int w, h;
    } files[] = {
        {"Instruments.png", Rgb, 1025, 172}, {"InstruWide.png", Rgb, 510, 172},
        {"XYDispLF.png", Rgb, 380, 292},     {"XYDispLH.png", Rgb, 704, 540},
        {"XYDispSF.png", Rgb, 380, 292},     {"XYDispSH.png", Rgb, 704, 540},
        {"XYDispAF.png", Rgb, 380, 292},     {"XYDispAH.png", Rgb, 704, 540},
        {"Options2.png", Rgb, 770, 461},     {"Missions.jpg", Jpeg, 1320, 400},
        {"Controls2.png", Rgba, 609, 520},   {"Title2.png", Rgba, 518, 136},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string bytes = ReadFile(f.name);
        ASSERT_FALSE(bytes.empty()) << "not built into the program";
        const Header h = ReadHeader(bytes);
        EXPECT_EQ(h.w, f.w);
        EXPECT_EQ(h.h, f.h);
        if (f.kind == Jpeg) {
            ASSERT_TRUE(h.jpeg);
            EXPECT_TRUE(h.baseline);
            EXPECT_FALSE(h.progressive);
            EXPECT_EQ(h.components, 3);
            EXPECT_TRUE(h.yuv420);
        } else {
            ASSERT_TRUE(h.png);
            EXPECT_EQ(h.depth, 8);
            EXPECT_EQ(h.colourType, f.kind == Rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA);
            EXPECT_EQ(h.interlace, 0);
            EXPECT_FALSE(h.transparencyChunk);
        }
        const Picture p = Load(f.name);
        EXPECT_EQ(p.w, f.w);
        EXPECT_EQ(p.h, f.h);
    }
}

// The needles turn about panel x -424, -266.5, 268.5, 425 at y -86.5; the plate is centred at
// (0, -82), so its gauge centres must lie at picture (88.5, 246, 781, 937.5; 81.5). The red rim
// around each is symmetric about that point.
TEST(PicturesB, GaugeRimsAreCentredUnderTheNeedlePivots) {
    const Picture p = Load("Instruments.png");
    ASSERT_EQ(p.w, 1025);
    const double cy = 81.5;
    for (double cx : {88.5, 246.0, 781.0, 937.5}) {
        SCOPED_TRACE(cx);
        const int row = static_cast<int>(cy), col = static_cast<int>(cx);
        int left = -1, right = -1, top = -1, bottom = -1;
        for (int x = static_cast<int>(cx - 80); x <= cx + 80; ++x)
            if (Red(p.At(x, row))) {
                if (left < 0) left = x;
                right = x;
            }
        for (int y = 0; y < p.h; ++y)
            if (std::abs(y - cy) <= 80 && Red(p.At(col, y))) {
                if (top < 0) top = y;
                bottom = y;
            }
        ASSERT_GE(left, 0);
        ASSERT_GE(top, 0);
        EXPECT_NEAR((left + right + 1) / 2.0, cx, 1.0);
        EXPECT_NEAR((top + bottom + 1) / 2.0, cy, 1.0);
        EXPECT_NEAR((right - left + 1) / 2.0, (bottom - top + 1) / 2.0, 1.0);
        EXPECT_GT(right - left, 120) << "a rim, not a mark inside the dial";
    }
}

// Black is the mask colour of both panel pictures: the one-pixel frame is pure black, and
// inside it only the dial markings may be, so nothing else of the plate turns transparent.
TEST(PicturesB, PanelBlackOnlyInFrameAndDials) {
    const double centres[4] = {88.5, 246, 781, 937.5};
    for (const char* name : {"Instruments.png", "InstruWide.png"}) {
        SCOPED_TRACE(name);
        const Picture p = Load(name);
        ASSERT_GT(p.w, 0);
        const bool plate = p.w == 1025;
        int strayBlack = 0, dialBlack = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const bool frame = x == 0 || y == 0 || x == p.w - 1 || y == p.h - 1;
                if (frame) {
                    EXPECT_TRUE(p.Black(x, y)) << x << "," << y;
                    continue;
                }
                if (!p.Black(x, y)) continue;
                bool inDial = false;
                for (double cx : centres)
                    if (plate && std::hypot(x + 0.5 - cx, y + 0.5 - 81.5) < 62) inDial = true;
                (inDial ? dialBlack : strayBlack)++;
            }
        EXPECT_EQ(strayBlack, 0);
        if (plate) {
            EXPECT_GT(dialBlack, 500) << "the dial markings are pure black";
        }
    }
}

// The situation display is drawn over columns 332..695 and rows 6..161: a light grey window
// framed in red.
TEST(PicturesB, SituationWindowIsLightGreyInARedFrame) {
    const Picture p = Load("Instruments.png");
    ASSERT_EQ(p.w, 1025);
    for (int y = 6; y <= 161; ++y)
        for (int x = 332; x <= 695; ++x) {
            const uint8_t* c = p.At(x, y);
            ASSERT_TRUE(c[0] >= 180 && c[1] >= 180 && c[2] >= 180 && std::abs(c[0] - c[2]) < 20)
                << x << "," << y;
        }
    for (auto [x, y] : {std::pair{330, 80}, {697, 80}, {500, 4}, {500, 163}})
        EXPECT_TRUE(Red(p.At(x, y))) << x << "," << y;
}

// The charts: white surround (transparent when loaded), the base at the picture's centre with
// the ground or sea line through it, the height axis, half-mile ticks, the zoom zones and the
// base's mark.
TEST(PicturesB, ChartsCentreTheBaseOnTheirLines) {
    enum Base { Land, Ship, Atoll };
    const struct {
        const char* name;
        Base base;
        bool large;
    } charts[] = {
        {"XYDispLF.png", Land, false},  {"XYDispLH.png", Land, true},
        {"XYDispSF.png", Ship, false},  {"XYDispSH.png", Ship, true},
        {"XYDispAF.png", Atoll, false}, {"XYDispAH.png", Atoll, true},
    };
    for (const auto& c : charts) {
        SCOPED_TRACE(c.name);
        const Picture p = Load(c.name);
        ASSERT_GT(p.w, 0);
        const int cx = p.w / 2, cy = p.h / 2;
        const int mile = c.large ? 44 : 88, tick = mile / 2, runway = c.large ? 20 : 42;

        size_t white = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) white += p.White(x, y);
        EXPECT_GT(white, size_t(p.w) * p.h * (c.large ? 0.98 : 0.95));
        for (int y = cy + 20; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                ASSERT_TRUE(p.White(x, y)) << "below the line " << x << "," << y;

        const int gap = cx + 2 * tick + tick / 2;  // between two ticks
        EXPECT_TRUE(p.White(gap, cy - 2) && p.White(gap, cy + 1)) << "the line is two rows";

        // The line on the two middle rows, across the whole width, in its colour.
        for (int x : {2, 2 * cx - gap, gap, p.w - 3})
            for (int y : {cy - 1, cy}) {
                const uint8_t* q = p.At(x, y);
                if (c.base == Land)
                    EXPECT_TRUE(q[1] > q[0] + 60 && q[1] > q[2] + 60) << x << "," << y;
                else
                    EXPECT_TRUE(q[2] > q[0] + 80 && q[2] > 200) << x << "," << y;
            }

        // The axis on the two middle columns, white beside it.
        const int yAxis = cy - 3 * tick / 2 - 5;
        EXPECT_FALSE(p.White(cx - 1, yAxis));
        EXPECT_FALSE(p.White(cx, yAxis));
        EXPECT_TRUE(p.White(cx - 3, yAxis));
        EXPECT_TRUE(p.White(cx + 2, yAxis));

        // Ticks every half mile on the line, symmetric about the axis, and gaps between them.
        for (int k = 2; cx + k * tick + tick / 2 < p.w; ++k) {
            for (int x : {cx + k * tick - 1, cx + k * tick, cx - k * tick - 1, cx - k * tick})
                EXPECT_FALSE(p.White(x, cy + 3)) << "tick at " << x;
            EXPECT_TRUE(p.White(cx + k * tick + tick / 2, cy + 3));
            EXPECT_TRUE(p.White(cx - k * tick - tick / 2, cy + 3));
        }

        // Zoom zones: 2 miles each side and 1.5 up; on the large charts also 4 and 3.
        auto blue = [&](int x, int y) {
            const uint8_t* q = p.At(x, y);
            return q[2] > 150 && q[0] < 100 && q[1] < 130;
        };
        EXPECT_TRUE(blue(cx + 2 * mile, cy - mile));
        EXPECT_TRUE(blue(cx - 2 * mile - 1, cy - mile));
        EXPECT_TRUE(blue(cx + mile, cy - 3 * mile / 2));
        EXPECT_TRUE(p.White(cx + mile, cy - 3 * mile / 2 + 3));
        if (c.large) {
            EXPECT_TRUE(blue(cx + 4 * mile, cy - 2 * mile));
            EXPECT_TRUE(blue(cx - 3 * mile, cy - 3 * mile));
            EXPECT_TRUE(p.White(cx - 3 * mile, cy - 3 * mile / 2));
        }

        // The base's light mark at the centre: runway strips run from the axis to the right.
        if (c.base == Ship) {
            EXPECT_TRUE(p.Is(cx + 1, cy - 4, 238, 238, 238));
            EXPECT_TRUE(p.Is(cx - 3, cy - 4, 238, 238, 238));
        } else {
            EXPECT_TRUE(p.Is(cx + 4, cy - 3, 238, 238, 238));
            EXPECT_TRUE(p.Is(cx + runway - 3, cy - 3, 238, 238, 238));
            EXPECT_FALSE(p.Is(cx + runway + 4, cy - 3, 238, 238, 238));
            EXPECT_FALSE(p.Is(cx - 4, cy - 3, 238, 238, 238));
        }
    }
}

// Each mission name lies inside the highlight box that the menu draws over it: 220 x 28 at
// picture (35 + 240 (group - 1), 94.5 + 28 (row - 1)); the empty rows of the third column
// hold no text, and black is left only outside the curved corners.
TEST(PicturesB, MissionMenuNamesSitInTheHighlightCells) {
    const Picture p = Load("Options2.png");
    ASSERT_EQ(p.w, 770);
    const int rowsPerGroup[3] = {9, 9, 6};
    int outside = 0;
    for (int y = 94; y <= 347; ++y)
        for (int x = 30; x < 740; ++x) {
            if (!Yellow(p.At(x, y))) continue;
            bool inCell = false;
            for (int g = 0; g < 3; ++g)
                for (int r = 0; r < rowsPerGroup[g]; ++r) {
                    const double left = 35 + 240 * g, top = 94.5 + 28 * r;
                    if (x >= left && x + 1 <= left + 220 && y >= top && y + 1 <= top + 28)
                        inCell = true;
                }
            outside += !inCell;
        }
    EXPECT_EQ(outside, 0) << "yellow pixels of the table outside every highlight cell";
    for (int g = 0; g < 3; ++g)
        for (int r = 0; r < rowsPerGroup[g]; ++r) {
            int n = 0;
            for (int y = 95 + 28 * r; y < 122 + 28 * r; ++y)
                for (int x = 35 + 240 * g; x < 255 + 240 * g; ++x) n += Yellow(p.At(x, y));
            EXPECT_GT(n, 120) << "group " << g + 1 << " row " << r + 1;
        }

    for (auto [x, y] : {std::pair{0, 0}, {769, 0}, {0, 460}, {769, 460}})
        EXPECT_TRUE(p.Black(x, y)) << x << "," << y;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const bool corner = (x < 30 || x >= p.w - 30) && (y < 30 || y >= p.h - 30);
            if (!corner) {
                ASSERT_FALSE(p.Black(x, y)) << x << "," << y;
            }
        }
}

// The controls help and the title banner carry their own alpha, opaque everywhere; the help's
// pulsing box (240 x 28 at picture (344.5, 469)) lies over a key entry.
TEST(PicturesB, HelpAndBannerAreOpaqueWithTheirTextWhereItIsShown) {
    const Picture help = Load("Controls2.png");
    const Picture title = Load("Title2.png");
    for (const Picture* p : {&help, &title}) {
        ASSERT_GT(p->w, 0);
        for (size_t i = 3; i < p->px.size(); i += 4) ASSERT_EQ(p->px[i], 255);
    }
    EXPECT_TRUE(help.Black(0, 0) && help.Black(608, 519));
    int inBox = 0;
    for (int y = 469; y < 497; ++y)
        for (int x = 345; x < 584; ++x) inBox += Yellow(help.At(x, y));
    EXPECT_GT(inBox, 200);

    // The title panel shows the middle 500 columns: the banner's name stays inside them.
    int yellow = 0;
    for (int y = 0; y < title.h; ++y)
        for (int x = 0; x < title.w; ++x) {
            if (x < 9 || x >= title.w - 9) {
                ASSERT_TRUE(title.Black(x, y)) << x << "," << y;
            }
            yellow += Yellow(title.At(x, y));
        }
    EXPECT_GT(yellow, 5000);
}

// Six briefing cards of 220 x 400, each with its title centred in its own cell, and no pure
// black anywhere (black would turn transparent at the load).
TEST(PicturesB, BriefingsAreSixCellsWithoutBlack) {
    const Picture p = Load("Missions.jpg");
    ASSERT_EQ(p.w, 1320);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) ASSERT_FALSE(p.Black(x, y)) << x << "," << y;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        int lo = p.w, hi = -1;
        for (int y = 20; y < 50; ++y)
            for (int x = 220 * k; x < 220 * (k + 1); ++x)
                if (Yellow(p.At(x, y)) && p.At(x, y)[1] > 190)
                    lo = std::min(lo, x), hi = std::max(hi, x);
        ASSERT_GE(hi, 0);
        EXPECT_NEAR((lo + hi + 1) / 2.0, 220 * k + 110, 3);
        EXPECT_GT(hi - lo, 100);
        for (int y = 0; y < p.h; y += 7)
            EXPECT_FALSE(Yellow(p.At(220 * k, y)) || Yellow(p.At(220 * k + 219, y)));
    }
}

}  // namespace
