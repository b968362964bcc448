// Checks the committed world pictures (plane parts, ships, scenery, weapons, propeller) for the
// encodings, sizes, surrounds and geometry that the game's loads and drawing rely on.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/grafix.h"

namespace {

// ---- A small PNG reader: the file's header facts and its pixels expanded to RGBA. ----

struct Png {
    // ok stays false until ReadInto succeeds; every test asserts it before reading pixels, because
    // px is empty otherwise.
    bool ok = false;
    // These header facts are read before any transform, so depth, colour type and palette size
    // describe the stored encoding, not the expanded RGBA kept in px.
    int w = 0, h = 0, depth = 0, colourType = 0, interlace = 0, paletteSize = 0;
    bool hasTrns = false;
    std::vector<png_color> palette;
    std::vector<uint8_t> px;  // RGBA
    // Pixels are stored row by row, four bytes each, with no padding, so pixel (x, y) starts at
    // byte (y*w + x)*4. For example, (3, 2) in a 32-wide image starts at 268. Nothing checks
    // bounds, so callers keep 0 <= x < w and 0 <= y < h.
    const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    // Compares only the three colour bytes and ignores alpha, so a fully transparent pixel still
    // matches by its stored RGB.
    bool Is(int x, int y, int r, int g, int b) const {
        const uint8_t* p = at(x, y);
        return p[0] == r && p[1] == g && p[2] == b;
    }
    // White and Black are exact matches, so a near-white such as (254, 255, 255) is not White.
    bool White(int x, int y) const { return Is(x, y, 255, 255, 255); }
    bool Black(int x, int y) const { return Is(x, y, 0, 0, 0); }
    // Alpha reads 255 everywhere in images that have neither an alpha channel nor tRNS, because
    // ReadInto adds an opaque filler byte to them.
    int Alpha(int x, int y) const { return at(x, y)[3]; }
};

// Decodes a whole PNG from an open stream into out and returns false if libpng raises an error
// part way, which can leave out partly filled. The caller keeps f and closes it.
bool ReadInto(FILE* f, Png& out) {
    // No error handlers are passed, so libpng's default error path jumps back to the setjmp below.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    // setjmp returns nonzero only when a later libpng call fails and jumps back here; the read
    // structures are then freed and failure is reported.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    out.w = png_get_image_width(png, info);
    out.h = png_get_image_height(png, info);
    out.depth = png_get_bit_depth(png, info);
    out.colourType = png_get_color_type(png, info);
    out.interlace = png_get_interlace_type(png, info);
    // hasTrns records a tRNS chunk, which is a colour key for RGB images and per-entry alpha for
    // palette images.
    out.hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_colorp pal = nullptr;
    // Succeeds only when a palette exists, and then sets paletteSize to its entry count; for
    // example, the table expects 16 entries for the 4-bit files.
    if (png_get_PLTE(png, info, &pal, &out.paletteSize))
        out.palette.assign(pal, pal + out.paletteSize);
    // These transforms take effect at png_read_update_info. Palettes and low depths expand to
    // 8-bit RGB, tRNS becomes an alpha channel, 16-bit samples are cut to 8 and grey is spread to
    // RGB.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Only images with no alpha of their own and no tRNS get an opaque 0xFF fourth byte, so every
    // row comes out at four bytes per pixel.
    if (!(out.colourType & PNG_COLOR_MASK_ALPHA) && !out.hasTrns)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image handle all interlace passes itself, which the interlaced panorama needs.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The buffer is sized for the RGBA result; for example, the 280x80 PlaneHalf needs 89,600
    // bytes.
    out.px.assign(static_cast<size_t>(out.w) * out.h * 4, 0);
    rows.resize(out.h);
    // Row pointers point straight into px, so png_read_image writes the decoded rows in place.
    for (int y = 0; y < out.h; ++y) rows[y] = &out.px[static_cast<size_t>(y) * out.w * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Decodes each named picture at most once and returns a reference that stays valid for the whole
// run; a linear search is enough for this handful of names.
const Png& Load(const std::string& name) {
    // unique_ptr keeps each Png at a fixed address, so references handed out earlier survive the
    // vector growing.
    static std::vector<std::pair<std::string, std::unique_ptr<Png>>> cache;
    for (auto& [n, p] : cache)
        if (n == name) return *p;
    auto png = std::make_unique<Png>();
    std::string bytes = GrafixBytes(name);
    // An empty byte string opens no stream, and the Png is then cached with ok false. fmemopen
    // reads the string in place; bytes outlives f because f is closed inside this block.
    if (FILE* f = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb")) {
        png->ok = ReadInto(f, *png);
        std::fclose(f);
    }
    // Failed loads are cached too, so each later test asking for that name sees ok == false
    // without reading again.
    cache.emplace_back(name, std::move(png));
    return *cache.back().second;
}

// ---- Formats, sizes and surrounds ----

enum class Surround { Alpha, White, Black };
// Kind is the stored encoding each file must have. The choices are 8-bit RGBA, 8-bit RGB without
// or with a tRNS colour key, or a palette of 16 entries at depth 4 or 256 entries at depth 8.
enum class Kind { RGBA, RGB, RGBKeyed, Pal4, Pal8 };

// One row of the table: the file name, its exact size, its encoding, what fills its corners, and
// whether it is stored interlaced.
struct FileCase {
    const char* name;
    int w, h;
    Kind kind;
    Surround surround;
    bool interlaced;
};

// Later tests rely on the sizes fixed here. For example, PropAnim8 at 720 wide holds nine
// 80-column cells, and Cloud at 1024 wide holds four 256-column cells.
const FileCase kFiles[] = {
    {"PlaneHalf.png", 280, 80, Kind::RGBA, Surround::Alpha, false},
    {"MainHalf.png", 32, 32, Kind::RGBA, Surround::Alpha, false},
    {"RearHalf.png", 12, 12, Kind::RGBA, Surround::Alpha, false},
    {"Cloud.png", 1024, 256, Kind::RGB, Surround::White, false},
    {"Carrier.png", 808, 180, Kind::RGB, Surround::White, false},
    {"BattleShip2.png", 282, 474, Kind::RGBA, Surround::Alpha, false},
    {"PalmTree1.png", 51, 72, Kind::Pal4, Surround::Black, false},
    {"TormegNZ.png", 2000, 120, Kind::RGBA, Surround::Alpha, true},
    {"Volcano.png", 1044, 252, Kind::Pal8, Surround::White, false},
    {"Bullets.png", 2048, 4, Kind::Pal8, Surround::White, false},
    {"Bullet.png", 250, 32, Kind::RGBA, Surround::Alpha, false},
    {"Balloon.png", 256, 278, Kind::RGB, Surround::White, false},
    {"WindArrow.png", 60, 40, Kind::Pal8, Surround::White, false},
    {"PropAnim8.png", 720, 320, Kind::RGB, Surround::White, false},
    {"WING.png", 128, 332, Kind::RGBA, Surround::Alpha, false},
    {"WING2.png", 72, 324, Kind::RGBA, Surround::Alpha, false},
    {"WING2B.png", 72, 324, Kind::RGBA, Surround::Alpha, false},
    {"TAIL.png", 55, 114, Kind::RGBA, Surround::Alpha, false},
    {"BODY.png", 113, 39, Kind::RGBA, Surround::Alpha, false},
    {"REAR.png", 92, 40, Kind::RGBA, Surround::Alpha, false},
    {"CANO.png", 133, 27, Kind::RGBA, Surround::Alpha, false},
    {"ENGN.png", 30, 43, Kind::RGBA, Surround::Alpha, false},
    {"WING_S.png", 410, 80, Kind::RGBKeyed, Surround::White, false},
    {"WING2_S.png", 411, 70, Kind::RGBA, Surround::Alpha, false},
    {"TAIL_S.png", 256, 64, Kind::RGB, Surround::Black, false},
    {"BODY_S.png", 300, 88, Kind::RGBA, Surround::Alpha, false},
    {"REAR_S.png", 300, 88, Kind::RGBA, Surround::Alpha, false},
    {"CANO_S.png", 130, 38, Kind::RGBA, Surround::Alpha, false},
    {"RUDR_S.png", 300, 88, Kind::RGBA, Surround::Alpha, false},
    {"ENGN_S.png", 300, 88, Kind::RGBA, Surround::Alpha, false},
    {"BOMB.png", 256, 64, Kind::Pal8, Surround::White, false},
};

TEST(WorldPictures, EncodingSizeAndCornersMatchTheTable) {
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.name);
        const Png& png = Load(c.name);
        // ASSERT returns from the test function, so the first unreadable file ends the whole table
        // check.
        ASSERT_TRUE(png.ok) << "cannot read " << c.name;
        EXPECT_EQ(png.w, c.w);
        EXPECT_EQ(png.h, c.h);
        // In this table only the panorama is expected to be stored interlaced.
        EXPECT_EQ(png.interlace != PNG_INTERLACE_NONE, c.interlaced);
        switch (c.kind) {
            case Kind::RGBA:
                EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_RGBA);
                EXPECT_EQ(png.depth, 8);
                break;
            case Kind::RGB:
            case Kind::RGBKeyed:
                EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_RGB);
                EXPECT_EQ(png.depth, 8);
                // RGBKeyed differs from RGB only in having tRNS; in the table only WING_S is
                // keyed.
                EXPECT_EQ(png.hasTrns, c.kind == Kind::RGBKeyed);
                break;
            case Kind::Pal4:
            case Kind::Pal8:
                EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
                EXPECT_EQ(png.depth, c.kind == Kind::Pal4 ? 4 : 8);
                EXPECT_EQ(png.paletteSize, c.kind == Kind::Pal4 ? 16 : 256);
                // Palette pictures carry no transparency; their surround is a plain palette
                // colour, white or black.
                EXPECT_FALSE(png.hasTrns);
                break;
        }
        // The top corners always belong to the surround; the bottom ones too except for the
        // panorama, whose field is opaque.
        std::vector<std::pair<int, int>> corners = {{0, 0}, {c.w - 1, 0}};
        if (std::string(c.name) != "TormegNZ.png")
            corners.insert(corners.end(), {{0, c.h - 1}, {c.w - 1, c.h - 1}});
        // An Alpha surround needs alpha 0 at the corner. White and Black surrounds need an exact
        // RGB match, whatever the alpha.
        for (auto [x, y] : corners) {
            switch (c.surround) {
                case Surround::Alpha:
                    EXPECT_EQ(png.Alpha(x, y), 0) << x << "," << y;
                    break;
                case Surround::White:
                    EXPECT_TRUE(png.White(x, y)) << x << "," << y;
                    break;
                case Surround::Black:
                    EXPECT_TRUE(png.Black(x, y)) << x << "," << y;
                    break;
            }
        }
    }
}

