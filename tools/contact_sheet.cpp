// contact_sheet DIR [OUT]: lays every PNG and JPEG picture of DIR out on one sheet, each scaled
// into a grid cell over a checkerboard (so transparency shows) and labelled with its file name
// and size. The pictures are decoded by the game's own decoders. OUT defaults to
// contact_sheet.png.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/stream.h"

namespace {

// Cell geometry in pixels: each cell is kCellW by kCellH, with a kLabelH strip at its bottom for
// the text and kPad kept clear around the picture; kColumns cells make one row of the sheet.
constexpr int kCellW = 260, kCellH = 200, kLabelH = 30, kPad = 8, kColumns = 6;

struct Picture {
    std::string name;
    Pixmap* rgba = nullptr;  // null when the file does not decode
};

// Reads the whole file into memory and tries PNG first, then JPEG, on the same stream. The pixmap
// it returns is an RGBA copy that main frees with FreePixmap once the sheet is written; null means
// neither decoder accepted the bytes.
Pixmap* Decode(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Stream* s = OpenMemoryStream(bytes.data(), static_cast<int>(bytes.size()));
    if (!s) return nullptr;
    Pixmap* p = DecodePNG(*s);
    if (!p) {
        // The PNG attempt may have moved the read position, so the stream is rewound before the
        // JPEG decoder starts.
        s->Seek(0);
        p = DecodeJPEG(*s);
    }
    CloseStream(s);
    if (!p) return nullptr;
    Pixmap* rgba = ConvertToRGBA(*p);
    FreePixmap(p);
    return rgba;
}

// A cairo surface (premultiplied ARGB) holding a copy of an RGBA pixel map.
cairo_surface_t* ToSurface(const Pixmap& p) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.height; ++y) {
        const uint8_t* src = p.Row(y);
        // Rows are addressed by cairo's stride, which can be wider than width * 4.
        auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < p.width; ++x) {
            const uint32_t a = src[x * 4 + 3];
            // Cairo wants colour premultiplied by alpha, rounded to the nearest value: for a = 128
            // and red 255, (255 * 128 + 127) / 255 = 128.
            const uint32_t r = (src[x * 4] * a + 127) / 255, g = (src[x * 4 + 1] * a + 127) / 255,
                           b = (src[x * 4 + 2] * a + 127) / 255;
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written straight into the surface's memory, so cairo is told before it reads
    // them.
    cairo_surface_mark_dirty(s);
    return s;
}

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip trims the last row and column of squares: for w = 100, the thirteenth square spans
    // 96 to 104 and is cut at 100.
    cairo_clip(cr);
    constexpr int kSquare = 8;
    for (int j = 0; j * kSquare < h; ++j)
        for (int i = 0; i * kSquare < w; ++i) {
            const double v = (i + j) % 2 ? 0.62 : 0.82;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * kSquare, y + j * kSquare, kSquare, kSquare);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact_sheet DIR [OUT]\n");
        return 2;
    }
    const std::string out = argc > 2 ? argv[2] : "contact_sheet.png";
    std::vector<Picture> pictures;
    std::error_code ec;
    // With the error_code form a directory that cannot be opened throws nothing; the loop simply
    // sees no entries and ec is tested afterwards.
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], ec)) {
        const std::string ext = entry.path().extension().string();
        // The extension test is case-sensitive, so ".PNG" or ".jpeg" files are skipped.
        if (!entry.is_regular_file() || (ext != ".png" && ext != ".jpg")) continue;
        // A file that fails to decode is still kept, with a null pixmap, so it gets a cell and a
        // "does not decode" label.
        pictures.push_back({entry.path().filename().string(), Decode(entry.path().string())});
    }
    if (ec) {
        std::fprintf(stderr, "contact_sheet: cannot read %s\n", argv[1]);
        return 1;
    }
    // Directory order is unspecified, so the cells are sorted by file name.
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.name < b.name; });

    // Rounds up: 13 pictures give (13 + 5) / 6 = 3 rows, and an empty directory still gets one
    // row.
    const int rows =
        std::max<int>(1, (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, rows * kCellH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Helvetica", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);

    for (size_t i = 0; i < pictures.size(); ++i) {
        const double x0 = static_cast<double>(i % kColumns) * kCellW;
        const double y0 = static_cast<double>(i / kColumns) * kCellH;
        // The picture box is 244 by 154 pixels.
        const double boxW = kCellW - 2 * kPad, boxH = kCellH - kLabelH - 2 * kPad;
        const Picture& pic = pictures[i];
        std::string label = pic.name;
        if (pic.rgba) {
            const Pixmap& p = *pic.rgba;
            // Fits the box but enlarges at most four times: a 32 x 32 icon gets min(7.6, 4.8, 4) =
            // 4 and is drawn at 128 x 128.
            const double scale = std::min({boxW / p.width, boxH / p.height, 4.0});
            const double w = p.width * scale, h = p.height * scale;
            // Centres the scaled picture in its box; the checkerboard is drawn on exactly this
            // rectangle, so it shows only through transparent pixels.
            const double x = x0 + kPad + (boxW - w) / 2, y = y0 + kPad + (boxH - h) / 2;
            Checkerboard(cr, x, y, w, h);
            cairo_surface_t* img = ToSurface(p);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, img, 0, 0);
            // Enlargements use nearest-neighbour so the pixels stay sharp; reductions use
            // smoothing.
            cairo_pattern_set_filter(cairo_get_source(cr),
                                     scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(img);
            label += "  " + std::to_string(p.width) + " x " + std::to_string(p.height);
        } else {
            label += "  (does not decode)";
        }
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        cairo_set_font_size(cr, 12);
        // Baseline sits near the middle of the label strip, at y0 + 187.
        cairo_move_to(cr, x0 + kPad, y0 + kCellH - kLabelH / 2.0 + 2);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    for (Picture& p : pictures) FreePixmap(p.rgba);
    // Both surfaces and every pixmap are released before the write status is acted on, so each
    // exit path frees them.
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %zu pictures\n", out.c_str(), pictures.size());
    return 0;
}