// After expansion, the colour key must hit white and nothing else. Every white pixel must read
// alpha 0 and every other pixel 255, which leaves no partial alpha anywhere.
TEST(WorldPictures, KeyedTransparencyOfTheWingProfileIsExactlyItsWhite) {
    const Png& png = Load("WING_S.png");
    ASSERT_TRUE(png.ok);
    int opaque = 0;
    for (int y = 0; y < png.h; ++y)
        for (int x = 0; x < png.w; ++x) {
            ASSERT_EQ(png.Alpha(x, y), png.White(x, y) ? 0 : 255) << x << "," << y;
            opaque += png.Alpha(x, y) == 255;
        }
    // Requiring more than 4000 opaque pixels rules out a key that turned the whole wing
    // transparent.
    EXPECT_GT(opaque, 4000);
}

// Solid parts of the subjects, where the mask colour would punch a hole.
struct SolidCase {
    const char* name;
    int x0, y0, x1, y1;  // inclusive
    int r, g, b;         // the mask colour in force at the picture's load
};

// Boxes are inclusive. For example, the first Carrier box covers 701 columns by 67 rows, 46,967
// pixels, and none of them may be exact white.
const SolidCase kSolid[] = {
    {"Carrier.png", 60, 104, 760, 170, 255, 255, 255},
    {"Carrier.png", 390, 66, 500, 96, 255, 255, 255},
    {"Cloud.png", 200, 120, 800, 200, 255, 255, 255},
    {"Balloon.png", 40, 40, 216, 216, 255, 255, 255},
    {"Balloon.png", 96, 268, 160, 276, 255, 255, 255},
    {"Volcano.png", 250, 160, 800, 251, 255, 255, 255},
    {"Volcano.png", 400, 60, 600, 251, 255, 255, 255},
    {"BOMB.png", 96, 24, 200, 39, 255, 255, 255},
    {"PropAnim8.png", 26, 140, 45, 178, 255, 255, 255},
    {"PalmTree1.png", 24, 50, 27, 66, 0, 0, 0},
    {"TAIL_S.png", 132, 30, 220, 37, 0, 0, 0},
    {"WING_S.png", 120, 56, 380, 62, 255, 255, 255},
};

// Counts exact matches of the mask colour inside each box; a single match fails that case.
TEST(WorldPictures, MaskColourNeverInsideASubject) {
    for (const SolidCase& c : kSolid) {
        SCOPED_TRACE(c.name);
        const Png& png = Load(c.name);
        ASSERT_TRUE(png.ok);
        int holes = 0;
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x) holes += png.Is(x, y, c.r, c.g, c.b);
        EXPECT_EQ(holes, 0);
    }
}

// ---- The plane's part images ----

TEST(PlanePartPictures, DrawnInGreysWithoutPureBlack) {
    for (const char* name :
         {"WING.png", "WING2.png", "WING2B.png", "TAIL.png", "BODY.png", "REAR.png", "CANO.png",
          "ENGN.png", "WING_S.png", "WING2_S.png", "BODY_S.png", "REAR_S.png", "CANO_S.png",
          "RUDR_S.png", "ENGN_S.png", "TAIL_S.png"}) {
        SCOPED_TRACE(name);
        const Png& png = Load(name);
        ASSERT_TRUE(png.ok);
        const bool tail = std::string(name) == "TAIL_S.png";
        int visible = 0, notGrey = 0, black = 0;
        for (int y = 0; y < png.h; ++y)
            for (int x = 0; x < png.w; ++x) {
                const uint8_t* p = png.at(x, y);
                // Pixels under half alpha count as surround. TAIL_S is plain RGB on black, so its
                // black pixels are skipped instead.
                if (p[3] < 128 || (tail && png.Black(x, y))) continue;
                ++visible;
                // A pixel is grey only when all three colour bytes are equal: (120,120,120) passes
                // and (120,120,121) does not.
                notGrey += !(p[0] == p[1] && p[1] == p[2]);
                black += png.Black(x, y);
            }
        // Requiring at least 51 visible pixels stops an empty or fully transparent image from
        // passing the grey and black checks with nothing to check.
        EXPECT_GT(visible, 50);
        EXPECT_EQ(notGrey, 0);
        EXPECT_EQ(black, 0);
    }
}

TEST(PlanePartPictures, SubjectsSitOnTheirHandles) {
    // Handle points from the part table, and the pixel next to each that the part must cover.
    struct Case {
        const char* name;
        int x, y;
    } cases[] = {
        {"WING.png", 64, 166},   {"WING2.png", 36, 162},   {"WING2B.png", 36, 162},
        {"TAIL.png", 27, 57},    {"BODY.png", 56, 19},     {"REAR.png", 81, 20},
        {"ENGN.png", 22, 22},    {"CANO.png", 40, 13},     {"BODY_S.png", 150, 44},
        {"REAR_S.png", 113, 44}, {"ENGN_S.png", 222, 44},  {"RUDR_S.png", 38, 30},
        {"WING_S.png", 205, 62}, {"WING2_S.png", 210, 44}, {"CANO_S.png", 50, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Png& png = Load(c.name);
        ASSERT_TRUE(png.ok);
        // The handle's pixel must be fully opaque, not merely partly covered.
        EXPECT_EQ(png.Alpha(c.x, c.y), 255);
    }
    // Front face of the cowling at column 224: nothing of it lies beyond 227.
    const Png& engine = Load("ENGN_S.png");
    // Columns 228 through 299, the right edge of the 300-wide image, must be fully transparent in
    // every row.
    for (int y = 0; y < engine.h; ++y)
        for (int x = 228; x < engine.w; ++x) ASSERT_EQ(engine.Alpha(x, y), 0) << x << "," << y;
    // The tailplane profile lies in the right half only, from the hinge to column 228.
    const Png& tail = Load("TAIL_S.png");
    // TAIL_S has no alpha, so outside the band means exact black. Columns 0 to 127 and 229 to 255
    // must be black on every row.
    for (int y = 0; y < tail.h; ++y)
        for (int x = 0; x < tail.w; ++x)
            if (x < 128 || x > 228) {
                ASSERT_TRUE(tail.Black(x, y)) << x << "," << y;
            }
    // Two points near both ends of the band on row 33 must be non-black, so the profile really
    // spans it.
    EXPECT_FALSE(tail.Black(129, 33));
    EXPECT_FALSE(tail.Black(226, 33));
}

// ---- Strips and pictures with placement contracts ----

// Rows [top, bottom] that hold anything other than the surround, within columns [x0, x1].
std::pair<int, int> RowExtent(const Png& png, int x0, int x1, bool white) {
    // Both values stay -1 when only surround is found. Otherwise top is the first row with content
    // and bottom the last; content only in rows 8 and 23 gives {8, 23}.
    int top = -1, bottom = -1;
    for (int y = 0; y < png.h; ++y)
        for (int x = x0; x <= x1; ++x) {
            // With white true, exact white counts as surround; with white false, alpha 0 counts as
            // surround, for pictures that have an alpha channel.
            const bool surround = white ? png.White(x, y) : png.Alpha(x, y) == 0;
            if (!surround) {
                if (top < 0) top = y;
                bottom = y;
            }
        }
    return {top, bottom};
}

// Works like RowExtent turned sideways: it scans the full height for the first and last columns
// with content, and returns {-1, -1} when there are none.
std::pair<int, int> ColumnExtent(const Png& png, bool white) {
    int left = -1, right = -1;
    for (int x = 0; x < png.w; ++x)
        for (int y = 0; y < png.h; ++y) {
            const bool surround = white ? png.White(x, y) : png.Alpha(x, y) == 0;
            if (!surround) {
                if (left < 0) left = x;
                right = x;
            }
        }
    return {left, right};
}

TEST(PropellerPicture, EightTurningCellsAndABlankNinth) {
    const Png& png = Load("PropAnim8.png");
    ASSERT_TRUE(png.ok);
    // The ninth cell, columns 640 to 719, must be pure white on all 320 rows.
    for (int y = 0; y < 320; ++y)
        for (int x = 640; x < 720; ++x) ASSERT_TRUE(png.White(x, y)) << x << "," << y;
    // Blade lengths: full in cell 0, spinner only in cell 4, cells 5-7 repeat 3, 2, 1.
    EXPECT_EQ(RowExtent(png, 0, 79, true), std::make_pair(22, 296));
    // Cell 4 spans columns 320 to 399, and its content in rows 137 to 181 is the spinner alone.
    EXPECT_EQ(RowExtent(png, 320, 399, true), std::make_pair(137, 181));
    // Starting at 1000, above the 320-row height, means cell 0 always passes the first comparison.
    int previous = 1000;
    for (int cell = 0; cell <= 4; ++cell) {
        const auto [top, bottom] = RowExtent(png, cell * 80, cell * 80 + 79, true);
        // The content height must shrink strictly from cell 0 to cell 4; for example, cell 0 spans
        // 296 - 22 = 274 rows and cell 4 spans 44.
        EXPECT_LT(bottom - top, previous) << "cell " << cell;
        previous = bottom - top;
        // The spinner lies across the middle of every cell.
        EXPECT_LE(top, 137);
        EXPECT_GE(bottom, 181);
    }
    // Cell k must equal cell 8 - k in RGB, alpha not compared: cell 1 matches 7, 2 matches 6 and 3
    // matches 5.
    for (int k = 1; k <= 3; ++k)
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_TRUE(std::equal(png.at(k * 80 + x, y), png.at(k * 80 + x, y) + 3,
                                       png.at((8 - k) * 80 + x, y)))
                    << "cells " << k << " and " << 8 - k;
}

TEST(PanoramaPicture, MirrorsAboutItsMiddleAndTilesWithoutSeam) {
    const Png& png = Load("TormegNZ.png");
    ASSERT_TRUE(png.ok);
    int soft = 0;
    for (int y = 0; y < png.h; ++y) {
        // Column x must equal column 1999 - x in all four bytes, pairing 0 with 1999 and 999 with
        // 1000.
        for (int x = 0; x < 1000; ++x)
            ASSERT_TRUE(std::equal(png.at(x, y), png.at(x, y) + 4, png.at(1999 - x, y)))
                << x << "," << y;
        for (int x = 0; x < png.w; ++x) {
            const int a = png.Alpha(x, y);
            // Rows 40 through 119 must be fully opaque.
            if (y >= 40) {
                ASSERT_EQ(a, 255) << x << "," << y;
            }
            // Partial alpha counts only in rows 0 to 36.
            if (y > 36) continue;
            soft += a > 0 && a < 255;
        }
    }
    EXPECT_GT(soft, 500);  // a soft skyline, not a cut-out
    // Sky along the top row nearly everywhere. (The tiling junction, column 1999 against
    // column 0, is covered by the mirror check: the two columns are equal.)
    int skyAtTop = 0;
    for (int x = 0; x < png.w; ++x) skyAtTop += png.Alpha(x, 0) == 0;
    // More than 1800 of the 2000 top-row pixels, over 90 percent, must be fully transparent.
    EXPECT_GT(skyAtTop, 1800);
}

TEST(CarrierPicture, DeckIslandCableMarksAndWaterline) {
    const Png& png = Load("Carrier.png");
    ASSERT_TRUE(png.ok);
    // Each entry is the left column of a 2-wide cable mark, and isMark accepts m and m + 1.
    const int marks[] = {68, 161, 250, 337};
    auto isMark = [&](int x) {
        for (int m : marks)
            if (x >= m && x <= m + 1) return true;
        return false;
    };
    // The deck's upper edge: row 101 at the stern, 97 towards the bow.
    auto deckTop = [&](int x) {
        // Returns the first non-white row in column x, or -1 if the column is all white.
        for (int y = 0; y < png.h; ++y)
            if (!png.White(x, y)) return y;
        return -1;
    };
    EXPECT_EQ(deckTop(20), 101);
    EXPECT_EQ(deckTop(740), 97);
    // Columns 0 to 789 outside the marks and the island must have their deck top within rows 96 to
    // 101; columns 790 to 807 are not checked.
    for (int x = 0; x < 790; ++x) {
        if (isMark(x) || (x >= 329 && x <= 568)) continue;
        const int top = deckTop(x);
        EXPECT_GE(top, 96) << x;
        EXPECT_LE(top, 101) << x;
    }
    // Island within columns 329..568 with its mast reaching row 0.
    int mastTop = 1000;
    for (int x = 329; x <= 568; ++x) mastTop = std::min(mastTop, deckTop(x));
    EXPECT_EQ(mastTop, 0);
    // Four dark red marks, 2 x 3 pixels, standing on the deck.
    for (int m : marks) {
        SCOPED_TRACE(m);
        // The window takes columns m-2 to m+3 and rows 85 to 104, and must hold exactly six
        // (128,0,0) pixels: the 2x3 mark and nothing more.
        int count = 0;
        for (int y = 85; y < 105; ++y)
            for (int x = m - 2; x <= m + 3; ++x) count += png.Is(x, y, 128, 0, 0);
        EXPECT_EQ(count, 6);
        const int top = deckTop(m);
        // The mark's top is the first non-white pixel in column m, so the mark stands above the
        // deck; three rows lower must still be non-white.
        EXPECT_TRUE(png.Is(m, top, 128, 0, 0));
        EXPECT_FALSE(png.White(m, top + 3));
    }
    // Hull below the waterline down to the bottom row amidships.
    for (int y = 150; y < 180; ++y) EXPECT_FALSE(png.White(400, y)) << y;
}

TEST(BattleshipPicture, PurpleHullBandBelowTheWaterlineHandle) {
    const Png& png = Load("BattleShip2.png");
    ASSERT_TRUE(png.ok);
    // Purple means opaque, blue above green by more than 30 and red above green by more than 20;
    // (150,60,160) passes.
    auto purple = [&](int x, int y) {
        const uint8_t* p = png.at(x, y);
        return p[3] == 255 && p[2] > p[1] + 30 && p[0] > p[1] + 20;
    };
    // Grey means opaque, red within 15 of green and blue within 23 of green.
    auto grey = [&](int x, int y) {
        const uint8_t* p = png.at(x, y);
        return p[3] == 255 && std::abs(p[0] - p[1]) < 16 && std::abs(p[2] - p[1]) < 24;
    };
    for (int x : {60, 100, 141, 180, 220}) {
        SCOPED_TRACE(x);
        // Rows 452 to 471 must be purple, rows 380 to 443 must not be, and row 430 must be grey;
        // rows 444 to 451 are left unchecked.
        for (int y = 452; y < 472; ++y) EXPECT_TRUE(purple(x, y)) << y;
        for (int y = 380; y < 444; ++y) EXPECT_FALSE(purple(x, y)) << y;
        EXPECT_TRUE(grey(x, 430));
    }
    // Masthead on the top row, keel on the bottom row, both on the centre line.
    EXPECT_EQ(png.Alpha(141, 0), 255);
    EXPECT_EQ(png.Alpha(141, 473), 255);
}

TEST(SceneryPictures, VolcanoPalmAndCloudShapes) {
    const Png& volcano = Load("Volcano.png");
    ASSERT_TRUE(volcano.ok);
    // Palette entry 0 must be white.
    EXPECT_TRUE(volcano.palette[0].red == 255 && volcano.palette[0].green == 255 &&
                volcano.palette[0].blue == 255);
    // On the bottom row 251, only columns 0, 1 and 1043 are white.
    for (int x = 0; x < volcano.w; ++x) EXPECT_EQ(volcano.White(x, 251), x < 2 || x > 1042) << x;
    // The width splits into bands 0-260, 261-521 and 522-1043, and only the middle band reaches
    // row 0.
    EXPECT_EQ(RowExtent(volcano, 261, 521, true).first, 0);  // the higher summit, cell 1
    EXPECT_GT(RowExtent(volcano, 0, 260, true).first, 0);
    EXPECT_GT(RowExtent(volcano, 522, 1043, true).first, 0);
    // Every non-white pixel must be a grey from 17 to 170 inclusive.
    for (int y = 0; y < volcano.h; ++y)
        for (int x = 0; x < volcano.w; ++x) {
            const uint8_t* p = volcano.at(x, y);
            if (volcano.White(x, y)) continue;
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2] && p[0] >= 17 && p[0] <= 170) << x << "," << y;
        }

    const Png& palm = Load("PalmTree1.png");
    ASSERT_TRUE(palm.ok);
    // Palette entry 15 must be black, the palm's surround colour.
    EXPECT_TRUE(palm.palette[15].red == 0 && palm.palette[15].green == 0 &&
                palm.palette[15].blue == 0);
    int top = -1, bottom = -1;
    for (int y = 0; y < palm.h; ++y)
        for (int x = 0; x < palm.w; ++x)
            if (!palm.Black(x, y)) {
                if (top < 0) top = y;
                bottom = y;
            }
    EXPECT_EQ(top, 4);
    EXPECT_EQ(bottom, 67);
    // On its last content row, 67, the palm is non-black only in columns 23 to 32.
    for (int x = 0; x < palm.w; ++x) EXPECT_EQ(palm.Black(x, 67), x < 23 || x > 32) << x;

    const Png& cloud = Load("Cloud.png");
    ASSERT_TRUE(cloud.ok);
    for (int cell = 0; cell < 4; ++cell) {
        const auto [t, b] = RowExtent(cloud, cell * 256, cell * 256 + 255, true);
        // A cell with no content would give top -1 from RowExtent and fail here.
        EXPECT_GE(t, 0) << "cell " << cell << " is empty";
    }
    double upper = 0, lower = 0;
    int nu = 0, nl = 0;
    for (int y = 0; y < cloud.h; ++y)
        for (int x = 0; x < cloud.w; ++x) {
            const uint8_t* p = cloud.at(x, y);
            if (cloud.White(x, y)) continue;
            // Cloud pixels must be greys from 171 to 238; the sums below split at row 120 of the
            // 256 rows.
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2] && p[0] >= 171 && p[0] <= 238)
                << x << "," << y;
            (y < 120 ? upper : lower) += p[0];
            (y < 120 ? nu : nl) += 1;
        }
    EXPECT_GT(upper / nu, lower / nl);  // lighter at its top
}

TEST(TargetPictures, BalloonAndOtherAircraftGeometry) {
    const Png& balloon = Load("Balloon.png");
    ASSERT_TRUE(balloon.ok);
    // Envelope: a circle of 256 about (128, 128); the bar hangs below to row 277.
    for (auto [x, y] : {std::pair{128, 1}, {1, 128}, {254, 128}, {128, 254}})
        EXPECT_FALSE(balloon.White(x, y)) << x << "," << y;
    // These points lie near the corners of the 256 square, outside the circle, so they must be
    // white.
    for (auto [x, y] : {std::pair{20, 20}, {235, 20}, {20, 235}, {235, 235}})
        EXPECT_TRUE(balloon.White(x, y)) << x << "," << y;
    // The lowest content row, 277, is the last row of the 278-row image.
    EXPECT_EQ(RowExtent(balloon, 0, 255, true).second, 277);
    const uint8_t* centre = balloon.at(128, 128);
    EXPECT_LT(centre[0], 160);  // a dark grey sphere

    const Png& plane = Load("PlaneHalf.png");
    ASSERT_TRUE(plane.ok);
    // PlaneHalf's non-transparent content spans columns 1 to 224 and rows 0 to 60 of its 280x80
    // frame.
    EXPECT_EQ(ColumnExtent(plane, false), std::make_pair(1, 224));
    EXPECT_EQ(RowExtent(plane, 0, 279, false), std::make_pair(0, 60));
    EXPECT_EQ(plane.Alpha(140, 40), 255);  // the centre lies on the fuselage
    EXPECT_EQ(plane.Alpha(223, 40), 255);  // spinner tip on the axis
}

TEST(WeaponPictures, BulletTracerBombAndArrowGeometry) {
    const Png& bullet = Load("Bullet.png");
    ASSERT_TRUE(bullet.ok);
    // Bullet content spans rows 8 to 23 and columns 12 to 246.
    EXPECT_EQ(RowExtent(bullet, 0, 249, false), std::make_pair(8, 23));
    EXPECT_EQ(ColumnExtent(bullet, false), std::make_pair(12, 246));
    const uint8_t* nose = bullet.at(218, 16);
    EXPECT_TRUE(nose[3] == 255 && nose[0] > 150 && std::abs(nose[0] - nose[2]) < 12);  // silver
    const uint8_t* trail = bullet.at(140, 16);
    EXPECT_TRUE(trail[0] > 180 && trail[1] < 80);  // red trail

    const Png& tracer = Load("Bullets.png");
    ASSERT_TRUE(tracer.ok);
    // These are the first columns of the ten tracers in the 2048-wide strip, spaced 204 or 205
    // apart.
    const int starts[] = {51, 256, 461, 665, 870, 1075, 1280, 1485, 1689, 1894};
    for (int s : starts) {
        SCOPED_TRACE(s);
        for (int y = 0; y < 4; ++y) {
            EXPECT_TRUE(tracer.White(s - 1, y));
            const uint8_t* head = tracer.at(s, y);
            EXPECT_TRUE(head[0] > 150 && head[1] < 80);  // red at the left end
            EXPECT_TRUE(tracer.Black(s + 152, y));       // black at the right end
            // The last tracer starts at 1894, so its white check column 2048 lies past the edge
            // and is skipped.
            if (s + 154 < tracer.w) {
                EXPECT_TRUE(tracer.White(s + 154, y));
            }
        }
    }

    const Png& bomb = Load("BOMB.png");
    ASSERT_TRUE(bomb.ok);
    // Bomb content spans columns 41 to 213 and rows 10 to 52 of the 256x64 image.
    EXPECT_EQ(ColumnExtent(bomb, true), std::make_pair(41, 213));
    EXPECT_EQ(RowExtent(bomb, 0, 255, true), std::make_pair(10, 52));
    EXPECT_FALSE(bomb.White(108, 32));
    int black = 0;
    // Row 18 must hold more than 20 pure black pixels.
    for (int x = 0; x < bomb.w; ++x) black += bomb.Black(x, 18);  // the outline stays black
    EXPECT_GT(black, 20);

    const Png& arrow = Load("WindArrow.png");
    ASSERT_TRUE(arrow.ok);
    EXPECT_EQ(ColumnExtent(arrow, true), std::make_pair(9, 50));
    EXPECT_EQ(RowExtent(arrow, 0, 59, true), std::make_pair(5, 34));
    // Every pixel must be white or exactly (0,0,238), so there is no anti-aliasing.
    for (int y = 0; y < arrow.h; ++y)
        for (int x = 0; x < arrow.w; ++x)
            ASSERT_TRUE(arrow.White(x, y) || arrow.Is(x, y, 0, 0, 238)) << x << "," << y;
    EXPECT_TRUE(arrow.White(35, 20));  // an outline, hollow inside
}

TEST(WheelPictures, DarkTyreAroundALightHub) {
    for (auto [name, size] : {std::pair{"MainHalf.png", 32}, {"RearHalf.png", 12}}) {
        SCOPED_TRACE(name);
        const Png& png = Load(name);
        ASSERT_TRUE(png.ok);
        const int c = size / 2;
        // The tyre is sampled near the top edge at (16,3) or (6,1), and the hub at (12,15) or
        // (5,5), for sizes 32 and 12 respectively.
        const uint8_t* tyre = png.at(c, size == 32 ? 3 : 1);
        const uint8_t* hub = png.at(c - (size == 32 ? 4 : 1), c - (size == 32 ? 1 : 1));
        EXPECT_EQ(tyre[3], 255);
        EXPECT_LT(tyre[0], 90);
        EXPECT_GT(hub[0], 150);
    }
}

}  // namespace
